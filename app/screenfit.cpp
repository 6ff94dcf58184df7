/*
 * Keeps a window inside the available area of its screen, meaning the one it is on or else the
 * primary screen. room() takes the window's frame off that area, counting no frame before the
 * window is shown, and never gives less than 1×1. fitToScreen shrinks the minimum size and the
 * current size to that room, then clamps the position so that frame and contents both lie inside.
 */
#include "app/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenFit {

namespace {

QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

QSize frameExtent(const QWidget *window)
{
    if (!window->isVisible())
        return QSize(0, 0);
    return window->frameGeometry().size() - window->geometry().size();
}

} // namespace

QSize room(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    // With no screen at all, the room is unlimited.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return (screen->availableGeometry().size() - frameExtent(window)).expandedTo(QSize(1, 1));
}

void fitToScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QSize space = room(window);
    window->setMinimumSize(window->minimumSize().boundedTo(space));
    const QSize size = window->size().boundedTo(space);
    if (size != window->size())
        window->resize(size);

    const QRect available = screen->availableGeometry();
    const QSize frame = frameExtent(window);
    QPoint corner = window->pos();
    // right() is left plus width minus one, hence the +1. For example, with x running from 0 to
    // 1919, a width of 800 and a frame of 10, x is kept at 1110 or less.
    corner.setX(qBound(available.left(), corner.x(), available.right() + 1 - size.width() - frame.width()));
    corner.setY(qBound(available.top(), corner.y(), available.bottom() + 1 - size.height() - frame.height()));
    if (corner != window->pos())
        window->move(corner);
}

} // namespace ScreenFit

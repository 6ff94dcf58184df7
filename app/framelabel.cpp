/*
 * The live-view label shows camera frames stretched to its size. A left-button drag draws a blue
 * selection box, which is reported through newMouseData on release. A right-button release cancels
 * a drag under way, or otherwise reports a right click. Esc asks to leave full screen, and
 * paintEvent overlays the box, the centre cross and a full-screen hint.
 */
#include "app/framelabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

FrameLabel::FrameLabel(QWidget *parent)
    : QLabel(parent)
{
    // Fills the area around the frames with dark grey.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::darkGray);
    setPalette(pal);
}

void FrameLabel::enterFullScreen()
{
    // The Dialog flag turns the label into its own window, so it can cover the screen.
    setWindowFlags(Qt::Dialog);
    showFullScreen();
}

void FrameLabel::exitFullScreen()
{
    setWindowFlags(Qt::SubWindow);
    showNormal();
}

void FrameLabel::mousePressEvent(QMouseEvent *ev)
{
    if (ev->button() != Qt::LeftButton)
        return;
    // A new drag starts as an empty box at the press point.
    m_startPoint = ev->pos();
    m_box = QRect(m_startPoint, QSize(0, 0));
    m_drawing = true;
}

void FrameLabel::mouseMoveEvent(QMouseEvent *ev)
{
    if (m_drawing) {
        // The corner stays where the drag began; dragging left or up gives
        // negative sizes.
        m_box.setWidth(ev->pos().x() - m_startPoint.x());
        m_box.setHeight(ev->pos().y() - m_startPoint.y());
    }
    // Emitted on each move event, whether or not a box is being drawn.
    emit onMouseMoveEvent();
}

void FrameLabel::mouseReleaseEvent(QMouseEvent *ev)
{
    if (ev->button() == Qt::RightButton) {
        // A right release during a drag cancels the box; nothing is reported.
        if (m_drawing) {
            m_drawing = false;
            return;
        }
        // The flag is true only in the emitted copy, then reset. selectionBox still holds the last
        // box drawn.
        m_mouseData.rightButtonRelease = true;
        emit newMouseData(m_mouseData);
        m_mouseData.rightButtonRelease = false;
    } else if (ev->button() == Qt::LeftButton) {
        m_mouseData.leftButtonRelease = true;
        // A left release without a drag reports nothing.
        if (m_drawing) {
            m_drawing = false;
            m_mouseData.selectionBox = m_box;
            emit newMouseData(m_mouseData);
        }
        m_mouseData.leftButtonRelease = false;
    }
}

void FrameLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    emit onMouseDoubleClickE();
}

void FrameLabel::keyPressEvent(QKeyEvent *ev)
{
    // Every other key stops here on purpose.
    if (ev->key() == Qt::Key_Escape)
        emit onExitFullScreen();
}

void FrameLabel::paintEvent(QPaintEvent *ev)
{
    const QPixmap pm = pixmap(Qt::ReturnByValue);
    if (hasScaledContents() && !pm.isNull()) {
        // QLabel would rescale each new frame smoothly, which costs tens of
        // milliseconds on large frames; a plain stretch is enough for a live view.
        QPainter p(this);
        drawFrame(&p);
        // contentsRect() is filled whatever the frame's aspect ratio.
        p.drawPixmap(contentsRect(), pm);
    } else {
        QLabel::paintEvent(ev);
    }

    QPainter painter(this);
    painter.setPen(QPen(Qt::blue, 1, Qt::SolidLine));
    // The box disappears as soon as the drag ends.
    if (m_drawing)
        painter.drawRect(m_box);
    // For a 640×480 label, the lines run at y=240 and x=320.
    if (m_crossing) {
        const qreal w = width();
        const qreal h = height();
        painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
        painter.drawLine(QPointF(w / 2, 0), QPointF(w / 2, h));
    }
    if (isFullScreen()) {
        QFont f = painter.font();
        f.setPointSize(14);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(10, 20), tr("Press Esc to exit full-screen mode"));
    }
}

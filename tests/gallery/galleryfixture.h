#pragma once
// Helpers shared by the gallery tests: answering message boxes, making
// pictures, reading and writing list files by hand.

#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "gallery/thumbnailicon.h"

#include <QApplication>
#include <QAbstractButton>
#include <QPushButton>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace GalleryFixture {

// Answers every message box that opens while it lives, recording each.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
        : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // A box that does not wait is found among the windows.
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!box && w->isVisible() && w != m_last)
                    box = qobject_cast<QMessageBox *>(w);
            }
            if (!box || box == m_last)
                return;
            m_last = box;
            modal << box->isModal();
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            buttons << box->standardButtons();
            defaults << (box->defaultButton() ? box->standardButton(box->defaultButton())
                                              : QMessageBox::NoButton);
            box->button(m_answer)->click();
        });
        m_timer.start(10);
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButtons> buttons;
    QList<QMessageBox::StandardButton> defaults;
    QList<bool> modal;

private:
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

inline void writePicture(const QString &path, QSize size = QSize(288, 200), QColor colour = Qt::blue)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY2(image.save(path), qPrintable(path));
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// A list file as the program writes it: count, then (path, caption) pairs.
inline QByteArray listFile(qint32 count, const QStringList &paths)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << count;
    for (const QString &p : paths)
        out << p << QString();
    return bytes;
}

inline QStringList entryPaths(const PhotoView &view)
{
    QStringList paths;
    for (Photo *p : view.photos())
        paths << p->fullPath;
    return paths;
}

// Tooltips of the rows, which must match the entries row for row.
inline QStringList rowPaths(const PhotoView &view)
{
    QStringList paths;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        paths << view.model()->index(row, 0).data(Qt::ToolTipRole).toString();
    return paths;
}

// The row's icon once drawing has asked for it and the thumbnail maker has
// finished what that asked of it.
inline QIcon shownIcon(const PhotoView &view, int row)
{
    const QIcon icon = view.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
    icon.actualSize(QSize(144, 144));
    ThumbnailMaker::instance()->waitForDone();
    icon.actualSize(QSize(144, 144));
    return icon;
}

// Every row's icon, as a list scrolled through once.
inline void showAllIcons(const PhotoView &view)
{
    for (int row = 0; row < view.model()->rowCount(); ++row)
        shownIcon(view, row);
}

} // namespace GalleryFixture

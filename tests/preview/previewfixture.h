#pragma once
// Pictures on disk and a stand-in gallery for preview window tests, and a
// script that answers the modal dialogs the window opens, in order.

#include "app/pictureresolution.h"
#include "gallery/photo.h"
#include "preview/previewwindow.h"

#include <opencv2/imgcodecs.hpp>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace PreviewFixture {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A slide-like picture a lossy coder cannot hold exactly: blue with noise.
inline QImage slide(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 777;
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = qRgb(20 + (x % 40), 40 + int(seed >> 28), 170 + (y % 60));
        }
    }
    return image;
}

// A picture file as the toolkit writes it with `dotsPerMetre`, or with no
// resolution at all (0), as other programs write it.
inline void writePicture(const QString &path, QSize size = QSize(400, 300), int dotsPerMetre = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QImage image = slide(size);
    if (dotsPerMetre > 0) {
        QImage copy = image;
        copy.setDotsPerMeterX(dotsPerMetre);
        copy.setDotsPerMeterY(dotsPerMetre);
        QVERIFY2(copy.save(path), qPrintable(path));
        return;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    const cv::Mat mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                      size_t(rgb.bytesPerLine()));
    QVERIFY2(cv::imwrite(path.toStdString(), mat), qPrintable(path));
    QCOMPARE(PictureResolution::storedInFile(path), 0.0);
}

inline QImage decoded(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The entropy-coded data of a JPEG: everything from its first scan on.
inline QByteArray jpegScan(const QByteArray &jpeg)
{
    return jpeg.mid(jpeg.indexOf("\xFF\xDA"));
}

// The gallery's side: its entries and its map of open windows.
struct Gallery
{
    QList<Photo *> photos;
    QMap<QString, PreviewWindow *> map;

    explicit Gallery(const QStringList &paths = {})
    {
        for (const QString &p : paths)
            photos << new Photo(p);
    }
    ~Gallery()
    {
        // Windows still open go without questions.
        const QList<PreviewWindow *> open = map.values();
        for (PreviewWindow *w : open)
            delete w;
        qDeleteAll(photos);
    }

    // Opens the entry as the gallery does: shown at normal size, entered in the map.
    PreviewWindow *open(int index)
    {
        auto *window = new PreviewWindow(nullptr, photos, index, map);
        window->resize(900, 700);
        window->showNormal();
        map.insert(photos.at(index)->fullPath, window);
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("preview window not exposed");
        return window;
    }
};

// Answers modal dialogs as they open, one handler per dialog, in order. A
// dialog nobody expected is rejected and counted.
class ModalScript : public QObject
{
public:
    using Handler = std::function<void(QWidget *)>;

    ModalScript()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            if (w == m_last) {
                // A dialog that did not take its answer (a file dialog still
                // reading its folder) gets it again.
                if (m_lastHandler && m_since.elapsed() > 1000) {
                    m_since.restart();
                    m_lastHandler(w);
                }
                return;
            }
            m_last = w;
            m_lastHandler = nullptr;
            m_since.restart();
            if (auto *box = qobject_cast<QMessageBox *>(w))
                boxes << box->windowTitle() + "|" + box->text();
            if (m_handlers.isEmpty()) {
                ++unexpected;
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
                else
                    w->close();
                return;
            }
            ++handled;
            m_lastHandler = m_handlers.takeFirst();
            m_lastHandler(w);
        });
        m_timer.start(10);
    }

    ModalScript &then(Handler h)
    {
        m_handlers << h;
        return *this;
    }

    // Handlers for the common dialogs.
    static Handler press(QMessageBox::StandardButton button)
    {
        return [button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            box->button(button)->click();
        };
    }
    template <class Dialog>
    static Handler accept(std::function<void(Dialog *)> fill)
    {
        return [fill](QWidget *w) {
            auto *dialog = qobject_cast<Dialog *>(w);
            if (!dialog) {
                qWarning("unexpected dialog %s", w->metaObject()->className());
                w->close();
                return;
            }
            fill(dialog);
            static_cast<QDialog *>(dialog)->accept();
        };
    }
    static Handler reject()
    {
        return [](QWidget *w) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
        };
    }

    bool done() const { return m_handlers.isEmpty(); }

    int handled = 0;
    int unexpected = 0;
    QStringList boxes;

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    Handler m_lastHandler;
    QElapsedTimer m_since;
    QList<Handler> m_handlers;
};

} // namespace PreviewFixture

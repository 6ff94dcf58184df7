// GUI-thread cost of one shown frame: the window's updateFrame plus the live
// view's paint at 640 x 480, against a plain QLabel with scaled contents.
// Prints figures only.

#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QTextStream>

#include <vector>

namespace {

// Makes four RGB888 frames that differ by n, so consecutive frames shown are not the same. main
// times two ways of showing each frame through msPerFrame at three frame sizes, both painting into
// a fixed 640 x 480 widget. One calls the window's updateFrame slot and then repaints its
// FrameLabel at once. The other gives a QLabel with scaled contents a new pixmap and repaints it.
std::vector<QImage> makeFrames(int w, int h)
{
    // A few different frames, as from a camera: RGB888 like the engine's conversion.
    std::vector<QImage> frames;
    for (int n = 0; n < 4; ++n) {
        QImage img(w, h, QImage::Format_RGB888);
        for (int y = 0; y < h; ++y) {
            uchar *line = img.scanLine(y);
            for (int x = 0; x < w; ++x) {
                line[3 * x] = uchar(x + n * 40);
                line[3 * x + 1] = uchar(y);
                line[3 * x + 2] = uchar((x ^ y) + n);
            }
        }
        frames.push_back(img);
    }
    return frames;
}

template <typename ShowFrame>
double msPerFrame(const std::vector<QImage> &frames, int count, ShowFrame show)
{
    // Three untimed frames first, so first-use costs stay out of the figure.
    for (int i = 0; i < 3; ++i)
        show(frames[i % frames.size()]);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i)
        show(frames[i % frames.size()]);
    // Mean milliseconds per frame over `count` frames.
    return t.nsecsElapsed() / 1e6 / count;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    initZantrelResources();

    MainWindow window;
    window.show();
    // Found by object name; the fixed size gives both paths the same 640 x 480 target.
    FrameLabel *live = window.findChild<FrameLabel *>("frameLabel");
    live->setFixedSize(640, 480);

    QLabel plain;
    plain.setScaledContents(true);
    plain.setFixedSize(640, 480);
    plain.show();

    app.processEvents();

    QTextStream out(stdout);
    out << "GUI-thread time per shown frame (ms), painted into 640 x 480\n";
    out << "frame size      FrameLabel   QLabel scaled\n";
    const QList<QSize> sizes{{640, 480}, {1280, 1024}, {2592, 1944}};
    for (const QSize &s : sizes) {
        const std::vector<QImage> frames = makeFrames(s.width(), s.height());
        // 30 frames at the 2592-wide size, 100 at the smaller ones.
        const int count = s.width() > 2000 ? 30 : 100;
        const double ours = msPerFrame(frames, count, [&](const QImage &f) {
            // A DirectConnection call by name runs updateFrame synchronously on this thread, so
            // its work falls inside the timing, as does the immediate repaint.
            QMetaObject::invokeMethod(&window, "updateFrame", Qt::DirectConnection, Q_ARG(QImage, f));
            live->repaint();
        });
        const double theirs = msPerFrame(frames, count, [&](const QImage &f) {
            // This path pays a QImage-to-QPixmap conversion on every frame, plus the scaled paint.
            plain.setPixmap(QPixmap::fromImage(f));
            plain.repaint();
        });
        out << QString("%1x%2").arg(s.width()).arg(s.height()).leftJustified(16)
            << QString::number(ours, 'f', 2).rightJustified(10)
            << QString::number(theirs, 'f', 2).rightJustified(16) << "\n";
        out.flush();
    }
    return 0;
}

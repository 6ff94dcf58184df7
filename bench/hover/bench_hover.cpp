// GUI-thread time of the first hover over a 3488 x 2616 JPEG (the picture
// gallery's mouseInItem reaching the main window, the decoded picture handed
// to the hover label, the live view's repaint), against one full decode of
// the same photo; also how long until the picture shows. Prints figures only.

#include "app/flavour.h"
#include "app/framelabel.h"
#include "app/mainwindow.h"
#include "app/pictureloader.h"
#include "app/startup.h"
#include "gallery/photoview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QSize PhotoSize(3488, 2616);
const int Runs = 9;

// Something like a photo through a microscope: smooth shapes and fine grain,
// so the decoder has real work to do.
QImage makePhoto()
{
    QImage image(PhotoSize, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            const int dx = x - 1744, dy = y - 1308;
            const int cell = ((dx * dx + dy * dy) / 4000) % 64;
            line[x] = qRgb(qBound(0, 140 + cell + grain, 255), qBound(0, 110 + (x / 40) % 50 + grain, 255),
                           qBound(0, 170 - cell + grain, 255));
        }
    }
    return image;
}

struct Figures
{
    double best = 0;
    double median = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

} // namespace

int main(int argc, char *argv[])
{
    // Keep the user's settings, data and devices out of it.
    QTemporaryDir root;
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + "/data"));
    qputenv("SYSFS_PATH", QFile::encodeName(root.path() + "/sys"));
    QDir().mkpath(root.path() + "/sys");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(Flavour::AppName);
    QCoreApplication::setApplicationName(Flavour::AppName);
    initZantrelResources();

    // One file per run, so every hover is a first hover (the window keeps
    // the picture of the entry it last showed).
    const QString folder = root.path() + "/photos";
    QDir().mkpath(folder);
    if (!makePhoto().save(folder + "/0.jpg", "JPG", 95)) {
        std::fprintf(stderr, "cannot write the photo in %s\n", qPrintable(folder));
        return 1;
    }
    QStringList photos{folder + "/0.jpg"};
    for (int i = 1; i < Runs + 1; ++i) {
        photos << folder + QString("/%1.jpg").arg(i);
        QFile::copy(photos.first(), photos.last());
    }

    MainWindow window;
    window.show();
    app.processEvents();
    PhotoView *gallery = window.findChild<PhotoView *>("PhotolistView");
    FrameLabel *live = window.findChild<FrameLabel *>("frameLabel");

    QLabel *hover = nullptr;
    auto shown = [&] {
        if (!hover)
            hover = live->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        return hover && hover->isVisible();
    };
    // Waits for the decode on the worker thread without counting it; then
    // times handing the picture to the label, on the GUI thread.
    auto deliver = [&] {
        double ms = 0;
        while (!shown()) {
            QThreadPool::globalInstance()->waitForDone();
            QElapsedTimer timer;
            timer.start();
            app.processEvents();
            ms += timer.nsecsElapsed() / 1e6;
        }
        return ms;
    };

    // Warm up the decoder and the file cache.
    PictureLoader::load(photos.first());
    emit gallery->mouseInItem(photos.first());
    deliver();
    emit gallery->mouseOutItem();

    std::vector<double> full, scaled, gui, latency, again;
    for (int i = 1; i <= Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const QImage whole = PictureLoader::load(photos.at(i));
        full.push_back(timer.nsecsElapsed() / 1e6);
        if (whole.size() != PhotoSize)
            return 1;

        timer.restart();
        PictureLoader::loadScaled(photos.at(i), live->size());
        scaled.push_back(timer.nsecsElapsed() / 1e6);

        QElapsedTimer wall;
        wall.start();
        timer.restart();
        emit gallery->mouseInItem(photos.at(i));
        double ms = timer.nsecsElapsed() / 1e6;
        ms += deliver();
        timer.restart();
        live->repaint();
        ms += timer.nsecsElapsed() / 1e6;
        gui.push_back(ms);
        latency.push_back(wall.nsecsElapsed() / 1e6);

        // The pointer moving on within the same entry.
        timer.restart();
        emit gallery->mouseInItem(photos.at(i));
        again.push_back(timer.nsecsElapsed() / 1e6);
        emit gallery->mouseOutItem();
    }

    const Figures f = figures(full), d = figures(scaled), g = figures(gui), l = figures(latency), a = figures(again);
    std::printf("%s: hover over a %d x %d JPEG of %.1f MB, live view %d x %d, %d runs (best / median, ms)\n",
                Flavour::ProgramName, PhotoSize.width(), PhotoSize.height(),
                QFileInfo(photos.first()).size() / 1e6, live->width(), live->height(), Runs);
    std::printf("  one full decode:                         %7.1f / %7.1f\n", f.best, f.median);
    std::printf("  decode at the live view's size:          %7.1f / %7.1f\n", d.best, d.median);
    std::printf("  first hover, GUI-thread time:            %7.2f / %7.2f\n", g.best, g.median);
    std::printf("  first hover, until the picture is shown: %7.1f / %7.1f\n", l.best, l.median);
    std::printf("  next move over the same entry:           %7.3f / %7.3f\n", a.best, a.median);
    std::printf("  GUI-thread time of the first hover / full decode (median): %.3f (aim: at most 0.33)\n",
                g.median / f.median);
    return 0;
}

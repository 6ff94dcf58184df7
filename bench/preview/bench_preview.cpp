// Opening a 3488 x 2616 JPEG in the preview window up to its first paint,
// against one plain decode of the same file; writing a new resolution into
// that file, against copying it; and the same write into a 2592 x 1944 TIFF,
// which the window does on close. Prints figures only.

#include "app/pictureloader.h"
#include "app/pictureresolution.h"
#include "app/startup.h"
#include "gallery/photo.h"
#include "preview/previewwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

static const int Runs = 5;

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A photo-like picture: gradients with noise, as a camera delivers them.
static QImage photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 99;
    for (int y = 0; y < size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            line[x] = qRgb((x / 14) % 256, (y / 11) % 256, 120 + int(seed >> 27));
        }
    }
    return image;
}

// Counts paints of the window's picture view.
class PaintWatch : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initZantrelResources();
    QTemporaryDir dir;
    const QString file = dir.path() + "/photo.jpg";
    const QSize size(3488, 2616);
    if (!PictureResolution::saveImage(photo(size), file, "jpg", 95, 7560)) {
        std::printf("could not write the test photo\n");
        return 1;
    }
    std::printf("picture: %d x %d JPEG, %lld bytes\n", size.width(), size.height(),
                qint64(QFile(file).size()));

    std::vector<double> decodes, opens;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = PictureLoader::load(file);
        decodes.push_back(timer.nsecsElapsed() / 1e6);
        if (image.isNull())
            return 1;

        QList<Photo *> photos{new Photo(file)};
        QMap<QString, PreviewWindow *> map;
        timer.restart();
        auto *window = new PreviewWindow(nullptr, photos, 0, map);
        map.insert(file, window);
        PaintWatch watch;
        window->findChild<QGraphicsView *>()->viewport()->installEventFilter(&watch);
        window->resize(1200, 900);
        window->show();
        while (watch.paints == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        opens.push_back(timer.nsecsElapsed() / 1e6);
        delete window;
        qDeleteAll(photos);
    }
    const double decode = median(decodes), open = median(opens);
    std::printf("plain decode:                 %8.1f ms (median of %d)\n", decode, Runs);
    std::printf("window open to first paint:   %8.1f ms (median of %d)\n", open, Runs);
    std::printf("open / decode:                %8.2f x (aim: at most 1.5)\n", open / decode);

    // A new resolution into `path`, timed; another value each run, so every
    // run really writes.
    auto writeBack = [](const QString &path, int run, std::vector<double> *times) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!PictureResolution::writeResolution(path, 3780.0 * (3 + run), &error)) {
            std::printf("write-back into %s failed: %s\n", qPrintable(path), qPrintable(error));
            return false;
        }
        times->push_back(timer.nsecsElapsed() / 1e6);
        return true;
    };

    std::vector<double> writes, copies;
    for (int run = 0; run < Runs; ++run) {
        if (!writeBack(file, run, &writes))
            return 1;
        const QString copy = dir.path() + "/copy.jpg";
        QFile::remove(copy);
        QElapsedTimer timer;
        timer.start();
        QFile::copy(file, copy);
        copies.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double write = median(writes), copy = median(copies);
    std::printf("resolution write-back:        %8.2f ms (median of %d)\n", write, Runs);
    std::printf("file copy:                    %8.2f ms (median of %d)\n", copy, Runs);
    std::printf("write-back / copy:            %8.2f x (aim: at most 2)\n", write / copy);

    // A TIFF's write-back decodes the picture before and after to compare
    // its pixels.
    const QString tiff = dir.path() + "/photo.tif";
    if (!PictureResolution::saveImage(photo(QSize(2592, 1944)), tiff, "tif", -1, 7560)) {
        std::printf("could not write the test TIFF\n");
        return 1;
    }
    std::vector<double> tiffWrites;
    for (int run = 0; run < Runs; ++run) {
        if (!writeBack(tiff, run, &tiffWrites))
            return 1;
    }
    std::printf("TIFF write-back, 2592 x 1944: %8.2f ms (median of %d, %lld bytes)\n", median(tiffWrites), Runs,
                qint64(QFile(tiff).size()));
    return 0;
}

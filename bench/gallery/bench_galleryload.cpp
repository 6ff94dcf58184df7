// Load time of a gallery list of 10,000 entries whose thumbnails exist,
// against an empty list, and what an addition to it costs. Prints figures only.

#include "app/flavour.h"
#include "gallery/photoview.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <cstdio>

// Writes 10,000 copies of one flat 1280 x 960 JPEG, a 144 x 108 thumbnail with the same name in
// the data folder, and a full and an empty list file. A new PhotoView is made for each measure.
// The measures are best-of-five loadData on each list, the first show and grab of a loaded list,
// five new_file calls with paths already listed, and five with a new file plus a 2592 x 1944 image
// in memory.
static const int Entries = 10000;
static const int Runs = 5;

static bool copyBytes(const QByteArray &bytes, const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

static QByteArray jpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A flat fill keeps each file small, so writing 20,000 of them is quick.
    image.fill(QColor(40, 90, 160));
    QByteArray out;
    {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
    }
    return out;
}

// Best of several runs, in milliseconds.
static double timeLoad(const QString &name, int *entries)
{
    // Each run uses a new view, so no list loaded by an earlier run is reused; `entries` keeps the
    // last run's count.
    double best = 1e30;
    for (int run = 0; run < Runs; ++run) {
        PhotoView view;
        view.setObjectName(name);
        QElapsedTimer timer;
        timer.start();
        view.loadData();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        *entries = view.photos().size();
    }
    return best;
}

int main(int argc, char *argv[])
{
    QTemporaryDir root;
    // Keep the user's own data folder out of it.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + "/data"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(Flavour::AppName);
    QCoreApplication::setApplicationName(Flavour::AppName);

    const QString pictures = root.path() + "/pictures";
    const QString data = PhotoView::dataDir();
    QDir().mkpath(pictures);
    QDir().mkpath(data);

    const QByteArray picture = jpeg(QSize(1280, 960));
    const QByteArray thumbnail = jpeg(QSize(144, 108));
    QStringList paths;
    for (int i = 0; i < Entries; ++i) {
        const QString name = QString("%1.jpg").arg(i, 15, 10, QChar('0'));
        paths << pictures + "/" + name;
        // Each thumbnail has its picture's file name and sits in the data folder.
        if (!copyBytes(picture, paths.last()) || !copyBytes(thumbnail, data + "/" + name)) {
            std::fprintf(stderr, "cannot prepare files in %s\n", qPrintable(root.path()));
            return 1;
        }
    }

    // Same layout as the deletion bench: a qint32 count, then path and empty string per entry.
    auto writeList = [&](const QString &name, const QStringList &list) {
        QFile f(data + "/" + name + ".db");
        f.open(QIODevice::WriteOnly);
        QDataStream out(&f);
        out << qint32(list.size());
        for (const QString &p : list)
            out << p << QString();
    };
    writeList("PhotolistView", paths);
    // The empty list gives the fixed cost of a load, which the per-entry figure subtracts.
    writeList("EmptylistView", QStringList());

    int loaded = 0, none = 0;
    const double full = timeLoad("PhotolistView", &loaded);
    const double empty = timeLoad("EmptylistView", &none);

    // What showing the list costs afterwards: only visible thumbnails are read.
    double shown = 0;
    {
        PhotoView view;
        view.setObjectName("PhotolistView");
        view.loadData();
        view.resize(600, 480);
        QElapsedTimer timer;
        timer.start();
        view.show();
        // grab renders the widget at once, so the first paint falls inside the timing.
        view.grab();
        shown = timer.nsecsElapsed() / 1e6;
    }

    // Every addition rewrites the list file (without checking each entry's
    // file); a new photo's thumbnail is scaled from the picture in memory.
    double added = 0, addedMedian = 0;
    QVector<double> newPhoto;
    {
        PhotoView view;
        view.setObjectName("PhotolistView");
        view.loadData();
        QVector<double> additions;
        for (int run = 0; run < Runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            // Adds paths already in the list, so only the addition itself is timed.
            view.new_file(paths[run]);
            additions << timer.nsecsElapsed() / 1e6;
        }
        std::sort(additions.begin(), additions.end());
        added = additions.first();
        // With five runs the median is index 2.
        addedMedian = additions[additions.size() / 2];

        QImage frame(2592, 1944, QImage::Format_RGB32);
        frame.fill(QColor(40, 90, 160));
        for (int run = 0; run < Runs; ++run) {
            const QString name = QString("new%1.jpg").arg(run);
            // The file is copied outside the timer; only new_file is timed.
            copyBytes(picture, pictures + "/" + name);
            QElapsedTimer t;
            t.start();
            view.new_file(pictures + "/" + name, frame);
            newPhoto << t.nsecsElapsed() / 1e6;
        }
        std::sort(newPhoto.begin(), newPhoto.end());
    }

    std::printf("%s: gallery list load, best of %d runs\n", Flavour::ProgramName, Runs);
    std::printf("  %d entries loaded: %.1f ms\n", loaded, full);
    std::printf("  empty list:        %.3f ms\n", empty);
    std::printf("  per entry:         %.1f us (aim: under 100 us)\n",
                (full - empty) * 1000.0 / std::max(1, loaded));
    std::printf("  one addition to it, file written: %.1f / %.1f ms (min / median)\n", added, addedMedian);
    std::printf("  a new 2592 x 1944 photo added, thumbnail from memory: %.1f / %.1f ms (min / median)\n",
                newPhoto.first(), newPhoto[newPhoto.size() / 2]);
    std::printf("  first paint of a 600 x 480 list afterwards: %.1f ms\n", shown);
    return 0;
}

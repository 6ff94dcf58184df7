// Start-up of the real main window with a picture gallery of 10,000 entries
// whose thumbnails are all missing, against an empty gallery; and the peak
// memory of a start whose gallery holds picture bombs, against one without.
// Every start runs in a fresh process. Prints figures only.

#include "app/flavour.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "gallery/photoview.h"
#include "gallery/thumbnailicon.h"
#include "tests/support/picturebombs.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>

// Each of these entries is its own file holding the same encoded photo, listed in the gallery for
// the full start.
static const int Entries = 10000;
// Every scenario is started this many times. With 5 runs, minMedian reports the smallest value and
// the one at index 5 / 2 = 2 after sorting.
static const int Runs = 5;

// Fills the image with a pattern computed from the pixel coordinates and returns it JPEG-encoded
// through PictureBombs::encoded. main calls it once at 2592 x 1944 and writes the same bytes into
// every file.
static QByteArray photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return PictureBombs::encoded(image, "JPG");
}

// True only when the file opened, was truncated and took every byte, so a short write counts as
// failure. main stops on it while preparing the photos but does not check it for the bombs.
static bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Returns the process's peak resident set (VmHWM) in KiB, or -1 when /proc/self/status cannot be
// read or has no such line. For a line like "VmHWM:   123456 kB", dropping the six-character label
// and trimming leaves "123456 kB", whose first field is 123456.
static qint64 peakKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The parent and each child set the same names, so paths Qt derives from them agree between the
// process that prepares the data folder and the one that starts the window.
static void setNames()
{
    QCoreApplication::setOrganizationName(Flavour::AppName);
    QCoreApplication::setOrganizationDomain(Flavour::AppName);
    QCoreApplication::setApplicationName(Flavour::AppName);
}

// One start: the window built and shown, then the thumbnails it asked for.
static int child(int argc, char *argv[])
{
    QApplication app(argc, argv);
    initZantrelResources();
    setNames();

    // The clock starts before the window is built, so "shown" covers construction, showing and the
    // first exposure.
    QElapsedTimer timer;
    timer.start();
    MainWindow window;
    window.show();
    // Spins in 10 ms slices until the platform window exists and is exposed. The offscreen
    // platform set by the parent supplies both without a display.
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        app.processEvents(QEventLoop::AllEvents, 10);
    // One more full pass handles work posted during exposure before "shown" is read.
    app.processEvents();
    const double shown = timer.nsecsElapsed() / 1e6;
    // Blocks until the thumbnail maker has finished what it was given at start-up. The next
    // processEvents lets the GUI thread handle whatever that work posted before "made" is read.
    ThumbnailMaker::instance()->waitForDone();
    app.processEvents();
    const double made = timer.nsecsElapsed() / 1e6;
    // This one line of three space-separated fields is the whole protocol with runChild. A peak of
    // -1 still gives three fields.
    std::printf("%.3f %.3f %lld\n", shown, made, peakKiB());
    return 0;
}

// Zero by default, so a start whose output could not be parsed contributes zeros to the figures.
struct Start
{
    double shown = 0, made = 0;
    qint64 peak = 0;
};

// Runs this same executable with --start; the child inherits the parent's environment. The parent
// waits with no time limit. Output that does not split into exactly three fields is reported
// together with the child's stderr and yields an all-zero Start.
static Start runChild(const QString &self)
{
    QProcess p;
    p.start(self, {"--start"});
    p.waitForFinished(-1);
    const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
    Start s;
    if (f.size() == 3) {
        s.shown = f[0].toDouble();
        s.made = f[1].toDouble();
        s.peak = f[2].toLongLong();
    } else {
        std::fprintf(stderr, "start failed: %s\n", p.readAllStandardError().constData());
    }
    return s;
}

// Writes the list the window reads at start: a qint32 count, then each path followed by an empty
// string. With two paths that is 2, path, "", path, "". Removing the file, as main does, gives the
// empty gallery.
static void writeList(const QString &data, const QStringList &paths)
{
    QFile f(data + "/PhotolistView.db");
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QDataStream out(&f);
    out << qint32(paths.size());
    for (const QString &p : paths)
        out << p << QString();
}

// Deletes the .jpg and .png files directly in the data folder, so every start makes its thumbnails
// again. PhotolistView.db matches neither pattern and stays.
static void removeThumbnails(const QString &data)
{
    QDir dir(data);
    for (const QString &name : dir.entryList({"*.jpg", "*.png"}, QDir::Files))
        dir.remove(name);
}

// v is taken by value, so sorting leaves the caller's vector as it is. v must not be empty. For
// {9, 3, 7, 5, 4} the sorted copy is {3, 4, 5, 7, 9}, giving min 3 and median v[2] = 5.
template <typename T>
static void minMedian(QVector<T> v, T *min, T *median)
{
    std::sort(v.begin(), v.end());
    *min = v.first();
    *median = v[v.size() / 2];
}

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--start")
        return child(argc, argv);

    // Every variable is redirected into this folder before any QApplication exists, so the parent
    // and, by inheritance, every child resolve their paths under it. The folder is removed when
    // root leaves scope.
    QTemporaryDir root;
    // The user's own settings, data and microscopes stay out of it.
    for (const char *var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "SYSFS_PATH"}) {
        // For example, XDG_DATA_HOME becomes <root>/xdg_data_home.
        const QString dir = root.path() + "/" + QString(var).toLower();
        QDir().mkpath(dir);
        qputenv(var, QFile::encodeName(dir));
    }
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root.path() + "/home/Documents"));
    // Set unconditionally, so no start needs a display. The children inherit it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setNames();
    const QString self = QCoreApplication::applicationFilePath();
    const QString data = PhotoView::dataDir();
    const QString pictures = root.path() + "/pictures";
    QDir().mkpath(data);
    QDir().mkpath(pictures);

    // Encoded once and shared by all files, so the full and empty starts differ only in the number
    // of entries.
    const QByteArray picture = photo(QSize(2592, 1944));
    QStringList paths;
    for (int i = 0; i < Entries; ++i) {
        // Index 42 gives <pictures>/000000000000042.jpg.
        paths << pictures + QString("/%1.jpg").arg(i, 15, 10, QChar('0'));
        if (!writeFile(paths.last(), picture)) {
            std::fprintf(stderr, "cannot prepare files in %s\n", qPrintable(root.path()));
            return 1;
        }
    }

    // Start-up, side by side: empty gallery, then 10,000 without thumbnails.
    QVector<double> emptyShown, fullShown, fullMade;
    // Overwritten on each run, so only the count left by the last full start is printed.
    int thumbnailsMade = 0;
    for (int run = 0; run < Runs; ++run) {
        removeThumbnails(data);
        // With the list file gone, the window starts with an empty gallery.
        QFile::remove(data + "/PhotolistView.db");
        emptyShown << runChild(self).shown;

        removeThumbnails(data);
        writeList(data, paths);
        const Start s = runChild(self);
        fullShown << s.shown;
        fullMade << s.made;
        // Counts the .jpg files the start left in the data folder, taken as the thumbnails it
        // made.
        thumbnailsMade = QDir(data).entryList({"*.jpg"}, QDir::Files).size();
    }

    // Peak memory: twenty photos, with and without three bombs at the top.
    const QStringList twenty = paths.mid(0, 20);
    // bombs + twenty puts the three bombs first in the list. Their files are written once and
    // reused by every run.
    QStringList bombs{pictures + "/bomb65000.jpg", pictures + "/bomb40000.jpg", pictures + "/bomb30000.jpg"};
    writeFile(bombs[0], PictureBombs::jpeg(QSize(65000, 65000)));
    writeFile(bombs[1], PictureBombs::jpeg(QSize(40000, 40000)));
    writeFile(bombs[2], PictureBombs::jpeg(QSize(30000, 30000)));
    QVector<qint64> cleanPeak, bombPeak;
    for (int run = 0; run < Runs; ++run) {
        removeThumbnails(data);
        writeList(data, twenty);
        // Each run alternates a clean start and a bomb start, and both begin with thumbnails
        // cleared.
        cleanPeak << runChild(self).peak;
        removeThumbnails(data);
        writeList(data, bombs + twenty);
        bombPeak << runChild(self).peak;
    }

    double eMin, eMed, fMin, fMed, mMin, mMed;
    qint64 cMin, cMed, bMin, bMed;
    minMedian(emptyShown, &eMin, &eMed);
    minMedian(fullShown, &fMin, &fMed);
    minMedian(fullMade, &mMin, &mMed);
    minMedian(cleanPeak, &cMin, &cMed);
    minMedian(bombPeak, &bMin, &bMed);

    std::printf("%s: main window start-up, %d runs each, min / median\n", Flavour::ProgramName, Runs);
    std::printf("  empty gallery, window shown:                     %7.1f / %7.1f ms\n", eMin, eMed);
    std::printf("  %d entries, no thumbnails, window shown:      %7.1f / %7.1f ms\n", Entries, fMin, fMed);
    // The cost of the entries is the full start minus the empty one, taken min against min and
    // median against median.
    std::printf("  difference (aim: at most 1000 ms):               %7.1f / %7.1f ms\n", fMin - eMin, fMed - eMed);
    std::printf("  ... and the %d visible thumbnails made:           %7.1f / %7.1f ms\n", thumbnailsMade, mMin, mMed);
    std::printf("peak memory of a start, min / median\n");
    std::printf("  20 photos:                       %7.1f / %7.1f MiB\n", cMin / 1024.0, cMed / 1024.0);
    std::printf("  20 photos and 3 picture bombs:   %7.1f / %7.1f MiB (%.2fx of the median; aim: at most 1.5x)\n",
                bMin / 1024.0, bMed / 1024.0, double(bMed) / cMed);
    return 0;
}

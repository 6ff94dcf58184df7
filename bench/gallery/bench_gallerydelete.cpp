// How long "Delete" and "Delete All" hold the window while 1000 thumbnails of
// other entries are still queued (a long gallery just scrolled through).
// Prints figures only.

#include "app/flavour.h"
#include "app/globelsettings.h"
#include "gallery/photoview.h"
#include "gallery/thumbnailicon.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

// Writes 1005 camera-sized JPEG files and three video entries, each with a picture of the same
// base name beside it, plus two list files named after the views' object names. It then shows both
// lists, asks every picture row for its icon, and times menu choices through timeMenuChoice,
// printing ThumbnailMaker's pending count before each. Five single Deletes come first, then Delete
// All on the videos, then Delete All on the pictures. Everything lives under a temporary folder
// that also serves as XDG_DATA_HOME.
static const int Queued = 1000;
static const int Deletes = 5;

// True only when the file opened and every byte was written.
static bool writeBytes(const QByteArray &bytes, const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

static QByteArray jpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, (y * 3) % 256));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return out;
}

// Layout: a qint32 count, then for each entry its path and an empty string.
static void writeList(const QString &path, const QStringList &entries)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QDataStream out(&f);
    out << qint32(entries.size());
    for (const QString &p : entries)
        out << p << QString();
}

// Picks `choice` from the context menu at row's centre; the time runs from
// the choice until the menu's slot has returned, in milliseconds.
static double timeMenuChoice(PhotoView &view, int row, const QString &choice)
{
    QElapsedTimer timer;
    QTimer picker;
    // Polls every 5 ms for the popup; it can fire only from an event loop run while
    // ShowContextMenu is still executing, since the call below is made on this thread.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped at the first popup seen, so each call makes one choice.
        picker.stop();
        for (QAction *a : menu->actions()) {
            if (a->text() == choice) {
                menu->setActiveAction(a);
                // Started just before Return, so opening the menu is not counted.
                timer.start();
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // If the choice is missing, the menu closes without starting the timer and the call
        // returns -1.
        menu->close();
    });
    picker.start(5);
    const QModelIndex index = view.model()->index(row, 0);
    view.setCurrentIndex(index);
    QMetaObject::invokeMethod(&view, "ShowContextMenu", Q_ARG(QPoint, view.visualRect(index).center()));
    // The time is read once invokeMethod has returned, after the slot finished.
    return timer.isValid() ? timer.nsecsElapsed() / 1e6 : -1;
}

int main(int argc, char *argv[])
{
    QTemporaryDir root;
    // Keep the user's own data folder and trash out of it.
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

    // Camera-sized photos: each thumbnail takes a real decode.
    const QByteArray photo = jpeg(QSize(2592, 1944));
    QStringList paths;
    // 1005 files: the five deleted one at a time, then 1000 still queued.
    for (int i = 0; i < Queued + Deletes; ++i) {
        // Zero-padded to 15 digits, e.g. "000000000000007.jpg", so names sort in number order.
        paths << pictures + QString("/%1.jpg").arg(i, 15, 10, QChar('0'));
        if (!writeBytes(photo, paths.last())) {
            std::fprintf(stderr, "cannot prepare files in %s\n", qPrintable(root.path()));
            return 1;
        }
    }
    QStringList videos;
    for (int i = 0; i < 3; ++i) {
        videos << pictures + QString("/v%1").arg(i) + g_ext;
        writeBytes("video", videos.last());
        writeBytes(photo, pictures + QString("/v%1.jpg").arg(i));
    }
    // The entries to delete come first, the queued ones after them.
    writeList(data + "/PhotolistView.db", paths);
    writeList(data + "/VideolistView.db", videos);

    PhotoView pictureList;
    pictureList.setObjectName("PhotolistView");
    pictureList.loadData();
    pictureList.resize(600, 480);
    pictureList.show();
    PhotoView videoList;
    videoList.setObjectName("VideolistView");
    videoList.loadData();
    videoList.resize(300, 480);
    videoList.show();
    if (!QTest::qWaitForWindowExposed(&pictureList) || !QTest::qWaitForWindowExposed(&videoList)) {
        std::fprintf(stderr, "the lists were not shown\n");
        return 1;
    }
    // Thumbnails requested while showing finish first, so the pending count reflects only the rows
    // asked for below.
    ThumbnailMaker::instance()->waitForDone();

    // Scrolled through: every icon asked for, so every thumbnail is queued.
    for (int row = 0; row < pictureList.model()->rowCount(); ++row)
        pictureList.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().actualSize(QSize(144, 144));

    std::printf("%s: Delete and Delete All while thumbnails are queued\n", Flavour::ProgramName);
    // Row 0 each time: the entries to delete come first, so each run takes the next of the five.
    for (int run = 0; run < Deletes; ++run) {
        const int pending = ThumbnailMaker::instance()->pendingCount();
        const double ms = timeMenuChoice(pictureList, 0, "Delete");
        std::printf("  Delete of one picture, %4d thumbnails queued: %7.1f ms (aim: 100 ms at most)\n",
                    pending, ms);
    }
    {
        const int pending = ThumbnailMaker::instance()->pendingCount();
        const double ms = timeMenuChoice(videoList, 0, "Delete All");
        std::printf("  Delete All of 3 videos,    %4d thumbnails queued: %7.1f ms (aim: 100 ms at most)\n",
                    pending, ms);
    }
    {
        const int pending = ThumbnailMaker::instance()->pendingCount();
        const int entries = pictureList.model()->rowCount();
        const double ms = timeMenuChoice(pictureList, 0, "Delete All");
        std::printf("  Delete All of %d pictures, %4d thumbnails queued: %7.1f ms\n", entries, pending, ms);
    }
    // Lets queued work finish before main returns and the temporary folder is removed.
    ThumbnailMaker::instance()->waitForDone();
    return 0;
}

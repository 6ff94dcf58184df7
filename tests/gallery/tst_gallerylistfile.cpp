// List files (.db) and thumbnails of the gallery lists.

#include "tests/support/testmain.h"

#include "app/globelsettings.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "tests/gallery/galleryfixture.h"
#include "tests/support/addressspacecap.h"
#include "tests/support/picturebombs.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace GalleryFixture;


// Each test starts from an empty data folder and an empty picture folder, builds PhotoView objects
// by name and checks the .db list file under PhotoView::dataDir() that they read and write. Many
// tests close an inner block so the view is destroyed there. The checks after that block then see
// what the view wrote during its destruction (the last write of a run).
class TestGalleryListFile : public QObject
{
    Q_OBJECT

private:
    // Holds the pictures for the whole test object; init empties and remakes it before each test,
    // so names such as p1.jpg are reused from test to test.
    QTemporaryDir m_files;

    // The name may carry subfolders such as "a/same.jpg"; writePicture and writeAll make the
    // parent folders.
    QString file(const QString &name) const { return m_files.path() + "/" + name; }

    // Pictures that exist, named p1.jpg ... pN.jpg.
    QStringList pictures(int n)
    {
        QStringList paths;
        // Numbering starts at 1, so paths[0] is p1.jpg. Each picture gets writePicture's default
        // 288x200 size, which is why thumbnails in these tests come out 144x100.
        for (int i = 1; i <= n; ++i) {
            paths << file(QString("p%1.jpg").arg(i));
            writePicture(paths.last());
        }
        return paths;
    }

    // Not loaded yet. The object name picks the list file (see dbFile), so "VideolistView" reads
    // and writes a different file from the default.
    std::unique_ptr<PhotoView> view(const QString &name = "PhotolistView")
    {
        std::unique_ptr<PhotoView> v(new PhotoView);
        v->setObjectName(name);
        return v;
    }

    // A view as at program start: made, then loadData reads its list file.
    std::unique_ptr<PhotoView> loaded(const QString &name = "PhotolistView")
    {
        auto v = view(name);
        v->loadData();
        return v;
    }

    // For example "PhotolistView" gives dataDir/PhotolistView.db. Thumbnails live in the same
    // folder.
    QString dbFile(const QString &name = "PhotolistView") const
    {
        return PhotoView::dataDir() + "/" + name + ".db";
    }

private slots:
    // QTest runs this before every test function and before every data row. The _data functions
    // also call it by hand, so the pictures whose paths they put into rows exist while those rows
    // are built.
    void init()
    {
        // Removes lists and thumbnails left by an earlier test, so each test starts like a first
        // start.
        QDir(PhotoView::dataDir()).removeRecursively();
        QDir(m_files.path()).removeRecursively();
        QDir().mkpath(m_files.path());
    }

    // With no list file, loading makes the data folder but writes no list and shows no box.
    void firstStartIsEmptyAndMakesTheDataFolder()
    {
        BoxAnswerer boxes(QMessageBox::Ok);
        auto v = loaded();
        QVERIFY(v->photos().isEmpty());
        QCOMPARE(v->model()->rowCount(), 0);
        QVERIFY(QFileInfo(PhotoView::dataDir()).isDir());
        QVERIFY(!QFile::exists(dbFile()));
        QVERIFY(boxes.texts.isEmpty());
    }

    // The bytes match Qt's QDataStream QString layout. A byte length comes first, then UTF-16
    // big-endian text. "/a.jpg" is 6 characters, which gives 0x0c. A null string is written as
    // length 0xFFFFFFFF. That totals 4 + 4 + 12 + 4 = 24 bytes.
    void entryBytes()
    {
        // One entry "/a.jpg" with its null caption: the 24 bytes every reader expects.
        const QByteArray expected = QByteArray::fromHex(
            "00000001" "0000000c" "002f0061002e006a00700067" "ffffffff");
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            Photo photo("/a.jpg");
            // Photo streams as its path followed by its caption. A caption never set goes out
            // null, which is the ffffffff word.
            out << qint32(1) << photo;
        }
        QCOMPARE(bytes.toHex(), expected.toHex());

        QDataStream in(bytes);
        qint32 count = 0;
        Photo back;
        in >> count >> back;
        QCOMPARE(back.fullPath, QString("/a.jpg"));
        // The caption comes back null, not empty. An empty caption would have been written as
        // 00000000, so the distinction survives the round trip.
        QVERIFY(back.caption.isNull());

        // The list writes the same layout for a real file.
        const QString path = pictures(1).first();
        {
            // The view writes the list when new_file adds an entry. The block also ends the view
            // before the file is read.
            auto v = loaded();
            v->new_file(path);
        }
        QCOMPARE(readAll(dbFile()).toHex(), listFile(1, {path}).toHex());
        auto v = loaded();
        QCOMPARE(entryPaths(*v), QStringList{path});
        QVERIFY(v->photos().first()->caption.isNull());
    }

    // The leading count is never used to size the read: too big, zero and negative all give the
    // three entries that follow.
    void countIsNotTrusted_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("count above entries") << 5;
        QTest::newRow("count zero") << 0;
        QTest::newRow("negative count") << -7;
    }

    // The row's count goes into the file's first word, and the same three entries follow it each
    // time.
    void countIsNotTrusted()
    {
        QFETCH(int, count);
        const QStringList paths = pictures(3);
        writeAll(dbFile(), listFile(count, paths));
        auto v = loaded();
        QCOMPARE(entryPaths(*v), paths);
        QCOMPARE(rowPaths(*v), paths);
    }

    // A file that vanishes while the view lives is left out of the list written when the view is
    // destroyed, and again on the next load.
    void vanishedFilesAreDropped()
    {
        const QStringList paths = pictures(4);
        {
            auto v = loaded();
            for (const QString &p : paths)
                v->new_file(p);
            // Removed while the view still holds the entry, so only the view's last write can
            // leave it out.
            QFile::remove(paths[1]);
        }
        // The count still says 4; the entry of the missing file is not written.
        const QStringList kept{paths[0], paths[2], paths[3]};
        // The count field keeps the in-memory count of 4 while only three entries follow. This is
        // the case countIsNotTrusted makes readers tolerate.
        QCOMPARE(readAll(dbFile()).toHex(), listFile(4, kept).toHex());

        // A file named in the list that is gone by the next start drops out too.
        QFile::remove(paths[2]);
        auto v = loaded();
        QCOMPARE(entryPaths(*v), (QStringList{paths[0], paths[3]}));
        QCOMPARE(rowPaths(*v), entryPaths(*v));
    }

    // Each new_file and each removal writes the whole list at once. Loading alone writes nothing.
    void writtenOnEveryChange()
    {
        const QStringList paths = pictures(3);
        auto v = loaded();
        v->new_file(paths[0]);
        QCOMPARE(readAll(dbFile()), listFile(1, {paths[0]}));
        v->new_file(paths[1]);
        v->new_file(paths[2]);
        QCOMPARE(readAll(dbFile()), listFile(3, paths));

        // Whatever box the removal opens is answered with Yes.
        BoxAnswerer boxes(QMessageBox::Yes);
        // Row 1 is paths[1], so the list left is paths[0] and paths[2].
        v->selectionModel()->select(v->model()->index(1, 0), QItemSelectionModel::Select);
        v->remove_selected_items();
        QCOMPARE(readAll(dbFile()), listFile(2, {paths[0], paths[2]}));

        // Loading does not rewrite what it reads (a stale count stays).
        writeAll(dbFile(), listFile(9, paths));
        // A second view loads the stale file. Its count of 9 stays on disk because nothing
        // changed.
        auto again = loaded();
        QCOMPARE(readAll(dbFile()), listFile(9, paths));
    }

    // A list that cannot be written is said once, by a box that does not
    // wait: the changes that follow (a timed series, an import) go on.
    void unwritableListSaidOnceWithoutWaiting()
    {
        // Three pictures give three writes that fail, one per new_file, before the explicit
        // saveData.
        const QStringList paths = pictures(3);
        // A folder where the list file should be cannot be replaced.
        QDir().mkpath(dbFile());
        // Closes a box that waits, so a regression fails instead of hanging.
        QStringList waited;
        // Records and rejects any modal box every 20 ms, so a box that blocks shows up as a
        // failure instead of a hang.
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                waited << box->text();
                box->reject();
            }
        });
        watchdog.start(20);
        {
            // Not loaded: nothing is read from the folder that blocks the list path.
            auto v = view();
            for (const QString &p : paths)
                v->new_file(p);
            // saveData reports the failure by returning false. The entries stay in memory.
            QVERIFY(!v->saveData());
            QCOMPARE(entryPaths(*v), paths);
            QVERIFY2(waited.isEmpty(), qPrintable(waited.join('\n')));

            // Counts the visible message boxes across all top-level windows. Four failed writes
            // must give exactly one.
            QList<QMessageBox *> shown;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
                    shown << box;
            }
            QCOMPARE(shown.size(), 1);
            QMessageBox *box = shown.first();
            // Not modal, so the next changes are not held up by a waiting box.
            QVERIFY(!box->isModal());
            QVERIFY2(box->text().startsWith(QString("Cannot write file %1: ").arg(dbFile())),
                     qPrintable(box->text()));
            QVERIFY(box->text().endsWith("."));
            QCOMPARE(box->windowTitle(), QString());
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
            // Saves a picture of the box in the test output folder for a person to look at.
            QVERIFY(box->grab().save(TestSupport::outputDir() + "/unwritable-list.png"));
        }
        // Nor once more at the end of the run (a box that waits would have
        // been met by the watchdog inside the destructor).
        QVERIFY2(waited.isEmpty(), qPrintable(waited.join('\n')));
        // Takes away the folder that stood where the list file belongs.
        QDir(dbFile()).removeRecursively();
    }

    // Found only by the last write of the run: said then, and waited for,
    // since a box that does not wait would go with the window.
    void unwritableAtTheEndSaidThen()
    {
        // The list starts sound and holds both pictures.
        const QStringList paths = pictures(2);
        writeAll(dbFile(), listFile(2, paths));
        // Clicks Ok on the modal box that the view's destruction opens, and records that it was
        // modal.
        BoxAnswerer boxes(QMessageBox::Ok);
        {
            auto v = loaded();
            QCOMPARE(entryPaths(*v), paths);
            // The last write leaves out the vanished picture, and cannot.
            QFile::remove(paths[1]);
            // The file is swapped for a folder of the same name, so the final write fails.
            QFile::remove(dbFile());
            QDir().mkpath(dbFile());
        }
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.modal, QList<bool>{true});
        QVERIFY(boxes.texts[0].startsWith(QString("Cannot write file %1: ").arg(dbFile())));
        QDir(dbFile()).removeRecursively();
    }

    // A write that fails partway must leave the previous list file byte for byte, and must not
    // leave a broken thumbnail or a temporary file behind.
    void failedWriteKeepsTheOldFile()
    {
        const QStringList paths = pictures(3);
        writeAll(dbFile(), listFile(1, {paths[0]}));
        const QByteArray old = readAll(dbFile());

        BoxAnswerer boxes(QMessageBox::Ok);
        auto v = loaded();
        QCOMPARE(v->photos().size(), 1);

        // A disk that fills up: no file may grow past 40 bytes for a while.
        struct rlimit saved;
        // The real limit is saved so it can be put back after the writes.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going past RLIMIT_FSIZE sends SIGXFSZ, which by default ends the process. While the
        // signal is ignored, the write fails instead.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // 40 bytes is below a two-entry list of these long temporary paths (two bytes per
        // character each) and below any JPEG thumbnail.
        small.rlim_cur = 40;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        v->new_file(paths[1]);
        // Drawing row 1 asks the thumbnail maker for p2's thumbnail while the limit holds, so that
        // write fails too.
        shownIcon(*v, 1);
        const bool saved2 = v->saveData();
        // Restored before any check: a failing QVERIFY returns at once and would leave the limit
        // in force for the rest of the run.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!saved2);
        // The thumbnail could not be written either: none rather than a broken one.
        const QString thumbnail = PhotoView::thumbnailPath(paths[1]);
        QVERIFY(!QFile::exists(thumbnail));
        // Said once, for the first failed write.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
        QVERIFY(boxes.texts[0].startsWith(QString("Cannot write file %1: ").arg(dbFile())));
        QCOMPARE(readAll(dbFile()), old);
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(PhotoView::dataDir()).entryList(QStringList{"PhotolistView.db*"}, QDir::Files),
                 QStringList{"PhotolistView.db"});

        // With the limit lifted, the next change writes all three entries, including paths[1],
        // which stayed in memory.
        v->new_file(paths[2]);
        QCOMPARE(readAll(dbFile()), listFile(3, paths));
        // A fresh start draws every row, so the thumbnail that failed before is made now at width
        // 144.
        v.reset();
        v = loaded();
        showAllIcons(*v);
        QCOMPARE(QImage(thumbnail).width(), 144);
    }

    // Each row gives the bytes of a damaged list and the number of leading entries the load must
    // keep.
    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");

        // Three entries; every cut keeps the entries whose path is whole before it.
        init();
        const QStringList paths = pictures(3);
        const QByteArray valid = listFile(3, paths);
        QList<int> ends;
        for (int n = 1; n <= 3; ++n)
            ends << listFile(3, paths.mid(0, n)).size() - 4; // less the null caption
        for (int cut = 0; cut < valid.size(); ++cut) {
            int complete = 0;
            // An entry counts once its path is whole, even if its caption is cut. For example, a
            // cut exactly at ends[0] gives 1.
            while (complete < 3 && ends[complete] <= cut)
                ++complete;
            QTest::addRow("cut at %d", cut) << valid.left(cut) << complete;
        }
        QTest::newRow("whole file") << valid << 3;

        const QByteArray one = listFile(3, paths.mid(0, 1));
        // A second entry whose path length is FFFFFFFE, followed by only two bytes. Just the first
        // entry stays.
        QTest::newRow("path length FFFFFFFE") << one + QByteArray::fromHex("fffffffe0041") << 1;
        // The entry whose path read whole stays; nothing after the damage is read.
        QTest::newRow("caption length FFFFFFFE")
            << listFile(3, paths.mid(0, 2)).chopped(4) + QByteArray::fromHex("fffffffe")
                   + listFile(0, paths.mid(2)).mid(4)
            << 2;
        // A caption of one byte cannot be UTF-16. The second entry, whose path was whole, is kept,
        // and the third is not read.
        QTest::newRow("odd caption length")
            << listFile(3, paths.mid(0, 2)).chopped(4) + QByteArray::fromHex("00000001")
                   + listFile(0, paths.mid(2)).mid(4)
            << 2;
        // A large positive length with no bytes after it.
        QTest::newRow("path length 7FFFFFFE") << one + QByteArray::fromHex("7ffffffe") << 1;
        // An odd path length stops reading, even though a whole valid entry follows.
        QTest::newRow("odd path length, then a valid entry")
            << one + QByteArray::fromHex("00000003004100") + listFile(0, paths.mid(1)).mid(4) << 1;
        QTest::newRow("count only") << QByteArray::fromHex("00000003") << 0;
        QTest::newRow("short count") << QByteArray::fromHex("0000") << 0;

        // A fixed seed makes the garbage rows the same on every run.
        QRandomGenerator random(20261216);
        for (int i = 0; i < 8; ++i) {
            // Between 1 and 4095 random bytes.
            QByteArray garbage(int(random.bounded(1, 4096)), '\0');
            for (char &c : garbage)
                c = char(random.bounded(256));
            QTest::addRow("garbage %d", i) << garbage << 0;
            QTest::addRow("entry then garbage %d", i) << one + garbage << 1;
        }
    }

    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        // The paths are rebuilt by name, because the pictures made in the data function were
        // removed by init.
        const QStringList paths{file("p1.jpg"), file("p2.jpg"), file("p3.jpg")};
        for (const QString &p : paths) {
            if (!QFile::exists(p))
                writePicture(p);
        }
        // The row's bytes become the list file the view will load.
        writeAll(dbFile(), bytes);
        std::unique_ptr<PhotoView> v;
        {
            // A reader that believed a length field of FF FF FF FE would
            // reach for gigabytes; here that aborts the test.
            AddressSpaceCap cap(qint64(512) << 20);
            // Without an active cap, an over-large allocation would not be caught, so the test
            // insists on it.
            QVERIFY(cap.active());
            v = loaded();
        }
        // Only the leading whole entries survive, and the model rows match them.
        QCOMPARE(entryPaths(*v), paths.mid(0, entries));
        QCOMPARE(rowPaths(*v), paths.mid(0, entries));
    }

    // Thumbnails are named by file name alone, so a/same.jpg and b/same.jpg share
    // dataDir/same.jpg. The first one made is kept.
    void thumbnailIsMadeOnceAndShared()
    {
        const QString picture = file("a/same.jpg");
        const QString other = file("b/same.jpg");
        writePicture(picture, QSize(288, 200), Qt::red);
        writePicture(other, QSize(100, 100), Qt::green);
        const QString thumbnail = PhotoView::dataDir() + "/same.jpg";

        auto v = loaded();
        v->new_file(picture);
        QVERIFY(!shownIcon(*v, 0).isNull());
        QImage made(thumbnail);
        // 288x200 scaled to width 144 keeps the aspect ratio: 200 * 144 / 288 = 100.
        QCOMPARE(made.size(), QSize(144, 100));
        const QByteArray bytes = readAll(thumbnail);

        // Not refreshed for a changed picture, nor for a namesake elsewhere.
        writePicture(picture, QSize(50, 50), Qt::yellow);
        v->new_file(picture);
        v->new_file(other);
        showAllIcons(*v);
        QCOMPARE(readAll(thumbnail), bytes);
        // The same picture twice plus its namesake gives three entries.
        QCOMPARE(v->photos().size(), 3);

        // The item shows the thumbnail, not the picture.
        const QIcon icon = v->model()->index(2, 0).data(Qt::DecorationRole).value<QIcon>();
        QVERIFY(!icon.isNull());
        const QImage shown = icon.pixmap(QSize(144, 144)).toImage();
        QCOMPARE(shown.size(), QSize(144, 100));
        // The centre of a 144x100 image is (72, 50).
        const QColor centre = shown.pixelColor(72, 50);
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
    }

    // A file that is not a picture still gets an entry, but no thumbnail is written before or
    // after drawing.
    void unreadablePictureIsListedWithoutThumbnail()
    {
        const QString path = file("broken.jpg");
        writeAll(path, "not a picture");
        auto v = loaded();
        v->new_file(path);
        QCOMPARE(entryPaths(*v), QStringList{path});
        QVERIFY(!QFile::exists(PhotoView::dataDir() + "/broken.jpg"));
        QVERIFY(shownIcon(*v, 0).isNull());
        QVERIFY(!QFile::exists(PhotoView::dataDir() + "/broken.jpg"));
    }

    // Pictures claiming huge sizes (65000x65000 is about 4.2 billion pixels) are listed but get no
    // thumbnail. Decoding any of them must not be attempted within the 512 MiB cap.
    void pictureBombsGetNoThumbnail()
    {
        const QString fine = file("fine.jpg");
        writePicture(fine);
        const QStringList bombs{file("bomb.jpg"), file("bomb.png"), file("bomb.gif")};
        writeAll(bombs[0], PictureBombs::jpeg(QSize(65000, 65000)));
        writeAll(bombs[1], PictureBombs::png(QSize(30000, 30000)));
        writeAll(bombs[2], PictureBombs::gif(QSize(65535, 65535)));
        const QStringList all = QStringList{fine} + bombs;
        // All four are in the list from the start, so loading reads them straight from the file.
        writeAll(dbFile(), listFile(4, all));

        // Twice: a refused picture is refused again at the next start, as cheaply.
        for (int start = 0; start < 2; ++start) {
            std::unique_ptr<PhotoView> v;
            {
                // Any of them decoded would take gigabytes.
                AddressSpaceCap cap(qint64(512) << 20);
                QVERIFY(cap.active());
                v = loaded();
                showAllIcons(*v);
            }
            QCOMPARE(entryPaths(*v), all);
            // The ordinary picture still gets its 144-wide thumbnail beside the refused ones.
            QVERIFY(!shownIcon(*v, 0).isNull());
            QCOMPARE(QImage(PhotoView::thumbnailPath(fine)).width(), 144);
            for (int row = 1; row < 4; ++row) {
                QVERIFY(shownIcon(*v, row).isNull());
                QVERIFY(!QFile::exists(PhotoView::thumbnailPath(all[row])));
            }
        }
    }

    // g_ext is this program's video extension. The second row takes the other one of .mp4 and
    // .avi.
    void videoShowsItsStill_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("this program's videos") << g_ext;
        QTest::newRow("the other program's videos") << QString(g_ext == ".mp4" ? ".avi" : ".mp4");
    }

    void videoShowsItsStill()
    {
        QFETCH(QString, extension);
        // Only files with this program's extension are treated as videos with a still.
        const bool isVideo = extension == g_ext;
        const QString video = file("clip" + extension);
        const QString still = file("clip.jpg");
        // The bytes are not a video; only the still beside it can give a thumbnail.
        writeAll(video, "video bytes");
        {
            auto v = loaded("VideolistView");
            v->new_file(video);
            // The row shows the file name and keeps the full path in its tooltip.
            QCOMPARE(v->model()->index(0, 0).data(Qt::DisplayRole).toString(), "clip" + extension);
            QCOMPARE(v->model()->index(0, 0).data(Qt::ToolTipRole).toString(), video);
            QVERIFY(shownIcon(*v, 0).isNull());
        }
        // With no still present, nothing with .jpg is made in the data folder.
        QVERIFY(QDir(PhotoView::dataDir()).entryList(QDir::Files).filter(".jpg").isEmpty());

        // Once the still is there, the next start makes its thumbnail.
        writePicture(still);
        auto v = loaded("VideolistView");
        QCOMPARE(entryPaths(*v), QStringList{video});
        const bool shown = !shownIcon(*v, 0).isNull();
        // The still clip.jpg gives the thumbnail only for this program's videos. For the other
        // extension, the thumbnail path keeps the video's own name and nothing is made.
        QCOMPARE(QFile::exists(PhotoView::dataDir() + "/clip.jpg"), isVideo);
        QCOMPARE(PhotoView::thumbnailPath(video),
                 PhotoView::dataDir() + (isVideo ? "/clip.jpg" : "/clip" + extension));
        QCOMPARE(shown, isVideo);
    }

    // Loading queues no thumbnails. Only drawing a row asks for one, and the maker then signals
    // finished with the thumbnail path.
    void thumbnailsWaitUntilDrawn()
    {
        // A start with many missing thumbnails makes none of them itself.
        const QStringList paths = pictures(3);
        writeAll(dbFile(), listFile(3, paths));
        auto v = loaded();
        QCOMPARE(entryPaths(*v), paths);
        // Any work loading had queued would be done by now, so an empty folder proves none was
        // queued.
        ThumbnailMaker::instance()->waitForDone();
        QVERIFY(QDir(PhotoView::dataDir()).entryList({"*.jpg"}, QDir::Files).isEmpty());

        // The one drawn is made, and its view is told to draw again.
        QSignalSpy made(ThumbnailMaker::instance(), &ThumbnailMaker::finished);
        // Only row 1 (p2.jpg) is drawn.
        QVERIFY(!shownIcon(*v, 1).isNull());
        QCOMPARE(QDir(PhotoView::dataDir()).entryList({"*.jpg"}, QDir::Files), QStringList{"p2.jpg"});
        // The finished signal may arrive through the event loop after the file is written, hence
        // the retry.
        QTRY_COMPARE(made.count(), 1);
        QCOMPARE(made.first().at(0).toString(), PhotoView::thumbnailPath(paths[1]));
    }

    // When new_file is given the picture in memory, the thumbnail is made from it at once, without
    // drawing and without reading the file.
    void newPhotoThumbnailFromMemory()
    {
        // The file on disk cannot be read back: only the picture in memory
        // can give the thumbnail.
        const QString path = file("a/photo.jpg");
        const QString other = file("b/photo.jpg");
        // The file on disk is not a picture, so a thumbnail made from it would fail.
        writeAll(path, "not yet a picture");
        writeAll(other, "not a picture either");
        QImage picture(288, 200, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString thumbnail = PhotoView::dataDir() + "/photo.jpg";

        auto v = loaded();
        v->new_file(path, picture);
        // Checked straight after new_file: no drawing or waiting is needed.
        const QImage made(thumbnail);
        QCOMPARE(made.size(), QSize(144, 100));
        QVERIFY(made.pixelColor(72, 50).red() > 200);

        // An existing thumbnail stays as it is.
        const QByteArray bytes = readAll(thumbnail);
        picture.fill(Qt::green);
        // Same file name, so the same thumbnail path. The existing thumbnail is kept, although the
        // new entry is still added.
        v->new_file(other, picture);
        QCOMPARE(readAll(thumbnail), bytes);
        QCOMPARE(entryPaths(*v), (QStringList{path, other}));
    }

    // Each row places a symbolic link where the program writes. replaced says whether the link
    // must end up as a regular file, rather than having the write go through it.
    void linksAreReplacedNotFollowed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("fromMemory");
        QTest::addColumn<bool>("replaced");

        QTest::newRow("list file, link to a file") << "PhotolistView.db" << false << false << true;
        QTest::newRow("list file, dangling link") << "PhotolistView.db" << true << false << true;
        // The link sits at the copy name that the first write after a damaged load uses.
        QTest::newRow("damaged copy, link to a file") << "PhotolistView.db.damaged" << false << false << true;
        // The target does not exist, so the thumbnail is missing and is made as a new file in the
        // link's place.
        QTest::newRow("thumbnail from the file, dangling link") << "p1.jpg" << true << false << true;
        QTest::newRow("thumbnail from memory, dangling link") << "p1.jpg" << true << true << true;
        // An existing thumbnail is only read, never written.
        QTest::newRow("thumbnail, link to a file") << "p1.jpg" << false << false << false;
    }

    void linksAreReplacedNotFollowed()
    {
        QFETCH(QString, name);
        QFETCH(bool, dangling);
        QFETCH(bool, fromMemory);
        QFETCH(bool, replaced);

        const QStringList paths = pictures(2);
        const QString outside = file("elsewhere/precious.jpg");
        QByteArray precious;
        // For dangling rows the target is never created, and precious stays empty.
        if (!dangling) {
            writePicture(outside, QSize(40, 40), Qt::green);
            precious = readAll(outside);
        }
        QDir().mkpath(PhotoView::dataDir());
        if (name.endsWith(".damaged"))
            writeAll(dbFile(), listFile(2, {paths[1]}) + QByteArray::fromHex("fffffffe00"));
        const QString link = PhotoView::dataDir() + "/" + name;
        // QFile::link makes a symbolic link named link that points at outside.
        QVERIFY(QFile::link(outside, link));

        BoxAnswerer boxes(QMessageBox::Ok);
        {
            auto v = loaded();
            if (fromMemory) {
                QImage picture(288, 200, QImage::Format_RGB32);
                picture.fill(Qt::blue);
                v->new_file(paths[0], picture);
            } else {
                v->new_file(paths[0]);
            }
            // Drawing every row makes the thumbnail rows write, if they write at all.
            showAllIcons(*v);
        }
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QCOMPARE(QFile::exists(outside), !dangling);
        // The target keeps its bytes. For a dangling link both sides are empty, since readAll
        // returns nothing for a missing file.
        QCOMPARE(readAll(outside), precious);
        QCOMPARE(QFileInfo(link).isSymLink(), !replaced);
        if (replaced)
            QVERIFY(QFileInfo(link).isFile());
        // The list written in place of the link holds just the entry added.
        if (name == "PhotolistView.db") {
            auto v = loaded();
            QCOMPARE(entryPaths(*v), QStringList{paths[0]});
        }
    }

    // Each row gives two differently damaged lists. The copy beside must follow the latest damage.
    void damagedFileKeptBesideOnce_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");

        init();
        const QStringList paths = pictures(3);
        const QByteArray valid = listFile(3, paths);
        QByteArray flipped = valid;
        // Offset 7 is the low byte of the first path length, after the 4-byte count. Flipping bit
        // 0 turns the even byte length odd.
        flipped[4 + 3] = flipped[4 + 3] ^ 0x01; // first path length made odd
        // Dropping the last 7 bytes removes the final 4-byte caption and 3 bytes of the third
        // path.
        QTest::newRow("flipped byte, then cut") << flipped << valid.left(valid.size() - 7);
        // 30 bytes cuts partway into the list. The second file is one entry followed by a huge
        // length word.
        QTest::newRow("cut, then huge length")
            << valid.left(30) << listFile(3, paths.mid(0, 1)) + QByteArray::fromHex("fffffffe");
    }

    void damagedFileKeptBesideOnce()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        const QStringList paths{file("p1.jpg"), file("p2.jpg"), file("p3.jpg")};
        pictures(3);
        const QString damaged = dbFile() + ".damaged";
        auto listFiles = [] {
            return QDir(PhotoView::dataDir()).entryList(QStringList{"PhotolistView.db*"}, QDir::Files);
        };

        writeAll(dbFile(), first);
        // Nothing changed: the damaged file is neither copied nor rewritten.
        loaded().reset();
        QCOMPARE(readAll(dbFile()), first);
        QVERIFY(!QFile::exists(damaged));

        // The first write keeps it beside, once.
        {
            auto v = loaded();
            v->new_file(paths[2]);
            // The copy is made by the first write of a run, before the list is replaced.
            QCOMPARE(readAll(damaged), first);
            v->new_file(paths[1]);
        }
        // The second change in that run does not copy again, so the damaged bytes stay rather than
        // the repaired list.
        QCOMPARE(readAll(damaged), first);
        QCOMPARE(listFiles(), (QStringList{"PhotolistView.db", "PhotolistView.db.damaged"}));

        // A sound file makes no copy; a later damage replaces the old copy.
        {
            auto v = loaded();
            v->new_file(paths[0]);
        }
        // A load of a sound list leaves the old copy untouched.
        QCOMPARE(readAll(damaged), first);
        writeAll(dbFile(), second);
        {
            auto v = loaded();
            v->new_file(paths[0]);
        }
        // Fresh damage replaces the earlier copy's contents.
        QCOMPARE(readAll(damaged), second);
        QCOMPARE(listFiles(), (QStringList{"PhotolistView.db", "PhotolistView.db.damaged"}));
    }

    // When the damaged list cannot be copied beside, the list itself is not replaced. A later
    // write in the same run retries the copy.
    void damagedFileNotReplacedWhenItCannotBeKept()
    {
        const QStringList paths = pictures(2);
        // One entry followed by half of a length word.
        const QByteArray bytes = listFile(2, paths.mid(0, 1)) + QByteArray::fromHex("0000");
        writeAll(dbFile(), bytes);
        // A folder under the copy's name cannot be replaced by a file.
        QDir().mkpath(dbFile() + ".damaged");

        BoxAnswerer boxes(QMessageBox::Ok);
        auto v = loaded();
        v->new_file(paths[1]);
        // The change stays in memory only. The file keeps its damaged bytes.
        QCOMPARE(readAll(dbFile()), bytes);
        // The box names the copy's path, not the list's.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 30000);
        QVERIFY2(boxes.texts[0].startsWith(QString("Cannot write file %1.damaged: ").arg(dbFile())),
                 qPrintable(boxes.texts[0]));
        // With the blocking folder gone, the write made when the view is destroyed can keep the
        // copy.
        QDir(dbFile() + ".damaged").removeRecursively();
        v.reset();
        // The copy holds the damaged bytes, so they were kept before the list was written.
        QCOMPARE(readAll(dbFile() + ".damaged"), bytes);
    }

    // Lists whose entries need no change must not be written, whatever their count or missing
    // files.
    void unchangedListIsNotWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("entries");

        init();
        const QStringList paths = pictures(2);
        // A null array means no list file exists at all, so the link is dangling.
        QTest::newRow("no list file") << QByteArray() << 0;
        // An empty list is still a 4-byte file with a zero count.
        QTest::newRow("empty list") << listFile(0, {}) << 0;
        QTest::newRow("stale count") << listFile(7, paths) << 2;
        // The gone file drops out when loading, but that alone does not cause a write.
        QTest::newRow("an entry whose file is gone")
            << listFile(3, {paths[0], file("gone.jpg"), paths[1]}) << 2;
    }

    void unchangedListIsNotWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, entries);
        pictures(2);
        // The list file is reached through a link: any write would replace it.
        const QString real = file("list/real.db");
        // Only the null row skips the file. The empty-list row writes its 4 bytes.
        if (!bytes.isNull())
            writeAll(real, bytes);
        QDir().mkpath(PhotoView::dataDir());
        // A write would replace the link with a regular file, so a surviving link proves no write
        // happened.
        QVERIFY(QFile::link(real, dbFile()));

        BoxAnswerer boxes(QMessageBox::Ok);
        // VideolistView has no list file and loads no entries. Its saveData must not create one.
        for (const char *name : {"PhotolistView", "VideolistView"}) {
            auto v = loaded(name);
            QCOMPARE(v->photos().size(), name == QLatin1String("PhotolistView") ? entries : 0);
            showAllIcons(*v);
            // saveData reports success even when it has nothing to write.
            QVERIFY(v->saveData());
        }
        QVERIFY(QFileInfo(dbFile()).isSymLink());
        QCOMPARE(readAll(real), bytes);
        QVERIFY(!QFile::exists(dbFile("VideolistView")));
        QVERIFY(boxes.texts.isEmpty());
    }

    // A duplicate path is kept as a second row and survives a restart.
    void samePathTwice()
    {
        const QString path = pictures(1).first();
        {
            auto v = loaded();
            v->new_file(path);
            v->new_file(path);
            QCOMPARE(rowPaths(*v), (QStringList{path, path}));
        }
        auto v = loaded();
        QCOMPARE(entryPaths(*v), (QStringList{path, path}));
    }
};

ZANTREL_TEST_MAIN(TestGalleryListFile)
#include "tst_gallerylistfile.moc"

// The gallery's context menu: which entries it offers, and what Open, Save
// as, Save All, Copy, Delete and Delete All do to the user's files, the
// thumbnails and the list file.

#include "tests/support/testmain.h"

#include "app/globelsettings.h"
#include "gallery/aviplayer.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "tests/gallery/galleryfixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QStandardPaths>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QImageReader>
#include <QMediaPlayer>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

using namespace GalleryFixture;

namespace {

// Picks the entry with the given text from the next context menu (an empty
// text closes it without a choice), recording what the menu offered.
class MenuChooser : public QObject
{
public:
    // Each 10 ms tick looks for the active popup instead of waiting for a signal, because the menu
    // only exists once the view opens it. The callback can run only while an event loop is
    // spinning, so the menu is answered from within whatever loop shows it.
    explicit MenuChooser(const QString &choice)
        : m_choice(choice)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // The guard skips ticks with no popup. It also skips a menu that was already answered
            // but is still the active popup, because closing it takes further events. Without it,
            // the texts would be recorded twice and a second key would be sent.
            if (!menu || menu == m_last)
                return;
            // m_last is a QPointer, so it becomes null once the menu is deleted. A later menu
            // allocated at the same address is therefore not mistaken for the one already handled.
            m_last = menu;
            shown = true;
            QAction *pick = nullptr;
            for (QAction *a : menu->actions()) {
                // Every entry's text is recorded in menu order, whether or not it is picked. If
                // several entries share the choice's text, the last one wins.
                texts << a->text();
                if (a->text() == m_choice)
                    pick = a;
            }
            if (pick) {
                // Highlighting the entry and pressing Return triggers it the way a user would.
                // Escape closes the menu without triggering anything, which is what happens for an
                // empty choice or an absent entry.
                menu->setActiveAction(pick);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::keyClick(menu, Qt::Key_Escape);
            }
        });
        // The timer runs for the chooser's whole life. Every new menu that opens meanwhile is
        // answered once, with the same choice.
        m_timer.start(10);
    }

    // shown becomes true once a menu has been seen. texts stays empty when no menu opened, and the
    // tests read that as "no menu offered".
    bool shown = false;
    QStringList texts;

private:
    QString m_choice;
    QTimer m_timer;
    QPointer<QMenu> m_last;
};

// Stands in for the file dialogs and the desktop while it lives, and records
// what was asked.
struct DesktopStub
{
    // One recorded dialog request. filter stays empty for folder requests, since that dialog takes
    // none.
    struct Ask
    {
        QString caption, dir, filter;
    };

    QString answer;             // what a dialog returns; empty: cancelled
    // One entry per save-file request and one per folder request, in the order they were made. The
    // tests count them to prove a dialog was or was not shown.
    QList<Ask> saveAsks;
    QList<Ask> folderAsks;
    QList<QUrl> opened;
    // The hooks in place before the stub installs its own. The destructor puts them back, so later
    // tests do not call lambdas that point at a destroyed stub.
    PhotoView::Desktop saved;

    // Writes into the shared PhotoView::desktop() in place. The lambdas capture this, so the stub
    // must outlive every call that goes through them, which the destructor's restore ensures.
    DesktopStub()
        : saved(PhotoView::desktop())
    {
        PhotoView::Desktop &d = PhotoView::desktop();
        // Both dialogs return answer whatever caption, folder or filter they are given. The
        // arguments are only recorded so that tests can check them.
        d.saveFileName = [this](QWidget *, const QString &c, const QString &dir, const QString &f) {
            saveAsks << Ask{c, dir, f};
            return answer;
        };
        d.existingDirectory = [this](QWidget *, const QString &c, const QString &dir) {
            folderAsks << Ask{c, dir, QString()};
            return answer;
        };
        // Records the URL and reports success without handing it to anything.
        d.openUrl = [this](const QUrl &url) {
            opened << url;
            return true;
        };
    }
    ~DesktopStub() { PhotoView::desktop() = saved; }
};

// Sends a mouse-reason context menu event straight to the viewport, where an item view receives
// its mouse events. The local position is given in viewport coordinates and the global one is
// mapped from it. sendEvent is synchronous.
void rightClick(PhotoView &v, QPoint pos)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, v.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(v.viewport(), &e);
}

// Returns the centre of the row's rectangle in viewport coordinates, the same space rightClick
// expects. A row that does not exist gives an invalid index and so an empty rectangle.
QPoint centreOf(PhotoView &v, int row)
{
    return v.visualRect(v.model()->index(row, 0)).center();
}

// Files of a folder, hidden ones too (a left-over partial copy would be one).
QStringList filesIn(const QString &dir)
{
    // Folders are excluded. A folder that does not exist gives an empty list. Sorting by name lets
    // results be compared with sorted expected lists.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Indexed by picture number: p1 is red, p2 green and p3 blue. The video stills use indexes 1 and
// 2, so they are green and blue.
const QColor Colours[] = {Qt::red, Qt::green, Qt::blue};

// The desktop's trash under the private home (Qt's test locations do not
// move it).
QString trash()
{
    // Follows the XDG base directory rule: XDG_DATA_HOME when it is set, otherwise ~/.local/share
    // under the home folder.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + "/.local/share");
    return data + "/Trash";
}

// Where the trash's entry for `name` in Trash/files says the file came from,
// decoded as a desktop does to put it back; the entry itself where it is not
// in the desktop's format.
QString trashedFrom(const QString &name)
{
    // The trash keeps the record for Trash/files/NAME in Trash/info/NAME.trashinfo.
    const QByteArray info = readAll(trash() + "/info/" + name + ".trashinfo");
    const QList<QByteArray> lines = info.split('\n');
    // The header, then Path and DeletionDate in either order, each line ended.
    QByteArray path, date;
    for (const QByteArray &line : lines.mid(1, 2)) {
        if (line.startsWith("Path="))
            path = line.mid(5);
        else if (line.startsWith("DeletionDate="))
            date = line.mid(13);
    }
    // A well-formed entry of three lines, each ended by '\n', splits into four parts with the last
    // one empty; that is exactly the shape required here. Anything else is returned raw behind a
    // prefix, so a failing QCOMPARE shows what was written.
    if (lines.size() != 4 || lines[0] != "[Trash Info]" || !lines[3].isEmpty() || path.isEmpty()
        || !QDateTime::fromString(date, Qt::ISODate).isValid())
        return "not an entry: " + QString::fromUtf8(info);
    // Path is stored percent-encoded, so decoding restores characters that would otherwise break
    // the line format. For example "a%0Ab" becomes "a", newline, "b", and "a%2541" becomes "a%41".
    return QUrl::fromPercentEncoding(path);
}

// The pixel pattern keeps the JPEG from being trivially compressible, so decoding it takes real
// work. For example, pixel (1,2) gets red 7+2=9, green 1^2=3 and blue 6. The bytes are encoded
// once in memory at quality 80, and callers write them to many files.
QByteArray jpegBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (x ^ y) % 256, (y * 3) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 80);
    return bytes;
}

} // namespace

class TestGalleryMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;   // the entries' folder
    std::unique_ptr<QTemporaryDir> m_out;   // where copies go
    QStringList m_pictures;                 // p1.jpg ... p3.jpg
    QStringList m_videos;                   // v1, v2 with the program's extension, stills beside

    // Absolute paths inside the entries' folder and the copies' folder respectively.
    QString file(const QString &name) const { return m_dir->filePath(name); }
    QString out(const QString &name) const { return m_out->filePath(name); }

    // The object name selects which list file loadData reads and writes; reread relies on the same
    // rule. A nullptr return means the window was never exposed, and every caller QVERIFYs against
    // it.
    std::unique_ptr<PhotoView> list(bool video)
    {
        std::unique_ptr<PhotoView> v(new PhotoView);
        v->setObjectName(video ? "VideolistView" : "PhotolistView");
        v->loadData();
        for (const QString &p : video ? m_videos : m_pictures)
            v->new_file(p);
        v->resize(600, 400);
        v->show();
        if (!QTest::qWaitForWindowExposed(v.get()))
            return nullptr;
        // Thumbnails made before any operation, so none comes late.
        showAllIcons(*v);
        return v;
    }

    // Right-clicks at pos with row `current` current, and picks `choice`.
    QStringList choose(PhotoView &v, int current, QPoint pos, const QString &choice)
    {
        // A negative row clears the current index, which is the "never clicked" case in
        // menuEntries_data.
        if (current >= 0)
            v.setCurrentIndex(v.model()->index(current, 0));
        else
            v.selectionModel()->clearCurrentIndex();
        // The chooser is local, so its timer stops when this returns. texts holds the menu's
        // entries, or nothing if no menu opened during rightClick.
        MenuChooser chooser(choice);
        rightClick(v, pos);
        return chooser.texts;
    }

    // A second view that loads the same list file shows what was written to disk rather than what
    // the shown view holds in memory.
    static QStringList reread(const QString &objectName)
    {
        PhotoView again;
        again.setObjectName(objectName);
        again.loadData();
        return entryPaths(again);
    }

private slots:
    // Runs before every test function and every data row, so each starts with no data folder and
    // no trash. Removing the trash folder recursively and then as a file also clears the plain
    // file that the no-trash rows put at that path.
    void init()
    {
        QDir(PhotoView::dataDir()).removeRecursively();
        QDir(trash()).removeRecursively();
        QFile::remove(trash());
        // Resetting deletes the previous temporary folders together with their contents.
        m_dir.reset(new QTemporaryDir);
        m_out.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid() && m_out->isValid());
        m_pictures.clear();
        m_videos.clear();
        for (int i = 0; i < 3; ++i) {
            m_pictures << file(QString("p%1.jpg").arg(i + 1));
            writePicture(m_pictures.last(), QSize(288, 200), Colours[i]);
        }
        // The last one at 300 dots per inch, which a re-encoded copy keeps.
        QImage dense(m_pictures[2]);
        // saveAs checks these values on the saved copy, allowing a difference of one.
        dense.setDotsPerMeterX(11811);
        dense.setDotsPerMeterY(11811);
        QVERIFY(dense.save(m_pictures[2]));
        // Each video's bytes are "video N", so a copy can be recognised by content; saveAsVideo
        // expects "video 2" for row 1. Each still sits beside its video under the same base name
        // with .jpg.
        for (int i = 1; i <= 2; ++i) {
            m_videos << file(QString("v%1").arg(i) + g_ext);
            writeAll(m_videos.last(), QByteArray("video ") + QByteArray::number(i));
            writePicture(file(QString("v%1.jpg").arg(i)), QSize(320, 240), Colours[i]);
        }
    }

    // Picture menus have Copy and video menus do not. With no current row, no menu opens at all,
    // whether the click lands on an item or on empty space.
    void menuEntries_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("onItem");
        QTest::addColumn<QStringList>("texts");
        const QStringList pictures{"Open", "Save as", "Save All", "Copy", "Delete", "Delete All"};
        const QStringList videos{"Open", "Save as", "Save All", "Delete", "Delete All"};
        QTest::newRow("picture") << false << 0 << true << pictures;
        QTest::newRow("video: no Copy") << true << 0 << true << videos;
        QTest::newRow("picture, empty space") << false << 1 << false << pictures;
        QTest::newRow("video, empty space") << true << 1 << false << videos;
        QTest::newRow("picture, never clicked") << false << -1 << true << QStringList();
        QTest::newRow("video, never clicked") << true << -1 << false << QStringList();
    }

    void menuEntries()
    {
        QFETCH(bool, video);
        QFETCH(int, current);
        QFETCH(bool, onItem);
        QFETCH(QStringList, texts);
        auto v = list(video);
        QVERIFY(v);
        // (590, 390) is the bottom-right corner of the 600x400 view. The next line proves no item
        // sits there, so an unexpected layout cannot quietly turn an empty-space row into an item
        // row.
        const QPoint pos = onItem ? centreOf(*v, 1) : QPoint(590, 390);
        QVERIFY(v->indexAt(pos).isValid() == onItem);
        // The empty choice closes the menu with Escape.
        QCOMPARE(choose(*v, current, pos, QString()), texts);
        // Closed without a choice: nothing happened.
        QCOMPARE(entryPaths(*v), video ? m_videos : m_pictures);
    }

    // After Delete All there is neither a row nor a current index, so the -1 click must produce no
    // menu.
    void emptiedListOffersNothing()
    {
        DesktopStub desktop;
        auto v = list(false);
        QVERIFY(v);
        choose(*v, 0, centreOf(*v, 0), "Delete All");
        QVERIFY(v->photos().isEmpty());
        QCOMPARE(choose(*v, -1, QPoint(10, 10), QString()), QStringList());
    }

    // The clipboard is cleared first, so an image left there earlier cannot pass. The click is on
    // p3 (blue) while p1 (red) is current, so the blue check proves the clicked picture was copied
    // rather than the current one.
    void copyPutsClickedPictureOnClipboard()
    {
        auto v = list(false);
        QVERIFY(v);
        QApplication::clipboard()->clear();
        // Row 0 is current; the click is on row 2.
        choose(*v, 0, centreOf(*v, 2), "Copy");
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(288, 200));
        const QColor c = copied.pixelColor(100, 100);
        QVERIFY2(c.blue() > 200 && c.red() < 50 && c.green() < 50, qPrintable(c.name()));
    }

    void copyOfUnreadablePictureKeepsClipboard()
    {
        // p2 is overwritten with text before the list is built, so Copy must fail to read it. One
        // warning naming the file is expected, and the clipboard text stays as set.
        writeAll(m_pictures[1], "not a picture");
        auto v = list(false);
        QVERIFY(v);
        QApplication::clipboard()->setText("kept");
        BoxAnswerer boxes(QMessageBox::Ok);
        choose(*v, 1, centreOf(*v, 1), "Copy");
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].contains(m_pictures[1]), qPrintable(boxes.texts[0]));
        QCOMPARE(boxes.icons[0], QMessageBox::Warning);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
    }

    // trashThere false puts a plain file where the trash folder would be. link true turns the p2
    // entry into a symbolic link.
    void deleteRemovesEntryFileAndThumbnail_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("trashThere");
        QTest::addColumn<bool>("link");
        QTest::newRow("picture") << false << true << false;
        QTest::newRow("video, with its still") << true << true << false;
        QTest::newRow("picture, no trash") << false << false << false;
        QTest::newRow("video, no trash") << true << false << false;
        QTest::newRow("picture that is a link") << false << true << true;
        QTest::newRow("picture that is a link, no trash") << false << false << true;
    }

    void deleteRemovesEntryFileAndThumbnail()
    {
        QFETCH(bool, video);
        QFETCH(bool, trashThere);
        QFETCH(bool, link);
        // A plain file where the trash would go: there can be none.
        if (!trashThere)
            writeAll(trash(), "not a folder");
        // The entry is a link to a picture elsewhere, which must stay.
        const QString target = out("elsewhere.jpg");
        if (link) {
            // The picture moves to the copies' folder and a link takes its place. goneBytes is
            // later read through the link, so it equals the target's content.
            QVERIFY(QFile::rename(m_pictures[1], target));
            QVERIFY(QFile::link(target, m_pictures[1]));
        }
        auto v = list(video);
        QVERIFY(v);
        const QStringList entries = video ? m_videos : m_pictures;
        for (const QString &p : entries)
            QVERIFY(QFile::exists(PhotoView::thumbnailPath(p)));
        BoxAnswerer boxes(QMessageBox::Ok);
        // Read before the delete, so it can be compared with both the trashed file and the link's
        // target.
        const QByteArray goneBytes = readAll(entries[1]);

        // Row 0 current, row 1 clicked: row 1 goes, without a question.
        choose(*v, 0, centreOf(*v, 1), "Delete");
        // No box is shown, not even in the rows where the trash cannot be created.
        QVERIFY(boxes.texts.isEmpty());
        QStringList left = entries;
        // takeAt removes row 1's path from the expected list and keeps it as the deleted one.
        const QString gone = left.takeAt(1);
        QCOMPARE(entryPaths(*v), left);
        QCOMPARE(rowPaths(*v), left);

        QVERIFY(!QFile::exists(gone));
        // QFile::exists follows links, and a dangling link reports false. This second check
        // catches a link left behind after its own entry went.
        QVERIFY(!QFileInfo(gone).isSymLink());
        QVERIFY(!QFile::exists(PhotoView::thumbnailPath(gone)));
        // Deleting a linked entry removes the link only; the picture it pointed to keeps its
        // bytes.
        if (link)
            QCOMPARE(readAll(target), goneBytes);
        if (video)
            QVERIFY(!QFile::exists(file("v2.jpg")));
        for (const QString &p : left) {
            QVERIFY(QFile::exists(p));
            QVERIFY(QFile::exists(PhotoView::thumbnailPath(p)));
            if (video)
                QVERIFY(QFile::exists(file("v1.jpg")));
        }
        // The list file on disk agrees with the view.
        QCOMPARE(reread(v->objectName()), left);

        // The user's files wait in the trash, with where they came from;
        // the thumbnail is not kept.
        QStringList trashed = video ? QStringList{"v2" + g_ext, "v2.jpg"} : QStringList{"p2.jpg"};
        trashed.sort();
        // Without a trash folder, the plain file at its place must be untouched, and nothing about
        // trashed files is checked.
        if (!trashThere) {
            QCOMPARE(readAll(trash()), QByteArray("not a folder"));
            return;
        }
        // Only the user's files are in the trash; the thumbnail is not.
        QCOMPARE(filesIn(trash() + "/files"), trashed);
        const QString name = QFileInfo(gone).fileName();
        QCOMPARE(readAll(trash() + "/files/" + name), goneBytes);
        // For a linked entry, the link itself is in the trash. Its bytes read through the
        // still-existing target.
        QCOMPARE(QFileInfo(trash() + "/files/" + name).isSymLink(), link);
        QCOMPARE(trashedFrom(name), gone);
    }

    // Whatever the name, the trash's entry leads the desktop back to the
    // file's place, and the file waits in the trash whole.
    void deleteRecordsOriginalPathInTrash_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("name");      // without suffix
        QTest::newRow("space") << false << "a b";
        QTest::newRow("percent sign") << false << "a%41 b";
        QTest::newRow("hash") << false << "a#1";
        QTest::newRow("non-ASCII") << false << QString::fromUtf8("Größe 測定");
        QTest::newRow("newline") << false << "a\nb";
        QTest::newRow("video and its still") << true << "v%41\nb#";
    }

    // entries is a reference, so list() builds the view with the renamed path. For videos the
    // still is renamed to the same odd base name.
    void deleteRecordsOriginalPathInTrash()
    {
        QFETCH(bool, video);
        QFETCH(QString, name);
        QStringList &entries = video ? m_videos : m_pictures;
        QStringList gone{file(name + (video ? g_ext : ".jpg"))};
        QVERIFY(QFile::rename(entries[1], gone[0]));
        if (video) {
            gone << file(name + ".jpg");
            QVERIFY(QFile::rename(file("v2.jpg"), gone[1]));
        }
        entries[1] = gone[0];
        QMap<QString, QByteArray> before;
        for (const QString &p : gone)
            before[p] = readAll(p);
        auto v = list(video);
        QVERIFY(v);

        choose(*v, 0, centreOf(*v, 1), "Delete");
        for (const QString &p : gone)
            QVERIFY(!QFile::exists(p));

        QMap<QString, QByteArray> after;
        for (const QString &f : filesIn(trash() + "/files"))
            after[trashedFrom(f)] = readAll(trash() + "/files/" + f);
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after == before);
    }

    void deleteAllRemovesEverything_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("onItem");
        QTest::newRow("pictures") << false << true;
        QTest::newRow("videos") << true << true;
        QTest::newRow("pictures, click on empty space") << false << false;
    }

    // The row with onItem false clicks empty space with row 0 current. Delete All still acts on
    // the whole list there, unlike the single-entry actions in emptySpaceLeavesEntriesAlone.
    void deleteAllRemovesEverything()
    {
        QFETCH(bool, video);
        QFETCH(bool, onItem);
        auto v = list(video);
        QVERIFY(v);
        choose(*v, 0, onItem ? centreOf(*v, 1) : QPoint(590, 390), "Delete All");
        QVERIFY(v->photos().isEmpty());
        QCOMPARE(v->model()->rowCount(), 0);
        // Entries, stills and thumbnails all gone, the other list's files kept;
        // nothing else in the data folder.
        QStringList others = video ? QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}
                                         : QStringList{"v1.jpg", "v1" + g_ext, "v2.jpg", "v2" + g_ext};
        others.sort();
        QStringList left = filesIn(m_dir->path());
        left.sort();
        QCOMPARE(left, others);
        // Thumbnails live in the data folder (p1.jpg's thumbnail is data/p1.jpg), so a list file
        // alone there means every thumbnail went too, and the other list's file was not created.
        QCOMPARE(filesIn(PhotoView::dataDir()), QStringList{v->objectName() + ".db"});
        // The list file is the empty list: a count of 0 and no entry.
        QCOMPARE(readAll(v->listFilePath()), QByteArray(4, '\0'));
        // Every file of the list is in the trash.
        QStringList trashed = video ? QStringList{"v1.jpg", "v1" + g_ext, "v2.jpg", "v2" + g_ext}
                                    : QStringList{"p1.jpg", "p2.jpg", "p3.jpg"};
        trashed.sort();
        QCOMPARE(filesIn(trash() + "/files"), trashed);
    }

    // Delete and Delete All wait for the thumbnails of what they delete,
    // not for those of a long list still queued.
    void deleteLeavesOtherThumbnailsQueued_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("Delete") << "Delete";
        QTest::newRow("Delete All of the other list") << "Delete All";
    }

    // 150 copies of one 2400x1800 JPEG. The three-digit zero padding (big000 … big149) makes name
    // order match row order.
    void deleteLeavesOtherThumbnailsQueued()
    {
        QFETCH(QString, choice);
        const QByteArray big = jpegBytes(QSize(2400, 1800));
        QStringList queued;
        for (int i = 0; i < 150; ++i) {
            queued << file(QString("big%1.jpg").arg(i, 3, 10, QChar('0')));
            writeAll(queued.last(), big);
        }
        // The video list's thumbnails are finished inside list(), so only the pictures' thumbnails
        // are still queued.
        auto videos = list(true);
        QVERIFY(videos);
        PhotoView v;
        v.setObjectName("PhotolistView");
        v.loadData();
        for (const QString &p : queued)
            v.new_file(p);
        v.resize(600, 400);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // Scrolled through: every thumbnail asked for at once.
        for (int row = 0; row < queued.size(); ++row)
            v.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().actualSize(QSize(144, 144));

        QStringList gone;
        if (choice == "Delete") {
            // The first is being made, the last waits at the end of the queue.
            for (int row : {queued.size() - 1, 0}) {
                gone << queued[row];
                // Scrolling first keeps the row's centre inside the viewport, where rightClick can
                // reach it.
                v.scrollTo(v.model()->index(row, 0));
                choose(v, row, centreOf(v, row), choice);
            }
        } else {
            gone = m_videos;
            choose(*videos, 0, centreOf(*videos, 0), choice);
        }
        // Work still pending after the deletes proves they did not wait for the whole queue.
        QVERIFY2(ThumbnailMaker::instance()->pendingCount() > 0, "the queue was waited for");

        // After the queue drains, no thumbnail of a deleted file may exist. A thumbnail finished
        // late must not be written back.
        QVERIFY(ThumbnailMaker::instance()->waitForDone(30000));
        for (const QString &p : gone) {
            QVERIFY(!QFile::exists(p));
            QVERIFY2(!QFile::exists(PhotoView::thumbnailPath(p)), qPrintable(p));
        }
        for (const QString &p : entryPaths(v))
            QVERIFY2(QFile::exists(PhotoView::thumbnailPath(p)), qPrintable(p));
    }

    // A picture named like one of the program's files in the data folder
    // is a picture like any other: its thumbnail is neither written over
    // that file nor deleted with it, whatever the case of its name.
    void pictureNamedLikeProgramFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("the video list") << "VideolistView.db";
        QTest::newRow("the video list, other case") << "videolistview.DB";
        QTest::newRow("its damaged copy") << "VideolistView.db.damaged";
        QTest::newRow("its own list") << "PhotolistView.db";
        QTest::newRow("its own damaged copy") << "PhotolistView.db.damaged";
        QTest::newRow("the recordings' journal") << "RecordingsUnderWay.txt";
        QTest::newRow("the journal, other case") << "recordingsunderway.TXT";
    }

    // A thumbnail normally takes the picture's own name in the data folder, so without care a
    // picture called VideolistView.db would write over that list. The case-insensitive checks
    // cover file systems that ignore case.
    void pictureNamedLikeProgramFile()
    {
        QFETCH(QString, name);
        auto videos = list(true);
        QVERIFY(videos);
        const QString data = PhotoView::dataDir() + "/";
        writeAll(data + "VideolistView.db.damaged", "damaged video list");
        writeAll(data + "PhotolistView.db.damaged", "damaged picture list");
        writeAll(data + "RecordingsUnderWay.txt", "/videos/under way.mp4\n");
        const QStringList others{"VideolistView.db", "VideolistView.db.damaged", "PhotolistView.db.damaged",
                                 "RecordingsUnderWay.txt"};
        QList<QByteArray> before;
        for (const QString &f : others)
            before << readAll(data + f);

        const QString odd = file(name);
        writeAll(odd, jpegBytes(QSize(288, 200)));
        auto v = list(false);
        QVERIFY(v);
        // Added after the three entries, the odd picture is row 3. showAllIcons then makes its
        // thumbnail.
        v->new_file(odd);
        showAllIcons(*v);
        const QString thumbnail = PhotoView::thumbnailPath(odd);
        QCOMPARE(QFileInfo(thumbnail).absolutePath(), QFileInfo(data).absolutePath());
        // Not even in another case, as a file system ignoring it would have it.
        for (const QString &f : others + QStringList{"PhotolistView.db"})
            QVERIFY2(QFileInfo(thumbnail).fileName().compare(f, Qt::CaseInsensitive) != 0, qPrintable(thumbnail));
        // The 288-pixel-wide source gives a 144-wide thumbnail, proving a real thumbnail was
        // written under the other name.
        QCOMPARE(QImage(thumbnail).width(), 144);
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(readAll(data + others[i]), before[i]);
        // Other pictures keep their thumbnails' names.
        QCOMPARE(PhotoView::thumbnailPath(m_pictures[0]), data + "p1.jpg");

        // Row 3, the odd picture, is clicked while row 0 is current. Afterwards only the three
        // regular pictures remain.
        choose(*v, 0, centreOf(*v, 3), "Delete");
        QCOMPARE(entryPaths(*v), m_pictures);
        QVERIFY(!QFile::exists(odd));
        QVERIFY(!QFile::exists(thumbnail));
        for (int i = 0; i < others.size(); ++i)
            QCOMPARE(readAll(data + others[i]), before[i]);
        // Both list files still load with their original entries.
        QCOMPARE(reread("VideolistView"), m_videos);
        QCOMPARE(reread("PhotolistView"), m_pictures);
    }

    // Twelve 3000x2000 pictures have their thumbnails requested before the view is even shown, so
    // Delete All runs while they are being made. The chooser lives to the end of the test rather
    // than only through choose().
    void deleteAllWhileThumbnailsAreMade()
    {
        // Large pictures, drawn once and deleted before their thumbnails are done.
        QStringList big;
        for (int i = 0; i < 12; ++i) {
            big << file(QString("big%1.jpg").arg(i));
            writePicture(big.last(), QSize(3000, 2000), Colours[i % 3]);
        }
        PhotoView v;
        v.setObjectName("PhotolistView");
        v.loadData();
        for (const QString &p : big)
            v.new_file(p);
        for (int row = 0; row < big.size(); ++row)
            v.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().actualSize(QSize(144, 144));
        v.resize(600, 400);
        v.show();
        v.setCurrentIndex(v.model()->index(0, 0));
        MenuChooser chooser("Delete All");
        rightClick(v, centreOf(v, 0));
        // Once every queued thumbnail has finished, the data folder must hold only the list file.
        // None may reappear after the deletion.
        QVERIFY(ThumbnailMaker::instance()->waitForDone(30000));
        QCOMPARE(filesIn(PhotoView::dataDir()), QStringList{"PhotolistView.db"});
        for (const QString &p : big)
            QVERIFY(!QFile::exists(p));
    }

    void emptySpaceLeavesEntriesAlone_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("Open") << "Open";
        QTest::newRow("Save as") << "Save as";
        QTest::newRow("Copy") << "Copy";
        QTest::newRow("Delete") << "Delete";
    }

    // Row 1 is current, but the click is on empty space. The entry is offered yet does nothing.
    // answer is preset, so a Save as that did ask would write y.jpg, which the last check would
    // see.
    void emptySpaceLeavesEntriesAlone()
    {
        QFETCH(QString, choice);
        DesktopStub desktop;
        desktop.answer = out("y.jpg");
        auto v = list(false);
        QVERIFY(v);
        QApplication::clipboard()->setText("kept");
        MenuChooser chooser(choice);
        v->setCurrentIndex(v->model()->index(1, 0));
        rightClick(*v, QPoint(590, 390));
        QVERIFY(chooser.texts.contains(choice));
        QVERIFY(desktop.saveAsks.isEmpty());
        QCOMPARE(entryPaths(*v), m_pictures);
        for (const QString &p : m_pictures)
            QVERIFY(QFile::exists(p));
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
        QVERIFY(v->findChildren<Player *>().isEmpty());
        QCOMPARE(filesIn(m_out->path()), QStringList());
    }

    void saveAs_data()
    {
        QTest::addColumn<QString>("name");        // answer, relative to the copies' folder
        QTest::addColumn<QString>("format");      // what the file must then be; empty: no file
        QTest::addColumn<bool>("sameBytes");      // a byte-for-byte copy of the source
        QTest::addColumn<bool>("reported");       // the user is told it was not written
        QTest::addColumn<bool>("preexisting");    // a file of that name was there before
        QTest::newRow("same suffix: copied") << "y.jpg" << "jpeg" << true << false << false;
        QTest::newRow("same suffix: replaces") << "y.jpg" << "jpeg" << true << false << true;
        QTest::newRow("png: re-encoded") << "y.png" << "png" << false << false << false;
        // Only a suffix matching the source exactly gives a byte copy. "JPG" is re-encoded and
        // replaces the old file.
        QTest::newRow("upper-case suffix: re-encoded") << "y.JPG" << "jpeg" << false << false << true;
        QTest::newRow("tif: re-encoded") << "y.tif" << "tiff" << false << false << false;
        QTest::newRow("folder missing") << "missing/y.jpg" << "" << false << true << false;
        QTest::newRow("unknown suffix") << "y.xyz" << "" << false << true << false;
        QTest::newRow("cancelled") << "" << "" << false << false << false;
    }

    void saveAs()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(bool, sameBytes);
        QFETCH(bool, reported);
        QFETCH(bool, preexisting);
        // The cancelled row leaves target empty, and the stub's dialog returns that empty answer.
        const QString target = name.isEmpty() ? QString() : out(name);
        if (preexisting)
            writeAll(target, "old bytes");
        DesktopStub desktop;
        desktop.answer = target;
        BoxAnswerer boxes(QMessageBox::Ok);
        auto v = list(false);
        QVERIFY(v);
        // p3 is the 300-dpi picture, so the resolution check applies to the saved copy.
        const QByteArray source = readAll(m_pictures[2]);

        // Row 2 is clicked while row 0 is current, so the dialog's result must hold p3's pixels.
        choose(*v, 0, centreOf(*v, 2), "Save as");

        QCOMPARE(desktop.saveAsks.size(), 1);
        QCOMPARE(desktop.saveAsks[0].caption, QString());
        QCOMPARE(desktop.saveAsks[0].filter, QString("*.jpg;;*.bmp;;*.png;;*.tif"));
        // The default folder depends on Flavour::Windows.
        QCOMPARE(desktop.saveAsks[0].dir,
                 QStandardPaths::writableLocation(Flavour::Windows ? QStandardPaths::PicturesLocation
                                                                  : QStandardPaths::DocumentsLocation));
        // Without a format, nothing was written, so the target exists only where it was written
        // beforehand.
        if (format.isEmpty()) {
            if (!target.isEmpty())
                QCOMPARE(QFile::exists(target), preexisting);
        } else {
            QImageReader reader(target);
            QCOMPARE(QString(reader.format()), format);
            const QImage saved = reader.read();
            QCOMPARE(saved.size(), QSize(288, 200));
            QVERIFY(saved.pixelColor(100, 100).blue() > 200);
            // 300 dpi is about 11811.02 dots per metre. A format storing resolution in other units
            // can round it to one off either way.
            QVERIFY2(qAbs(saved.dotsPerMeterX() - 11811) <= 1, qPrintable(QString::number(saved.dotsPerMeterX())));
            // The byte comparison tells a plain copy from a re-encode.
            QCOMPARE(readAll(target) == source, sameBytes);
        }
        QCOMPARE(boxes.texts.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY2(boxes.texts[0].contains(target), qPrintable(boxes.texts[0]));
        // The source stays, and no partial file is left behind.
        QCOMPARE(readAll(m_pictures[2]), source);
        QCOMPARE(entryPaths(*v), m_pictures);
        const QStringList left = filesIn(m_out->path());
        // filter matches any name containing ".part", wherever it appears.
        QVERIFY2(left.filter(".part").isEmpty(), qPrintable(left.join(", ")));
    }

    void saveAsNeverLosesTheSource_data()
    {
        QTest::addColumn<bool>("intoItself");
        QTest::newRow("chosen name is the source") << true;
        QTest::newRow("source is gone, a file of the chosen name is kept") << false;
    }

    // The source must stay whole in both rows. Saving a picture onto itself changes nothing and
    // asks nothing. Saving a picture whose file is gone reports it and keeps the user's file at
    // the chosen name untouched.
    void saveAsNeverLosesTheSource()
    {
        QFETCH(bool, intoItself);
        DesktopStub desktop;
        BoxAnswerer boxes(QMessageBox::Ok);
        auto v = list(false);
        QVERIFY(v);
        const QByteArray source = readAll(m_pictures[1]);
        if (intoItself) {
            desktop.answer = m_pictures[1];
        } else {
            desktop.answer = out("p2.jpg");
            writeAll(desktop.answer, "the user's other file");
            QVERIFY(QFile::remove(m_pictures[1]));
        }
        choose(*v, 1, centreOf(*v, 1), "Save as");
        if (intoItself) {
            QCOMPARE(readAll(m_pictures[1]), source);
            QVERIFY(boxes.texts.isEmpty());
        } else {
            QCOMPARE(readAll(desktop.answer), QByteArray("the user's other file"));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts[0].contains(m_pictures[1]));
        }
    }

    // The Save as filter and folder depend on Flavour::Windows. The copy holds row 1's bytes,
    // "video 2", and the source stays where it was.
    void saveAsVideo()
    {
        DesktopStub desktop;
        desktop.answer = out("copy") + g_ext;
        auto v = list(true);
        QVERIFY(v);
        choose(*v, 0, centreOf(*v, 1), "Save as");
        QCOMPARE(desktop.saveAsks.size(), 1);
        QCOMPARE(desktop.saveAsks[0].filter,
                 QString(Flavour::Windows ? "Movies (*.avi)" : "Movies (*.mp4)"));
        QCOMPARE(desktop.saveAsks[0].dir,
                 QStandardPaths::writableLocation(Flavour::Windows ? QStandardPaths::MoviesLocation
                                                                  : QStandardPaths::DocumentsLocation));
        QCOMPARE(readAll(desktop.answer), QByteArray("video 2"));
        QVERIFY(QFile::exists(m_videos[1]));
    }

    void saveAll_data()
    {
        QTest::addColumn<QString>("folder");     // "out", "entries" (their own folder), "missing", "" (cancel)
        QTest::addColumn<int>("missingEntry");   // row whose file is gone first; -1: none
        QTest::addColumn<QStringList>("written"); // names copied into the folder
        QTest::addColumn<QStringList>("reported"); // names the message lists
        QTest::newRow("every entry, replacing") << "out" << -1 << QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}
                                                << QStringList();
        QTest::newRow("into the entries' own folder") << "entries" << -1 << QStringList() << QStringList();
        QTest::newRow("entry file gone") << "out" << 1 << QStringList{"p1.jpg", "p3.jpg"}
                                         << QStringList{"p2.jpg"};
        QTest::newRow("folder cannot be written") << "missing" << -1 << QStringList()
                                                  << QStringList{"p1.jpg", "p2.jpg", "p3.jpg"};
        QTest::newRow("cancelled") << "" << -1 << QStringList() << QStringList();
    }

    void saveAll()
    {
        QFETCH(QString, folder);
        QFETCH(int, missingEntry);
        QFETCH(QStringList, written);
        QFETCH(QStringList, reported);
        // The "missing" folder is never created, so every copy into it fails. The empty answer
        // stands for a cancelled dialog.
        const QString dir = folder == "out"       ? m_out->path()
                            : folder == "entries" ? m_dir->path()
                            : folder == "missing" ? m_out->filePath("missing")
                                                  : QString();
        // A file of an entry's name is in the folder already.
        writeAll(out("p2.jpg"), "old bytes");
        DesktopStub desktop;
        desktop.answer = dir;
        BoxAnswerer boxes(QMessageBox::Ok);
        auto v = list(false);
        QVERIFY(v);
        QList<QByteArray> sources;
        for (const QString &p : m_pictures)
            sources << readAll(p);
        if (missingEntry >= 0)
            QVERIFY(QFile::remove(m_pictures[missingEntry]));

        // Whatever is clicked or selected, the whole list is saved.
        QTest::ignoreMessage(QtDebugMsg, qPrintable("Photo dir = " + GlobelSettings::instance()->photoDir));
        choose(*v, 0, centreOf(*v, 0), "Save All");

        QCOMPARE(desktop.folderAsks.size(), 1);
        // The folder dialog uses this caption and the pictures location on every platform.
        QCOMPARE(desktop.folderAsks[0].caption, QString("Photo"));
        QCOMPARE(desktop.folderAsks[0].dir,
                 QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        for (int i = 0; i < 3; ++i) {
            const QString name = QFileInfo(m_pictures[i]).fileName();
            if (written.contains(name))
                QCOMPARE(readAll(out(name)), sources[i]);
            // The entries' own files keep their bytes in every row, including the one that saves
            // into their own folder.
            if (i != missingEntry)
                QCOMPARE(readAll(m_pictures[i]), sources[i]);
        }
        if (!written.contains("p2.jpg"))
            QCOMPARE(readAll(out("p2.jpg")), QByteArray("old bytes"));

        // One box lists every name that failed and none that were written. No box appears when
        // everything succeeded or the dialog was cancelled.
        QCOMPARE(boxes.texts.size(), reported.isEmpty() ? 0 : 1);
        for (const QString &name : reported)
            QVERIFY2(boxes.texts[0].contains(name), qPrintable(boxes.texts[0]));
        for (const QString &name : written)
            QVERIFY(reported.isEmpty() || !boxes.texts[0].contains(name));
        // The folder is shown by the desktop, once, after the copies.
        if (dir.isEmpty())
            QVERIFY(desktop.opened.isEmpty());
        else
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(dir)});
        QVERIFY(filesIn(m_out->path()).filter(".part").isEmpty());
    }

    void openPictureFromMenu()
    {
        // Counts visible top-level widgets whose class inherits PreviewWindow, according to the
        // meta-object.
        auto previews = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += w->inherits("PreviewWindow") && w->isVisible();
            return n;
        };
        // The count is taken first, so previews left open by earlier tests do not change the
        // comparison.
        const int before = previews();
        auto v = list(false);
        QVERIFY(v);
        choose(*v, 0, centreOf(*v, 2), "Open");
        QCOMPARE(previews(), before + 1);
        // The same picture again: its window, not another one.
        choose(*v, 0, centreOf(*v, 2), "Open");
        QCOMPARE(previews(), before + 1);
        QVERIFY(v->findChildren<Player *>().isEmpty());
        // Closing the previews keeps them from being counted by later tests.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("PreviewWindow"))
                w->close();
    }

    void openVideoGivesNewPlayerEachTime()
    {
        DesktopStub desktop;
        auto v = list(true);
        QVERIFY(v);
        // Double click on empty space opens the current entry.
        v->setCurrentIndex(v->model()->index(1, 0));
        // Two double-clicks on empty space with row 1 current both open v2. The menu then opens
        // row 0, the clicked row, while row 1 is current.
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(590, 390));
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(590, 390));
        choose(*v, 1, centreOf(*v, 0), "Open");

        const QList<Player *> players = v->findChildren<Player *>();
        // Each opening makes its own top-level Player, parented to the view. findChildren returns
        // them in creation order: v2, v2, then v1.
        QCOMPARE(players.size(), 3);
        const QStringList expected{m_videos[1], m_videos[1], m_videos[0]};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(players[i]->isWindow());
            QVERIFY(players[i]->isVisible());
            QCOMPARE(players[i]->findChild<QMediaPlayer *>()->media().request().url(),
                     QUrl::fromLocalFile(expected[i]));
        }
    }
};

// TestGalleryMenu is declared with Q_OBJECT inside this .cpp, so the moc output included next is
// needed for its slots to be registered.
ZANTREL_TEST_MAIN(TestGalleryMenu)
#include "tst_gallerymenu.moc"

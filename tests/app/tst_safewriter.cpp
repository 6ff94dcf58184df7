// Every file the program writes goes through SafeWriter: whole or absent,
// under the rules each caller asks for, with the system's reason on failure,
// for any name that fits the folder, leaving nothing behind after a crash and
// never waiting on or writing into a FIFO.

#include "app/pictureresolution.h"
#include "app/safewriter.h"
#include "gallery/datafile.h"
#include "gallery/wholefile.h"
#include "tests/support/sizelimit.h"
#include "tests/support/testmain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// alike in the checks below.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file was opened, truncated if it already existed, and every byte was written.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Lists dot files and system entries such as FIFOs and dangling links as well, sorted by name, so
// that any temporary a writer leaves behind shows up in the comparisons.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Noise, so that no coder can make it small.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // A linear congruential step modulo 2^32 from a fixed seed, so the image is the same
            // on every run; the first step gives seed 3429651764.
            seed = seed * 1103515245u + 12345u;
            // Red is the top byte of the seed and green the next one, so pixel (0, 0) is rgb(204,
            // 108, 0); blue follows x + y.
            image.setPixel(x, y, qRgb(int(seed >> 24), int(seed >> 16) & 255, (x + y) & 255));
        }
    return image;
}

// Encodes into memory through a QBuffer at the writer's default quality; fullDisk uses the size of
// the result as the old file.
QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpg").write(image);
    return bytes;
}

// A folder in which a write fails part way as on a full disk: a small tmpfs
// filled to the last 32 KiB where this test may mount one, else a limit on
// the size of files this process writes.
class FullDisk
{
public:
    // The tmpfs is mounted only when running with effective uid 0 and the mount succeeds;
    // otherwise m_mounted stays false and fill falls back to a SizeLimit.
    explicit FullDisk(const QString &folder) : m_folder(folder)
    {
        m_mounted = ::geteuid() == 0
                    && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=2m") == 0;
    }
    ~FullDisk()
    {
        // The limit goes first, so the unmount and QTemporaryDir's cleanup run without it;
        // MNT_DETACH detaches the mount even if something still holds it.
        release();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    // The system's reason a write gives from now on.
    QString fill()
    {
        // Writes 4096-byte blocks until write stops returning a positive count, then frees 32 KiB,
        // so a write of the more than 64 KiB old picture starts and then fails part way through.
        if (m_mounted) {
            QFile filler(m_folder + "/filler");
            filler.open(QIODevice::WriteOnly);
            const QByteArray block(4096, 'f');
            while (::write(filler.handle(), block.constData(), size_t(block.size())) > 0) {
            }
            // Room for a part of a file: the disk fills in the middle of a write.
            filler.resize(filler.size() - 32 * 1024);
            // The text a writer must pass on unchanged: fullDisk compares the reason it reports
            // with this string.
            return qt_error_string(ENOSPC);
        }
        m_limit = std::make_unique<SizeLimit>(4096);
        // With the size limit in place, writing beyond it fails with EFBIG, so this is the reason
        // to expect.
        return qt_error_string(EFBIG);
    }
    // Lifts the size limit so the checks after the write can run unhindered; the tmpfs stays full
    // until destruction.
    void release() { m_limit.reset(); }
    // The filler file is the only entry fill adds, so it is expected beside the picture only when
    // the tmpfs is mounted.
    QStringList extra() const { return m_mounted ? QStringList{"filler"} : QStringList(); }

private:
    QString m_folder;
    bool m_mounted = false;
    std::unique_ptr<SizeLimit> m_limit;
};

} // namespace

// Lets SafeWriter::Result serve as a QTest data column and as a QFETCH type.
Q_DECLARE_METATYPE(SafeWriter::Result)

class SafeWriterTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Names a file in m_dir, which every test shares for the object's lifetime, so a test must
    // clear its own earlier files.
    QString path(const QString &name) const { return m_dir.path() + "/" + name; }

    // Rows run twice: with unnamed temporaries and with named ones, as on
    // file systems that have none.
    static void bothTemporaries(const std::function<void(const char *suffix)> &rows)
    {
        // The second pass only adds the suffix to each tag; unnamedRow reads that suffix back when
        // the row runs.
        rows("");
        rows(", named temporary");
    }
    // Any tag that does not end this way runs with unnamed temporaries, including rows from data
    // functions that never call bothTemporaries; permissions' "kept, named temporary" row gets
    // named ones through its tag alone.
    static bool unnamedRow() { return !QString(QTest::currentDataTag()).endsWith("named temporary"); }

private slots:
    // Runs before each row, so the mode always matches the row's tag.
    void init() { SafeWriter::setUnnamedTemporaries(unnamedRow()); }
    // Restores unnamed temporaries so that nothing after a named row inherits its mode.
    void cleanup() { SafeWriter::setUnnamedTemporaries(true); }

    // What each rule does with each thing that may stand under the name.
    void rules_data()
    {
        // Held as int and cast back to SafeWriter::Existing and SafeWriter::Link in rules().
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("standing");   // what is under the name before
        QTest::addColumn<SafeWriter::Result>("result");
        QTest::addColumn<QString>("after");      // "new": a file with the new bytes
        // Short names keep each row on one line.
        const int R = SafeWriter::Replace, K = SafeWriter::KeepExisting;
        const int RL = SafeWriter::ReplaceLink, FL = SafeWriter::FollowLinkInFolder;
        bothTemporaries([=](const char *suffix) {
            // Returns the QTestData so the row's values can be streamed onto it.
            auto row = [suffix](const char *name) -> QTestData & {
                return QTest::newRow(qPrintable(QString(name) + suffix));
            };
            row("nothing, replace") << R << RL << "nothing" << SafeWriter::Written << "new";
            row("nothing, keep") << K << RL << "nothing" << SafeWriter::Written << "new";
            row("file, replace") << R << RL << "file" << SafeWriter::Written << "new";
            row("file, keep") << K << RL << "file" << SafeWriter::Taken << "old";
            row("link beside, replaced") << R << RL << "link beside" << SafeWriter::Written << "new, linked file old";
            row("link beside, followed") << R << FL << "link beside" << SafeWriter::Written << "link, linked file new";
            row("link beside, keep") << K << RL << "link beside" << SafeWriter::Taken << "link, linked file old";
            row("link out, replaced") << R << RL << "link out" << SafeWriter::Written << "new, linked file old";
            // A link leaving the folder is refused without a reason and is left as it stands, as
            // is its target.
            row("link out, followed") << R << FL << "link out" << SafeWriter::LinkLeadsOut << "link, linked file old";
            // Under KeepExisting a dangling link counts as something already there.
            row("dangling link, keep") << K << RL << "dangling link" << SafeWriter::Taken << "link";
            row("dangling link, followed") << R << FL << "dangling link" << SafeWriter::LinkLeadsOut << "link";
            row("folder") << R << RL << "folder" << SafeWriter::NotAFile << "folder";
            row("FIFO") << R << RL << "fifo" << SafeWriter::NotAFile << "fifo";
            row("FIFO, followed") << R << FL << "fifo" << SafeWriter::NotAFile << "fifo";
            row("link beside to a FIFO, followed") << R << FL << "link to fifo" << SafeWriter::NotAFile << "link";
            // The name points into a subfolder that is never made; this failure must come with a
            // reason.
            row("no folder") << R << RL << "no folder" << SafeWriter::FolderUnwritable << "nothing";
        });
    }

    // Builds what the row names under x.jpg, writes with the row's rules, then checks the result,
    // whether a reason was given, what stands under the name, both link targets and the folder's
    // entries.
    void rules()
    {
        QFETCH(int, existing);
        QFETCH(int, link);
        QFETCH(QString, standing);
        QFETCH(SafeWriter::Result, result);
        QFETCH(QString, after);

        QTemporaryDir dir, other;
        // Only the "no folder" row uses a name inside a missing subfolder.
        const QString name = standing == "no folder" ? dir.path() + "/gone/x.jpg" : dir.path() + "/x.jpg";
        const QString beside = dir.path() + "/beside.jpg";
        const QString outside = other.path() + "/outside.jpg";
        // Both targets are checked at the end: only the followed link inside the folder may change
        // beside.jpg, and outside.jpg never changes.
        QVERIFY(writeAll(beside, "beside") && writeAll(outside, "outside"));
        const QByteArray bytes("new bytes");
        if (standing == "file")
            QVERIFY(writeAll(name, "old"));
        else if (standing == "link beside")
            QVERIFY(QFile::link("beside.jpg", name));
        else if (standing == "link out")
            QVERIFY(QFile::link(outside, name));
        else if (standing == "dangling link")
            QVERIFY(QFile::link("missing.jpg", name));
        else if (standing == "folder")
            QVERIFY(QDir().mkpath(name));
        else if (standing == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else if (standing == "link to fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(dir.path() + "/pipe.jpg").constData(), 0600), 0);
            QVERIFY(QFile::link("pipe.jpg", name));
        }
        // Snapshot of the folder, taken after the setup and before the write.
        const QStringList before = entries(dir.path());

        SafeWriter::Rules rules;
        rules.existing = SafeWriter::Existing(existing);
        rules.link = SafeWriter::Link(link);
        QString reason;
        QCOMPARE(SafeWriter::writeBytes(name, bytes, rules, &reason), result);
        // A reason is given exactly when the result is none of these three; Taken and LinkLeadsOut
        // refuse without one.
        QCOMPARE(reason.isEmpty(), result == SafeWriter::Written || result == SafeWriter::Taken
                                       || result == SafeWriter::LinkLeadsOut);

        const QFileInfo info(name);
        if (after.startsWith("new")) {
            // For a replaced link this proves the link itself gave way to a plain file.
            QVERIFY(info.isFile() && !info.isSymLink());
            QCOMPARE(readAll(name), bytes);
        } else if (after == "old") {
            QCOMPARE(readAll(name), QByteArray("old"));
        } else if (after.startsWith("link")) {
            QVERIFY(info.isSymLink());
        } else if (after == "folder") {
            QVERIFY(info.isDir());
        } else if (after == "fifo") {
            // The FIFO is still there, as neither a file nor a link.
            QVERIFY(!info.isSymLink() && !info.isFile() && info.exists());
        }
        // Only the "link beside, followed" row writes through to beside.jpg.
        if (after.endsWith("linked file new"))
            QCOMPARE(readAll(beside), bytes);
        else
            QCOMPARE(readAll(beside), QByteArray("beside"));
        QCOMPARE(readAll(outside), QByteArray("outside"));
        // Nothing of ours is left, whatever happened.
        QStringList now = entries(dir.path());
        // A newly written x.jpg is the one new entry allowed; for "nothing, replace" the folder
        // goes from [beside.jpg] to [beside.jpg, x.jpg], and after the removal the two lists
        // match.
        if (!before.contains("x.jpg") && result == SafeWriter::Written)
            now.removeOne("x.jpg");
        QCOMPARE(now, before);
    }

    // The new file has the mode of a new file, or, when asked, the old file's;
    // a file its owner made read-only is not replaced then.
    void permissions_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("mode");
        QTest::addColumn<SafeWriter::Result>("result");
        QTest::addColumn<int>("expected"); // -1: as a new file
        QTest::newRow("kept") << true << 0640 << SafeWriter::Written << 0640;
        QTest::newRow("new file's") << false << 0640 << SafeWriter::Written << -1;
        // A 0444 file kept under keepPermissions is refused with WriteFailed and keeps its mode.
        QTest::newRow("read-only, kept") << true << 0444 << SafeWriter::WriteFailed << 0444;
        QTest::newRow("kept, named temporary") << true << 0604 << SafeWriter::Written << 0604;
    }

    void permissions()
    {
        QFETCH(bool, keep);
        QFETCH(int, mode);
        QFETCH(SafeWriter::Result, result);
        QFETCH(int, expected);
        // Running as root, the 0444 file would be written all the same, so the row cannot hold.
        if (::geteuid() == 0 && mode == 0444)
            QSKIP("root writes any file; a read-only file cannot refuse it");
        // The umask can only be read by setting it; it is put back at once, and a new file is
        // expected with 0666 & ~mask, 0644 for a mask of 022.
        const mode_t mask = ::umask(022);
        ::umask(mask);
        const QString file = path("mode.jpg");
        // m_dir is shared, so an earlier row's mode.jpg, read-only perhaps, is removed first.
        QFile::remove(file);
        QVERIFY(writeAll(file, "old"));
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        SafeWriter::Rules rules;
        rules.keepPermissions = keep;
        QCOMPARE(SafeWriter::writeBytes(file, "new", rules), result);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file type bits.
        QCOMPARE(int(st.st_mode & 07777), expected >= 0 ? expected : int(0666 & ~mask));
    }

    // The longest names a folder takes (255 bytes: 85 CJK characters, or 81
    // and ".jpg") are written like any other.
    void longNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("existing");
        bothTemporaries([](const char *suffix) {
            // Both CJK characters take 3 bytes in UTF-8: 81 × 3 + 4 = 247 bytes, and 85 × 3 = 255;
            // the Latin name is 251 + 4 = 255.
            const QString cjk81 = QString(81, QChar(0x663E)) + ".jpg";
            const QString cjk85 = QString(85, QChar(0x5FAE));
            const QString latin = QString(251, 'a') + ".png";
            QTest::newRow(qPrintable(QString("81 CJK characters, replace") + suffix))
                << cjk81 << int(SafeWriter::Replace);
            QTest::newRow(qPrintable(QString("85 CJK characters, keep") + suffix))
                << cjk85 << int(SafeWriter::KeepExisting);
            QTest::newRow(qPrintable(QString("255 bytes, replace") + suffix)) << latin << int(SafeWriter::Replace);
        });
    }

    void longNames()
    {
        QFETCH(QString, name);
        QFETCH(int, existing);
        // Guards that every row's name really is at or near the limit: 247 bytes is the shortest
        // here.
        QCOMPARE(QFile::encodeName(name).size() >= 247, true);
        // A fresh folder, so the final listing can hold nothing but the name.
        QTemporaryDir dir;
        QVERIFY(writeAll(path("source"), "the picture"));
        SafeWriter::Rules rules;
        rules.existing = SafeWriter::Existing(existing);
        QString reason;
        // Nothing stands under the name yet, so KeepExisting rows are Written too.
        QCOMPARE(SafeWriter::copy(path("source"), dir.path() + "/" + name, rules, &reason), SafeWriter::Written);
        QCOMPARE(readAll(dir.path() + "/" + name), QByteArray("the picture"));
        // Replaced again, through the gallery's own copy.
        QVERIFY2(WholeFile::copy(path("source"), dir.path() + "/" + name, &reason), qPrintable(reason));
        QCOMPARE(entries(dir.path()), QStringList{name});
    }

    // A source is read only when it is a regular file, and never waited on.
    void copySources_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<SafeWriter::Result>("result");
        QTest::newRow("file") << "file" << SafeWriter::Written;
        QTest::newRow("link to a file") << "link" << SafeWriter::Written;
        // Opening a FIFO that no one writes to for reading would block, so the copy must refuse it
        // instead.
        QTest::newRow("FIFO nobody writes") << "fifo" << SafeWriter::SourceUnreadable;
        QTest::newRow("folder") << "folder" << SafeWriter::SourceUnreadable;
        QTest::newRow("missing") << "missing" << SafeWriter::SourceUnreadable;
    }

    void copySources()
    {
        QFETCH(QString, source);
        QFETCH(SafeWriter::Result, result);
        QTemporaryDir from, to;
        const QString file = from.path() + "/picture.jpg";
        QVERIFY(writeAll(file, "picture"));
        // Inside this slot `path` is this string and hides the member function path().
        QString path = file;
        if (source == "link") {
            path = from.path() + "/link.jpg";
            QVERIFY(QFile::link(file, path));
        } else if (source == "fifo") {
            path = from.path() + "/pipe.jpg";
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (source == "folder") {
            path = from.path() + "/folder.jpg";
            QVERIFY(QDir().mkpath(path));
        } else if (source == "missing") {
            // Never created, so the source does not exist.
            path = from.path() + "/missing.jpg";
        }
        QString reason;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(SafeWriter::copy(path, to.path() + "/copy.jpg", SafeWriter::Rules(), &reason), result);
        // Ten seconds bounds any wait on the FIFO.
        QVERIFY(clock.elapsed() < 10000);
        if (result == SafeWriter::Written) {
            QCOMPARE(readAll(to.path() + "/copy.jpg"), QByteArray("picture"));
        } else {
            QVERIFY(!reason.isEmpty());
            // A failed copy leaves the destination folder empty.
            QCOMPARE(entries(to.path()), QStringList());
        }
    }

    // Streamed by the picture writers, which seek back (TIFF) as they go.
    void streamedPictures_data()
    {
        QTest::addColumn<QByteArray>("format");
        for (const char *f : {"jpg", "png", "bmp", "tif"})
            QTest::newRow(f) << QByteArray(f);
    }

    void streamedPictures()
    {
        QFETCH(QByteArray, format);
        const QImage image = noise(QSize(64, 48));
        const QString file = path("streamed." + QString(format));
        // SafeWriter acts as the QIODevice here: it is opened, the image writer streams into it,
        // and only commit puts the file under its name.
        SafeWriter out(file);
        QVERIFY(out.open());
        QImageWriter writer(&out, format);
        QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
        QVERIFY2(out.commit(), qPrintable(out.reason()));
        const QImage back = QImageReader(file).read();
        QCOMPARE(back.size(), image.size());
        // JPEG is lossy, so only the size is compared for it; every other format must round-trip
        // pixel for pixel once converted to RGB32.
        if (format != "jpg")
            QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
    }

    // Every writer meets a FIFO under a name, or as its source, without
    // waiting on it and leaves it as it is.
    void fifoNeverWaits_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("write-back") << "write-back";
        QTest::newRow("write-back through a link beside") << "write-back, link";
        QTest::newRow("resolution read") << "read";
        QTest::newRow("save all from a FIFO") << "save all";
        QTest::newRow("save as onto a FIFO") << "save as";
        QTest::newRow("list file") << "list file";
    }

    void fifoNeverWaits()
    {
        QFETCH(QString, writer);
        QTemporaryDir dir;
        const QString fifo = dir.path() + "/pipe.png";
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = dir.path() + "/link.png";
        // A relative link beside the FIFO, used by the "write-back, link" row.
        QVERIFY(QFile::link("pipe.png", link));
        // A writer that waits after all is woken after a while, and fails here.
        struct sigaction wake = {}, old = {};
        // With an empty handler SIGALRM no longer ends the process; sa_flags is zero, so no
        // SA_RESTART is set and a blocked call is interrupted rather than restarted.
        wake.sa_handler = [](int) {};
        ::sigaction(SIGALRM, &wake, &old);
        ::alarm(15);
        QElapsedTimer clock;
        clock.start();
        QString error;
        bool ok = true;
        if (writer == "write-back")
            ok = PictureResolution::writeResolution(fifo, 7559.0, &error);
        else if (writer == "write-back, link")
            ok = PictureResolution::writeResolution(link, 7559.0, &error);
        else if (writer == "read")
            ok = PictureResolution::storedInFile(fifo, &error) > 0;
        else if (writer == "save all")
            ok = WholeFile::copy(fifo, dir.path() + "/copy.png", &error);
        else if (writer == "save as")
            ok = WholeFile::saveImage(noise(QSize(8, 8)), fifo, 90, &error);
        else if (writer == "list file")
            ok = DataFile::replace(fifo, "list", true, &error);
        // Measured before the alarm is cancelled.
        const qint64 took = clock.elapsed();
        ::alarm(0);
        ::sigaction(SIGALRM, &old, nullptr);

        // Refusing the FIFO must be immediate; ending only because the alarm fired is not enough.
        QVERIFY(took < 10000);
        QVERIFY(!ok);
        QVERIFY(!error.isEmpty());
        struct stat st;
        // lstat, so the FIFO itself is checked rather than anything a link leads to.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        // No copy.png and no temporary were left; the FIFO and the link are untouched.
        QCOMPARE(entries(dir.path()), QStringList({"link.png", "pipe.png"}));
    }

    // A full disk is named as the system names it by every writer, and
    // leaves the old file and nothing else.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("write-back") << "write-back";
        QTest::newRow("photo save") << "photo save";
        QTest::newRow("preview save, png") << "preview save";
        QTest::newRow("save as, re-encoded") << "save as";
        QTest::newRow("save all") << "save all";
        QTest::newRow("import") << "import";
        QTest::newRow("list file") << "list file";
        QTest::newRow("streamed, named temporary") << "streamed";
    }

    void fullDisk()
    {
        QFETCH(QString, writer);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/disk";
        QVERIFY(QDir().mkpath(folder));
        FullDisk disk(folder);
        const QImage image = noise(QSize(400, 300));
        const QByteArray old = jpeg(image);
        // More than 64 KiB, so rewriting it needs more than both the 32 KiB left on the tmpfs and
        // the 4096-byte limit.
        QVERIFY(old.size() > 64 * 1024);
        const QString source = path("source.jpg");
        // Twice the picture, so copying it cannot fit either.
        QVERIFY(writeAll(source, old + old));
        const QString file = folder + "/picture.jpg";
        // Written before fill, so the old file is whole before the disk fills up.
        QVERIFY(writeAll(file, old));
        // Any write after this point meets the full disk, so the writer has to report this reason.
        const QString expected = disk.fill();

        QString error;
        bool ok = true;
        if (writer == "write-back") {
            ok = PictureResolution::writeResolution(file, 7559.0, &error);
        } else if (writer == "photo save") {
            ok = PictureResolution::saveImage(image, file, "jpg", 95, 7560, &error);
        } else if (writer == "preview save") {
            // A new picture.png; the final listing proves that no partial one stays behind.
            ok = PictureResolution::saveImage(image, folder + "/picture.png", nullptr, -1, 3780, &error);
        } else if (writer == "save as") {
            ok = WholeFile::saveImage(image, file, 90, &error);
        } else if (writer == "save all") {
            ok = WholeFile::copy(source, file, &error);
        } else if (writer == "import") {
            SafeWriter::Rules keep;
            keep.existing = SafeWriter::KeepExisting;
            // An import under a new name must leave no new.jpg behind.
            ok = SafeWriter::copy(source, folder + "/new.jpg", keep, &error) == SafeWriter::Written;
        } else if (writer == "list file") {
            ok = DataFile::replace(file, old + old, true, &error);
        } else if (writer == "streamed") {
            // The image writer's own result is not checked; commit must fail and report the disk's
            // reason.
            SafeWriter out(file);
            QVERIFY(out.open());
            QImageWriter(&out, "png").write(image);
            ok = out.commit();
            error = out.reason();
        }
        // Released before the checks so they run without the size limit.
        disk.release();

        QVERIFY(!ok);
        QCOMPARE(error, expected);
        // The old file must still be there, byte for byte.
        QCOMPARE(readAll(file), old);
        // Sorted to match entries' order by name when filler is included.
        QStringList left = QStringList{"picture.jpg"} + disk.extra();
        left.sort();
        QCOMPARE(entries(folder), left);
    }

    // kill -9 in the middle of a write leaves no file behind: unnamed
    // temporaries vanish with the process, named ones are removed by the
    // next write in that folder unless a live writer still holds them.
    void killedWriter_data()
    {
        QTest::addColumn<int>("existing");
        bothTemporaries([](const char *suffix) {
            QTest::newRow(qPrintable(QString("save as") + suffix)) << int(SafeWriter::Replace);
            QTest::newRow(qPrintable(QString("import") + suffix)) << int(SafeWriter::KeepExisting);
        });
    }

    void killedWriter()
    {
        QFETCH(int, existing);
        QTemporaryDir dir;
        SafeWriter::Rules rules;
        rules.existing = SafeWriter::Existing(existing);

        // A child that has written part of a large file and then stops.
        auto writingChild = [&](const QString &name) -> pid_t {
            // The child reports through this pipe once it has written, so the parent inspects the
            // folder only mid-write.
            int ready[2];
            if (::pipe(ready) != 0)
                return -1;
            // The child writes 8 MiB in 1 MiB blocks, reports '1' on success or '0' otherwise, and
            // then pauses forever with its writer still open, so it never returns into the test.
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(ready[0]);
                SafeWriter out(dir.path() + "/" + name, rules);
                const QByteArray block(1 << 20, 'x');
                bool ok = out.open();
                for (int i = 0; ok && i < 8; ++i)
                    ok = out.write(block) == block.size();
                const char c = ok ? '1' : '0';
                (void)::write(ready[1], &c, 1);
                for (;;)
                    ::pause();
            }
            ::close(ready[1]);
            char c = 0;
            // A '0', or end of file because the child died, yields -1.
            const bool started = ::read(ready[0], &c, 1) == 1 && c == '1';
            ::close(ready[0]);
            return started ? pid : -1;
        };
        // Reaps the child after SIGKILL, so it is surely gone before the folder is listed again.
        auto kill9 = [](pid_t pid) {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        };

        const pid_t killed = writingChild("big.jpg");
        QVERIFY(killed > 0);
        // Listed mid-write: an unnamed temporary shows no entry, a named one shows exactly one.
        const QStringList whileWriting = entries(dir.path());
        kill9(killed);
        QCOMPARE(whileWriting.size(), unnamedRow() ? 0 : 1);

        // A second writer stays alive and holds its temporary during the next write.
        const pid_t alive = writingChild("other.jpg");
        QVERIFY(alive > 0);
        // This write in the same folder is what clears the dead writer's named temporary.
        QVERIFY(SafeWriter::writeBytes(dir.path() + "/next.jpg", "next", rules) == SafeWriter::Written);
        // Listed while the second writer is still alive.
        const QStringList afterNext = entries(dir.path());
        kill9(alive);
        // The crashed writer's file is gone, the live one's kept.
        QVERIFY(afterNext.contains("next.jpg"));
        // Unnamed: only next.jpg; named: next.jpg and the live writer's temporary, with big.jpg's
        // temporary removed.
        QCOMPARE(afterNext.size(), unnamedRow() ? 1 : 2);
        // Neither target name exists, since neither write was committed.
        QVERIFY(!afterNext.contains("big.jpg") && !afterNext.contains("other.jpg"));
    }
};

ZANTREL_TEST_MAIN(SafeWriterTest)
#include "tst_safewriter.moc"

// A recording whose program is killed with SIGKILL: what reached the disk
// plays (ffprobe counts the frames, the program's own player shows them),
// and the next start lists the recording in the video gallery, once; one
// killed before its first frame reached the disk is removed instead.
//
// The recording runs in a process of its own: this program started again
// with --record-until-killed, a main window with the scripted microscope
// whose Video button is clicked; once the button blinks it prints the video
// file, then the frames the camera has delivered since, until it is killed.
// With --open-until-killed <file> it opens the file as the engine does at a
// start, writes no frame, and prints "open".

#include "app/flavour.h"
#include "app/framelabel.h"
#include "app/globelsettings.h"
#include "app/mainwindow.h"
#include "app/recordingjournal.h"
#include "capture/videowriter.h"
#include "gallery/aviplayer.h"
#include "gallery/datafolder.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "tests/gallery/recording.h"
#include "tests/support/scriptedcamera.h"
#include "tests/support/sysfsfixture.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QVideoWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int Wait = 30000;
const char RecordArgument[] = "--record-until-killed";
const char OpenArgument[] = "--open-until-killed";

QString now()
{
    return QDateTime::currentDateTime().toString("hh:mm:ss.zzz");
}

QStringList videosIn(const QString &dir)
{
    return QDir(dir).entryList({"*" + QString(g_ext)}, QDir::Files);
}

int recordUntilKilled(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestSupport::prepareApplication();
    SysfsFixture sys;
    sys.activate();
    sys.addCamera("1-2", 0x0C45, 0x6366, "USB Camera", 0);
    CameraScript script;
    script.paint = [](cv::Mat &frame, int n) {
        Recording::frame(QSize(frame.cols, frame.rows), n).copyTo(frame);
    };
    const std::shared_ptr<CameraScriptState> camera = ScriptedCamera::install(script);

    MainWindow w;
    w.show();
    auto *live = w.findChild<FrameLabel *>("frameLabel");
    auto *video = w.findChild<QAction *>("actionVideo");
    auto *toolBar = w.findChild<QToolBar *>("mainToolBar");
    const QString dir = GlobelSettings::instance()->videoDir;
    const QImage normalIcon = video->icon().pixmap(32).toImage();
    int base = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!video->isChecked()) {
            if (!live->pixmap(Qt::ReturnByValue).isNull() && video->isEnabled())
                QTest::mouseClick(toolBar->widgetForAction(video), Qt::LeftButton);
            return;
        }
        if (base < 0) {
            const QStringList files = videosIn(dir);
            if (files.isEmpty() || video->icon().pixmap(32).toImage() == normalIcon)
                return;
            base = camera->delivered;
            std::printf("file %s\n", qPrintable(QDir(dir).filePath(files.first())));
        }
        std::printf("%d\n", camera->delivered - base);
        std::fflush(stdout);
    });
    poll.start(20);
    return app.exec();
}

int openUntilKilled(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    VideoWriter writer;
    if (argc < 3 || !writer.open(QFile::decodeName(argv[2]), 30, 640, 480)) {
        std::fprintf(stderr, "not opened: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    std::printf("open\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class RecordingCrashTest : public QObject
{
    Q_OBJECT

    // Frames ffprobe decodes from file; -1 when it cannot read it.
    static int framesDecoded(const QString &file, QString *log)
    {
        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_read_frames", "-of", "csv=p=0", file});
        if (!probe.waitForFinished(Wait) || probe.exitCode() != 0)
            return -1;
        *log = QString::fromLocal8Bit(probe.readAllStandardError());
        bool ok = false;
        const int frames = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().toInt(&ok);
        return ok ? frames : -1;
    }

    static int rowsFor(PhotoView *view, const QString &file)
    {
        int n = 0;
        for (const Photo *photo : view->photos())
            n += photo->fullPath == file;
        return n;
    }

    // ffprobe's entry of the file's video stream, as "duration=..." and
    // "nb_frames=..." lines; the frames are N/A when the file has no index.
    static QStringList indexedLength(const QString &file)
    {
        QProcess probe;
        probe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                "stream=nb_frames,duration", "-of", "default=noprint_wrappers=1", file});
        if (!probe.waitForFinished(Wait))
            return {};
        QStringList lines = QString::fromLatin1(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        lines.sort();
        return lines;
    }

private slots:
    // A test that fails half way leaves its journal entry; no other test
    // may fail for it.
    void init() { QFile::remove(DataFolder::journal()); }

    // A recording stopped as usual ends with its index, as ever: players
    // show its length and seek in it. Nothing is left beside it.
    void stoppedRecordingHasIndex()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("stopped" + QString(g_ext));
        QVERIFY(Recording::record(file, QSize(640, 480), 59));
        // 60 frames at 30 a second (19200 / 640, no measured rate yet).
        // The .mp4 gets its index beside the recording, after the stop report.
        QStringList entry;
        QVERIFY2(QTest::qWaitFor([&] {
                     entry = indexedLength(file);
                     return entry.value(1) == "nb_frames=60";
                 }, Wait),
                 qPrintable(now() + ": " + entry.join(',')));
        QVERIFY2(std::abs(entry.value(0).mid(9).toDouble() - 2.0) < 0.15, qPrintable(entry.join(',')));
        QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                                  QStringList({"stopped" + QString(g_ext)}), Wait);

        // Recorded again under the same name at once: the first one's index
        // must not land on the second.
        QVERIFY(Recording::record(file, QSize(640, 480), 29));
        QVERIFY(Recording::record(file, QSize(640, 480), 14));
        QVERIFY2(QTest::qWaitFor([&] {
                     entry = indexedLength(file);
                     return entry.value(1) == "nb_frames=15"
                            && QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1;
                 }, Wait),
                 qPrintable(now() + ": " + entry.join(',')));
    }

    void killedRecording()
    {
        const QString name = Flavour::Windows ? "ZantrelPlus" : "zantrel_plus";
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {RecordArgument});
        QVERIFY2(child.waitForStarted(Wait), qPrintable(child.errorString()));

        // Frames the camera delivered, by the time this side read them.
        QString file;
        QElapsedTimer clock;
        std::vector<std::pair<qint64, int>> delivered;
        QElapsedTimer limit;
        limit.start();
        while (delivered.empty() || clock.elapsed() < 4000 || delivered.back().second < 60) {
            QVERIFY2(limit.elapsed() < 2 * Wait,
                     qPrintable(now() + QString(": recording process gave %1 frames in %2 ms")
                                            .arg(delivered.empty() ? 0 : delivered.back().second)
                                            .arg(clock.isValid() ? clock.elapsed() : 0)));
            QVERIFY2(child.state() == QProcess::Running, qPrintable(now() + ": recording process ended"));
            if (!child.canReadLine() && !child.waitForReadyRead(1000))
                continue;
            while (child.canReadLine()) {
                const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
                if (line.startsWith("file ")) {
                    file = line.mid(5);
                    clock.start();
                } else if (clock.isValid()) {
                    delivered.emplace_back(clock.elapsed(), line.toInt());
                }
            }
        }
        child.kill(); // SIGKILL
        const qint64 killedAt = clock.elapsed();
        QVERIFY(child.waitForFinished(Wait));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        // Everything up to two seconds before the kill is in the file; the
        // frame buffer may have held 5 of those frames and the loop one.
        // H.264 holds up to some 30 frames (look-ahead, B-frames, frame
        // threads) before it gives out any: on a machine so loaded that the
        // camera delivered fewer than that in two seconds, the last 40 frames
        // may be missing.
        int before = 0;
        for (const auto &d : delivered)
            if (d.first <= killedAt - 2000)
                before = d.second;
        const int expected = std::min(before, delivered.back().second - 40) - 6;
        QString probeLog;
        const int frames = framesDecoded(file, &probeLog);
        qInfo("%s: killed %lld ms into the recording after %d frames; %d frames 2 s earlier; %d decoded (%lld bytes)",
              qPrintable(name), killedAt, delivered.back().second, before, frames, QFileInfo(file).size());
        QVERIFY2(frames >= expected && frames > 0,
                 qPrintable(QString("%1 frames decoded, %2 expected; %3").arg(frames).arg(expected).arg(probeLog)));

        // The program's own player plays it from the start to its cut end.
        {
            Player player(nullptr, file);
            player.show();
            auto *media = player.findChild<QMediaPlayer *>();
            auto *surface = player.findChild<QVideoWidget *>();
            // Paused at once: the recording may be a second long, and a loaded
            // machine could reach its end first; pausing an ended video
            // restarts it on the surface Qt stopped, which GStreamer fails.
            media->pause();
            QTRY_COMPARE_WITH_TIMEOUT(media->state(), QMediaPlayer::PausedState, Wait);
            QTRY_VERIFY_WITH_TIMEOUT(Recording::colours(surface->grab().toImage()) > 0.5, Wait);
            QVERIFY(player.grab().save(TestSupport::outputDir() + "/killed-recording-" + name + ".png"));
            media->play();
            QTRY_COMPARE_WITH_TIMEOUT(media->mediaStatus(), QMediaPlayer::EndOfMedia, Wait);
            QCOMPARE(media->error(), QMediaPlayer::NoError);
        }

        // The next start lists it with its still, and the one after does
        // not list it again.
        SysfsFixture noMicroscope;
        noMicroscope.activate();
        const QString still = QFileInfo(file).path() + "/" + QFileInfo(file).completeBaseName() + ".jpg";
        QVERIFY(QFileInfo::exists(still));
        for (int start = 1; start <= 2; ++start) {
            MainWindow w;
            w.show();
            auto *videos = w.findChild<PhotoView *>("VideolistView");
            QCOMPARE(rowsFor(videos, file), 1);
            QCOMPARE(videos->model()->rowCount(), 1);
            if (start == 1)
                QVERIFY(w.grab().save(TestSupport::outputDir() + "/killed-recording-listed-" + name + ".png"));
        }
    }

    // The journal holds each recording under way once, whatever its
    // folder's name, and is gone when none is.
    void journalHoldsRecordingsUnderWay()
    {
        const QString a = "/Videos/Größe 1/a" + QString(g_ext);
        const QString b = "/Videos/b" + QString(g_ext);
        RecordingJournal::note(a, true);
        RecordingJournal::note(b, true);
        RecordingJournal::note(a, true);
        QCOMPARE(RecordingJournal::files(), (QStringList{b, a}));
        RecordingJournal::note(b, false);
        QCOMPARE(RecordingJournal::files(), QStringList{a});
        RecordingJournal::note(a, false);
        QVERIFY(!QFileInfo::exists(DataFolder::journal()));
    }

    // A recording killed before its first frame reached the disk (its header
    // alone, or not even that) holds nothing: the next start removes it, its
    // still and its thumbnail. One that holds frames, or that the program
    // cannot read, is listed as ever. Nothing else is touched.
    void unfinishedRecordingTakenUp_data()
    {
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<bool>("listed");
        QTest::newRow("killed before its first frame") << "killed" << false;
        QTest::newRow("killed before its header") << "empty" << false;
        QTest::newRow("frames") << "frames" << true;
        QTest::newRow("not readable as a video") << "unreadable" << true;
    }

    void unfinishedRecordingTakenUp()
    {
        QFETCH(QString, leftover);
        QFETCH(bool, listed);
        QFile::remove(DataFolder::listFile("VideolistView"));
        QTemporaryDir dir;
        const QString base = dir.filePath("230101120000000");
        const QString file = base + g_ext;
        if (leftover == "killed") {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {OpenArgument, file});
            QVERIFY2(child.waitForStarted(Wait), qPrintable(child.errorString()));
            QVERIFY2(child.waitForReadyRead(Wait), qPrintable(now() + ": the child opened no file"));
            QCOMPARE(child.readLine().trimmed(), QByteArray("open"));
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(Wait));
            QVERIFY2(QFileInfo(file).size() > 0, "the header reached the disk");
        } else if (leftover == "empty") {
            QFile empty(file);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        } else if (leftover == "frames") {
            QVERIFY(Recording::record(file, QSize(320, 240), 10));
        } else {
            QFile damaged(file);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("not a video the program can read");
        }
        const QString still = base + ".jpg";
        const QString thumbnail = PhotoView::thumbnailPath(file);
        QDir().mkpath(DataFolder::path());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (const QString &f : {still, thumbnail})
            QVERIFY2(picture.save(f, "JPG"), qPrintable(f));
        // The same leftover outside the journal, and files named like it.
        const QStringList bystanders{dir.filePath("other" + QString(g_ext)), base + ".png",
                                     base + (g_ext == ".mp4" ? ".avi" : ".mp4")};
        for (const QString &b : bystanders)
            QVERIFY(QFile::copy(file, b));
        RecordingJournal::note(file, true);

        SysfsFixture noMicroscope;
        noMicroscope.activate();
        {
            MainWindow w;
            auto *videos = w.findChild<PhotoView *>("VideolistView");
            QCOMPARE(rowsFor(videos, file), int(listed));
            QCOMPARE(videos->model()->rowCount(), int(listed));
        }
        for (const QString &f : {file, still, thumbnail})
            QVERIFY2(QFileInfo::exists(f) == listed, qPrintable(f));
        for (const QString &b : bystanders)
            QVERIFY2(QFileInfo::exists(b), qPrintable(b));
        QVERIFY(!QFileInfo::exists(DataFolder::journal()));
    }
};

int main(int argc, char *argv[])
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 1 && std::strcmp(argv[1], RecordArgument) == 0)
        return recordUntilKilled(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], OpenArgument) == 0)
        return openUntilKilled(argc, argv);
    QApplication app(argc, argv);
    TestSupport::prepareApplication();
    RecordingCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordingcrash.moc"

// Capture thread and controller on scripted cameras.
#include "app/flavour.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "tests/capture/enginewait.h"
#include "tests/capture/logcapture.h"
#include "tests/capture/matcounter.h"
#include "tests/support/scriptedcamera.h"
#include "tests/support/testmain.h"
#include "tests/support/timedwait.h"

#include <opencv2/videoio.hpp>

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <vector>

namespace {

// The motion-JPEG code, held as a double, the type OpenCV capture properties use.
const double Mjpg = cv::VideoWriter::fourcc('M', 'J', 'P', 'G');

// What the buffer hands out: frame tag (blue of pixel 0,0), -1 for a null
// entry, -2 for an empty frame.
int tagOf(const ImageBuffer::Frame &f)
{
    if (!f)
        return -1;
    if (f->empty())
        return -2;
    return f->at<cv::Vec3b>(0, 0)[0];
}

// A failed grab reaches the buffer as an empty frame (-2) in the Windows build and as a null entry
// (-1) elsewhere.
const int Missing = Flavour::Windows ? -2 : -1;

// Stops a capture thread that nothing else stops: keeps one slot free.
void stopThread(CaptureThread &thread, ImageBuffer &buffer)
{
    // wait(20) returns false while the thread still runs. Each time, the buffer is emptied, so a
    // grab blocked on a full buffer can be added and the thread can finish.
    thread.stopCaptureThread();
    while (!thread.wait(20))
        buffer.clearBuffer();
}

// Runs work on a thread of its own and reports whether it ended within ms, so a hang fails the
// test instead of blocking it. On timeout the QThread is left alive, because deleting a running
// QThread is not allowed.
bool runsWithin(int ms, std::function<void()> work)
{
    QThread *t = QThread::create(std::move(work));
    t->start();
    const bool done = t->wait(ms);
    if (done)
        delete t;
    return done;
}

// Keeps every processor busy while it lives, so the engine's threads are
// held up at awkward moments.
class Load
{
public:
    Load()
    {
        // One spinning thread per processor Qt reports.
        for (int i = 0; i < QThread::idealThreadCount(); ++i) {
            QThread *t = QThread::create([this] {
                // volatile keeps the loop from being optimised away. A relaxed load is enough
                // because only the flag itself is shared.
                volatile double x = 1;
                while (!m_stop.load(std::memory_order_relaxed))
                    x = x * 1.0000001 + 1e-9;
            });
            t->start();
            m_threads.push_back(t);
        }
    }
    // Raises the flag, then joins each thread before deleting it.
    ~Load()
    {
        m_stop = true;
        for (QThread *t : m_threads) {
            t->wait();
            delete t;
        }
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<QThread *> m_threads;
};

int framesIn(const QString &file)
{
    // Decodes the file through the FFmpeg backend and counts the frames read. A file that does not
    // open gives 0.
    cv::VideoCapture in(file.toStdString(), cv::CAP_FFMPEG);
    int n = 0;
    cv::Mat m;
    while (in.isOpened() && in.read(m))
        ++n;
    return n;
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, so one test's camera script never carries over
    // into the next.
    void cleanup() { ScriptedCamera::uninstall(); }

    void cameraThatFailsToOpen();
    void sizeRequests_data();
    void sizeRequests();
    void grabsFramesInOrder();
    void cameraThatStopsDelivering();
    void changeSizeWhileRunning();
    void changeSizeWhileStopped();
    void disconnectCamera_data();
    void disconnectCamera();
    void isCamSizeTriesTheCamera_data();
    void isCamSizeTriesTheCamera();

    void controllerReportsCameraSize_data();
    void controllerReportsCameraSize();
    void takeApartLeavesNothingBehind();
    void stopCaptureWithFullBuffer();
    void stopCaptureWithRoomLeft();
    void deleteWhileThreadsRun_data();
    void deleteWhileThreadsRun();
};

void TestEngine::cameraThatFailsToOpen()
{
    CameraScript script;
    script.opens = false;
    auto state = ScriptedCamera::install(script);
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 3, 640, 480, 0, 0);
    // The camera index passed to the thread reached the camera open call.
    QCOMPARE(state->openIndex.load(), 3);
    QVERIFY(!thread.isCameraConnected());
    QCOMPARE(thread.getInputSourceWidth(), 0);
    QCOMPARE(thread.getInputSourceHeight(), 0);
    // Created after the constructor, so only lines from the disconnect count: a camera that never
    // opened is disconnected silently and released zero times.
    LogCapture log;
    thread.disconnectCamera();
    QVERIFY(log.lines().isEmpty());
    QCOMPARE(state->released.load(), 0);
}

void TestEngine::sizeRequests_data()
{
    // Example rows: with the sizes {640x480, 1280x1024}, asking 800x600 gives 640x480. A camera
    // that ignores requests stays at 640x480 whatever is asked.
    QTest::addColumn<bool>("honours");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("reported");
    const QList<QSize> two{{640, 480}, {1280, 1024}};
    QTest::newRow("any size") << true << QList<QSize>() << QSize(1280, 1024) << QSize(1280, 1024);
    QTest::newRow("a size it has") << true << two << QSize(1280, 1024) << QSize(1280, 1024);
    QTest::newRow("a size it lacks") << true << two << QSize(800, 600) << QSize(640, 480);
    QTest::newRow("ignores requests") << false << QList<QSize>() << QSize(1280, 1024) << QSize(640, 480);
}

void TestEngine::sizeRequests()
{
    QFETCH(bool, honours);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QSize, asked);
    QFETCH(QSize, reported);
    CameraScript script;
    script.honoursSizeRequests = honours;
    script.sizes = sizes;
    ScriptedCamera::install(script);
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, asked.width(), asked.height(), 0, 0);
    QVERIFY(thread.isCameraConnected());
    QCOMPARE(QSize(thread.getInputSourceWidth(), thread.getInputSourceHeight()), reported);

    // The frames are of the size reported.
    thread.start(QThread::IdlePriority);
    // Blocks until the first grab is queued.
    ImageBuffer::Frame f = buffer.getFrame();
    QVERIFY(f);
    QCOMPARE(QSize(f->cols, f->rows), reported);
    stopThread(thread, buffer);
}

void TestEngine::grabsFramesInOrder()
{
    auto state = ScriptedCamera::install();
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480, 0, 0);
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    thread.start(QThread::IdlePriority);
    // Tags 0 to 9 in order show that no grab is skipped or repeated.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(tagOf(buffer.getFrame()), i);
    // A 30 ms pause after each grab.
    QVERIFY2(clock.elapsed() >= 9 * 30, qPrintable(QString::number(clock.elapsed())));
    stopThread(thread, buffer);
    QCOMPARE(log.count("Stopping capture thread..."), 1);
    // A stopped thread can run again.
    thread.start();
    // The scripted camera keeps counting across the restart, and grabs cleared by stopThread are
    // gone, so the first tag is 10 or more.
    QVERIFY(tagOf(buffer.getFrame()) >= 10);
    stopThread(thread, buffer);
}

void TestEngine::cameraThatStopsDelivering()
{
    CameraScript script;
    // The second read is empty, and after three good frames every read fails. Tags count good
    // frames only, which gives 0, missing, 1, 2 and then missing from there on.
    script.emptyReads = {1};
    script.framesBeforeStop = 3;
    auto state = ScriptedCamera::install(script);
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 320, 240, 0, 0);
    thread.start();
    QList<int> tags;
    for (int i = 0; i < 10; ++i)
        tags << tagOf(buffer.getFrame());
    // One grab that failed, three frames, then nothing but failed grabs.
    QCOMPARE(tags, (QList<int>{0, Missing, 1, 2, Missing, Missing, Missing, Missing, Missing, Missing}));
    // Stopping must still finish while the thread produces only failed grabs.
    QVERIFY(runsWithin(EngineWait, [&] { stopThread(thread, buffer); }));
}

void TestEngine::changeSizeWhileRunning()
{
    auto state = ScriptedCamera::install();
    Controller controller(0, 5, 640, 480, 0, 0);
    QList<QSize> sizes;
    QObject receiver;
    // The receiver is the connection's context, so the lambda is cut off when the receiver goes,
    // before the sizes list does.
    connect(controller.processingThread, &ProcessingThread::newFrame, &receiver,
            [&](const QImage &img) { sizes << img.size(); });
    controller.captureThread->start(QThread::IdlePriority);
    controller.processingThread->start();
    // At least three frames must pass before the change, so the old size has been seen going
    // through both threads.
    QTRY_VERIFY_WITH_TIMEOUT(sizes.size() >= 3, EngineWait);
    QCOMPARE(sizes.last(), QSize(640, 480));

    LogCapture log;
    // Called on a running thread: it must stop the thread, clear the buffer, reopen at the new
    // size and leave the thread running again, logging in that order.
    controller.captureThread->changeSize(1280, 1024, 0, 0);
    QVERIFY(controller.captureThread->isRunning());
    QCOMPARE(controller.getInputSourceWidth(), 1280);
    QCOMPARE(controller.getInputSourceHeight(), 1024);
    const QStringList lines = log.lines();
    const int stopping = lines.indexOf("Stopping capture thread...");
    int cleared = lines.indexOf("Image buffer successfully cleared.");
    // The processing thread may already have drained the buffer, so the warning for an empty
    // buffer is accepted in place of the success line.
    if (cleared < 0)
        cleared = lines.indexOf("WARNING: Could not clear image buffer: already empty.");
    QVERIFY(stopping >= 0);
    QVERIFY(cleared > stopping);
    // The camera's code, most significant byte first ('YUYV' reads VYUY).
    const int fourcc = lines.indexOf("fourcc = VYUY");
    // The Windows build logs no fourcc line.
    if constexpr (Flavour::Windows) {
        QCOMPARE(fourcc, -1);
    } else {
        QVERIFY(fourcc > cleared);
    }
    const int before = sizes.size();
    // Frames grabbed before the change can still arrive at the old size, so more than two new
    // frames are needed and the last one must be 1280x1024.
    QTRY_VERIFY_WITH_TIMEOUT(sizes.size() > before + 2 && sizes.last() == QSize(1280, 1024), EngineWait);

    // The orderly take-apart: stop processing, stop capture, clear the buffer, disconnect, then
    // delete both threads.
    controller.stopProcessingThread();
    controller.stopCaptureThread();
    controller.clearImageBuffer();
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();
}

void TestEngine::changeSizeWhileStopped()
{
    auto state = ScriptedCamera::install();
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480, 0, 0);
    LogCapture log;
    // On a stopped thread the size changes without a stop, without queued frames and without a
    // single read.
    thread.changeSize(1280, 1024, 0, 0);
    QVERIFY(!thread.isRunning());
    QCOMPARE(thread.getInputSourceWidth(), 1280);
    QCOMPARE(thread.getInputSourceHeight(), 1024);
    QCOMPARE(log.count("Stopping capture thread..."), 0);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
    QCOMPARE(state->reads.load(), 0);
}

void TestEngine::disconnectCamera_data()
{
    QTest::addColumn<bool>("stuckOpen");
    QTest::addColumn<QString>("line");
    QTest::newRow("released") << false << "Camera successfully disconnected.";
    QTest::newRow("still open") << true << "ERROR: Camera could not be disconnected.";
}

void TestEngine::disconnectCamera()
{
    QFETCH(bool, stuckOpen);
    QFETCH(QString, line);
    CameraScript script;
    // A stuck camera is still released once but still reports itself open, so the error line is
    // logged and the thread stays connected.
    script.stuckOpen = stuckOpen;
    auto state = ScriptedCamera::install(script);
    ImageBuffer buffer(5);
    CaptureThread thread(&buffer, 0, 640, 480, 0, 0);
    LogCapture log;
    thread.disconnectCamera();
    QCOMPARE(log.lines(), QStringList{line});
    QCOMPARE(state->released.load(), 1);
    QCOMPARE(thread.isCameraConnected(), stuckOpen);
}

void TestEngine::isCamSizeTriesTheCamera_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("emptyGrab");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<bool>("fits");
    QTest::newRow("a size it delivers") << true << false << QSize(1280, 1024) << true;
    QTest::newRow("a size it lacks") << true << false << QSize(2592, 1944) << false;
    QTest::newRow("nothing grabbed") << true << true << QSize(1280, 1024) << false;
    QTest::newRow("does not open") << false << false << QSize(640, 480) << false;
}

void TestEngine::isCamSizeTriesTheCamera()
{
    QFETCH(bool, opens);
    QFETCH(bool, emptyGrab);
    QFETCH(QSize, asked);
    QFETCH(bool, fits);
    CameraScript script;
    script.opens = opens;
    // The camera can deliver only 640x480 and 1280x1024, so 2592x1944 does not fit. An empty first
    // grab or a failed open gives false too.
    script.sizes = {QSize(640, 480), QSize(1280, 1024)};
    if (emptyGrab)
        script.emptyReads = {0};
    auto state = ScriptedCamera::install(script);
    QCOMPARE(isCamSize(2, asked.width(), asked.height()), fits);
    QCOMPARE(state->openIndex.load(), 2);
    // Every open is matched by a release, and no camera object outlives the probe.
    QCOMPARE(state->released.load(), state->opened.load());
    QCOMPARE(state->alive.load(), 0);
}

void TestEngine::controllerReportsCameraSize_data()
{
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("honours");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QSize>("size");
    QTest::newRow("settles on 640 x 480") << true << true << "width= 640 ,height= 480" << QSize(640, 480);
    QTest::newRow("ignores 1280 x 1024") << true << false << "width= 800 ,height= 600" << QSize(800, 600);
    QTest::newRow("does not open") << false << true << "width= 0 ,height= 0" << QSize(0, 0);
}

void TestEngine::controllerReportsCameraSize()
{
    QFETCH(bool, opens);
    QFETCH(bool, honours);
    QFETCH(QString, line);
    QFETCH(QSize, size);
    CameraScript script;
    script.opens = opens;
    script.honoursSizeRequests = honours;
    // The camera's own size is 800x600. A camera that honours requests ends at the asked 640x480.
    // One that ignores them stays at 800x600. One that does not open reports 0 x 0.
    script.size = QSize(800, 600);
    auto state = ScriptedCamera::install(script);
    LogCapture log;
    const QSize asked = honours ? QSize(640, 480) : QSize(1280, 1024);
    auto *controller = new Controller(0, 5, asked.width(), asked.height(), 0, 0);
    // The constructor logs exactly one line with the size it settled on.
    QCOMPARE(log.lines(), QStringList{line});
    QCOMPARE(controller->captureThread->isCameraConnected(), opens);
    QCOMPARE(QSize(controller->getInputSourceWidth(), controller->getInputSourceHeight()), size);
    QVERIFY(controller->processingThread);
    QVERIFY(!controller->processingThread->isRunning());
    QVERIFY(!controller->captureThread->isRunning());
    // The Windows build asks for motion-JPEG frames.
    if (opens)
        QCOMPARE(state->fourcc.load(), Flavour::Windows ? Mjpg : script.fourcc);
    if (!opens) {
        // Nothing to record at 0 x 0: the request is refused, not started.
        QList<int> states;
        // The status signal is connected without a context object, so the lambda runs on whichever
        // thread emits it.
        connect(controller->processingThread, &ProcessingThread::captureStatus,
                [&](const QString &, int s) { states << s; });
        controller->processingThread->startAvi(QDir::temp().filePath("never") + Flavour::VideoExtension);
        QCOMPARE(states, QList<int>{CaptureFailed});
    }
    // Threads never started go with the controller.
    delete controller;
    QCOMPARE(state->alive.load(), 0);
}

void TestEngine::takeApartLeavesNothingBehind()
{
    MatCounter counter;
    // Declared outside the block so the camera state can be checked after the controller is gone.
    std::shared_ptr<CameraScriptState> state;
    {
        state = ScriptedCamera::install();
        auto *controller = new Controller(0, 5, 640, 480, 0, 0);
        int frames = 0;
        QObject receiver;
        connect(controller->processingThread, &ProcessingThread::newFrame, &receiver,
                [&](const QImage &) { ++frames; });
        ProcessingFlags flags;
        // The date-and-time overlay is turned on so that path also makes and frees its Mats.
        flags.dateTimeOverlay = true;
        controller->processingThread->updateProcessingFlags(flags);
        controller->captureThread->start(QThread::IdlePriority);
        controller->processingThread->start(QThread::InheritPriority);
        QTRY_VERIFY_WITH_TIMEOUT(frames >= 5, EngineWait);

        // Started after the first frames, so only the take-apart lines are captured.
        LogCapture log;
        QVERIFY(controller->processingThread->isRunning());
        controller->stopProcessingThread();
        QVERIFY(controller->captureThread->isRunning());
        controller->stopCaptureThread();
        controller->clearImageBuffer();
        QVERIFY(controller->processingThread->isFinished() && controller->captureThread->isFinished());
        QVERIFY(controller->captureThread->isCameraConnected());
        controller->disconnectCamera();
        controller->deleteProcessingThread();
        controller->deleteCaptureThread();
        delete controller;

        QStringList expected{"About to stop processing thread...", "Stopping processing thread...",
                             "Processing thread successfully stopped.", "About to stop capture thread...",
                             "Stopping capture thread...", "Capture thread successfully stopped."};
        QStringList lines = log.lines();
        QCOMPARE(lines.mid(0, 6), expected);
        // The processing thread may have emptied the buffer already, so either clear line may come
        // seventh.
        QVERIFY(lines[6] == "Image buffer successfully cleared."
                || lines[6] == "WARNING: Could not clear image buffer: already empty.");
        QCOMPARE(lines.mid(7), QStringList{"Camera successfully disconnected."});
    }
    // Once the block ends no OpenCV buffer is left, with every frame, copy and overlay freed.
    QCOMPARE(counter.alive(), 0);
    QCOMPARE(state->released.load(), 1);
    QCOMPARE(state->alive.load(), 0);
}

void TestEngine::stopCaptureWithFullBuffer()
{
    auto state = ScriptedCamera::install();
    // No processing thread is started, so nothing drains the buffer and capture fills it.
    Controller controller(0, 5, 64, 48, 0, 0);
    controller.captureThread->start(QThread::IdlePriority);
    // Five frames queued and the sixth held in addFrame.
    QTRY_COMPARE_WITH_TIMEOUT(state->reads.load(), 6, EngineWait);
    QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 5);
    LogCapture log;
    QVERIFY2(runsWithin(EngineWait, [&] { controller.stopCaptureThread(); }), "stopCaptureThread hung");
    const QStringList lines = log.lines();
    QVERIFY(lines.indexOf("Stopping capture thread...") >= 0);
    QVERIFY(lines.indexOf("Stopping capture thread...") < lines.indexOf("Capture thread successfully stopped."));
    // The frame taken out made room for the one held back.
    QCOMPARE(state->reads.load(), 6);
    QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), 5);
    // Frame 0 was taken out to free a slot, the held frame 5 went in, so the buffer is full again
    // with frame 1 at its head.
    QCOMPARE(tagOf(controller.imageBuffer->getFrame()), 1);
    controller.clearImageBuffer();
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();
}

void TestEngine::stopCaptureWithRoomLeft()
{
    CameraScript script;
    // Slow reads keep the buffer from filling before the stop.
    script.readDelayMs = 150;
    auto state = ScriptedCamera::install(script);
    Controller controller(0, 5, 64, 48, 0, 0);
    controller.captureThread->start(QThread::IdlePriority);
    QTRY_VERIFY_WITH_TIMEOUT(controller.imageBuffer->getSizeOfImageBuffer() >= 2, EngineWait);
    controller.stopCaptureThread();
    // Nothing was taken out: every grab is still queued.
    QCOMPARE(controller.imageBuffer->getSizeOfImageBuffer(), state->reads.load());
    // Fewer than five reads means the buffer never filled, so the stop had no reason to take a
    // frame out and frame 0 is still first.
    QVERIFY(state->reads.load() < 5);
    QCOMPARE(tagOf(controller.imageBuffer->getFrame()), 0);
    controller.clearImageBuffer();
    controller.disconnectCamera();
    controller.deleteProcessingThread();
    controller.deleteCaptureThread();
}

void TestEngine::deleteWhileThreadsRun_data()
{
    QTest::addColumn<bool>("capture");
    QTest::addColumn<bool>("processing");
    QTest::addColumn<bool>("recording");
    // The rows place the threads at different points: both running, both running while recording,
    // capture alone filling the buffer, and processing alone waiting on an empty buffer.
    QTest::newRow("both threads") << true << true << false;
    QTest::newRow("both threads, recording") << true << true << true;
    QTest::newRow("capture only: the buffer fills") << true << false << false;
    QTest::newRow("processing only: it waits for a frame") << false << true << false;
}

void TestEngine::deleteWhileThreadsRun()
{
    // The controller deleted with its threads running, without the orderly
    // take-apart: the threads stop before the buffer and the camera go,
    // nothing is left behind, and a recording is finished. Repeated under
    // load, so the threads are caught at different points.
    QFETCH(bool, capture);
    QFETCH(bool, processing);
    QFETCH(bool, recording);
    QTemporaryDir dir;
    MatCounter counter;
    // The load lasts for all ten rounds.
    Load load;
    for (int round = 0; round < 10; ++round) {
        auto state = ScriptedCamera::install();
        auto *controller = new Controller(0, 5, 320, 240, 0, 0);
        std::atomic<int> frames{0};
        // A direct connection with the processing thread as context runs the counter on the
        // emitting thread without an event loop, which is why frames is atomic.
        connect(controller->processingThread, &ProcessingThread::newFrame, controller->processingThread,
                [&frames](const QImage &) { ++frames; }, Qt::DirectConnection);
        // Each round writes its own file in the temporary directory.
        const QString name = dir.filePath(QString("round%1").arg(round)) + Flavour::VideoExtension;
        if (recording)
            controller->processingThread->startAvi(name);
        // Not at idle priority: the load would starve it.
        if (capture)
            controller->captureThread->start();
        if (processing)
            controller->processingThread->start();
        if (capture)
            QTRY_VERIFY_WITH_TIMEOUT(state->reads.load() >= 1 + round % 6, EngineWait);
        if (recording)
            QTRY_VERIFY_WITH_TIMEOUT(frames.load() >= 2, EngineWait);

        // If deleting hangs, the controller and its thread are left behind so that the failure can
        // be reported.
        QVERIFY2(runsWithin(EngineWait, [controller] { delete controller; }), "deleting the controller hung");
        QCOMPARE(state->alive.load(), 0);
        if (recording)
            QVERIFY(framesIn(name) >= 2);
    }
    QCOMPARE(counter.alive(), 0);
}

ZANTREL_TEST_MAIN(TestEngine)
#include "tst_engine.moc"

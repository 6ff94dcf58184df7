// Processing thread: steps, region of interest, frame rate and recording.
#include "app/flavour.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "tests/capture/enginewait.h"
#include "tests/capture/logcapture.h"
#include "tests/support/testmain.h"
#include "tests/support/timedwait.h"

#include <opencv2/videoio.hpp>

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <sys/resource.h>

namespace {

// A processing thread on a buffer the test fills, with what it emits
// collected on the test's thread.
struct Rig
{
    // Drives a ProcessingThread from the test's side through its ImageBuffer and checks what comes
    // back: the pictures it emits, the capture statuses, the cut-short reports and the video files
    // it writes. Each test builds a Rig, which starts the thread and gathers its signals into
    // lists through a receiver object, then hands in frames with addFrame and waits for the
    // matching picture or status. A recording is started and stopped with startAvi and stopAvi; a
    // stop takes effect once another frame has arrived, so most tests push one more frame after
    // stopAvi and then wait for the second status. Written files are read back with OpenCV's
    // FFmpeg reader, or with ffprobe and GStreamer, to check frame count, size, codec tag and
    // declared rate. The declared rate is 19200 / width until sixteen counted loops give a
    // measured average.
    ImageBuffer buffer{5};
    ProcessingThread thread;
    QObject receiver;
    QList<QImage> frames;
    QList<QPair<QString, int>> statuses;
    QList<QPair<QString, QString>> cutShort;   // file, reason
    QList<double> times;

    // The thread is given the frame size it starts with, and followsNewFrameSize shows that it
    // follows frames of another size later. Every connection uses receiver as its context, so the
    // lambdas run on the test's thread, and the tests wait with event-processing calls before they
    // read the lists.
    Rig(int width, int height) : thread(&buffer, width, height)
    {
        QObject::connect(&thread, &ProcessingThread::newFrame, &receiver,
                         [this](const QImage &img) { frames << img; });
        QObject::connect(&thread, &ProcessingThread::captureStatus, &receiver,
                         [this](const QString &f, int s) { statuses << qMakePair(f, s); });
        QObject::connect(&thread, &ProcessingThread::captureCutShort, &receiver,
                         [this](const QString &f, const QString &why) { cutShort << qMakePair(f, why); });
#if ZANTREL_WINDOWS
        // videoTime is connected only in the Windows build, so times stays empty elsewhere, and
        // only videoTimeCountsWrittenFrames, built under the same condition, reads it.
        QObject::connect(&thread, &ProcessingThread::videoTime, &receiver,
                         [this](double t) { times << t; });
#endif
        // The thread starts last, after every connection is made, so no signal from the first
        // frame is missed.
        thread.start();
    }
    ~Rig()
    {
        // The stop request goes first, so that the loop, once woken by the null entry below, sees
        // it and ends instead of waiting again.
        thread.stopProcessingThread();
        buffer.addFrame(nullptr);          // wakes a loop waiting for a frame
        // Joined before the buffer is cleared, so the thread no longer reads entries while they
        // are removed; destroyingFinishesOpenFile relies on this teardown leaving an open
        // recording readable.
        thread.wait();
        buffer.clearBuffer();
    }

    // Hands one frame in and waits until its picture is back.
    bool process(const cv::Mat &frame)
    {
        // Counting before the frame goes in makes the wait end on this frame's picture, not on an
        // earlier one. False means no picture came within EngineWait, which callers turn into a
        // failure with QVERIFY.
        const int before = frames.size();
        buffer.addFrame(&frame);
        return QTest::qWaitFor([&] { return frames.size() > before; }, EngineWait);
    }
    void flags(ProcessingFlags f) { thread.updateProcessingFlags(f); }
};

cv::Mat uniform(int width, int height, cv::Scalar bgr = cv::Scalar(40, 40, 40))
{
    // A frame of one colour, given in OpenCV's blue, green, red order; the default grey 40 reads
    // back as qRgb(40, 40, 40).
    return cv::Mat(height, width, CV_8UC3, bgr);
}

// Every pixel different: blue = x, green = y, red = 77.
cv::Mat gradient(int width, int height)
{
    cv::Mat m(height, width, CV_8UC3);
    // uchar(x) wraps past 255, so at x = 300 blue is 44. qRgb in regionOfInterest's source masks
    // its arguments to eight bits the same way, so the expected values still match.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x), uchar(y), 77);
    return m;
}

int redPixels(const QImage &img, QRect area)
{
    // Counts clearly red pixels, with red above 150 and green and blue below 80, inside area.
    int n = 0;
    // Clipping to the image keeps pixel() in bounds. QRect's right and bottom are inclusive, hence
    // the <= loops, so QRect(0, 8, 150, 13) covers rows 8 to 20.
    area &= img.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80)
                ++n;
        }
    return n;
}

struct Decoded
{
    // What decode found in a file: the frame count, the size of the first frame, the declared
    // rate, the four-character codec tag and a copy of the first frame in BGR order.
    int frames = 0;
    QSize size;
    double fps = 0;
    QString fourcc;
    cv::Mat first;
};

Decoded decode(const QString &file)
{
    Decoded d;
    cv::VideoCapture in(file.toStdString(), cv::CAP_FFMPEG);
    // A file that does not open gives zero frames and an empty size, so the tests' comparisons
    // fail instead of crashing.
    if (!in.isOpened())
        return d;
    d.fps = in.get(cv::CAP_PROP_FPS);
    const int code = int(in.get(cv::CAP_PROP_FOURCC));
    // The tag's first character sits in the lowest byte, so shifting by 0, 8, 16 and 24 reads the
    // characters in order.
    for (int i = 0; i < 4; ++i)
        d.fourcc += QChar(char((code >> (8 * i)) & 0xff));
    cv::Mat m;
    while (in.read(m)) {
        if (d.frames++ == 0) {
            // Cloned because read may reuse m's memory for the next frame, which would overwrite a
            // kept reference.
            d.first = m.clone();
            d.size = QSize(m.cols, m.rows);
        }
    }
    return d;
}

// The tag the written files must carry: mp4v in the Windows flavour, avc1 elsewhere.
// readByStandardTools pairs these with ffprobe's codec names mpeg4 and h264.
const char *const codec = Flavour::Windows ? "mp4v" : "avc1";

} // namespace

class TestProcessing : public QObject
{
    Q_OBJECT

private slots:
    // Each test writes its files into m_dir, so a directory that could not be made fails the test
    // here rather than later at decode.
    void init() { QVERIFY(m_dir.isValid()); }

    void overlayDrawsDateAndTime_data();
    void overlayDrawsDateAndTime();
    void flipTurnsUpsideDown();
    void regionOfInterest();
    void stepsStayInsideRegion_data();
    void stepsStayInsideRegion();
    void smoothingRepeatsTheEdge();
    void missingAndEmptyFrames();
    void followsNewFrameSize();
    void picturesStillHeldAreNeverOverwritten();
    void frameRateAverage_data();
    void frameRateAverage();
    void recordingDeclaresMeasuredRate();

    void startThenStopRecordsOneFrame_data();
    void startThenStopRecordsOneFrame();
    void writtenFramesCarryOverlay();
    void newStartClosesOpenFileWithoutReport();
    void destroyingFinishesOpenFile();
    void writerFailureIsReported();
    void fullDiskEndsRecording();
    void cutShortRecordingSaysWhy_data();
    void cutShortRecordingSaysWhy();
    void cameraLossEndsRecording_data();
    void cameraLossEndsRecording();
    void finishRecordingForAWindowThatGoes();
    void readByStandardTools_data();
    void readByStandardTools();
#if ZANTREL_WINDOWS
    void videoTimeCountsWrittenFrames_data();
    void videoTimeCountsWrittenFrames();
#endif

private:
    // Every recording lands in the test's temporary directory with the flavour's video extension.
    QString file(const QString &base) const { return m_dir.filePath(base + Flavour::VideoExtension); }
    QTemporaryDir m_dir;
};

void TestProcessing::overlayDrawsDateAndTime_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestProcessing::overlayDrawsDateAndTime()
{
    QFETCH(bool, on);
    Rig rig(320, 240);
    ProcessingFlags f;
    f.dateTimeOverlay = on;
    rig.flags(f);
    const cv::Mat frame = uniform(320, 240);
    QVERIFY(rig.process(frame));
    const QImage img = rig.frames.last();
    QCOMPARE(img.size(), QSize(320, 240));
    // Rows 8 to 20 of the first 150 columns hold the text. More than 40 red pixels there shows it
    // was drawn, and with the overlay off not one pixel there is red.
    if (on)
        QVERIFY2(redPixels(img, QRect(0, 8, 150, 13)) > 40, "no red text at the top-left corner");
    else
        QCOMPARE(redPixels(img, QRect(0, 8, 150, 13)), 0);
    // Nothing else is touched.
    QCOMPARE(redPixels(img, QRect(0, 25, 320, 215)), 0);
    // A top-right point and a lower-left point keep the exact input grey, so the overlay changes
    // nothing beyond the text.
    QCOMPARE(img.pixel(300, 5), qRgb(40, 40, 40));
    QCOMPARE(img.pixel(10, 200), qRgb(40, 40, 40));
}

void TestProcessing::flipTurnsUpsideDown()
{
    Rig rig(64, 48);
    cv::Mat frame = uniform(64, 48, cv::Scalar(255, 0, 0));                   // blue
    frame(cv::Rect(0, 0, 64, 12)).setTo(cv::Scalar(0, 0, 255));              // red top
    QVERIFY(rig.process(frame));
    // Unflipped, row 2 stays red: the frame's BGR (0, 0, 255) reads back as qRgb(255, 0, 0).
    QCOMPARE(rig.frames.last().pixel(5, 2), qRgb(255, 0, 0));
    ProcessingFlags f;
    f.flipping = true;
    rig.flags(f);
    QVERIFY(rig.process(frame));
    const QImage flipped = rig.frames.last();
    // Flipped, row y goes to 47 - y, so red rows 0 to 11 become rows 36 to 47. Rows 36 and 47 are
    // red, while row 35 and row 2 are blue.
    QCOMPARE(flipped.pixel(5, 2), qRgb(0, 0, 255));
    QCOMPARE(flipped.pixel(5, 47), qRgb(255, 0, 0));
    QCOMPARE(flipped.pixel(5, 36), qRgb(255, 0, 0));
    QCOMPARE(flipped.pixel(5, 35), qRgb(0, 0, 255));
}

void TestProcessing::regionOfInterest()
{
    Rig rig(320, 240);
    const cv::Mat frame = gradient(320, 240);
    const QRgb fill = qRgb(0, 0, 127);
    // The expected input colour at a point: the gradient's blue = x, green = y and red = 77, read
    // back as red 77, green y, blue x.
    auto source = [](int x, int y) { return qRgb(77, y, x); };
    LogCapture log;

    TaskData set;
    // Both corners are inclusive, so the region is 100 x 200 pixels, covering columns 10 to 109
    // and rows 20 to 219.
    set.selection = QRect(QPoint(10, 20), QPoint(109, 219));
    set.setRegion = true;
    rig.thread.updateTaskData(set);
    QVERIFY(rig.process(frame));
    QCOMPARE(log.count("ROI successfully SET."), 1);
    QCOMPARE(rig.frames.last().pixel(50, 100), fill);   // the frame it is set with is all fill

    QVERIFY(rig.process(frame));
    QImage img = rig.frames.last();
    // The corners and centre of the region pass through unchanged. The points one step outside
    // each edge, and one far point, show the fill.
    for (QPoint p : {QPoint(10, 20), QPoint(109, 20), QPoint(10, 219), QPoint(109, 219), QPoint(60, 120)})
        QCOMPARE(img.pixel(p), source(p.x(), p.y()));
    for (QPoint p : {QPoint(9, 20), QPoint(110, 20), QPoint(10, 19), QPoint(10, 220), QPoint(300, 5)})
        QCOMPARE(img.pixel(p), fill);

    TaskData reset;
    reset.resetRegion = true;
    // A reset works like a set: it is logged once while the next frame is processed, and the frame
    // after that shows the whole picture again.
    rig.thread.updateTaskData(reset);
    QVERIFY(rig.process(frame));
    QCOMPARE(log.count("ROI successfully RESET."), 1);
    QVERIFY(rig.process(frame));
    img = rig.frames.last();
    for (QPoint p : {QPoint(0, 0), QPoint(300, 5), QPoint(60, 120), QPoint(319, 239)})
        QCOMPARE(img.pixel(p), source(p.x(), p.y()));
    // Still 1, so the reset did not log a second set.
    QCOMPARE(log.count("ROI successfully SET."), 1);
}

void TestProcessing::stepsStayInsideRegion_data()
{
    QTest::addColumn<ProcessingFlags>("flags");
    ProcessingFlags smooth, dilate, erode;
    smooth.smoothing = true;
    dilate.dilation = true;
    erode.erosion = true;
    QTest::newRow("smoothing") << smooth;
    QTest::newRow("dilation") << dilate;
    QTest::newRow("erosion") << erode;
}

void TestProcessing::stepsStayInsideRegion()
{
    // The fill around a region must not leak into it at its edges.
    QFETCH(ProcessingFlags, flags);
    Rig rig(160, 120);
    const cv::Mat frame = uniform(160, 120);
    TaskData set;
    // A 50 x 50 region, covering columns 10 to 59 and rows 20 to 69. The flags are applied only
    // after the frame that sets the region.
    set.selection = QRect(QPoint(10, 20), QPoint(59, 69));
    set.setRegion = true;
    rig.thread.updateTaskData(set);
    QVERIFY(rig.process(frame));
    rig.flags(flags);
    QVERIFY(rig.process(frame));
    const QImage img = rig.frames.last();
    // Each step turns a uniform 40 into 40 again unless fill is pulled in, so edge pixels that
    // read 40 show the step saw no fill. Pixels just outside the region stay pure fill.
    for (QPoint p : {QPoint(10, 20), QPoint(59, 20), QPoint(10, 69), QPoint(59, 69), QPoint(30, 40)})
        QCOMPARE(img.pixel(p), qRgb(40, 40, 40));
    for (QPoint p : {QPoint(9, 20), QPoint(60, 69), QPoint(30, 19), QPoint(30, 70)})
        QCOMPARE(img.pixel(p), qRgb(0, 0, 127));
}

void TestProcessing::smoothingRepeatsTheEdge()
{
    // Gaussian 3 x 3: beyond the left edge the edge column is repeated, so
    // a 0 column beside 80s becomes 80 / 4.
    Rig rig(32, 24);
    cv::Mat frame = uniform(32, 24, cv::Scalar(80, 80, 80));
    frame.col(0).setTo(cv::Scalar(0, 0, 0));
    ProcessingFlags f;
    f.smoothing = true;
    rig.flags(f);
    QVERIFY(rig.process(frame));
    // Column 0 is (1 * 0 + 2 * 0 + 1 * 80) / 4 = 20, with its left neighbour repeated as 0;
    // mirroring column 1 instead would give (80 + 0 + 80) / 4 = 40. Column 1 is (0 + 2 * 80 + 80)
    // / 4 = 60. All rows are alike, so the vertical pass changes nothing.
    QCOMPARE(rig.frames.last().pixel(0, 12), qRgb(20, 20, 20));
    QCOMPARE(rig.frames.last().pixel(1, 12), qRgb(60, 60, 60));
}

void TestProcessing::missingAndEmptyFrames()
{
    Rig rig(32, 24);
    LogCapture log;
    cv::Mat empty;
    // A null entry and an empty frame go in ahead of a real one. Only the real frame yields a
    // picture, and the null-image line is logged once.
    rig.buffer.addFrame(nullptr);
    rig.buffer.addFrame(&empty);
    QVERIFY(rig.process(uniform(32, 24)));
    // The extra 100 ms gives any late picture from the two bad entries time to arrive before the
    // count is checked.
    QTest::qWait(100);
    QCOMPARE(rig.frames.size(), 1);
    QCOMPARE(log.count("ERROR: Processing thread received a NULL image."), 1);
}

void TestProcessing::followsNewFrameSize()
{
    Rig rig(320, 240);
    QVERIFY(rig.process(uniform(320, 240, cv::Scalar(1, 2, 3))));
    QVERIFY(rig.process(uniform(160, 100, cv::Scalar(4, 5, 6))));
    QVERIFY(rig.process(uniform(160, 100, cv::Scalar(7, 8, 9))));
    QCOMPARE(rig.frames[0].size(), QSize(320, 240));
    QCOMPARE(rig.frames[1].size(), QSize(160, 100));
    // Each picture keeps its own pixels after the working image moved on.
    QCOMPARE(rig.frames[0].pixel(0, 0), qRgb(3, 2, 1));
    QCOMPARE(rig.frames[1].pixel(159, 99), qRgb(6, 5, 4));
    QCOMPARE(rig.frames[2].pixel(0, 0), qRgb(9, 8, 7));
    // A recording now declares the new width: 19200 / 160.
    const QString name = file("resized");
    // Start and stop both come before any frame; the single frame processed after them is written
    // and ends the file, which gives the two statuses.
    rig.thread.startAvi(name);
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(160, 100)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
    const Decoded d = decode(name);
    QCOMPARE(d.size, QSize(160, 100));
    QCOMPARE(qRound(d.fps), 120);
}

void TestProcessing::picturesStillHeldAreNeverOverwritten()
{
    // Pictures let go of may be reused for later frames; those kept may not.
    Rig rig(64, 48);
    // Even i are kept and odd i are dropped, which leaves blue values 0, 40, 80, 120 and 160 at k
    // = 0 to 4. A reused buffer written under a kept picture would change one of these values.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(rig.process(uniform(64, 48, cv::Scalar(i * 20, 0, 0))));
        if (i % 2)
            rig.frames.removeLast();
    }
    QCOMPARE(rig.frames.size(), 5);
    for (int k = 0; k < 5; ++k)
        QCOMPARE(rig.frames[k].pixel(10, 10), qRgb(0, 0, k * 40));
}

void TestProcessing::frameRateAverage_data()
{
    QTest::addColumn<QVector<int>>("loopTimes");
    QTest::addColumn<int>("average");
    // Each 33 ms loop is 1000 / 33 = 30.3 per second, shown as 30. Sixteen counted loops are
    // needed, so fifteen give 0.
    QTest::newRow("16 x 33 ms") << QVector<int>(16, 33) << 30;
    QTest::newRow("15 x 33 ms: not yet") << QVector<int>(15, 33) << 0;
    // A 0 ms loop is skipped, so it does not make up the sixteenth.
    QTest::newRow("a 0 ms loop is not counted") << (QVector<int>{0} + QVector<int>(15, 33)) << 0;
    QTest::newRow("0 ms, then 16 counted") << (QVector<int>{0} + QVector<int>(16, 33)) << 30;
    // 25 is the mean of the per-loop rates 30 and 20. The rate of the mean loop time, 41.5 ms,
    // would be 24.
    QTest::newRow("8 x 33 and 8 x 50 ms") << (QVector<int>(8, 33) + QVector<int>(8, 50)) << 25;
    // A 1500 ms loop is 0.67 per second, which counts as 0, so sixteen of them average 0.
    QTest::newRow("under 1 fps counts 0") << QVector<int>(16, 1500) << 0;
    // The average is taken per block of sixteen. After a second block of 100 ms loops it becomes
    // 10, and until that block is complete the earlier 30 stays.
    QTest::newRow("replaced after the next 16") << (QVector<int>(16, 33) + QVector<int>(16, 100)) << 10;
    QTest::newRow("kept until the next 16") << (QVector<int>(16, 33) + QVector<int>(15, 100)) << 30;
}

void TestProcessing::frameRateAverage()
{
    QFETCH(QVector<int>, loopTimes);
    QFETCH(int, average);
    FrameRateAverage meter;
    // FrameRateAverage is driven directly here, without a thread, so the loop times are exact.
    for (int t : loopTimes)
        meter.add(t);
    QCOMPARE(meter.average(), average);
}

void TestProcessing::recordingDeclaresMeasuredRate()
{
    // The first loop is not counted; the next sixteen make the average,
    // which then replaces 19200 / width.
    Rig rig(320, 240);
    for (int i = 0; i < 16; ++i)
        QVERIFY(rig.process(uniform(320, 240)));
    // Sixteen frames give only fifteen counted loops, because the first is skipped, so there is no
    // average yet; the seventeenth frame completes it.
    QCOMPARE(rig.thread.frameRateAverage(), 0);
    QVERIFY(rig.process(uniform(320, 240)));
    const int measured = rig.thread.frameRateAverage();
    QVERIFY(measured > 0);
    const QString name = file("measured");
    rig.thread.startAvi(name);
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
    // The file's declared rate equals the measured average, not 19200 / 320 = 60.
    QCOMPARE(qRound(decode(name).fps), measured);
}

void TestProcessing::startThenStopRecordsOneFrame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("declaredFps");       // 19200 / width: no average yet
    // 19200 / 640 = 30 and 19200 / 1280 = 15.
    QTest::newRow("640 x 480") << QSize(640, 480) << 30;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 15;
}

void TestProcessing::startThenStopRecordsOneFrame()
{
    QFETCH(QSize, size);
    QFETCH(int, declaredFps);
    Rig rig(size.width(), size.height());
    const QString name = file("one");
    rig.thread.startAvi(name);
    rig.thread.stopAvi();
    // Both calls come before any frame, and the one frame processed after them is what the file
    // holds.
    QVERIFY(rig.process(uniform(size.width(), size.height())));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
    QCOMPARE(rig.statuses[0], qMakePair(name, int(CaptureStarted)));
    QCOMPARE(rig.statuses[1], qMakePair(name, int(CaptureStopped)));
    // Later frames go nowhere.
    QVERIFY(rig.process(uniform(size.width(), size.height())));
    // The short wait lets a wrong third status or a report arrive before the counts are checked.
    QTest::qWait(50);
    QCOMPARE(rig.statuses.size(), 2);
    QVERIFY(rig.cutShort.isEmpty());

    const Decoded d = decode(name);
    QCOMPARE(d.frames, 1);
    QCOMPARE(d.size, size);
    QCOMPARE(d.fourcc, QString(codec));
    QCOMPARE(qRound(d.fps), declaredFps);
}

void TestProcessing::writtenFramesCarryOverlay()
{
    Rig rig(320, 240);
    ProcessingFlags f;
    f.dateTimeOverlay = true;
    rig.flags(f);
    const QString name = file("overlay");
    rig.thread.startAvi(name);
    // Light grey 200 makes red text stand out. Three frames go in, the third after stopAvi, and
    // all three are written.
    QVERIFY(rig.process(uniform(320, 240, cv::Scalar(200, 200, 200))));
    QVERIFY(rig.process(uniform(320, 240, cv::Scalar(200, 200, 200))));
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240, cv::Scalar(200, 200, 200))));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
    const Decoded d = decode(name);
    QCOMPARE(d.frames, 3);
    // Lossy codec: look for pixels clearly redder than the grey background.
    int reddish = 0;
    for (int y = 8; y <= 20; ++y)
        for (int x = 0; x < 150; ++x) {
            // d.first is in BGR order, so p[2] is red. The limits on green and blue are wider than
            // in redPixels because compression blurs the text into the grey.
            const cv::Vec3b p = d.first.at<cv::Vec3b>(y, x);
            if (p[2] > 150 && p[1] < 140 && p[0] < 140)
                ++reddish;
        }
    QVERIFY2(reddish > 20, qPrintable(QString("red pixels: %1").arg(reddish)));
    // Far from the text the red channel stays near 200, below 215, so the overlay did not tint the
    // whole picture.
    QCOMPARE(d.first.at<cv::Vec3b>(200, 300)[2] < 215, true);
}

void TestProcessing::newStartClosesOpenFileWithoutReport()
{
    Rig rig(320, 240);
    const QString first = file("first"), second = file("second");
    rig.thread.startAvi(first);
    QVERIFY(rig.process(uniform(320, 240)));
    QVERIFY(rig.process(uniform(320, 240)));
    // A new start while recording moves to the second file without a stop status for the first,
    // and the first keeps the two frames written before the switch.
    rig.thread.startAvi(second);
    QVERIFY(rig.process(uniform(320, 240)));
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 3, EngineWait);
    QCOMPARE(rig.statuses[0], qMakePair(first, int(CaptureStarted)));
    QCOMPARE(rig.statuses[1], qMakePair(second, int(CaptureStarted)));
    QCOMPARE(rig.statuses[2], qMakePair(second, int(CaptureStopped)));
    QCOMPARE(decode(first).frames, 2);
    QCOMPARE(decode(second).frames, 2);
}

void TestProcessing::destroyingFinishesOpenFile()
{
    const QString name = file("interrupted");
    {
        Rig rig(320, 240);
        rig.thread.startAvi(name);
        // There is no stopAvi here: the file is finished only by the Rig's teardown at the end of
        // the scope, and decode then finds all three frames.
        for (int i = 0; i < 3; ++i)
            QVERIFY(rig.process(uniform(320, 240)));
    }
    const Decoded d = decode(name);
    QCOMPARE(d.frames, 3);
    QCOMPARE(d.size, QSize(320, 240));
}

void TestProcessing::writerFailureIsReported()
{
    Rig rig(320, 240);
    // A recording that worked, so a stale name is at hand.
    const QString good = file("good");
    rig.thread.startAvi(good);
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);

    // The folder does not exist, so the file cannot be opened; the failure is reported without
    // waiting for a frame.
    const QString bad = m_dir.filePath("missing-folder/bad") + Flavour::VideoExtension;
    rig.thread.startAvi(bad);
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 3, EngineWait);
    QCOMPARE(rig.statuses[2], qMakePair(bad, int(CaptureFailed)));
    // Frames still reach the live view while nothing records, and the stopAvi after them has no
    // file to close.
    for (int i = 0; i < 3; ++i)
        QVERIFY(rig.process(uniform(320, 240)));
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240)));
    QTest::qWait(50);
    QCOMPARE(rig.statuses.size(), 3);            // no start, no close for it
    QVERIFY(rig.cutShort.isEmpty());             // nothing was recorded to cut
    QVERIFY(!QFileInfo::exists(bad));
    QCOMPARE(decode(good).frames, 1);            // the earlier file is untouched

    // Recording works again afterwards.
    const QString again = file("again");
    // A later start to a good path again gives started and stopped, as statuses 3 and 4.
    rig.thread.startAvi(again);
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 5, EngineWait);
    QCOMPARE(rig.statuses[4], qMakePair(again, int(CaptureStopped)));
    QCOMPARE(decode(again).frames, 1);
}

void TestProcessing::fullDiskEndsRecording()
{
    // A device where every write fails: the start is refused, or the
    // recording ends at the first frame that cannot be written. It never
    // goes on as if recording, and the device itself is left alone.
    const QString full = "/dev/full";
    // /dev/full is a Linux device whose writes fail with no space left; where it is missing or not
    // writable, the test is skipped.
    if (!QFileInfo(full).isWritable())
        QSKIP("no /dev/full here");
    Rig rig(320, 240);
    LogCapture log;
    rig.thread.startAvi(full);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.statuses.isEmpty(), EngineWait);
    if (rig.statuses[0].second == CaptureStarted) {
        // Random pixels change from frame to frame, which keeps each encoded frame large so that
        // written data soon reaches the device.
        cv::Mat noise(240, 320, CV_8UC3);
        for (int i = 0; i < 100 && rig.statuses.size() < 2; ++i) {
            cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(255));
            QVERIFY(rig.process(noise));
        }
        QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
        QCOMPARE(rig.statuses[1], qMakePair(full, int(CaptureStopped)));
        // A failed write is logged, then the recording stops and a cut-short report with a
        // non-empty reason follows.
        QVERIFY(!log.lines().filter(QRegularExpression("^ERROR: Video frame could not be written")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(rig.cutShort.size(), 1, EngineWait);
        QCOMPARE(rig.cutShort[0].first, full);
        QVERIFY(!rig.cutShort[0].second.isEmpty());
    } else {
        QCOMPARE(rig.statuses[0], qMakePair(full, int(CaptureFailed)));
        QVERIFY(rig.cutShort.isEmpty());
    }
    // Later frames still reach the live view and nothing more is reported.
    QVERIFY(rig.process(uniform(320, 240)));
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(320, 240)));
    QTest::qWait(50);
    // At most the start and the stop: nothing further is reported after the refused or ended
    // recording.
    QVERIFY(rig.statuses.size() <= 2);
    QVERIFY(QFileInfo(full).exists());
}

void TestProcessing::cutShortRecordingSaysWhy_data()
{
    QTest::addColumn<bool>("sizeChange");
    QTest::addColumn<QString>("reason");    // what the report's reason must hold
    // 160 x 120 is half of the 320 x 240 video, and the reason text names both sizes.
    QTest::newRow("frame of another size") << true << "frame of 160 x 120 for a video of 320 x 240";
    // This is the system's text for EFBIG, the error a write past RLIMIT_FSIZE gets while SIGXFSZ
    // is ignored.
    QTest::newRow("file size limit reached") << false << "File too large";
}

// A recording that cannot go on ends with a stop, as any, and then says
// which file was cut short and why; what was written stays in the file.
void TestProcessing::cutShortRecordingSaysWhy()
{
    QFETCH(bool, sizeChange);
    QFETCH(QString, reason);
    Rig rig(320, 240);
    const QString name = file("cut");
    rig.thread.startAvi(name);
    QVERIFY(rig.process(uniform(320, 240)));
    QVERIFY(rig.process(uniform(320, 240)));
    // Two frames are in the file so far, and only the start has been reported.
    QCOMPARE(rig.statuses.size(), 1);

    if (sizeChange) {
        // A frame of another size cannot go into the open file, so the recording ends after its
        // first two frames.
        QVERIFY(rig.process(uniform(160, 120)));
    } else {
        // Writes past the file's present size fail as on a full disk.
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
        // signal ignored, the write fails with EFBIG instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = old;
        // The cap sits 1024 bytes above what is on disk now, so writes of random frames soon go
        // past it.
        cap.rlim_cur = rlim_t(QFileInfo(name).size() + 1024);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &cap), 0);
        cv::Mat noise(240, 320, CV_8UC3);
        for (int i = 0; i < 200 && rig.statuses.size() < 2; ++i) {
            cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(255));
            // A frame whose picture does not come stops the loop, so the limit is still restored
            // below.
            if (!rig.process(noise))
                break;
        }
        // The limit and the handler are restored before the checks below, so later tests write
        // files without the cap and with the usual SIGXFSZ handling.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.cutShort.size(), 1, EngineWait);
    QCOMPARE(rig.statuses.size(), 2);
    QCOMPARE(rig.statuses[1], qMakePair(name, int(CaptureStopped)));
    QCOMPARE(rig.cutShort[0].first, name);
    QVERIFY2(rig.cutShort[0].second.contains(reason), qPrintable(rig.cutShort[0].second));
    // The size case keeps its two earlier frames. No count is checked for the file-size case.
    if (sizeChange)
        QCOMPARE(decode(name).frames, 2);

    // Nothing more is reported for it, and the next recording is whole.
    QVERIFY(rig.process(uniform(160, 120)));
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(160, 120)));
    const QString next = file("next");
    // The new recording takes the new frame size and gets its start and stop as statuses 2 and 3.
    rig.thread.startAvi(next);
    rig.thread.stopAvi();
    QVERIFY(rig.process(uniform(160, 120)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 4, EngineWait);
    QCOMPARE(rig.statuses[3], qMakePair(next, int(CaptureStopped)));
    QCOMPARE(rig.cutShort.size(), 1);
    QCOMPARE(decode(next).frames, 1);
}

void TestProcessing::cameraLossEndsRecording_data()
{
    QTest::addColumn<bool>("nullEntries");
    QTest::newRow("failed grabs (zantrel_plus)") << true;
    QTest::newRow("empty frames (ZantrelPlus)") << false;
}

// A camera that delivers nothing for a second ends the recording, which
// keeps what was written, and is reported lost: once, in the log too.
void TestProcessing::cameraLossEndsRecording()
{
    QFETCH(bool, nullEntries);
    Rig rig(320, 240);
    // QSignalSpy counts cameraLost directly, since the Rig has no list for it.
    QSignalSpy lost(&rig.thread, &ProcessingThread::cameraLost);
    const QString name = file("lost");
    rig.thread.startAvi(name);
    for (int i = 0; i < 3; ++i)
        QVERIFY(rig.process(uniform(320, 240)));
    LogCapture log;
    cv::Mat empty;
    // One missed grab is a null entry or an empty frame, followed by 30 ms, as between real
    // frames.
    auto missing = [&] {
        rig.buffer.addFrame(nullEntries ? nullptr : &empty);
        QTest::qWait(30);   // the capture thread's pace
    };
    // A grab or two that failed is no loss.
    missing();
    missing();
    // Started before the thread sees the last frame and starts its own
    // clock, so this one never reads less than the thread's gap.
    QElapsedTimer gap;
    gap.start();
    QVERIFY(rig.process(uniform(320, 240)));
    // The real frame after two misses ends that gap, so nothing is lost and the recording goes on,
    // now with four frames.
    QCOMPARE(lost.size(), 0);
    QCOMPARE(rig.statuses.size(), 1);

    // Misses are fed until cameraLost arrives, bounded by EngineWait. The gap measured from before
    // the last real frame must then reach CameraLossMs.
    while (lost.isEmpty() && gap.elapsed() < EngineWait)
        missing();
    QCOMPARE(lost.size(), 1);
    QVERIFY2(gap.elapsed() >= ProcessingThread::CameraLossMs, qPrintable(QString::number(gap.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(rig.cutShort.size(), 1, EngineWait);
    QCOMPARE(rig.statuses.size(), 2);
    QCOMPARE(rig.statuses[1], qMakePair(name, int(CaptureStopped)));
    // The report follows the stop, and the file keeps the first three frames plus the one after
    // the short gap.
    QCOMPARE(rig.cutShort[0], qMakePair(name, QString("the microscope stopped sending pictures")));
    QCOMPARE(decode(name).frames, 4);

    // However long it lasts.
    for (int i = 0; i < 10; ++i)
        missing();
    QCOMPARE(lost.size(), 1);
    QCOMPARE(log.count("ERROR: The camera stopped delivering frames."), 1);
    // One line per gap, not one per grab.
    QCOMPARE(log.count("ERROR: Processing thread received a NULL image."), nullEntries ? 2 : 0);

    // Back again: live pictures, and a new loss would be told.
    QVERIFY(rig.process(uniform(320, 240)));
    QCOMPARE(rig.statuses.size(), 2);
}

// A window that goes ends its recording as Stop does: the next frame is
// written and the file closed and reported before finishRecording returns;
// without frames the file is closed once the wait is over.
void TestProcessing::finishRecordingForAWindowThatGoes()
{
    Rig rig(320, 240);
    const QString flowing = file("flowing");
    rig.thread.startAvi(flowing);
    for (int i = 0; i < 2; ++i)
        QVERIFY(rig.process(uniform(320, 240)));
    // A separate thread plays the camera, adding a frame every 30 ms while finishRecording blocks
    // the test's thread.
    std::atomic<bool> delivering{true};
    std::atomic<int> sent{0};
    const int shown = rig.frames.size();
    std::thread camera([&] {
        const cv::Mat frame = uniform(320, 240);
        while (delivering) {
            rig.buffer.addFrame(&frame);
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    });
    QElapsedTimer clock;
    clock.start();
    const bool finished = rig.thread.finishRecording(EngineWait);
    const qint64 took = clock.elapsed();
    // The camera is stopped only after the call returns, so frames kept arriving during the whole
    // wait.
    delivering = false;
    camera.join();
    QVERIFY(finished);
    QVERIFY2(took < EngineWait, qPrintable(QString::number(took)));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
    QCOMPARE(rig.statuses[1], qMakePair(flowing, int(CaptureStopped)));
    // Two frames were written before the call, and at least the one finishRecording waited for.
    QVERIFY(decode(flowing).frames >= 3);
    // A loaded machine may still hold some of the camera's frames: they
    // belong to no recording.
    QTRY_COMPARE_WITH_TIMEOUT(rig.frames.size(), shown + sent, EngineWait);

    // No frame comes.
    const QString stalled = file("stalled");
    rig.thread.startAvi(stalled);
    QVERIFY(rig.process(uniform(320, 240)));
    clock.restart();
    // With no frame arriving, finishRecording waits its full 300 ms, then closes the file and
    // still returns true.
    QVERIFY(rig.thread.finishRecording(300));
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 4, EngineWait);
    QCOMPARE(rig.statuses[3], qMakePair(stalled, int(CaptureStopped)));
    QVERIFY(rig.cutShort.isEmpty());
    QCOMPARE(decode(stalled).frames, 1);

    // Nothing open: nothing to wait for.
    clock.restart();
    // With nothing recording, it returns false at once.
    QVERIFY(!rig.thread.finishRecording(EngineWait));
    QVERIFY(clock.elapsed() < EngineWait);
}

void TestProcessing::readByStandardTools_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("rate");      // 19200 / width, as the container states it
    QTest::newRow("640 x 480") << QSize(640, 480) << "30/1";
    // 19200 / 2592 reduces to 200 / 27, about 7.41, which the container keeps exact.
    QTest::newRow("2592 x 1944") << QSize(2592, 1944) << "200/27";
}

void TestProcessing::readByStandardTools()
{
    // What the players read: ffprobe counts every frame at the declared
    // rate, and GStreamer, which plays the program's videos, decodes it to
    // the end.
    QFETCH(QSize, size);
    QFETCH(QString, rate);
    const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
    const QString gstLaunch = QStandardPaths::findExecutable("gst-launch-1.0");
    if (ffprobe.isEmpty() || gstLaunch.isEmpty())
        QSKIP("ffprobe or gst-launch-1.0 is not installed");
    Rig rig(size.width(), size.height());
    const QString name = file(QString("tools%1").arg(size.width()));
    rig.thread.startAvi(name);
    cv::Mat frame = gradient(size.width(), size.height());
    // Each pass paints one more red column, at x = 0, 7, up to 70, onto the same frame, so
    // successive frames differ. The frame after stopAvi makes 12 frames in the file.
    for (int i = 0; i < 11; ++i) {
        frame.col(i * 7).setTo(cv::Scalar(0, 0, 255));
        QVERIFY(rig.process(frame));
    }
    rig.thread.stopAvi();
    QVERIFY(rig.process(frame));
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);

    QProcess probe;
    // -count_frames makes ffprobe decode the stream to fill nb_read_frames, and the output format
    // prints one key=value per line.
    probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=codec_name,codec_tag_string,width,height,avg_frame_rate,nb_read_frames",
                          "-of", "default=noprint_wrappers=1", name});
    QVERIFY(probe.waitForFinished(EngineWait));
    QCOMPARE(probe.exitCode(), 0);
    // Fields are checked for presence only, so extra or reordered lines do not matter.
    const QStringList fields = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QStringList expected{
        QString("codec_name=") + (Flavour::Windows ? "mpeg4" : "h264"),
        QString("codec_tag_string=") + codec,
        QString("width=%1").arg(size.width()),
        QString("height=%1").arg(size.height()),
        "avg_frame_rate=" + rate,
        "nb_read_frames=12",
    };
    for (const QString &field : expected)
        QVERIFY2(fields.contains(field), qPrintable(field + " not in " + fields.join(", ")));

    QProcess play;
    // sync=false lets fakesink take frames as fast as they decode, so the run is not paced by the
    // declared rate; a nonzero exit means the decode failed.
    play.start(gstLaunch, {"-q", "filesrc", "location=" + name, "!", "decodebin", "!", "videoconvert", "!",
                           "fakesink", "sync=false"});
    QVERIFY(play.waitForFinished(EngineWait));
    QVERIFY2(play.exitCode() == 0, play.readAllStandardError().constData());
}

#if ZANTREL_WINDOWS
void TestProcessing::videoTimeCountsWrittenFrames_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("wholeRate");
    QTest::newRow("640 wide: 30 fps") << QSize(640, 480) << 30;
    // The rate is counted in whole frames per second: 19200 / 2592 = 7.41 becomes 7.
    QTest::newRow("2592 wide: 7.41 fps, counted as 7") << QSize(2592, 1944) << 7;
}

void TestProcessing::videoTimeCountsWrittenFrames()
{
    QFETCH(QSize, size);
    QFETCH(int, wholeRate);
    Rig rig(size.width(), size.height());
    LogCapture log;
    const QString name = file("timed");
    rig.thread.startAvi(name);
    // The rate line is already logged when startAvi returns, before any frame.
    QVERIFY(!log.lines().filter(QRegularExpression("^fps = ")).isEmpty());
    const cv::Mat frame = uniform(size.width(), size.height());
    QVERIFY(rig.process(frame));
    QVERIFY(rig.process(frame));
    rig.thread.stopAvi();
    QVERIFY(rig.process(frame));
    // There is one time per written frame, including the frame after stopAvi.
    QTRY_COMPARE_WITH_TIMEOUT(rig.times.size(), 3, EngineWait);
    for (int i = 0; i < 3; ++i)
        QVERIFY(qAbs(rig.times[i] - double(i) / wholeRate) < 1e-9);
    QTRY_COMPARE_WITH_TIMEOUT(rig.statuses.size(), 2, EngineWait);
    QCOMPARE(decode(name).frames, 3);
}
#endif

ZANTREL_TEST_MAIN(TestProcessing)
#include "tst_processing.moc"

// Frame buffer and frame-to-picture conversion.
#include "capture/imagebuffer.h"
#include "capture/imageconversion.h"
#include "tests/capture/enginewait.h"
#include "tests/capture/logcapture.h"
#include "tests/capture/matcounter.h"
#include "tests/support/testmain.h"

#include <QThread>

#include <atomic>

namespace {

cv::Mat tagged(int tag, int width = 8, int height = 6)
{
    // An 8 x 6 BGR frame whose blue channel carries the tag, which has to fit in a byte. Green and
    // red are fixed at 1 and 2.
    return cv::Mat(height, width, CV_8UC3, cv::Scalar(tag, 1, 2));
}

int tagOf(const ImageBuffer::Frame &f)
{
    // A null entry gives -1. Non-null frames are read at pixel 0,0, so they must not be empty.
    return f ? f->at<cv::Vec3b>(0, 0)[0] : -1;
}

// Adds count tagged frames from a thread of its own.
QThread *producer(ImageBuffer &buffer, int firstTag, int count)
{
    // The buffer is captured by reference and must outlive the thread. The caller waits for the
    // thread and deletes it.
    QThread *t = QThread::create([&buffer, firstTag, count] {
        for (int i = 0; i < count; ++i) {
            cv::Mat m = tagged(firstTag + i);
            buffer.addFrame(&m);
        }
    });
    t->start();
    return t;
}

// From empty: five adds go through at once, a sixth waits until the oldest
// frame is taken. Leaves five frames queued.
bool takesExactlyFive(ImageBuffer &buffer)
{
    QThread *five = producer(buffer, 10, 5);
    if (!five->wait(EngineWait))
        return false;
    delete five;
    QThread *sixth = producer(buffer, 15, 1);
    QThread::msleep(100);
    // The sixth add must still be blocked after 100 ms. Taking out frame 10 must free its slot,
    // and then the sixth add must finish, which leaves tags 11 to 15 queued.
    if (sixth->isFinished() || tagOf(buffer.getFrame()) != 10 || !sixth->wait(EngineWait))
        return false;
    delete sixth;
    return true;
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT

private slots:
    void producerBlocksAtCapacityAndOrderIsKept();
    void consumerBlocksUntilAFrameArrives();
    void storesItsOwnCopy();
    void nullEntriesKeepTheirPlace();
    void clearReleasesEverythingAndRestoresCapacity();
    void clearOnEmptyOnlyWarns();
    void clearWhileConsumerWaits();
    void clearRacingTheConsumer();

    void bgrPixelBecomesRgb();
    void rowsKeepTheirStep_data();
    void rowsKeepTheirStep();
    void greyUsesGreyTable();
    void otherFormatsGiveNullImage_data();
    void otherFormatsGiveNullImage();
};

void TestFrames::producerBlocksAtCapacityAndOrderIsKept()
{
    // Six adds and a capacity of five: five go in, the sixth waits 150 ms until frame 0 is taken
    // out, and then frames 1 to 5 follow in order.
    ImageBuffer buffer(5);
    QThread *t = producer(buffer, 0, 6);
    QTRY_COMPARE_WITH_TIMEOUT(buffer.getSizeOfImageBuffer(), 5, EngineWait);
    QThread::msleep(150);
    QVERIFY(!t->isFinished());                 // the sixth add waits
    QCOMPARE(buffer.getSizeOfImageBuffer(), 5);
    QCOMPARE(tagOf(buffer.getFrame()), 0);
    QVERIFY(t->wait(EngineWait));
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(tagOf(buffer.getFrame()), i);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 0);
    delete t;
}

void TestFrames::consumerBlocksUntilAFrameArrives()
{
    ImageBuffer buffer(5);
    // Starts at -2 so the result cannot be mistaken for a null frame.
    std::atomic<int> got{-2};
    QThread *t = QThread::create([&] { got = tagOf(buffer.getFrame()); });
    t->start();
    QThread::msleep(150);
    QVERIFY(!t->isFinished());
    cv::Mat m = tagged(42);
    buffer.addFrame(&m);
    QVERIFY(t->wait(EngineWait));
    QCOMPARE(got.load(), 42);
    delete t;
}

void TestFrames::storesItsOwnCopy()
{
    ImageBuffer buffer(5);
    cv::Mat m = tagged(7);
    buffer.addFrame(&m);
    // The buffer's copy must have its own pixels: overwriting and releasing the caller's Mat
    // leaves the stored frame unchanged.
    const uchar *original = m.data;
    m.setTo(cv::Scalar(99, 99, 99));
    m.release();
    ImageBuffer::Frame f = buffer.getFrame();
    QVERIFY(f);
    QVERIFY(f->data != original);
    QCOMPARE(f->size(), cv::Size(8, 6));
    // The frames are reshaped to one channel because countNonZero accepts single-channel input
    // only.
    QCOMPARE(cv::countNonZero(f->reshape(1) != tagged(7).reshape(1)), 0);
}

void TestFrames::nullEntriesKeepTheirPlace()
{
    ImageBuffer buffer(5);
    cv::Mat a = tagged(1), b = tagged(2), empty;
    buffer.addFrame(&a);
    // A null pointer is queued as a null entry and an empty Mat as an empty frame. Both count
    // toward the size and keep their place in the queue.
    buffer.addFrame(nullptr);
    buffer.addFrame(&empty);
    buffer.addFrame(&b);
    QCOMPARE(buffer.getSizeOfImageBuffer(), 4);
    QCOMPARE(tagOf(buffer.getFrame()), 1);
    QVERIFY(!buffer.getFrame());
    ImageBuffer::Frame e = buffer.getFrame();
    QVERIFY(e && e->empty());                  // an empty frame is not a null entry
    QCOMPARE(tagOf(buffer.getFrame()), 2);
}

void TestFrames::clearReleasesEverythingAndRestoresCapacity()
{
    MatCounter counter;
    {
        ImageBuffer buffer(5);
        for (int i = 0; i < 3; ++i) {
            cv::Mat m = tagged(i);
            buffer.addFrame(&m);
        }
        // Each local Mat is freed at the end of its loop pass, so the three buffers still alive
        // are the buffer's own copies.
        QCOMPARE(counter.alive(), 3);
        LogCapture log;
        buffer.clearBuffer();
        QCOMPARE(log.lines(), QStringList{"Image buffer successfully cleared."});
        QCOMPARE(counter.alive(), 0);
        QCOMPARE(buffer.getSizeOfImageBuffer(), 0);

        // After clearing, the buffer again takes exactly five frames before an add blocks.
        QVERIFY(takesExactlyFive(buffer));
        buffer.clearBuffer();
    }
    QCOMPARE(counter.alive(), 0);
}

void TestFrames::clearOnEmptyOnlyWarns()
{
    ImageBuffer buffer(5);
    LogCapture log;
    buffer.clearBuffer();
    QCOMPARE(log.lines(), QStringList{"WARNING: Could not clear image buffer: already empty."});
    // Clearing an empty buffer only logs the warning and leaves the capacity at five.
    QVERIFY(takesExactlyFive(buffer));
    buffer.clearBuffer();
}

void TestFrames::clearWhileConsumerWaits()
{
    // The frame-size change: producer stopped, consumer waiting on an empty
    // buffer, frames cleared, producer restarted.
    ImageBuffer buffer(5);
    std::atomic<int> got{-2};
    QThread *consumer = QThread::create([&] {
        got = tagOf(buffer.getFrame());
        // The first frame gives 1, and a frame tagged 2 after the clear makes 1 * 1000 + 2 = 1002.
        got = got * 1000 + tagOf(buffer.getFrame());
    });
    cv::Mat first = tagged(1);
    buffer.addFrame(&first);
    consumer->start();
    QTRY_COMPARE_WITH_TIMEOUT(got.load(), 1, EngineWait);   // now waiting on an empty buffer
    // Gives the consumer time to be blocked inside getFrame before the clear.
    QThread::msleep(50);

    QThread *clearer = QThread::create([&] { buffer.clearBuffer(); });
    clearer->start();
    QVERIFY2(clearer->wait(EngineWait), "clearBuffer hung while the consumer waited");
    // The clear must not wake the waiting consumer with a frame it did not have.
    QVERIFY(!consumer->isFinished());

    cv::Mat next = tagged(2);
    buffer.addFrame(&next);
    QVERIFY(consumer->wait(EngineWait));
    QCOMPARE(got.load(), 1002);
    delete consumer;
    delete clearer;
}

void TestFrames::clearRacingTheConsumer()
{
    // Clearing while a consumer keeps taking: never hangs, never hands out a
    // frame twice, and leaves the counts right for the next frames.
    MatCounter counter;
    {
        ImageBuffer buffer(5);
        std::atomic<int> taken{0};
        std::atomic<int> lastTag{-1};
        QThread *consumer = QThread::create([&] {
            for (;;) {
                // The loop runs until the frame tagged 255 arrives. The round tags stay below 200,
                // and the marker is 201.
                ImageBuffer::Frame f = buffer.getFrame();
                const int tag = tagOf(f);
                if (tag == 255)
                    return;
                ++taken;
                lastTag = tag;
            }
        });
        consumer->start();
        int added = 0;
        for (int round = 0; round < 3000; ++round) {
            // Each round adds one to three frames, never more than the capacity, so the adds never
            // block before the clear.
            const int n = 1 + round % 3;
            for (int i = 0; i < n; ++i) {
                cv::Mat m = tagged(round % 200);
                buffer.addFrame(&m);
                ++added;
            }
            QThread *clearer = QThread::create([&] { buffer.clearBuffer(); });
            clearer->start();
            QVERIFY2(clearer->wait(EngineWait), "clearBuffer hung");
            delete clearer;
            QVERIFY(buffer.getSizeOfImageBuffer() == 0);
        }
        // A count above the number added would mean some frame was handed out twice.
        QVERIFY(taken <= added);
        // The consumer still waits and gets the next frame.
        cv::Mat marker = tagged(201);
        buffer.addFrame(&marker);
        // The consumer, still waiting after the last clear, must receive the marker.
        QTRY_COMPARE_WITH_TIMEOUT(lastTag.load(), 201, EngineWait);
        cv::Mat stop = tagged(255);
        buffer.addFrame(&stop);
        QVERIFY(consumer->wait(EngineWait));
        delete consumer;
        // The buffer holds exactly five again.
        QVERIFY(takesExactlyFive(buffer));
        buffer.clearBuffer();
    }
    QCOMPARE(counter.alive(), 0);
}

void TestFrames::bgrPixelBecomesRgb()
{
    cv::Mat m(2, 3, CV_8UC3, cv::Scalar(0, 0, 0));
    m.at<cv::Vec3b>(0, 0) = cv::Vec3b(10, 20, 30);
    LogCapture log;
    // OpenCV keeps pixels in BGR order, so (10, 20, 30) becomes red 30, green 20, blue 10 in an
    // RGB888 picture.
    QImage img = IplImageToQImage(m);
    QCOMPARE(img.size(), QSize(3, 2));
    QCOMPARE(img.format(), QImage::Format_RGB888);
    QCOMPARE(img.pixel(0, 0), qRgb(30, 20, 10));
    // The picture has pixels of its own.
    m.setTo(cv::Scalar(255, 255, 255));
    // The picture keeps its own pixels, so painting the Mat white leaves it unchanged.
    QCOMPARE(img.pixel(0, 0), qRgb(30, 20, 10));
    QVERIFY(log.lines().isEmpty());
}

void TestFrames::rowsKeepTheirStep_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("view");      // a region of a wider image
    // Rows of 5 or 7 pixels are 5, 7, 15 or 21 bytes, none of them a multiple of four, which is
    // the row alignment QImage uses. The region rows also have a step wider than their pixels.
    QTest::newRow("bgr width 5") << 3 << 5 << false;
    QTest::newRow("grey width 5") << 1 << 5 << false;
    QTest::newRow("bgr width 7, region of a wider image") << 3 << 7 << true;
    QTest::newRow("grey width 7, region of a wider image") << 1 << 7 << true;
}

void TestFrames::rowsKeepTheirStep()
{
    QFETCH(int, channels);
    QFETCH(int, width);
    QFETCH(bool, view);
    const int height = 4;
    cv::Mat whole(height + 2, width + 9, CV_8UC(channels), cv::Scalar::all(0));
    // The region starts at column 3, row 1 of an image nine columns wider, so each row's step is
    // larger than width times channels.
    cv::Mat m = view ? whole(cv::Rect(3, 1, width, height)) : cv::Mat(height, width, CV_8UC(channels));
    // Values change with x, y and channel and are cut to one byte.
    auto value = [](int x, int y, int c) { return uchar(x * 20 + y * 50 + c * 3 + 1); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                m.ptr<uchar>(y)[x * channels + c] = value(x, y, c);

    QImage img = IplImageToQImage(m);
    QCOMPARE(img.size(), QSize(width, height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (channels == 3)
                QCOMPARE(img.pixel(x, y), qRgb(value(x, y, 2), value(x, y, 1), value(x, y, 0)));
            else
                QCOMPARE(img.pixelIndex(x, y), int(value(x, y, 0)));
        }
}

void TestFrames::greyUsesGreyTable()
{
    cv::Mat m(3, 4, CV_8UC1, cv::Scalar(0));
    m.at<uchar>(1, 2) = 200;
    QImage img = IplImageToQImage(m);
    // A grey frame becomes an 8-bit indexed picture with a 256-entry colour table, in which entry
    // i is opaque grey i.
    QCOMPARE(img.format(), QImage::Format_Indexed8);
    QCOMPARE(img.colorCount(), 256);
    QCOMPARE(img.pixelIndex(2, 1), 200);
    QCOMPARE(img.color(200), qRgb(200, 200, 200));
    QCOMPARE(img.pixel(2, 1), qRgb(200, 200, 200));
    for (int i = 0; i < 256; ++i)
        QCOMPARE(img.color(i), qRgba(i, i, i, 255));
}

void TestFrames::otherFormatsGiveNullImage_data()
{
    QTest::addColumn<int>("type");
    // These types give a null picture and log the conversion error once.
    QTest::newRow("16-bit, 3 channels") << int(CV_16UC3);
    QTest::newRow("16-bit grey") << int(CV_16UC1);
    QTest::newRow("8-bit, 4 channels") << int(CV_8UC4);
}

void TestFrames::otherFormatsGiveNullImage()
{
    QFETCH(int, type);
    cv::Mat m(4, 4, type, cv::Scalar::all(9));
    LogCapture log;
    QVERIFY(IplImageToQImage(m).isNull());
    QCOMPARE(log.lines(), QStringList{"ERROR: IplImage could not be converted to QImage."});
}

ZANTREL_TEST_MAIN(TestFrames)
#include "tst_frames.moc"

// Microscope discovery of the flavour under test, on fixture trees and on
// this machine's own /sys.

#include "platform/discovery.h"
#include "platform/usbregistry.h"
#include "tests/support/sysfsfixture.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// One line per thing plugged in:
//   "camera <bus> <vid> <pid> <videoN> <product...>"  UVC camera: capture node + metadata node
//   "webcam <bus> <vid> <pid> <videoN> <product...>"  capture node only
//   "usb <bus> <vid> <pid> <product...>"              USB device without any video node yet
void build(SysfsFixture &sys, const QStringList &plugged)
{
    for (const QString &line : plugged) {
        const QStringList w = line.split(QLatin1Char(' '));
        const quint16 vid = quint16(w.at(2).toUInt(nullptr, 16));
        const quint16 pid = quint16(w.at(3).toUInt(nullptr, 16));
        if (w.at(0) == QLatin1String("usb")) {
            sys.addUsbDevice(w.at(1), vid, pid, w.mid(4).join(QLatin1Char(' ')).toUtf8());
            continue;
        }
        const QByteArray product = w.mid(5).join(QLatin1Char(' ')).toUtf8();
        const int index = w.at(4).toInt();
        if (w.at(0) == QLatin1String("camera")) {
            sys.addCamera(w.at(1), vid, pid, product, index);
        } else {
            sys.addUsbDevice(w.at(1), vid, pid, product);
            sys.addVideoNode(index, w.at(1), product);
        }
    }
}

// As the main window calls it: a 512-byte buffer holding "None".
int pollFoundId(QByteArray *name = nullptr)
{
    char buffer[512] = {0};
    std::strcpy(buffer, "None");
    QString unused;
    const int index = foundId(unused, buffer);
    if (name)
        *name = QByteArray(buffer);
    return index;
}

// Runs work here. Should it still be busy after a generous limit, stuck
// opening one of the FIFOs, a writer opens them to set it free, so the test
// fails instead of hanging. True when work came back by itself.
bool returnsWithoutBlocking(const QStringList &fifos, const std::function<void()> &work)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> rescued{false};
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(30), [&] { return done; }))
            return;
        while (!finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; })) {
            for (const QString &fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    rescued = true;
                    ::close(fd);
                }
            }
        }
    });
    work();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    guard.join();
    return !rescued;
}

} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT

private slots:
    void foundId_data();
    void foundId();
    void realSystem();
    void attributeThatIsNoFile_data();
    void attributeThatIsNoFile();

#if ZANTREL_WINDOWS
    void deviceIndexNeedles_data();
    void deviceIndexNeedles();
    void findDeviceSizes();
    void comUseCount();
#else
    void registryName_data();
    void registryName();
    void matchCaptureDevice_data();
    void matchCaptureDevice();
#endif
};

void TestDiscovery::foundId_data()
{
    QTest::addColumn<QStringList>("plugged");
    QTest::addColumn<int>("expected");
    // What zantrel_plus leaves in the caller's buffer: the registry name of
    // the microscope it chose. ZantrelPlus never writes to it.
    QTest::addColumn<QByteArray>("registryName");

    QTest::newRow("nothing") << QStringList() << -1 << QByteArray("None");
    QTest::newRow("unsupported camera only")
        << QStringList{"camera 1-1 046d 0825 0 Webcam C270"} << -1 << QByteArray("None");
    QTest::newRow("microscope alone") << QStringList{"camera 1-1 0c45 6366 0 USB Camera"} << 0
                                      << QByteArray("USB Camera");
    QTest::newRow("behind a webcam")
        << QStringList{"webcam 1-1 046d 0825 0 Webcam C270", "webcam 1-2 0c45 6366 1 USB Camera"}
        << 1 << QByteArray("USB Camera");
    QTest::newRow("at video2 behind a UVC webcam")
        << QStringList{"camera 1-1 046d 0825 0 Webcam C270", "camera 1-2 0c45 6366 2 USB Camera"}
        << 2 << QByteArray("USB Camera");
    QTest::newRow("video0 unplugged, microscope stays at video2")
        << QStringList{"camera 1-2 0c45 62c0 2 USB Camera"} << 2 << QByteArray("USB Camera");
    // 6353 comes before 6366 in both programs' tables, whatever the plugging order.
    QTest::newRow("two microscopes, table order first")
        << QStringList{"camera 1-1 0c45 6353 0 Scope Alpha", "camera 1-2 0c45 6366 2 Scope Beta"}
        << 0 << QByteArray("Scope Alpha");
    QTest::newRow("two microscopes, table order second")
        << QStringList{"camera 1-1 0c45 6366 0 Scope Beta", "camera 1-2 0c45 6353 2 Scope Alpha"}
        << 2 << QByteArray("Scope Alpha");
    // V4L2 keeps 31 bytes of it in the node's name.
    QTest::newRow("product name longer than a node's name")
        << QStringList{"camera 1-1 046d 0825 0 Webcam C270",
                       "camera 1-2 0c45 6366 2 USB2.0 Digital Microscope Camera Dev"}
        << 2 << QByteArray("USB2.0 Digital Microscope Camera Dev");
    QTest::newRow("in the USB registry, no video node yet")
        << QStringList{"camera 1-1 046d 0825 0 Webcam C270", "usb 1-2 0c45 6366 USB Camera"} << -1
        << QByteArray("USB Camera");
}

void TestDiscovery::foundId()
{
    QFETCH(QStringList, plugged);
    QFETCH(int, expected);
    QFETCH(QByteArray, registryName);
    SysfsFixture sys;
    QVERIFY(sys.isValid());
    build(sys, plugged);
    sys.activate();

    QByteArray name;
    QCOMPARE(pollFoundId(&name), expected);
    QCOMPARE(name, Flavour::Windows ? QByteArray("None") : registryName);
    QCOMPARE(UsbRegistry::openHandles(), 0);
#if ZANTREL_WINDOWS
    QCOMPARE(::comUseCount(), 0);
#endif
}

void TestDiscovery::realSystem()
{
    qunsetenv("SYSFS_PATH");
    const bool anyVideo = !QDir(QStringLiteral("/sys/class/video4linux"))
                               .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                               .isEmpty();
    QByteArray name;
    const int index = pollFoundId(&name);
    if (anyVideo) {
        QVERIFY(index >= -1);
        QSKIP("this machine has video devices; only checked that discovery runs");
    }
    QCOMPARE(index, -1);
    QCOMPARE(name, QByteArray("None"));
#if ZANTREL_WINDOWS
    QVERIFY(!findDevice(0x0C45, 0x6366, nullptr));
#else
    // No USB registry here at all: not found, rather than a non-zero failure code.
    char buffer[128] = "None";
    QCOMPARE(findDevice(0x0C45, 0x6366, buffer), 0);
#endif
}

void TestDiscovery::attributeThatIsNoFile_data()
{
    // Relative to the microscope's USB device folder.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("expected");

    const QString node = "1-2:1.0/video4linux/video0/";
    // zantrel_plus looks for the product name, ZantrelPlus for the identifiers.
    QTest::newRow("product") << "product" << (Flavour::Windows ? 0 : -1);
    QTest::newRow("idVendor") << "idVendor" << -1;
    QTest::newRow("interface number") << "1-2:1.0/bInterfaceNumber" << 0;
    QTest::newRow("node name") << node + "name" << 0;
    QTest::newRow("node capabilities") << node + "fixture-v4l2" << 0;
}

void TestDiscovery::attributeThatIsNoFile()
{
    QFETCH(QString, path);
    QFETCH(int, expected);
    SysfsFixture sys;
    sys.addCamera("1-2", 0x0c45, 0x6366, "USB Camera", 0,
                  {{"YUYV", {QSize(640, 480)}}});
    const QString relative = "devices/usb1/1-2/" + path;
    QVERIFY(sys.makeFifo(relative));
    sys.activate();

    int index = -2;
    bool found = false;
    const bool returned = returnsWithoutBlocking({sys.root() + "/" + relative}, [&] {
        index = pollFoundId();
#if ZANTREL_WINDOWS
        std::vector<std::pair<int, int>> sizes;
        found = ::findDeviceSizes(0x0C45, 0x6366, sizes);
#else
        char name[512] = "None";
        found = findDevice(0x0C45, 0x6366, name) != 0;
#endif
    });
    QVERIFY2(returned, "discovery blocked on a FIFO");
    QCOMPARE(index, expected);
    QCOMPARE(found, !path.startsWith("id"));
}

#if ZANTREL_WINDOWS

void TestDiscovery::deviceIndexNeedles_data()
{
    QTest::addColumn<QByteArray>("nameNeedle");
    QTest::addColumn<QByteArray>("pathNeedle");
    QTest::addColumn<int>("expected");

    // video0 webcam, video1 its metadata node, video2 "USB Camera #2" (0C45:62C0),
    // video3 metadata, video4 "USB Camera" (0C45:6366).
    QTest::newRow("path, upper-cased") << QByteArray() << QByteArray("VID_0C45&PID_62C0") << 2;
    QTest::newRow("path needle in lower case") << QByteArray() << QByteArray("vid_0c45&pid_62c0") << -1;
    QTest::newRow("path of the second microscope") << QByteArray("") << QByteArray("VID_0C45&PID_6366") << 4;
    QTest::newRow("name, first match wins") << QByteArray("USB CAMERA") << QByteArray() << 2;
    QTest::newRow("name needle in mixed case") << QByteArray("USB Camera") << QByteArray() << -1;
    QTest::newRow("the main window's None") << QByteArray("None") << QByteArray("VID_FFFF&PID_FFFF") << -1;
    QTest::newRow("both empty") << QByteArray("") << QByteArray("") << -1;
}

void TestDiscovery::deviceIndexNeedles()
{
    QFETCH(QByteArray, nameNeedle);
    QFETCH(QByteArray, pathNeedle);
    QFETCH(int, expected);
    SysfsFixture sys;
    sys.addCamera("1-1", 0x046d, 0x0825, "Webcam C270", 0);
    sys.addCamera("1-2", 0x0c45, 0x62c0, "USB Camera #2", 2);
    sys.addCamera("1-3", 0x0c45, 0x6366, "USB Camera", 4);
    sys.activate();

    // A null needle is an empty one.
    QCOMPARE(getDeviceIndex(nameNeedle.isEmpty() ? nullptr : nameNeedle.constData(),
                            pathNeedle.constData()),
             expected);
    QCOMPARE(::comUseCount(), 0);
}

void TestDiscovery::findDeviceSizes()
{
    SysfsFixture sys;
    const QVector<QSize> both{QSize(640, 480), QSize(1280, 1024)};
    sys.addCamera("1-1", 0x046d, 0x0825, "Webcam C270", 0, {{"YUYV", {QSize(320, 240)}}});
    sys.addCamera("1-2", 0x0c45, 0x62c0, "USB Camera", 2, {{"YUYV", both}, {"MJPG", both}});
    sys.activate();

    // Appended after what the caller holds, once per format, in driver order.
    std::vector<std::pair<int, int>> sizes{{1, 1}};
    QVERIFY(::findDeviceSizes(0x0C45, 0x62C0, sizes));
    const std::vector<std::pair<int, int>> expected{
        {1, 1}, {640, 480}, {1280, 1024}, {640, 480}, {1280, 1024}};
    QCOMPARE(sizes, expected);

    std::vector<std::pair<int, int>> none;
    QVERIFY(!::findDeviceSizes(0x0C45, 0x6366, none));
    QVERIFY(none.empty());

    // A match by name lists no sizes.
    QCOMPARE(getDeviceIndexWithSizes("USB CAMERA", "", none), 2);
    QVERIFY(none.empty());

    // Found by path even when its formats cannot be learnt any more.
    sys.writeFile("devices/usb1/1-2/1-2:1.0/video4linux/video2/fixture-v4l2", "caps capture\n");
    QVERIFY(::findDeviceSizes(0x0C45, 0x62C0, none));
    QVERIFY(none.empty());
}

void TestDiscovery::comUseCount()
{
    SysfsFixture sys;
    sys.addCamera("1-1", 0x0c45, 0x6366, "USB Camera", 0);
    sys.activate();
    QCOMPARE(::comUseCount(), 0);
    QCOMPARE(VideoInputs::initializeCount(), 0);

    QVERIFY(!findDevice(0x1234, 0x5678, nullptr));
    QVERIFY(findDevice(0x0C45, 0x6366, nullptr));
    QCOMPARE(::comUseCount(), 0);
    QCOMPARE(VideoInputs::initializeCount(), 0);

    {
        // Inside an outer use, the calls neither end it nor stack up.
        DeviceEnumContext outer;
        QCOMPARE(::comUseCount(), 1);
        std::vector<std::pair<int, int>> sizes;
        QVERIFY(!findDevice(0x1234, 0x5678, nullptr));
        QVERIFY(!::findDeviceSizes(0x1234, 0x5678, sizes));
        QCOMPARE(pollFoundId(), 0);
        QCOMPARE(::comUseCount(), 1);
        QCOMPARE(VideoInputs::initializeCount(), 1);
    }
    QCOMPARE(::comUseCount(), 0);
    QCOMPARE(VideoInputs::initializeCount(), 0);

    // Giving back more than was taken does not go below zero.
    giveBackComUse();
    QCOMPARE(::comUseCount(), 0);
}

#else

void TestDiscovery::registryName_data()
{
    QTest::addColumn<QByteArray>("product");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QByteArray("USB Camera") << QByteArray("USB Camera");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("longer than 127 bytes is cut")
        << QByteArray(500, 'M') << QByteArray(127, 'M');
    // 126 ASCII bytes then a two-byte character: the character does not fit whole.
    QTest::newRow("cut on a character boundary")
        << QByteArray(126, 'a') + QByteArray("\xc3\xa9tail") << QByteArray(126, 'a');
    QTest::newRow("terminator inside") << QByteArray("USB\0Camera", 10) << QByteArray("USB");
}

void TestDiscovery::registryName()
{
    QFETCH(QByteArray, product);
    QFETCH(QByteArray, expected);
    SysfsFixture sys;
    sys.addUsbDevice("1-1", 0x0c45, 0x6366, product);
    sys.activate();

    QByteArray buffer(512, '\0');
    std::strcpy(buffer.data(), "None");
    const QByteArray before = buffer;
    QCOMPARE(findDevice(0x0C45, 0x6366, buffer.data()), 1);
    QCOMPARE(QByteArray(buffer.constData()), expected);
    // Nothing written past the name's terminator.
    QCOMPARE(buffer.mid(expected.size() + 1), before.mid(expected.size() + 1));

    // Other identifiers: no match, buffer left alone.
    std::strcpy(buffer.data(), "None");
    QCOMPARE(findDevice(0x0C45, 0x62C0, buffer.data()), 0);
    QCOMPARE(QByteArray(buffer.constData()), QByteArray("None"));
    QCOMPARE(UsbRegistry::openHandles(), 0);
}

void TestDiscovery::matchCaptureDevice_data()
{
    QTest::addColumn<QStringList>("nodes"); // node N's name; "-" = metadata node, "" = no node
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("expected");

    QTest::newRow("contained") << QStringList{"Webcam", "USB Camera #2"} << QByteArray("USB Camera") << 1;
    QTest::newRow("case differs") << QStringList{"usb camera"} << QByteArray("USB Camera") << -1;
    QTest::newRow("last match wins")
        << QStringList{"USB Camera", "Webcam", "USB Camera #2"} << QByteArray("USB Camera") << 2;
    QTest::newRow("metadata node never matches")
        << QStringList{"USB Camera", "-USB Camera"} << QByteArray("USB Camera") << 0;
    QTest::newRow("empty name matches nothing") << QStringList{"USB Camera"} << QByteArray("") << -1;
    QTest::newRow("no video device") << QStringList() << QByteArray("USB Camera") << -1;
    QTest::newRow("gap keeps the index") << QStringList{"", "", "USB Camera"} << QByteArray("USB Camera") << 2;
    QTest::newRow("non-ASCII name")
        << QStringList{"Kamera Größe 2"} << QByteArray("Kamera Größe") << 0;
}

void TestDiscovery::matchCaptureDevice()
{
    QFETCH(QStringList, nodes);
    QFETCH(QByteArray, name);
    QFETCH(int, expected);
    SysfsFixture sys;
    for (int i = 0; i < nodes.size(); ++i) {
        const QString &n = nodes.at(i);
        if (n.isEmpty())
            continue;
        const bool metadata = n.startsWith(QLatin1Char('-'));
        sys.addVideoNode(i, QString(), (metadata ? n.mid(1) : n).toUtf8(), {}, !metadata);
    }
    sys.activate();
    QCOMPARE(::matchCaptureDevice(name.data()), expected);
    QCOMPARE(::matchCaptureDevice(nullptr), -1);
}

#endif

ZANTREL_TEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"

// The sysfs, USB registry, video node and video input layers on fixture
// trees, including trees whose links and names try to lead elsewhere.

#include "platform/sysfs.h"
#include "platform/usbregistry.h"
#include "platform/videodevices.h"
#include "platform/videoinputs.h"
#include "tests/support/sysfsfixture.h"
#include "tests/support/testmain.h"

#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

// Each slot builds its own fixture tree, so one test's devices never show up in another; only
// sysfsRoot touches the SYSFS_PATH variable for the process.
class TestDeviceLayers : public QObject
{
    Q_OBJECT

private slots:
    void sysfsRoot();
    void usbRegistry();
    void slotList();
    void escapingLinks();
    void capabilityWithoutV4l2_data();
    void capabilityWithoutV4l2();
    void propertyBag();
    void unplugDuringWalk();
    void probeCapture_data();
    void probeCapture();
};

void TestDeviceLayers::sysfsRoot()
{
    // Starting with the variable unset keeps the result independent of the environment the tests
    // are run in.
    qunsetenv("SYSFS_PATH");
    QCOMPARE(Sysfs::root(), QStringLiteral("/sys"));
    // An empty value is treated like an unset one, so the root stays /sys.
    qputenv("SYSFS_PATH", "");
    QCOMPARE(Sysfs::root(), QStringLiteral("/sys"));
    {
        SysfsFixture sys;
        // Activating points SYSFS_PATH at the fixture's temporary tree until the fixture leaves
        // this scope.
        sys.activate();
        QCOMPARE(Sysfs::root(), sys.root());
        // A fixture root is a temporary directory, so it must not be taken for the real /sys.
        QVERIFY(!Sysfs::isSystemRoot(sys.root()));
    }
    // The fixture gives back the value it found.
    QCOMPARE(qgetenv("SYSFS_PATH"), QByteArray(""));
    // Leaving the variable unset lets later tests start from the default root.
    qunsetenv("SYSFS_PATH");
}

// Two valid devices are added out of bus order, and a third has a vendor id that is not hex.
void TestDeviceLayers::usbRegistry()
{
    SysfsFixture sys;
    sys.addUsbDevice("1-2", 0x0c45, 0x6366, "USB Camera");
    sys.addUsbDevice("1-1", 0x046d, 0x0825, "Webcam C270");
    sys.writeFile("devices/usb1/1-3/idVendor", "zz12\n"); // malformed: not a device
    sys.writeFile("devices/usb1/1-3/idProduct", "0001\n");
    sys.makeLink("bus/usb/devices/1-3", "../../../devices/usb1/1-3");

    bool ok = false;
    // Here the result is not in the order added: bus 1-1 (046d:0825) comes first at index 0, and
    // 1-2 (0c45:6366) second.
    const QVector<UsbRegistry::Device> list = UsbRegistry::devices(sys.root(), &ok);
    QVERIFY(ok);
    QCOMPARE(list.size(), 2); // interfaces and the malformed entry are no devices
    QCOMPARE(list.at(0).vendorId, 0x046du);
    QCOMPARE(list.at(1).productId, 0x6366u);
    QCOMPARE(list.at(1).name, QByteArray("USB Camera"));

    QTemporaryDir empty;
    // A directory with no bus/usb/devices tree makes devices report failure through ok.
    UsbRegistry::devices(empty.path(), &ok);
    QVERIFY(!ok);
    // The handle starts non-zero to show that a failed matchingDevices clears it to 0.
    UsbRegistry::Handle it = 1;
    QVERIFY(!UsbRegistry::matchingDevices(0x0c45, 0x6366, &it, empty.path()));
    QCOMPARE(it, 0u);
}

void TestDeviceLayers::slotList()
{
    SysfsFixture sys;
    // addCamera at index 2 makes video2 the capture node and video3 its metadata node, which is
    // why four slots come back.
    sys.addCamera("1-2", 0x0c45, 0x62c0, "USB Camera", 2,
                  {{"MJPG", {QSize(1280, 1024)}}, {"YUYV", {QSize(640, 480), QSize(320, 240)}}});
    // Entries that are no camera index of ours.
    sys.writeFile("devices/virtual/v4l-subdev0/name", "sensor\n");
    sys.makeLink("class/video4linux/v4l-subdev0", "../../devices/virtual/v4l-subdev0");
    sys.writeFile("devices/virtual/video01/name", "USB Camera\n");
    // The leading zero in video01 must not make it index 1; slot 1 stays empty.
    sys.makeLink("class/video4linux/video01", "../../devices/virtual/video01");

    const QVector<VideoDevices::Slot> nodes = VideoDevices::slotList(sys.root());
    // Slots run from index 0 to the highest camera index: two gaps, the camera at 2 and its
    // metadata node at 3.
    QCOMPARE(nodes.size(), 4);
    QVERIFY(nodes.at(0).node.isEmpty() && !nodes.at(0).canCapture);
    QVERIFY(nodes.at(1).node.isEmpty());
    const VideoDevices::Slot &cam = nodes.at(2);
    QCOMPARE(cam.index, 2);
    QCOMPARE(cam.node, QStringLiteral("video2"));
    QVERIFY(cam.canCapture);
    QCOMPARE(cam.name, QStringLiteral("USB Camera"));
    QCOMPARE(cam.vendorId, 0x0c45u);
    QCOMPARE(cam.productId, 0x62c0u);
    // Interface number and bus name come from the USB parent 1-2 that the capture node hangs
    // under.
    QCOMPARE(cam.interfaceNumber, 0);
    QCOMPARE(cam.usbBusName, QStringLiteral("1-2"));
    QVERIFY(!nodes.at(3).canCapture); // metadata node

    bool ok = false;
    const QVector<VideoDevices::Format> formats =
        VideoDevices::captureFormats(sys.root(), cam, &ok);
    QVERIFY(ok);
    QCOMPARE(formats.size(), 2);
    QCOMPARE(formats.at(0).fourcc, QByteArray("MJPG"));
    QCOMPARE(formats.at(1).sizes, (QVector<QSize>{QSize(640, 480), QSize(320, 240)}));
    // A metadata slot has no capture formats, so ok turns false.
    VideoDevices::captureFormats(sys.root(), nodes.at(3), &ok);
    QVERIFY(!ok);
}

void TestDeviceLayers::escapingLinks()
{
    // A second tree outside the first one, holding a microscope.
    SysfsFixture outside;
    const QString outsideUsb = outside.addUsbDevice("9-9", 0x0c45, 0x6366, "USB Camera");
    outside.addVideoNode(0, QString(), "USB Camera");

    SysfsFixture sys;
    // A registry link whose target lies in the other tree must not yield a device.
    sys.makeLink("bus/usb/devices/9-9", outsideUsb);
    // This node's link leads out, so slot 0 stays an empty gap; video1 still makes the list two
    // long.
    sys.makeLink("class/video4linux/video0", outside.root() + "/devices/virtual/video4linux/video0");
    // A node inside whose parent link leads out.
    sys.addVideoNode(1, QString(), "Webcam");
    // video1 itself lies inside, so it stays a capture node, but its USB data is dropped: usbDir
    // empty and vendor 0.
    sys.makeLink("devices/virtual/video4linux/video1/device", outsideUsb + "/9-9:1.0");

    QVERIFY(UsbRegistry::devices(sys.root()).isEmpty());
    const QVector<VideoDevices::Slot> nodes = VideoDevices::slotList(sys.root());
    QCOMPARE(nodes.size(), 2);
    QVERIFY(nodes.at(0).node.isEmpty() && !nodes.at(0).canCapture);
    QVERIFY(nodes.at(1).canCapture);
    QVERIFY(nodes.at(1).usbDir.isEmpty());
    QCOMPARE(nodes.at(1).vendorId, 0u);
}

void TestDeviceLayers::capabilityWithoutV4l2_data()
{
    QTest::addColumn<QByteArray>("index"); // null: no index attribute
    QTest::addColumn<bool>("canCapture");
    QTest::newRow("first node of a device") << QByteArray("0\n") << true;
    QTest::newRow("second node (metadata)") << QByteArray("1\n") << false;
    QTest::newRow("no index attribute") << QByteArray() << true;
}

// With fixture-v4l2 removed, canCapture rests on the index attribute alone: 0 or absent means
// capture, 1 means metadata.
void TestDeviceLayers::capabilityWithoutV4l2()
{
    QFETCH(QByteArray, index);
    QFETCH(bool, canCapture);
    SysfsFixture sys;
    const QString dir = sys.addVideoNode(0, QString(), "Camera");
    QFile::remove(dir + "/fixture-v4l2");
    QFile::remove(dir + "/index");
    if (!index.isNull())
        sys.writeFile("devices/virtual/video4linux/video0/index", index);
    QCOMPARE(VideoDevices::slotList(sys.root()).value(0).canCapture, canCapture);
}

void TestDeviceLayers::propertyBag()
{
    SysfsFixture sys;
    // The camera takes indices 0 and 1 (capture and metadata); the virtual nodes at 2 and 4 leave
    // 3 empty, giving five monikers.
    sys.addCamera("1-4.2", 0x0c45, 0x62c0, "USB Camera", 0);
    sys.addVideoNode(2, QString(), "Virtual Camera");
    sys.addVideoNode(4, QString(), "Virtual Camera 2");
    QVector<std::shared_ptr<IMoniker>> devices;
    QVERIFY(VideoInputs::enumerate(&devices, sys.root()));
    QCOMPARE(devices.size(), 5); // one per camera index, gaps and metadata included

    VideoInputs::PropertyBag bag;
    QVERIFY(VideoInputs::bindToStorage(*devices.at(0), &bag));
    QString path, description, friendly;
    QVERIFY(bag.read("DevicePath", &path));
    // The path is built from vendor, product, interface number and bus name: 0c45, 62c0, mi_00 and
    // 1-4.2 here.
    QVERIFY2(path.startsWith("\\\\?\\usb#vid_0c45&pid_62c0&mi_00#1-4.2#"), qPrintable(path));
    QVERIFY(bag.read("Description", &description));
    QVERIFY(bag.read("FriendlyName", &friendly));
    QCOMPARE(friendly, QStringLiteral("USB Camera"));

    // Metadata node and an empty index: a bag with nothing in it.
    for (int i : {1, 3}) {
        // Binding succeeds for the metadata node and the gap; only reading a property fails.
        QVERIFY(VideoInputs::bindToStorage(*devices.at(i), &bag));
        QVERIFY(!bag.read("DevicePath", &path));
        QVERIFY(!bag.read("FriendlyName", &friendly));
    }
    // No USB parent: names, no path.
    QVERIFY(VideoInputs::bindToStorage(*devices.at(2), &bag));
    QVERIFY(!bag.read("DevicePath", &path));
    QVERIFY(bag.read("FriendlyName", &friendly));
    QCOMPARE(friendly, QStringLiteral("Virtual Camera"));

    // Gone since the enumeration: the bag cannot be opened.
    sys.removeVideoNode(2);
    // Binding looks at the node again, so video2 removed after enumerate makes it fail.
    QVERIFY(!VideoInputs::bindToStorage(*devices.at(2), &bag));

    // Only metadata nodes: an empty category.
    SysfsFixture meta;
    // The last argument false makes video0 a metadata node, so no capture node exists.
    meta.addVideoNode(0, QString(), "Meta", {}, false);
    QVERIFY(!VideoInputs::enumerate(&devices, meta.root()));
}

void TestDeviceLayers::unplugDuringWalk()
{
    SysfsFixture sys;
    sys.addUsbDevice("1-1", 0x0c45, 0x6366, "First");
    sys.addUsbDevice("1-2", 0x0c45, 0x6366, "Second");
    UsbRegistry::Handle it = 0;
    // The walk's devices are fixed here, before 1-1 is removed.
    QVERIFY(UsbRegistry::matchingDevices(0x0c45, 0x6366, &it, sys.root()));
    sys.removeUsbDevice("1-1");

    // The handle for the removed 1-1 is still handed out, but its identifiers can no longer be
    // read.
    UsbRegistry::Handle first = UsbRegistry::iteratorNext(it);
    QVERIFY(first != 0);
    unsigned int v = 0, p = 0;
    QVERIFY(!UsbRegistry::deviceIdentifiers(first, &v, &p));
    UsbRegistry::Handle second = UsbRegistry::iteratorNext(it);
    QVERIFY(UsbRegistry::deviceIdentifiers(second, &v, &p));
    char name[UsbRegistry::NameSize];
    QVERIFY(UsbRegistry::deviceName(second, name));
    QCOMPARE(QByteArray(name), QByteArray("Second"));
    // After both devices the iterator yields 0.
    QCOMPARE(UsbRegistry::iteratorNext(it), 0u);
    // Every handle, the iterator included, must be released for the open count to return to zero.
    for (UsbRegistry::Handle h : {first, second, it})
        UsbRegistry::release(h);
    QCOMPARE(UsbRegistry::openHandles(), 0);
}

void TestDeviceLayers::probeCapture_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    // Each row pairs the kind of path with the errno probeCapture must return.
    QTest::newRow("missing") << "missing" << ENOENT;
    QTest::newRow("no permission") << "unreadable" << EACCES;
    // A regular file opens but is no video device, giving ENOTTY as an unsupported ioctl does.
    QTest::newRow("not a video device") << "file" << ENOTTY;
    // With no writer on the FIFO, the test returns only if probeCapture opens it without waiting
    // for one.
    QTest::newRow("FIFO") << "fifo" << ENOTTY;
}

void TestDeviceLayers::probeCapture()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    // Root passes permission checks, so EACCES cannot be produced.
    if (kind == "unreadable" && ::geteuid() == 0)
        QSKIP("root may open any file");
    QTemporaryDir dir;
    const QString path = dir.path() + "/video0";
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind != "missing") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        if (kind == "unreadable")
            QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    }
    QCOMPARE(VideoDevices::probeCapture(path), error);
}

ZANTREL_TEST_MAIN(TestDeviceLayers)
#include "tst_devicelayers.moc"

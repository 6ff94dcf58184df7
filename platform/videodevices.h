#pragma once
// The video nodes of <sysfs>/class/video4linux, one slot per camera index:
// slot N is /dev/videoN, the node cv::VideoCapture(N) opens. Slots that hold
// no node, or a node that cannot capture video (such as a UVC metadata node),
// are kept so positions stay camera indexes, but never name a camera.
//
// What a node can do comes from V4L2 on the machine's own tree. A fixture
// tree gives it instead in a file "fixture-v4l2" in the node's folder:
//   caps capture            (or "caps metadata": a node that cannot capture)
//   format YUYV 640x480 1280x1024
//   format MJPG 640x480 1280x1024

#include "platform/sysfs.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

namespace VideoDevices {

struct Format
{
    QByteArray fourcc;    // pixel format, e.g. "YUYV"
    QVector<QSize> sizes; // discrete frame sizes in the order the driver lists them
};

struct Slot
{
    int index = 0;        // camera index
    QString node;         // "videoN"; empty when no node holds this index
    QString dir;          // the node's folder in the tree
    bool canCapture = false;
    QString name;         // the node's name attribute
    // USB parent, when there is one
    QString usbDir;
    QString usbBusName;   // e.g. "1-1.2"
    unsigned int vendorId = 0;
    unsigned int productId = 0;
    int interfaceNumber = -1;
    QByteArray usbProduct;
};

// Slots 0 .. highest node index. Empty when there is no video node.
QVector<Slot> slotList(const QString &root = Sysfs::root());

// The name the capture device goes by, as the desktop's camera list shows
// it: its USB device's product string when there is one, else the node's
// name. The node's name alone will not do, as V4L2 cuts it to 31 bytes.
QString deviceName(const Slot &slot);

// The deviceName of camera index's node; empty when no node holds it.
QString cameraName(int index, const QString &root = Sysfs::root());

// The device node a camera index opens on this machine: "/dev/videoN".
QString nodePath(int index);

// Opens a video node the way a capture starts (read-write, then asks to
// keep its current format) and lets it go again: 0 when both work, else the
// errno that stopped it (EACCES: no permission; EBUSY: another program
// captures from it; ENOENT: no such node). Never blocks.
int probeCapture(const QString &path);

// Whether the node's folder still exists.
bool present(const Slot &slot);

// The node's capture formats in driver order; ok false when they cannot be
// learnt (device gone, no access).
QVector<Format> captureFormats(const QString &root, const Slot &slot, bool *ok = nullptr);

} // namespace VideoDevices

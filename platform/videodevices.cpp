/*
 * Builds the camera-index slot list from the video4linux class folder of a sysfs tree and learns
 * what each node can do. slotList gives every index up to the highest videoN a Slot, resolves each
 * node's folder inside the tree, reads its name and USB parent, and asks nodeFacts whether the
 * node captures. nodeFacts prefers a fixture-v4l2 file in the node's folder and queries V4L2 on
 * /dev only when the root is the system tree; openNode checks the device numbers before it opens
 * anything. captureFormats repeats that lookup with formats wanted, while probeCapture and present
 * check a node at the moment of use.
 */
#include "platform/videodevices.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace VideoDevices {

namespace {

// The kernel numbers video nodes below this.
constexpr int MaxNodes = 256;

// What one node can do. known stays false when neither a fixture file nor the driver answered, and
// then canCapture and formats carry no information.
struct Facts
{
    bool known = false;
    bool canCapture = false;
    QVector<Format> formats;
};

// Returns false only when the file cannot be read, with 65536 passed to readFile as the size
// limit. A readable file makes the facts known even when it holds no recognised line.
bool readFixtureFacts(const QString &dir, Facts *facts)
{
    const QByteArray text = Sysfs::readFile(dir + QStringLiteral("/fixture-v4l2"), 65536);
    if (text.isNull())
        return false;
    facts->known = true;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &line : lines) {
        // simplified collapses runs of blanks, so "format  YUYV   640x480" still gives three
        // words; an empty line gives a single empty word and is skipped.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "caps") {
            // Only the exact word "capture" counts, and a later caps line overrides an earlier
            // one.
            facts->canCapture = words[1] == "capture";
        } else if (words.size() >= 2 && words[0] == "format") {
            Format fmt;
            fmt.fourcc = words[1];
            // Example: "format MJPG 640x480 0x10 abc" keeps only 640x480. For 0x10 the test w > 0
            // fails, and "abc" has no 'x', so both ok flags stay false.
            for (int i = 2; i < words.size(); ++i) {
                const QList<QByteArray> wh = words[i].split('x');
                bool okW = false, okH = false;
                const int w = wh.size() == 2 ? wh[0].toInt(&okW) : 0;
                const int h = wh.size() == 2 ? wh[1].toInt(&okH) : 0;
                if (okW && okH && w > 0 && h > 0)
                    fmt.sizes.append(QSize(w, h));
            }
            // A format line without one valid size still adds its format, with an empty size list.
            facts->formats.append(fmt);
        }
    }
    return true;
}

// Repeats the call when a signal interrupts it (EINTR), so -1 comes back only for a real failure,
// with errno set.
int xioctl(int fd, unsigned long request, void *arg)
{
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

// Opens /dev/<node> only when it is the character device the tree describes,
// so a stale or foreign file of that name is never queried.
int openNode(const QString &dir, const QString &node)
{
    const QByteArray path = QByteArray("/dev/") + node.toLatin1();
    struct stat st;
    // stat follows links, so the character-device test applies to the file the path finally
    // reaches.
    if (::stat(path.constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return -1;
    // The sysfs "dev" attribute reads "major:minor". When it does not split into exactly two
    // parts, the number check is skipped and only the character-device test guards the open.
    const QList<QByteArray> dev = Sysfs::readAttribute(dir, "dev").trimmed().split(':');
    if (dev.size() == 2) {
        bool okMajor = false, okMinor = false;
        const uint maj = dev[0].toUInt(&okMajor), min = dev[1].toUInt(&okMinor);
        // Example: "81:3" accepts only a node whose st_rdev has major 81 and minor 3; any
        // unparsable part refuses the node.
        if (!okMajor || !okMinor || major(st.st_rdev) != maj || minor(st.st_rdev) != min)
            return -1;
    }
    // O_NONBLOCK keeps the open from waiting on the device, and O_CLOEXEC keeps the descriptor out
    // of child processes.
    return ::open(path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

// Returns false with facts untouched when the node cannot be opened or queried. Once the node is
// open, the descriptor is closed on both return paths.
bool querySystemFacts(const QString &dir, const QString &node, bool wantFormats, Facts *facts)
{
    const int fd = openNode(dir, node);
    if (fd < 0)
        return false;
    v4l2_capability cap = {};
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) != 0) {
        ::close(fd);
        return false;
    }
    // With V4L2_CAP_DEVICE_CAPS, device_caps describes this node alone, while capabilities covers
    // the whole device. Using capabilities would show a camera's metadata node as able to capture.
    const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps
                                                                  : cap.capabilities;
    facts->known = true;
    facts->canCapture = (caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
    if (wantFormats && facts->canCapture) {
        // Indexes count up from 0 until the driver refuses one, so formats come out in driver
        // order and an empty list means no format was offered.
        for (quint32 i = 0;; ++i) {
            v4l2_fmtdesc desc = {};
            desc.index = i;
            desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            if (xioctl(fd, VIDIOC_ENUM_FMT, &desc) != 0)
                break;
            Format fmt;
            // The fourcc is packed lowest byte first: bytes 'Y','U','Y','V' from low to high give
            // "YUYV".
            for (int b = 0; b < 4; ++b)
                fmt.fourcc.append(char((desc.pixelformat >> (8 * b)) & 0xff));
            for (quint32 j = 0;; ++j) {
                v4l2_frmsizeenum fs = {};
                fs.index = j;
                fs.pixel_format = desc.pixelformat;
                // The walk stops at the first entry that is not discrete, so a stepwise or
                // continuous format adds no sizes.
                if (xioctl(fd, VIDIOC_ENUM_FRAMESIZES, &fs) != 0
                    || fs.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                    break;
                fmt.sizes.append(QSize(int(fs.discrete.width), int(fs.discrete.height)));
            }
            facts->formats.append(fmt);
        }
    }
    ::close(fd);
    return true;
}

// An empty slot yields unknown facts. A fixture file wins over the device, and /dev is queried
// only for the machine's own root, so a fixture tree never touches real hardware.
Facts nodeFacts(const QString &root, const Slot &slot, bool wantFormats)
{
    Facts facts;
    if (slot.node.isEmpty() || slot.dir.isEmpty())
        return facts;
    if (readFixtureFacts(slot.dir, &facts))
        return facts;
    if (Sysfs::isSystemRoot(root))
        querySystemFacts(slot.dir, slot.node, wantFormats, &facts);
    return facts;
}

// Finds the USB device behind the node. Either the resolved device link has idVendor itself, or
// its parent has it; in the second case the link named an interface and its bInterfaceNumber is
// kept. usbDir, usbBusName, the ids and usbProduct are filled only when idProduct also reads.
void readUsbParent(const QString &root, Slot *slot)
{
    const QString dev = Sysfs::resolveInside(root, slot->dir + QStringLiteral("/device"));
    if (dev.isEmpty())
        return;
    QString usb;
    unsigned int v = 0, p = 0;
    if (Sysfs::readHex(dev, "idVendor", &v)) {
        usb = dev;
    } else {
        // The node hangs off an interface ("1-1:1.0"); the device is its parent.
        const QString parent = Sysfs::resolveInside(root, QFileInfo(dev).path());
        if (!parent.isEmpty() && Sysfs::readHex(parent, "idVendor", &v))
            usb = parent;
        unsigned int ifnum = 0;
        if (!usb.isEmpty() && Sysfs::readHex(dev, "bInterfaceNumber", &ifnum))
            slot->interfaceNumber = int(ifnum);
    }
    if (usb.isEmpty() || !Sysfs::readHex(usb, "idProduct", &p))
        return;
    slot->usbDir = usb;
    // The bus name is the USB folder's last component, e.g. ".../usb1/1-1.2" gives "1-1.2".
    slot->usbBusName = QFileInfo(usb).fileName();
    slot->vendorId = v;
    slot->productId = p;
    slot->usbProduct = Sysfs::readAttribute(usb, "product");
}

} // namespace

QVector<Slot> slotList(const QString &root)
{
    QVector<Slot> list;
    const QString base = root + QStringLiteral("/class/video4linux");
    // Accepts video0 to video999 without leading zeros, so "video01" is skipped; MaxNodes then
    // drops 256 and above.
    static const QRegularExpression nodeName(QStringLiteral("^video(0|[1-9][0-9]{0,2})$"));
    // QMap keeps the nodes sorted by number, so lastKey is the highest index.
    QMap<int, QString> nodes;
    for (const QString &entry : Sysfs::entries(base)) {
        const QRegularExpressionMatch m = nodeName.match(entry);
        if (!m.hasMatch())
            continue;
        const int n = m.captured(1).toInt();
        if (n < MaxNodes)
            nodes.insert(n, entry);
    }
    if (nodes.isEmpty())
        return list;
    // Example: only video0 and video2 present gives three slots. Slot 1 keeps an empty node and
    // dir, so each position stays a camera index.
    list.resize(nodes.lastKey() + 1);
    for (int i = 0; i < list.size(); ++i)
        list[i].index = i;
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        Slot &slot = list[it.key()];
        slot.dir = Sysfs::resolveInside(root, base + QLatin1Char('/') + it.value());
        if (slot.dir.isEmpty())
            continue; // a link out of the tree is no node of ours
        slot.node = it.value();
        slot.name = QString::fromUtf8(Sysfs::readAttribute(slot.dir, "name"));
        readUsbParent(root, &slot);
        // Formats are not requested while listing, so a device costs at most one VIDIOC_QUERYCAP.
        const Facts facts = nodeFacts(root, slot, false);
        if (facts.known) {
            slot.canCapture = facts.canCapture;
        } else {
            // Without V4L2 (no access to the node): a UVC camera's video node
            // is its first, the metadata node follows.
            const QByteArray index = Sysfs::readAttribute(slot.dir, "index");
            // A missing index attribute counts as capturing. "0" also captures; "1" or any other
            // value does not.
            slot.canCapture = index.isNull() || index.trimmed() == "0";
        }
    }
    return list;
}

QString deviceName(const Slot &slot)
{
    if (!slot.usbProduct.isEmpty())
        return QString::fromUtf8(slot.usbProduct);
    return slot.name;
}

QString cameraName(int index, const QString &root)
{
    const QVector<Slot> list = slotList(root);
    // A slot that holds a node but cannot capture still gets a name here; only an index out of
    // range or a slot without a node gives an empty string.
    if (index < 0 || index >= list.size() || list.at(index).node.isEmpty())
        return QString();
    return deviceName(list.at(index));
}

QString nodePath(int index)
{
    // Built from the index alone, whether or not such a node exists.
    return QStringLiteral("/dev/video%1").arg(index);
}

// G_FMT reads the current capture format and S_FMT writes it back unchanged. The errno of the
// first failing step is returned, the open's included; the descriptor is closed before returning.
int probeCapture(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno;
    int error = 0;
    v4l2_format format = {};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Setting the format is refused while another handle streams.
    if (xioctl(fd, VIDIOC_G_FMT, &format) != 0 || xioctl(fd, VIDIOC_S_FMT, &format) != 0)
        error = errno;
    ::close(fd);
    return error;
}

bool present(const Slot &slot)
{
    // Checked on disk at call time, so a slot listed earlier can turn absent when its device is
    // unplugged.
    return !slot.dir.isEmpty() && QFileInfo(slot.dir).isDir();
}

// ok is true only when the facts are known and the node captures. A non-capturing node yields an
// empty list even if its fixture lists formats.
QVector<Format> captureFormats(const QString &root, const Slot &slot, bool *ok)
{
    const Facts facts = nodeFacts(root, slot, true);
    if (ok)
        *ok = facts.known && facts.canCapture;
    return facts.canCapture ? facts.formats : QVector<Format>();
}

} // namespace VideoDevices

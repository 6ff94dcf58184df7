/*
 * Builds a fake sysfs tree inside a temporary directory. writeFile() and makeLink() create parent
 * folders as needed, and the add methods use them to write attribute files and relative symbolic
 * links that point between the device, interface and class folders. activate() points SYSFS_PATH
 * at the tree; the destructor restores the old value only if activate() ran. The remove methods
 * delete class links before the folders they lead to.
 */
#include "tests/support/sysfsfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Zero-pads to four lowercase hex digits plus a newline: 0x0C45 gives "0c45\n".
QByteArray hex4(quint16 v)
{
    return QByteArray::number(v, 16).rightJustified(4, '0') + '\n';
}

// Capture with YUYV at 640x480 and 320x240 gives "caps capture\nformat YUYV 640x480 320x240\n";
// with no formats, only the caps line is left.
QByteArray factsText(const QList<SysfsFixture::Format> &formats, bool canCapture)
{
    QByteArray text = canCapture ? "caps capture\n" : "caps metadata\n";
    for (const SysfsFixture::Format &f : formats) {
        text += "format " + f.fourcc;
        for (const QSize &s : f.sizes)
            text += ' ' + QByteArray::number(s.width()) + 'x' + QByteArray::number(s.height());
        text += '\n';
    }
    return text;
}

} // namespace

SysfsFixture::SysfsFixture()
{
    // The folders are made only when the temporary directory exists, so the class and bus folders
    // are present even before any device is added.
    if (m_dir.isValid()) {
        QDir d(m_dir.path());
        d.mkpath(QStringLiteral("bus/usb/devices"));
        d.mkpath(QStringLiteral("class/video4linux"));
        d.mkpath(QStringLiteral("devices/usb1"));
        d.mkpath(QStringLiteral("devices/virtual/video4linux"));
    }
}

SysfsFixture::~SysfsFixture()
{
    // A fixture that was never activated leaves SYSFS_PATH alone; otherwise the saved value is put
    // back, or the variable is unset if it had none.
    if (m_activated) {
        if (m_hadOld)
            qputenv("SYSFS_PATH", m_old);
        else
            qunsetenv("SYSFS_PATH");
    }
}

bool SysfsFixture::isValid() const
{
    return m_dir.isValid();
}

QString SysfsFixture::root() const
{
    return m_dir.path();
}

void SysfsFixture::activate()
{
    // Saving only on the first call keeps a second activate() from recording this tree's own path
    // as the value to restore.
    if (!m_activated) {
        m_hadOld = qEnvironmentVariableIsSet("SYSFS_PATH");
        m_old = qgetenv("SYSFS_PATH");
        m_activated = true;
    }
    qputenv("SYSFS_PATH", QFile::encodeName(root()));
}

QString SysfsFixture::usbDir(const QString &busName) const
{
    return QStringLiteral("devices/usb1/") + busName;
}

bool SysfsFixture::writeFile(const QString &relativePath, const QByteArray &contents)
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // Returns false if the open fails or the write is short; Truncate drops any old content.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contents) == contents.size();
}

bool SysfsFixture::makeLink(const QString &relativePath, const QString &target)
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    // Removing first lets a link replace whatever was there, since symlink() fails on an existing
    // path; the target stays relative to the link's folder.
    QFile::remove(path);
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData())
           == 0;
}

bool SysfsFixture::makeFifo(const QString &relativePath)
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    // mkfifo() also fails on an existing path, hence the removal first.
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

QString SysfsFixture::addUsbDevice(const QString &busName, quint16 vendorId, quint16 productId,
                                   const QByteArray &product)
{
    const QString dir = usbDir(busName);
    writeFile(dir + QStringLiteral("/idVendor"), hex4(vendorId));
    writeFile(dir + QStringLiteral("/idProduct"), hex4(productId));
    writeFile(dir + QStringLiteral("/product"), product + '\n');
    const QString iface = dir + QLatin1Char('/') + busName + QStringLiteral(":1.0");
    writeFile(iface + QStringLiteral("/bInterfaceNumber"), "00\n");
    writeFile(iface + QStringLiteral("/bInterfaceClass"), "0e\n");
    // The link sits three levels below the root, so "../../../" climbs back up to it:
    // bus/usb/devices/1-2 resolves to devices/usb1/1-2.
    makeLink(QStringLiteral("bus/usb/devices/") + busName,
             QStringLiteral("../../../") + dir);
    makeLink(QStringLiteral("bus/usb/devices/") + busName + QStringLiteral(":1.0"),
             QStringLiteral("../../../") + iface);
    return root() + QLatin1Char('/') + dir;
}

QString SysfsFixture::addVideoNode(int index, const QString &busName, const QByteArray &name,
                                   const QList<Format> &formats, bool canCapture)
{
    const QString node = QStringLiteral("video%1").arg(index);
    QString dir;
    if (busName.isEmpty()) {
        dir = QStringLiteral("devices/virtual/video4linux/") + node;
    } else {
        // For bus 1-2 and index 2, the folder is devices/usb1/1-2/1-2:1.0/video4linux/video2, and
        // its device link climbs three levels to reach the interface folder 1-2:1.0.
        dir = usbDir(busName) + QLatin1Char('/') + busName + QStringLiteral(":1.0/video4linux/")
              + node;
        makeLink(dir + QStringLiteral("/device"), QStringLiteral("../../../") + busName
                                                        + QStringLiteral(":1.0"));
    }
    writeFile(dir + QStringLiteral("/name"), name + '\n');
    // The minor number is the node index, so video2 gets "81:2".
    writeFile(dir + QStringLiteral("/dev"), "81:" + QByteArray::number(index) + '\n');
    // UVC numbers its capture node 0 and the metadata node 1 within a device.
    writeFile(dir + QStringLiteral("/index"), canCapture ? "0\n" : "1\n");
    writeFile(dir + QStringLiteral("/fixture-v4l2"), factsText(formats, canCapture));
    // From class/video4linux, "../../" returns to the root before reaching the node folder.
    makeLink(QStringLiteral("class/video4linux/") + node, QStringLiteral("../../") + dir);
    return root() + QLatin1Char('/') + dir;
}

void SysfsFixture::addCamera(const QString &busName, quint16 vendorId, quint16 productId,
                             const QByteArray &product, int videoIndex,
                             const QList<Format> &formats)
{
    addUsbDevice(busName, vendorId, productId, product);
    addVideoNode(videoIndex, busName, product.left(31), formats, true);
    // The metadata node gets no formats and canCapture false, so its index file holds 1 and its
    // facts begin with "caps metadata".
    addVideoNode(videoIndex + 1, busName, product.left(31), {}, false);
}

void SysfsFixture::removeUsbDevice(const QString &busName)
{
    // Video nodes below the device go with it, and so do their class links.
    const QString classDir = root() + QStringLiteral("/class/video4linux");
    // Links are compared by resolved path plus a trailing slash, so removing 1-2 keeps the nodes
    // of 1-2.4. They are removed before the folder is, because canonicalFilePath() is empty once
    // the target is gone.
    const QString devicePrefix = QDir(root() + QLatin1Char('/') + usbDir(busName)).canonicalPath();
    for (const QFileInfo &link : QDir(classDir).entryInfoList(QDir::System | QDir::AllEntries
                                                              | QDir::NoDotAndDotDot)) {
        if (link.canonicalFilePath().startsWith(devicePrefix + QLatin1Char('/')))
            QFile::remove(link.absoluteFilePath());
    }
    QFile::remove(root() + QStringLiteral("/bus/usb/devices/") + busName);
    QFile::remove(root() + QStringLiteral("/bus/usb/devices/") + busName + QStringLiteral(":1.0"));
    QDir(root() + QLatin1Char('/') + usbDir(busName)).removeRecursively();
}

void SysfsFixture::removeVideoNode(int index)
{
    const QString link = root() + QStringLiteral("/class/video4linux/video%1").arg(index);
    // Resolved before the link is removed, since the folder is found only through it; a missing or
    // dangling link gives an empty path, and then no folder is removed.
    const QString target = QFileInfo(link).canonicalFilePath();
    QFile::remove(link);
    if (!target.isEmpty())
        QDir(target).removeRecursively();
}

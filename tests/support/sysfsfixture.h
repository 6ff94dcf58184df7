#pragma once
// A sysfs tree in a temporary folder, laid out as the kernel lays it out, for
// the device layers (platform/) to read instead of this machine's /sys.
//
//   SysfsFixture sys;
//   sys.addCamera("1-2", 0x0C45, 0x6366, "USB Camera", 2); // video2 + metadata video3
//   sys.activate();                                       // SYSFS_PATH -> sys.root()
//   ... foundId(...) now returns 2 ...
//
// What a video node can do (capture or not, formats and frame sizes) is given
// in a "fixture-v4l2" file beside its name, so no /dev node is needed.

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

class SysfsFixture
{
public:
    struct Format
    {
        QByteArray fourcc;    // e.g. "YUYV"
        QVector<QSize> sizes; // in the order the driver would list them
    };

    SysfsFixture();
    ~SysfsFixture(); // gives SYSFS_PATH back its old value when activate() was called
    SysfsFixture(const SysfsFixture &) = delete;
    SysfsFixture &operator=(const SysfsFixture &) = delete;

    bool isValid() const;
    QString root() const;

    // Points SYSFS_PATH at this tree until the fixture is destroyed.
    void activate();

    // A USB device (bus name such as "1-2" or "3-1.4") with its interface 0;
    // product may be anything, also bytes no kernel would write. Returns its folder.
    QString addUsbDevice(const QString &busName, quint16 vendorId, quint16 productId,
                         const QByteArray &product);

    // Video node videoN under interface 0 of that USB device, or with no
    // parent when busName is empty. Returns its folder.
    QString addVideoNode(int index, const QString &busName, const QByteArray &name,
                         const QList<Format> &formats = {}, bool canCapture = true);

    // A UVC camera: the USB device, its capture node videoN named after the
    // product (cut to 31 bytes, as V4L2 does) and its metadata node videoN+1.
    void addCamera(const QString &busName, quint16 vendorId, quint16 productId,
                   const QByteArray &product, int videoIndex, const QList<Format> &formats = {});

    // Unplugging, in parts: the USB device (with everything below it), or
    // only one video node.
    void removeUsbDevice(const QString &busName);
    void removeVideoNode(int index);

    // Writes (or overwrites) any file of the tree, for odd cases.
    bool writeFile(const QString &relativePath, const QByteArray &contents);
    // Puts a FIFO at relativePath in place of whatever was there.
    bool makeFifo(const QString &relativePath);
    // Makes a symbolic link at relativePath pointing at target (as given).
    bool makeLink(const QString &relativePath, const QString &target);

private:
    QString usbDir(const QString &busName) const;

    QTemporaryDir m_dir;
    bool m_activated = false;
    bool m_hadOld = false;
    QByteArray m_old;
};

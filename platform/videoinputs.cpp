/*
 * Presents the sysfs video slots as enumerable devices with property bags and frame-size lists.
 * enumerate wraps every slot, placeholders included, in an IMoniker together with the root it was
 * read from. bindToStorage fills a bag from the slot and builds a USB-style device path.
 * streamCapabilities flattens the slot's capture formats into one size list. initialize and
 * uninitialize only keep a per-thread counter.
 */
#include "platform/videoinputs.h"

namespace VideoInputs {

namespace {

// thread_local: each thread counts only its own initialize calls.
thread_local int initCount = 0;

// Interface class of USB video devices, as in every USB camera's device path.
const char *const CaptureCategory = "{65e8773d-8f56-11d0-a3b9-00a0c9223196}";

QString devicePathOf(const VideoDevices::Slot &slot)
{
    if (slot.usbDir.isEmpty())
        return QString();
    QString path = QStringLiteral("\\\\?\\usb#vid_%1&pid_%2")
                       .arg(slot.vendorId, 4, 16, QLatin1Char('0'))
                       .arg(slot.productId, 4, 16, QLatin1Char('0'));
    if (slot.interfaceNumber >= 0)
        path += QStringLiteral("&mi_%1").arg(slot.interfaceNumber, 2, 16, QLatin1Char('0'));
    path += QLatin1Char('#') + slot.usbBusName.toLower() + QLatin1Char('#')
            + QLatin1String(CaptureCategory) + QStringLiteral("\\global");
    return path;
}

} // namespace

// Always answers Ok here.
InitResult initialize()
{
    // Nothing to set up for sysfs and V4L2; the count keeps callers honest.
    ++initCount;
    return InitResult::Ok;
}

void uninitialize()
{
    // Extra uninitialize calls stop at 0 rather than going negative.
    if (initCount > 0)
        --initCount;
}

int initializeCount()
{
    return initCount;
}

bool PropertyBag::read(const char *property, QString *value) const
{
    const QString *held = nullptr;
    // Only these three names are known; any other property reads as absent.
    if (qstrcmp(property, "DevicePath") == 0)
        held = &devicePath;
    else if (qstrcmp(property, "Description") == 0)
        held = &description;
    else if (qstrcmp(property, "FriendlyName") == 0)
        held = &friendlyName;
    // An empty value counts as absent, so every read on a placeholder's bag returns false.
    if (!held || held->isEmpty())
        return false;
    if (value)
        *value = *held;
    return true;
}

// Adds one device per slot, so position equals camera index. If no slot can capture, all devices
// are dropped, so true means at least one capture node.
bool enumerate(QVector<std::shared_ptr<IMoniker>> *devices, const QString &root)
{
    devices->clear();
    const QVector<VideoDevices::Slot> nodes = VideoDevices::slotList(root);
    bool anyCamera = false;
    for (const VideoDevices::Slot &slot : nodes) {
        anyCamera = anyCamera || slot.canCapture;
        devices->append(std::make_shared<IMoniker>(IMoniker{root, slot}));
    }
    if (!anyCamera)
        devices->clear();
    return !devices->isEmpty();
}

bool bindToStorage(const IMoniker &device, PropertyBag *bag)
{
    *bag = PropertyBag();
    const VideoDevices::Slot &slot = device.slot;
    if (slot.node.isEmpty() || !slot.canCapture)
        return true; // placeholder for a camera index: counted, never matched
    // The node's folder has gone since slotList ran.
    if (!VideoDevices::present(slot))
        return false;
    bag->devicePath = devicePathOf(slot);
    bag->description = QString::fromUtf8(slot.usbProduct);
    bag->friendlyName = VideoDevices::deviceName(slot);
    return true;
}

bool streamCapabilities(const IMoniker &device, QVector<QSize> *capabilities)
{
    capabilities->clear();
    if (device.slot.node.isEmpty() || !device.slot.canCapture)
        return false;
    bool ok = false;
    const QVector<VideoDevices::Format> formats =
        VideoDevices::captureFormats(device.root, device.slot, &ok);
    // Sizes of every format in order, with repeats across formats kept: YUYV{640x480,1280x1024}
    // and MJPG{640x480} give three entries.
    for (const VideoDevices::Format &f : formats)
        capabilities->append(f.sizes);
    return ok;
}

} // namespace VideoInputs

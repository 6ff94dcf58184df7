/*
 * Finds an attached supported microscope by running a USB registry search for each known vendor
 * and product pair, copying the matching device's registry name, then turning that name into a
 * camera index by searching the capture-capable video slots. foundId tries the pairs in table
 * order; findDevice opens a search into the shared gRawAddedIter, hands it to _findIt, then
 * releases it and sets the global back to 0.
 */
#include "capture/macdiscovery.h"

#if !ZANTREL_WINDOWS

#include "platform/usbregistry.h"
#include "platform/videodevices.h"

#include <cstring>

// Set by each search in findDevice and put back to 0 once that search is released.
unsigned int gRawAddedIter = 0;

namespace {

struct Identifier
{
    unsigned int vendorId, productId;
};

// Supported microscopes, tried in this order.
const Identifier Supported[] = {
    {0x0603, 0x8612}, {0x0C45, 0x6353}, {0x0C45, 0x6366}, {0x0C45, 0x62C0}, {0x0AC8, 0x3420},
};

} // namespace

int foundId(QString &, char *nameBuffer)
{
    char local[512] = {0};
    // Without a caller's buffer the name goes to local, which matchCaptureDevice still receives.
    char *buffer = nameBuffer ? nameBuffer : local;
    for (const Identifier &id : Supported) {
        // The first pair found decides: if that microscope's name matches no capture slot, the
        // result is -1 and later pairs are not tried.
        if (findDevice(id.vendorId, id.productId, buffer) != 0)
            return matchCaptureDevice(buffer);
    }
    return -1;
}

int findDevice(unsigned int vendorId, unsigned int productId, char *nameBuffer)
{
    // A registry that cannot be read has no microscope in it: 0, never a
    // non-zero value that callers would take for a find.
    if (!UsbRegistry::matchingDevices(vendorId, productId, &gRawAddedIter))
        return 0;
    const int result = _findIt(nullptr, gRawAddedIter, nameBuffer, vendorId, productId);
    UsbRegistry::release(gRawAddedIter);
    gRawAddedIter = 0;
    return result;
}

int _findIt(void *, unsigned int iterator, char *nameBuffer, unsigned int vendorId,
            unsigned int productId)
{
    // Each handle from the iterator is released on every path: skipped, matched or not matched.
    while (UsbRegistry::Handle device = UsbRegistry::iteratorNext(iterator)) {
        unsigned int vendor = 0, product = 0;
        // A device unplugged since the search is skipped.
        if (!UsbRegistry::deviceIdentifiers(device, &vendor, &product)) {
            UsbRegistry::release(device);
            continue;
        }
        if (vendor == vendorId && product == productId) {
            char name[UsbRegistry::NameSize];
            UsbRegistry::deviceName(device, name); // empty when unreadable
            // With a null buffer a match is still reported, but the name is dropped.
            if (nameBuffer)
                std::memcpy(nameBuffer, name, std::strlen(name) + 1);
            UsbRegistry::release(device);
            return 1;
        }
        UsbRegistry::release(device);
    }
    return 0;
}

int matchCaptureDevice(char *name)
{
    const QVector<VideoDevices::Slot> devices = VideoDevices::slotList();
    bool anyCamera = false;
    for (const VideoDevices::Slot &slot : devices)
        anyCamera = anyCamera || slot.canCapture;
    // Without a capture-capable slot there is nothing to match, whatever the name.
    if (!anyCamera)
        return -1;
    const QString needle = name ? QString::fromUtf8(name) : QString();
    if (needle.isEmpty())
        return -1;
    int found = -1;
    // The loop does not stop at a match, so the last matching slot listed wins; for example,
    // matches at indices 0 and 2 give 2.
    for (const VideoDevices::Slot &slot : devices) {
        if (slot.canCapture && VideoDevices::deviceName(slot).contains(needle, Qt::CaseSensitive))
            found = slot.index;
    }
    return found;
}

#endif

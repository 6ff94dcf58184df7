#pragma once
// The attached USB devices, from <sysfs>/bus/usb/devices: identifiers and
// registry name (the device's product string). Searches hand out numeric
// handles that the caller walks and releases, so discovery code reads like a
// registry walk and never holds a pointer into a list that may change.

#include "platform/sysfs.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace UsbRegistry {

// Longest registry name plus its terminator.
constexpr int NameSize = 128;

struct Device
{
    QString dir;          // the device's folder in the tree
    unsigned int vendorId = 0;
    unsigned int productId = 0;
    QByteArray name;      // product string as the device gave it; may be empty
};

// Every USB device (not interfaces) in the tree, in name order. ok (when
// given) is false when the registry itself cannot be read.
QVector<Device> devices(const QString &root = Sysfs::root(), bool *ok = nullptr);

using Handle = unsigned int; // 0 is no object

// Starts a search for the devices with these identifiers; *iterator then
// names it. False when the registry cannot be read.
bool matchingDevices(unsigned int vendorId, unsigned int productId, Handle *iterator,
                     const QString &root = Sysfs::root());
// Next device of a search, 0 when there is none left.
Handle iteratorNext(Handle iterator);

// Reads the device's identifiers again from the tree; false when it has gone
// or cannot be read (unplugged since the search).
bool deviceIdentifiers(Handle device, unsigned int *vendorId, unsigned int *productId);
// The registry name, cut to NameSize - 1 bytes on a character boundary and
// zero-terminated; false (name empty) when it cannot be read.
bool deviceName(Handle device, char name[NameSize]);

// Releases a device or a search; unknown handles are ignored.
void release(Handle object);
// Open handles, for tests that a walk releases all it takes.
int openHandles();

} // namespace UsbRegistry

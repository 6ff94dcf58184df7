#include "platform/usbregistry.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <map>

namespace UsbRegistry {

namespace {

// A device folder has identifiers; interface folders ("1-1:1.0") and
// anything else listed there have none.
bool readDevice(const QString &dir, Device *d)
{
    if (!Sysfs::readHex(dir, "idVendor", &d->vendorId)
        || !Sysfs::readHex(dir, "idProduct", &d->productId))
        return false;
    d->dir = dir;
    d->name = Sysfs::readAttribute(dir, "product");
    return true;
}

struct Object
{
    bool isIterator = false;
    QVector<Device> matches; // iterator: what the search found
    int next = 0;
    Device device;           // device
};

QMutex mutex;
std::map<Handle, Object> objects;
Handle lastHandle = 0;

// The device a handle names, copied out; false for a search or an unknown handle.
bool lookupDevice(Handle device, Device *out)
{
    QMutexLocker lock(&mutex);
    auto found = objects.find(device);
    if (found == objects.end() || found->second.isIterator)
        return false;
    *out = found->second.device;
    return true;
}

Handle store(Object o)
{
    // caller holds the mutex
    do {
        ++lastHandle;
    } while (lastHandle == 0 || objects.count(lastHandle));
    objects.emplace(lastHandle, std::move(o));
    return lastHandle;
}

} // namespace

QVector<Device> devices(const QString &root, bool *ok)
{
    QVector<Device> list;
    const QString base = root + QStringLiteral("/bus/usb/devices");
    const QString canonicalBase = Sysfs::resolveInside(root, base);
    if (ok)
        *ok = !canonicalBase.isEmpty();
    if (canonicalBase.isEmpty())
        return list;
    for (const QString &entry : Sysfs::entries(base)) {
        // The entries link into the device tree; follow only links that stay in it.
        const QString dir = Sysfs::resolveInside(root, base + QLatin1Char('/') + entry);
        Device d;
        if (!dir.isEmpty() && readDevice(dir, &d))
            list.append(d);
    }
    return list;
}

bool matchingDevices(unsigned int vendorId, unsigned int productId, Handle *iterator,
                     const QString &root)
{
    if (iterator)
        *iterator = 0;
    bool ok = false;
    const QVector<Device> all = devices(root, &ok);
    if (!ok || !iterator)
        return false;
    Object it;
    it.isIterator = true;
    for (const Device &d : all) {
        if (d.vendorId == vendorId && d.productId == productId)
            it.matches.append(d);
    }
    QMutexLocker lock(&mutex);
    *iterator = store(std::move(it));
    return true;
}

Handle iteratorNext(Handle iterator)
{
    QMutexLocker lock(&mutex);
    auto found = objects.find(iterator);
    if (found == objects.end() || !found->second.isIterator)
        return 0;
    Object &it = found->second;
    if (it.next >= it.matches.size())
        return 0;
    Object dev;
    dev.device = it.matches.at(it.next++);
    return store(std::move(dev));
}

bool deviceIdentifiers(Handle device, unsigned int *vendorId, unsigned int *productId)
{
    Device held;
    if (!lookupDevice(device, &held))
        return false;
    Device now;
    if (!readDevice(held.dir, &now))
        return false;
    if (vendorId)
        *vendorId = now.vendorId;
    if (productId)
        *productId = now.productId;
    return true;
}

bool deviceName(Handle device, char name[NameSize])
{
    name[0] = '\0';
    Device held;
    if (!lookupDevice(device, &held))
        return false;
    QByteArray text = held.name;
    // A terminator inside the attribute ends the name, as it would for a C string.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    int len = qMin(text.size(), NameSize - 1);
    // Do not leave half of a UTF-8 sequence at the end.
    if (len < text.size()) {
        while (len > 0 && (uchar(text.at(len)) & 0xC0) == 0x80)
            --len;
    }
    std::memcpy(name, text.constData(), size_t(len));
    name[len] = '\0';
    return true;
}

void release(Handle object)
{
    QMutexLocker lock(&mutex);
    objects.erase(object);
}

int openHandles()
{
    QMutexLocker lock(&mutex);
    return int(objects.size());
}

} // namespace UsbRegistry

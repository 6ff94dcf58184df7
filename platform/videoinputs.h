#pragma once
// Video input enumeration: each camera index as a device with a property bag
// ("DevicePath", "Description", "FriendlyName") and the frame sizes of its
// capture pin. Built on the video nodes of the sysfs tree; "DevicePath" has the
// usual USB form \\?\usb#vid_xxxx&pid_yyyy&mi_zz#<bus name>#{...}\global.

#include "platform/sysfs.h"
#include "platform/videodevices.h"

#include <QString>
#include <QVector>

#include <memory>

// One device of an enumeration. Slots without a capture node give a device
// with an empty bag, so the count of devices stays the camera index.
struct IMoniker
{
    QString root;
    VideoDevices::Slot slot;
};

namespace VideoInputs {

enum class InitResult { Ok, ChangedMode };

// Per-thread set-up of the layer, counted; every Ok needs an uninitialize().
InitResult initialize();
void uninitialize();
int initializeCount();

class PropertyBag
{
public:
    // False (value untouched) when the bag has no such property.
    bool read(const char *property, QString *value) const;

private:
    friend bool bindToStorage(const IMoniker &, PropertyBag *);
    QString devicePath, description, friendlyName;
};

// The devices in camera-index order; false when the category is empty or
// cannot be read.
bool enumerate(QVector<std::shared_ptr<IMoniker>> *devices, const QString &root = Sysfs::root());

// Opens the device's property bag; false when the device has gone.
bool bindToStorage(const IMoniker &device, PropertyBag *bag);

// Frame sizes of the capture pin, one entry per (format, size), in format
// order; false when the stream configuration cannot be reached.
bool streamCapabilities(const IMoniker &device, QVector<QSize> *capabilities);

} // namespace VideoInputs

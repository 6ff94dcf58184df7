#pragma once
// ZantrelPlus: finds a supported microscope among the video input devices by
// the USB identifiers in its device path, gives its camera index and frame
// sizes. Compiled in the win flavour only; zantrel_plus has its own functions
// of the same names in capture/macdiscovery.h.

#include "app/flavour.h"

#if ZANTREL_WINDOWS

#include "platform/videoinputs.h"

#include <QString>

#include <utility>
#include <vector>

// Uses of the video input layer open on this thread; 0 at start.
int comUseCount();
void takeComUse();
void giveBackComUse();

// Holds one use from construction to destruction.
class DeviceEnumContext
{
public:
    DeviceEnumContext() { takeComUse(); }
    ~DeviceEnumContext() { giveBackComUse(); }
    DeviceEnumContext(const DeviceEnumContext &) = delete;
    DeviceEnumContext &operator=(const DeviceEnumContext &) = delete;
};

// Camera index of the first supported microscope attached, or -1. The string
// is not used; text is the name needle of every search.
int foundId(QString &, char *text);

// Whether a video input device whose device path holds "VID_xxxx&PID_yyyy"
// is attached. The third argument is not used.
bool findDevice(int vendorId, int productId, void *);

// The same; when found, the device's frame sizes are appended to sizes.
bool findDeviceSizes(int vendorId, int productId, std::vector<std::pair<int, int>> &sizes);

// Index of the first video input device whose upper-cased device path holds
// pathNeedle or whose upper-cased name holds nameNeedle; -1 when none. An
// empty (or null) needle takes part in no comparison.
int getDeviceIndex(const char *nameNeedle, const char *pathNeedle);

// The same; a match by path appends that device's frame sizes to sizes.
int getDeviceIndexWithSizes(const char *nameNeedle, const char *pathNeedle,
                            std::vector<std::pair<int, int>> &sizes);

// Appends the frame sizes of one device, once per format, in capability
// order. Returns the number appended.
int listStreamSizes(IMoniker *device, std::vector<std::pair<int, int>> &sizes);

#endif

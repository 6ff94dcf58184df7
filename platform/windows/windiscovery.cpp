/*
 * Finds a video input device by matching needles against its upper-cased device path or name, and
 * gives its position among the devices counted and, if asked, its frame sizes. Every search holds
 * a DeviceEnumContext, which takes one use of the video input layer for its lifetime. takeComUse
 * initializes the layer on the first use and giveBackComUse releases it when the count returns to
 * zero, so nested contexts share one initialization. deviceIndex enumerates, binds each bag and
 * tries the path before the name.
 */
#include "platform/windows/windiscovery.h"

#if ZANTREL_WINDOWS

#include <cstdio>
#include <cstring>

namespace {

// The layer is initialized only when this goes from 0 to 1 and released only when it goes back
// from 1 to 0.
int g_comUses = 0;

// Supported microscopes, tried in this order.
const char *const Needles[] = {
    "VID_0C45&PID_6353", "VID_0C45&PID_6366", "VID_0C45&PID_62C0",
    "VID_735F&PID_2205", "VID_0C45&PID_6368", "VID_0603&PID_8612",
};

constexpr int TextSize = 260;

// Keeps the low byte of each UTF-16 unit, cut to TextSize - 1, ASCII upper case.
void narrowUpper(const QString &text, char out[TextSize])
{
    // Longer text is cut to TextSize - 1 characters, so out always has room for the terminator;
    // only a to z are changed.
    const int n = qMin(text.size(), TextSize - 1);
    for (int i = 0; i < n; ++i) {
        char c = char(text.at(i).unicode() & 0xff);
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        out[i] = c;
    }
    out[n] = '\0';
}

bool holds(const char *text, const char *needle)
{
    // A null or empty needle never matches, so passing "" switches that half of the search off.
    return needle && *needle && std::strstr(text, needle) != nullptr;
}

void identifierNeedle(int vendorId, int productId, char needle[32])
{
    // Masks each id to 16 bits and writes four upper-case hex digits: vendor 0x1234 and product
    // 0xab give "VID_1234&PID_00AB", which can match the upper-cased path.
    std::snprintf(needle, 32, "VID_%04X&PID_%04X", unsigned(vendorId) & 0xffffu,
                  unsigned(productId) & 0xffffu);
}

int deviceIndex(const char *nameNeedle, const char *pathNeedle,
                std::vector<std::pair<int, int>> *sizes)
{
    // Holds one use of the layer for the whole enumeration and for listStreamSizes.
    DeviceEnumContext com;
    int result = -1;
    int count = 0;
    QVector<std::shared_ptr<IMoniker>> devices;
    if (!VideoInputs::enumerate(&devices))
        return -1;
    for (const std::shared_ptr<IMoniker> &device : devices) {
        VideoInputs::PropertyBag bag;
        // A device whose folder has gone is skipped without counting, so every later device moves
        // up one position.
        if (!VideoInputs::bindToStorage(*device, &bag))
            continue; // not counted
        char text[TextSize];
        QString value;
        if (bag.read("DevicePath", &value)) {
            narrowUpper(value, text);
            // A path match wins and ends the search; sizes are gathered only for a path match.
            if (holds(text, pathNeedle)) {
                result = count;
                if (sizes)
                    listStreamSizes(device.get(), *sizes);
                break;
            }
        }
        value.clear();
        // The name is checked when either property exists. The second read replaces the value with
        // FriendlyName when there is one, so FriendlyName is compared if present, else
        // Description.
        if (bag.read("Description", &value) || bag.read("FriendlyName", &value)) {
            bag.read("FriendlyName", &value);
            narrowUpper(value, text);
            if (holds(text, nameNeedle)) {
                result = count;
                break;
            }
        }
        // Only devices that did not match are counted; placeholders from empty slots are counted
        // too, because their bags read nothing.
        ++count;
    }
    return result;
}

} // namespace

int comUseCount()
{
    return g_comUses;
}

void takeComUse()
{
    // Only the first use initializes the layer; a ChangedMode answer is only printed and still
    // counts as a use.
    if (g_comUses == 0
        && VideoInputs::initialize() == VideoInputs::InitResult::ChangedMode) {
        std::printf("SETUP - COM already setup - threaded VI might not be possible\n");
    }
    ++g_comUses;
}

void giveBackComUse()
{
    if (g_comUses > 0) {
        --g_comUses;
        if (g_comUses == 0)
            VideoInputs::uninitialize();
    }
}

// Each entry of Needles is searched for with text as the name needle; the first index found is
// returned.
int foundId(QString &, char *text)
{
    DeviceEnumContext com;
    for (const char *needle : Needles) {
        const int index = getDeviceIndex(text, needle);
        if (index != -1)
            return index;
    }
    return -1;
}

bool findDevice(int vendorId, int productId, void *)
{
    DeviceEnumContext com;
    char needle[32];
    identifierNeedle(vendorId, productId, needle);
    // An empty name needle leaves the match to the device path alone.
    return getDeviceIndex("", needle) != -1;
}

bool findDeviceSizes(int vendorId, int productId, std::vector<std::pair<int, int>> &sizes)
{
    DeviceEnumContext com;
    char needle[32];
    identifierNeedle(vendorId, productId, needle);
    return getDeviceIndexWithSizes("", needle, sizes) != -1;
}

int getDeviceIndex(const char *nameNeedle, const char *pathNeedle)
{
    return deviceIndex(nameNeedle, pathNeedle, nullptr);
}

int getDeviceIndexWithSizes(const char *nameNeedle, const char *pathNeedle,
                            std::vector<std::pair<int, int>> &sizes)
{
    return deviceIndex(nameNeedle, pathNeedle, &sizes);
}

// Appends without clearing sizes and returns the number added; when the sizes cannot be learnt,
// streamCapabilities leaves caps empty and nothing is added.
int listStreamSizes(IMoniker *device, std::vector<std::pair<int, int>> &sizes)
{
    if (!device)
        return 0;
    QVector<QSize> caps;
    VideoInputs::streamCapabilities(*device, &caps);
    for (const QSize &s : caps)
        sizes.emplace_back(s.width(), s.height());
    return caps.size();
}

#endif

#pragma once
// The facts that differ between the two programs built from this tree.
// ZANTREL_WINDOWS is set per target by CMake: 0 builds zantrel_plus (the
// macOS behaviour), 1 builds ZantrelPlus (the Windows behaviour).

#ifndef ZANTREL_WINDOWS
#error "ZANTREL_WINDOWS must be defined by the build"
#endif

namespace Flavour {

constexpr bool Windows = ZANTREL_WINDOWS != 0;

// Application, organisation and domain name; also the settings store's organisation.
constexpr const char *AppName = Windows ? "ZantrelPlus" : "Zantrel Pro";
constexpr const char *ProgramName = Windows ? "ZantrelPlus" : "zantrel_plus";
constexpr int FontPointSize = Windows ? 9 : 12;
constexpr const char *VideoExtension = Windows ? ".avi" : ".mp4";
// Codec of recorded videos: MPEG-4 part 2 in .avi, H.264 in .mp4.
constexpr const char *VideoFourcc = Windows ? "mp4v" : "avc1";
// Window title and about-box version when the branding file gives none.
constexpr const char *DefaultTitle = Windows ? "Omvika Zuzo" : "Omvikka Zuzo";
constexpr const char *DefaultVersion = Windows ? "3.1" : "3.1.2";
// Start-up waits this long, processing events, before building the main window.
constexpr int StartupDelayMs = Windows ? 2000 : 0;

// What the preview window's "Reset Picture Magnification" and "Reset
// Capture Magnification" store: values below 1, which mean none.
constexpr double ResetPictureMagnification = Windows ? 0.99 : 0.9;
constexpr float ResetCaptureMagnification = Windows ? 0.99f : 0.5f;

} // namespace Flavour

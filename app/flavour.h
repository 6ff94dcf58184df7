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
// Start-up waits this long, processing events, before building the main window.
constexpr int StartupDelayMs = Windows ? 2000 : 0;

} // namespace Flavour

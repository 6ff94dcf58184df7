#pragma once
// Microscope discovery of the flavour being built: include this one header.
// mac: int foundId(QString&, char*), int findDevice(unsigned, unsigned, char*)
// win: int foundId(QString&, char*), bool findDevice(int, int, void*),
//      bool findDeviceSizes(int, int, std::vector<std::pair<int, int>>&)

#include "app/flavour.h"

#if ZANTREL_WINDOWS
#include "platform/windows/windiscovery.h"
#else
#include "capture/macdiscovery.h"
#endif

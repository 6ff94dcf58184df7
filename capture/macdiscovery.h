#pragma once
// zantrel_plus: finds a supported microscope by its USB identifiers in the USB
// registry and turns its registry name into the camera index to open.
// Compiled in the mac flavour only; ZantrelPlus has its own functions of the
// same names in platform/windows/windiscovery.h.

#include "app/flavour.h"

#if !ZANTREL_WINDOWS

#include <QString>

// Iterator of the last USB registry search (0 when none is open).
extern unsigned int gRawAddedIter;

// Camera index of the first supported microscope attached, or -1. The string
// is not used. nameBuffer (at least 128 bytes, or null for a local buffer)
// receives the microscope's registry name; it is left alone when none is found.
int foundId(QString &, char *nameBuffer);

// 1 when an attached USB device has exactly these identifiers (its registry
// name, at most 127 characters, is then in nameBuffer), 0 otherwise, also
// when the USB registry cannot be read.
int findDevice(unsigned int vendorId, unsigned int productId, char *nameBuffer);

// The walk over a registry search behind findDevice; the first argument is
// not used. 1 on a match, 0 otherwise.
int _findIt(void *, unsigned int iterator, char *nameBuffer, unsigned int vendorId,
            unsigned int productId);

// Camera index of the last capture device whose name (its USB product name
// where it has one, see VideoDevices::deviceName) contains name
// (case-sensitive), or -1. An empty or null name matches nothing.
int matchCaptureDevice(char *name);

#endif

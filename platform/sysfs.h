#pragma once
// Reading the kernel's device tree. The root is a parameter everywhere so a
// tree built in a temporary folder can stand in for the machine's own.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Sysfs {

// SYSFS_PATH when set and not empty, else "/sys".
QString root();

// Whether root is this machine's own tree (device nodes in /dev belong to it).
bool isSystemRoot(const QString &root);

// The first maxBytes bytes of a regular file; null when it is no regular
// file (a FIFO, a device, a folder) or cannot be read. Never blocks.
QByteArray readFile(const QString &path, int maxBytes);

// One attribute file, without its trailing line end; null when it cannot be
// read. Reads at most one page, as the kernel never writes more.
QByteArray readAttribute(const QString &dir, const char *name);

// Attribute parsed as hexadecimal (idVendor...); false when absent or malformed.
bool readHex(const QString &dir, const char *name, unsigned int *value);

// Entry names of a folder, sorted by name, without "." and "..".
QStringList entries(const QString &dir);

// Canonical form of path when it exists and lies inside root; empty
// otherwise. Links in the tree must not lead a reader out of it.
QString resolveInside(const QString &root, const QString &path);

} // namespace Sysfs

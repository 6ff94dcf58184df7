#pragma once

#include <QByteArray>
#include <QString>

namespace DataFile {

// Writes bytes to path whole or not at all, replacing the file there. A
// symbolic link under the name is replaced itself, never written through; a
// folder, FIFO or device there stays and the write fails. With sync the bytes
// reach the disk before they take the name; a cache can do without. False
// with *error set.
bool replace(const QString &path, const QByteArray &bytes, bool sync, QString *error = nullptr);

} // namespace DataFile

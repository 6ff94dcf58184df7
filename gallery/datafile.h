#pragma once

#include <QByteArray>
#include <QString>

namespace DataFile {

// Writes bytes to path whole or not at all: a file beside it is filled and
// then renamed over the name. Whatever stood under the name (also a symbolic
// link) is replaced itself, never written through. With sync the bytes reach
// the disk before the rename; a cache can do without. False with *error set.
bool replace(const QString &path, const QByteArray &bytes, bool sync, QString *error = nullptr);

} // namespace DataFile

#pragma once

#include <QString>

// The program's data folder. It holds the galleries' list files, the copy
// of a list found damaged, the journal of recordings under way, and the
// thumbnails, which are named after their pictures and so must never take
// the name of any of the others.
namespace DataFolder {

QString path();
// The list file of the gallery of that (object) name.
QString listFile(const QString &gallery);
// Where a list file found damaged is kept before it is replaced.
QString damagedCopy(const QString &listFile);
QString journal();
// Whether fileName (no folder) is one of the program's own files there,
// in any case: the file systems of both programs ignore it.
bool isOwnFile(const QString &fileName);

} // namespace DataFolder

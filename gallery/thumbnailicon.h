#pragma once

#include <QIcon>
#include <QString>

// An icon for a picture file that is decoded the first time it is drawn or
// measured, so a long gallery loads without reading every thumbnail.
QIcon lazyFileIcon(const QString &file);

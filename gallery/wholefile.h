#pragma once
// Writing a copy of a user's file so that the destination afterwards holds
// the whole new file or what it held before, never a cut one (SafeWriter's
// rules: replace what is there). A link at the destination is replaced, not
// written through; a folder, FIFO or device there is left alone.

#include <QImage>
#include <QString>

namespace WholeFile {

// True when both paths name one existing file (also through links).
bool sameFile(const QString &a, const QString &b);

// Copies source's bytes to destination, replacing what is there; false with
// *error set (destination untouched).
bool copy(const QString &source, const QString &destination, QString *error = nullptr);

// Writes the picture to destination in the format its suffix names, at the
// quality given; false with *error set (destination untouched).
bool saveImage(const QImage &image, const QString &destination, int quality,
               QString *error = nullptr);

} // namespace WholeFile

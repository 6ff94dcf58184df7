#pragma once
// The resolution a picture file stores, and the one way to write it: into
// the file's own header (JPEG's JFIF density and Exif resolution, PNG's
// physical-size chunk, the BMP header, TIFF's resolution tags) without
// touching the picture data, and replacing the file whole or not at all.
//
// Resolutions are whole dots per metre, cut toward zero when written. The
// toolkit reads a JPEG's JFIF density only, in whole dots per inch (or per
// centimetre); the Exif block beside it keeps the whole dots per metre.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace PictureResolution {

// 96 dots per inch: what a picture that states no resolution is taken to
// have, whatever the screen says.
constexpr int DefaultDpi = 96;
constexpr int DefaultDotsPerMetre = 3780;
// DefaultDpi in dots per metre, the base of a picture's magnification.
constexpr double DefaultBase = DefaultDpi * 1000 / 25.4;

enum class Format { Unknown, Jpeg, Png, Bmp, Tiff };

// The format of a file from its first bytes (not from its name).
Format formatOf(const QByteArray &data);
QString formatName(Format format);

// Dots per metre the data states, as the toolkit reads them (a JPEG's
// Exif value while its JFIF density agrees with it); 0 when it states none
// (or the format holds none).
double stored(const QByteArray &data);
// The same for a file; 0 with *error set when it cannot be read.
double storedInFile(const QString &path, QString *error = nullptr);

// What a file of `format` reads back after storing `dotsPerMetre`, rounded
// as the format holds it; 0 when it cannot hold it (too large, not a
// number, or a format without resolution).
double storable(Format format, double dotsPerMetre);
// Whether two resolutions come out the same once stored in `format`.
bool sameWhenStored(Format format, double a, double b);
// The largest magnification over `base` dots per metre that `format` can
// hold, rounded down to three decimals; 0 for a format without resolution.
double maxMagnification(Format format, double base);

// Sets the resolution (both axes) in the picture bytes; the pixel data is
// left as it is. False with *error set, data unchanged. `base` only names
// the largest magnification in the refusal of a too large value.
bool setResolution(QByteArray &data, double dotsPerMetre, QString *error = nullptr,
                   double base = DefaultBase);

// Sets the resolution inside the file at `path`, atomically; a file that
// already holds it is not written. False with *error set, file untouched.
bool writeResolution(const QString &path, double dotsPerMetre, QString *error = nullptr,
                     double base = DefaultBase);

// Writes `data` as the file at `path`: beside it first, then renamed over
// it, keeping its permissions. Refuses a link that leads out of its folder.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Encodes `image` in `format` (from the name's suffix when null) at
// `quality`, stores `dotsPerMetre` in it (when above 0) and writes it
// atomically. False with *error set (unknown suffix, too large a
// resolution, unwritable place), nothing written.
bool saveImage(const QImage &image, const QString &path, const char *format, int quality,
               double dotsPerMetre, QString *error = nullptr, double base = DefaultBase);

} // namespace PictureResolution

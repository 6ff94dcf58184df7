#pragma once
// The resolution a picture file stores, and the one way to write it: into
// the file's own header (JPEG's JFIF density and Exif resolution, PNG's
// physical-size chunk, the BMP header, TIFF's resolution tags) without
// touching the picture data, and replacing the file whole or not at all.
//
// Resolutions are read exactly as the file states them (a JFIF density of
// 96 dots per inch is 96 / 0.0254 dots per metre, not the toolkit's whole
// 3779) and written as whole dots per metre. The toolkit reads a JPEG's JFIF
// density only, in whole dots per inch (or per centimetre); the Exif block
// beside it keeps the whole dots per metre.
//
// The writer changes only bytes that belong to the resolution: a value
// whose place is shared with anything else gets a new place, and a file
// where even that would touch something else is left as it is. A TIFF is
// decoded before and after as well, and not written where a pixel changed.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace PictureResolution {

// 96 dots per inch: what a picture that states no resolution is taken to
// have, whatever the screen says.
constexpr int DefaultDpi = 96;
constexpr int DefaultDotsPerMetre = 3780;
// DefaultDpi in dots per metre, the base of every magnification: a file
// stating 96 dots per inch reads exactly this, so it opens as 1.000.
constexpr double MetresPerInch = 0.0254;
constexpr double DefaultBase = DefaultDpi / MetresPerInch;

// How a resolution between two values a file can hold is stored. Up: at or
// above it, so a picture with a magnification of at least 1 reads back as at
// least that magnification. Down: at or below it and below the base, so a
// picture reset to its base (no magnification) does not come back with one.
enum class Rounding { Up, Down };

enum class Format { Unknown, Jpeg, Png, Bmp, Tiff };

// The format of a file from its first bytes (not from its name).
Format formatOf(const QByteArray &data);
QString formatName(Format format);

// Dots per metre the data states, exactly, where the toolkit's decoders
// find them (a JPEG's Exif value while its JFIF density agrees with it); 0
// when it states none, or a value no decoder takes (not positive, beyond
// what a whole number of dots per metre holds).
double stored(const QByteArray &data);
// The same for a file; 0 with *error set when it cannot be read. Only a
// regular file is opened, without blocking.
double storedInFile(const QString &path, QString *error = nullptr);

// What a file of `format` reads back after storing `dotsPerMetre`, rounded
// as the format holds it; 0 when it cannot hold it (too large, not a
// number, or a format without resolution).
double storable(Format format, double dotsPerMetre, Rounding rounding = Rounding::Up);
// Whether two resolutions come out the same once stored in `format`.
bool sameWhenStored(Format format, double a, double b, Rounding rounding = Rounding::Up);
// The largest magnification over `base` dots per metre that `format` can
// hold, rounded down to three decimals; 0 for a format without resolution.
double maxMagnification(Format format, double base);

// Sets the resolution (both axes) in the picture bytes; the pixel data is
// left as it is. False with *error set, data unchanged. `base` only names
// the largest magnification in the refusal of a too large value.
bool setResolution(QByteArray &data, double dotsPerMetre, QString *error = nullptr,
                   double base = DefaultBase, Rounding rounding = Rounding::Up);

// Sets the resolution inside the file at `path`, atomically; a file that
// already holds it is not written. Only a regular file is opened, without
// blocking. False with *error set, file untouched.
bool writeResolution(const QString &path, double dotsPerMetre, QString *error = nullptr,
                     double base = DefaultBase, Rounding rounding = Rounding::Up);

// Writes `data` as the file at `path`: beside it first, then renamed over
// it, keeping its permissions. Refuses a link that leads out of its folder.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);

// Encodes `image` in `format` (from the name's suffix when null) at
// `quality`, stores `dotsPerMetre` in it (when above 0) and writes it
// atomically. False with *error set (unknown suffix, too large a
// resolution, unwritable place), nothing written.
bool saveImage(const QImage &image, const QString &path, const char *format, int quality,
               double dotsPerMetre, QString *error = nullptr, double base = DefaultBase,
               Rounding rounding = Rounding::Up);

} // namespace PictureResolution

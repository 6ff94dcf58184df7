#pragma once
// The one way a user's picture file is read (thumbnails, hover, preview,
// clipboard). A picture is untrusted: its header is read first and anything
// above MaxPixels is refused without decoding, so a small file that claims a
// huge size cannot take the machine's memory.

#include <QImage>
#include <QSize>
#include <QString>

namespace PictureLoader {

// Users' photos are at most about 10 megapixels.
constexpr qint64 MaxPixels = 100 * 1000 * 1000;

// Size from the file's header, without decoding; invalid with *error set
// when the file is missing, not a picture or too large.
QSize pictureSize(const QString &path, QString *error = nullptr);

// The whole picture at its own size, with its resolution; null with *error set.
QImage load(const QString &path, QString *error = nullptr);

// The picture decoded straight to `size` (aspect not kept), using the
// format's reduced decoding where it has one (JPEG); null with *error set.
QImage loadScaled(const QString &path, const QSize &size, QString *error = nullptr);

// The picture scaled to `width` with its aspect kept; null with *error set.
QImage loadToWidth(const QString &path, int width, QString *error = nullptr);

} // namespace PictureLoader

/*
 * Reads picture files through QImageReader, and always checks the header before anything is
 * decoded. A path must name a regular file, the reader must recognise its format, and the size
 * stated in the header must be non-empty and at most MaxPixels. Each public function builds a
 * fresh reader, runs checkHeader on it, and then decodes, optionally asking the reader to scale
 * while decoding. Failures return an invalid size or a null image, with the reason written to the
 * optional error string.
 */
#include "app/pictureloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace PictureLoader {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PictureLoader", text);
}

// Callers that do not want the reason pass a null pointer.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Opens the reader and checks the header; false with *error set.
bool checkHeader(QImageReader &reader, QSize *size, QString *error)
{
    const QFileInfo info(reader.fileName());
    if (!info.isFile()) {
        // A FIFO, device or folder under the name is there, but no picture.
        setError(error, info.exists() ? tr("It is not a regular file.") : tr("The file does not exist."));
        return false;
    }
    if (!reader.canRead()) {
        // The path is known to be a regular file at this point, so FileNotFoundError here means it
        // could not be opened.
        setError(error, reader.error() == QImageReader::FileNotFoundError
                            ? tr("The file cannot be read.")
                            : tr("The file is not a picture or is damaged."));
        return false;
    }
    const QSize s = reader.size();
    // A format whose header gives no size yields an invalid size and is refused before decoding.
    if (!s.isValid() || s.isEmpty()) {
        setError(error, tr("The file is not a picture or is damaged."));
        return false;
    }
    // The product is taken in 64 bits: 50000 x 50000 is 2.5e9, past an int, and is refused against
    // the 1e8 limit.
    if (qint64(s.width()) * qint64(s.height()) > MaxPixels) {
        setError(error, tr("The picture is too large (%1 x %2 pixels).").arg(s.width()).arg(s.height()));
        return false;
    }
    *size = s;
    return true;
}

QImage decode(QImageReader &reader, QString *error)
{
    QImage image = reader.read();
    if (image.isNull())
        setError(error, tr("The file is not a picture or is damaged."));
    return image;
}

} // namespace

QSize pictureSize(const QString &path, QString *error)
{
    QImageReader reader(path);
    QSize size;
    // Only the header is read; the pixels are never decoded.
    if (!checkHeader(reader, &size, error))
        return QSize();
    return size;
}

QImage load(const QString &path, QString *error)
{
    QImageReader reader(path);
    QSize size;
    if (!checkHeader(reader, &size, error))
        return QImage();
    return decode(reader, error);
}

QImage loadScaled(const QString &path, const QSize &target, QString *error)
{
    QImageReader reader(path);
    QSize size;
    if (!checkHeader(reader, &size, error))
        return QImage();
    // An invalid target, or one equal to the header's size, decodes at the picture's own size.
    if (target.isValid() && !target.isEmpty() && target != size)
        reader.setScaledSize(target);
    return decode(reader, error);
}

QImage loadToWidth(const QString &path, int width, QString *error)
{
    QImageReader reader(path);
    QSize size;
    if (!checkHeader(reader, &size, error))
        return QImage();
    // For 4000 x 3000 to width 200, the factor is 0.05 and the height is 150. For 3000 x 1, the
    // height rounds to 0 and qMax keeps it at 1.
    if (width > 0 && width != size.width()) {
        // Rounded as QImage::scaledToWidth rounds with fast scaling, so a thumbnail scaled in
        // memory and one decoded from the file come out the same size.
        const qreal factor = qreal(width) / size.width();
        const int height = qMax(1, qRound(size.height() * factor));
        reader.setScaledSize(QSize(width, height));
    }
    return decode(reader, error);
}

} // namespace PictureLoader

/*
 * Copies a file or encodes a picture to a destination through SafeWriter, so a failure leaves the
 * destination as it was. Both first refuse a real folder at the destination, and each reports why
 * it failed through an optional error string that stays untouched on success.
 */
#include "gallery/wholefile.h"

#include "app/safewriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("WholeFile", source);
}

void setError(QString *error, const QString &message)
{
    if (error)
        *error = message;
}

// A copy replaces what stands under its name, a link too, but never a folder.
bool destinationIsFolder(const QString &destination, QString *error)
{
    const QFileInfo info(destination);
    // A link to a folder is not counted as a folder, so it is replaced like any other link.
    if (!info.isDir() || info.isSymLink())
        return false;
    setError(error, text(QT_TRANSLATE_NOOP("WholeFile", "It is a folder.")));
    return true;
}

} // namespace

namespace WholeFile {

bool sameFile(const QString &a, const QString &b)
{
    // A missing path has an empty canonical form, so two missing paths never count as the same
    // file.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool copy(const QString &source, const QString &destination, QString *error)
{
    if (destinationIsFolder(destination, error))
        return false;
    QString reason;
    // Default rules; any result other than Written is a failure whose reason is passed on.
    if (SafeWriter::copy(source, destination, SafeWriter::Rules(), &reason) == SafeWriter::Written)
        return true;
    setError(error, reason);
    return false;
}

bool saveImage(const QImage &image, const QString &destination, int quality, QString *error)
{
    // The suffix picks the encoder, lower-cased: "shot.JPG" asks for "jpg"; a name without a
    // suffix fails before anything is opened.
    const QByteArray format = QFileInfo(destination).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        setError(error, text(QT_TRANSLATE_NOOP("WholeFile", "No picture format is known by the name's suffix.")));
        return false;
    }
    if (destinationIsFolder(destination, error))
        return false;
    SafeWriter file(destination);
    if (!file.open()) {
        setError(error, file.reason());
        return false;
    }
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    // A failed write says why in the device; the encoder only knows it failed.
    if (!writer.write(image) || !file.commit()) {
        setError(error, file.result() != SafeWriter::Written ? file.reason() : writer.errorString());
        return false;
    }
    return true;
}

} // namespace WholeFile

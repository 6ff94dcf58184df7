#include "app/translationfile.h"

#include "app/safewriter.h"
#include "app/startup.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTranslator>
#include <QVariant>

namespace TranslationFile {

namespace {

// QTranslator reads from the bytes it was loaded from for as long as it
// holds them; they are kept on the translator under this name.
const char *const KeptBytes = "zantrelTranslationBytes";

bool sizeIsBuilt(qint64 size)
{
    for (const Built *b = built; b->sha256; ++b) {
        if (b->size == size)
            return true;
    }
    return false;
}

bool bytesAreBuilt(const QByteArray &bytes)
{
    const QByteArray sum = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    for (const Built *b = built; b->sha256; ++b) {
        if (b->size == bytes.size() && sum == b->sha256)
            return true;
    }
    return false;
}

// The file's bytes when they are one of the built translations.
bool readBuilt(const QString &path, QByteArray *bytes)
{
    // Never waits on a FIFO put there after the look for a file.
    QFile file;
    if (!SafeWriter::openForReading(file, path) || !sizeIsBuilt(file.size()))
        return false;
    *bytes = file.readAll();
    return bytesAreBuilt(*bytes);
}

void logRefused(const QString &path)
{
    // The start-up, the menu and each switch look at the same file.
    static QSet<QString> logged;
    if (logged.contains(path))
        return;
    logged.insert(path);
    qWarning("Translation %s is damaged or not the one this program was built with; "
             "it is left out and its language is not offered.",
             qPrintable(QFileInfo(path).absoluteFilePath()));
}

} // namespace

QString find(const QString &dir, const QString &code)
{
    if (!isLocaleCode(code))
        return QString();
    QString name = code;
    for (;;) {
        for (const QString &candidate : {name + ".qm", name}) {
            const QFileInfo info(dir + "/" + candidate);
            if (info.isFile() && info.isReadable())
                return info.filePath();
        }
        const int cut = qMax(name.lastIndexOf('_'), name.lastIndexOf('.'));
        if (cut <= 0)
            return QString();
        name.truncate(cut);
    }
}

bool load(QTranslator *translator, const QString &dir, const QString &code)
{
    // Emptied first: a refused file leaves no earlier language behind.
    translator->load(static_cast<const uchar *>(nullptr), 0);
    translator->setProperty(KeptBytes, QVariant());
    const QString path = find(dir, code);
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    if (!readBuilt(path, &bytes)) {
        logRefused(path);
        return false;
    }
    if (!translator->load(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size(), dir))
        return false;
    translator->setProperty(KeptBytes, bytes);
    return true;
}

} // namespace TranslationFile

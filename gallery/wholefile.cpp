#include "gallery/wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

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

// The hidden file beside the destination; removed unless renamed into place.
class PartFile
{
public:
    ~PartFile()
    {
        if (!m_placed && !m_path.isEmpty()) {
            m_file.close();
            QFile::remove(m_path);
        }
    }

    bool open(const QString &destination, QString *error)
    {
        const QFileInfo info(destination);
        if (info.isDir()) {
            setError(error, text(QT_TRANSLATE_NOOP("WholeFile", "It is a folder.")));
            return false;
        }
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString path = info.absolutePath() + "/." + info.fileName() + "."
                                 + QString::number(QRandomGenerator::global()->generate(), 36)
                                 + ".part";
            // Created like any new file (the umask applies), never over an existing one.
            const int fd = ::open(QFile::encodeName(path).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                setError(error, qt_error_string(errno));
                return false;
            }
            m_path = path;
            if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
                ::close(fd);
                setError(error, m_file.errorString());
                return false;
            }
            return true;
        }
        setError(error, qt_error_string(EEXIST));
        return false;
    }

    QFile &file() { return m_file; }

    // Makes the data durable, then puts the file in the destination's place.
    bool place(const QString &destination, QString *error)
    {
        if (!m_file.flush()) {
            setError(error, m_file.errorString());
            return false;
        }
        if (::fdatasync(m_file.handle()) != 0) {
            setError(error, qt_error_string(errno));
            return false;
        }
        m_file.close();
        if (::rename(QFile::encodeName(m_path).constData(),
                     QFile::encodeName(destination).constData()) != 0) {
            setError(error, qt_error_string(errno));
            return false;
        }
        m_placed = true;
        return true;
    }

private:
    QString m_path;
    QFile m_file;
    bool m_placed = false;
};

} // namespace

namespace WholeFile {

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

bool copy(const QString &source, const QString &destination, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setError(error, in.errorString());
        return false;
    }
    PartFile part;
    if (!part.open(destination, error))
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0) {
            setError(error, in.errorString());
            return false;
        }
        if (got == 0)
            break;
        if (part.file().write(chunk.constData(), got) != got) {
            setError(error, part.file().errorString());
            return false;
        }
    }
    return part.place(destination, error);
}

bool saveImage(const QImage &image, const QString &destination, int quality, QString *error)
{
    const QByteArray format = QFileInfo(destination).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
        setError(error, text(QT_TRANSLATE_NOOP("WholeFile", "No picture format is known by the name's suffix.")));
        return false;
    }
    PartFile part;
    if (!part.open(destination, error))
        return false;
    QImageWriter writer(&part.file(), format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        setError(error, writer.errorString());
        return false;
    }
    return part.place(destination, error);
}

} // namespace WholeFile

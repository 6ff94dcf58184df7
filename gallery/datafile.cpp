#include "gallery/datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace DataFile {

bool replace(const QString &path, const QByteArray &bytes, bool sync, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };

    const QFileInfo info(path);
    // Created with O_EXCL, so it cannot be a link planted in advance.
    QTemporaryFile file(info.absolutePath() + "/." + info.fileName() + ".XXXXXX");
    if (!file.open())
        return fail(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        return fail(file.errorString());
    if (sync && ::fsync(file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    // rename() replaces the name itself, whatever it is, and never follows it.
    if (std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(info.absoluteFilePath()).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.setAutoRemove(false);
    return true;
}

} // namespace DataFile

/*
 * Copies a file so the target name gets either the whole copy or nothing. The bytes go to a hidden
 * temporary file in the target's folder, in 256 KiB blocks. That file is flushed, synced to disk
 * on Unix, closed, and then renamed onto the target in a way that refuses to replace an existing
 * file. Every failure after the temporary file exists removes it, and reason receives the system's
 * message.
 */
#include "app/filecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace FileCopy {

namespace {

// reason is optional, so every report goes through here to skip a null pointer.
void setReason(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
}

// exists() follows links, so a dangling link alone reports false.
bool taken(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link has a name too.
    return info.exists() || info.isSymLink();
}

// Renames from onto to, failing when to exists; never replaces it.
Result renameNoReplace(const QString &from, const QString &to, QString *reason)
{
#ifdef Q_OS_LINUX
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    // AT_FDCWD makes relative paths resolve against the current directory.
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return Copied;
    if (errno == EEXIST)
        return TargetTaken;
    // EINVAL or ENOSYS means the filesystem or kernel lacks RENAME_NOREPLACE, so the hard-link
    // route is tried next.
    if (errno != EINVAL && errno != ENOSYS) {
        setReason(reason, qt_error_string(errno));
        return WriteFailed;
    }
    // Filesystems without it: a hard link cannot replace either.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return Copied;
    }
    if (errno == EEXIST)
        return TargetTaken;
    // EPERM or EOPNOTSUPP means no hard links here either, so the code falls back to looking first
    // and then renaming.
    if (errno != EPERM && errno != EOPNOTSUPP) {
        setReason(reason, qt_error_string(errno));
        return WriteFailed;
    }
    // Neither (FAT): look, then rename.
#endif
    // QFile::rename itself fails when the new name exists.
    if (taken(to))
        return TargetTaken;
    QFile file(from);
    if (!file.rename(to)) {
        setReason(reason, file.errorString());
        // The name is looked up again so that a file which appeared meanwhile is reported as
        // TargetTaken, not as a write error.
        return taken(to) ? TargetTaken : WriteFailed;
    }
    return Copied;
}

} // namespace

Result copyToNewFile(const QString &source, const QString &target, QString *reason)
{
    // Checked early so the source is not read for nothing; the final rename checks again.
    if (taken(target))
        return TargetTaken;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        setReason(reason, in.errorString());
        return SourceUnreadable;
    }

    const QFileInfo targetInfo(target);
    const QDir folder = targetInfo.dir();
    QFile out;
    // attempt counts 0 to 20, which allows at most 21 random names.
    for (int attempt = 0; !out.isOpen(); ++attempt) {
        // Hidden and named after the target, so a leftover of a crash says what it was.
        out.setFileName(folder.filePath("." + targetInfo.fileName() + "."
                                        + QString::number(QRandomGenerator::global()->generate(), 36)
                                        + ".part"));
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // If the open failed and no file has that name, the folder is the problem, so retrying
        // does not help.
        if (!taken(out.fileName()) || attempt == 20) {
            setReason(reason, out.errorString());
            return FolderUnwritable;
        }
    }

    // Every exit after the temporary file exists goes through here, so nothing is left behind.
    auto fail = [&](Result result, const QString &why) {
        setReason(reason, why);
        out.close();
        out.remove();
        return result;
    };

    static constexpr qint64 BlockSize = 256 * 1024;
    QByteArray block(int(BlockSize), Qt::Uninitialized);
    for (;;) {
        // read gives -1 on error and 0 at the end of the source.
        const qint64 n = in.read(block.data(), BlockSize);
        if (n < 0)
            return fail(SourceUnreadable, in.errorString());
        if (n == 0)
            break;
        // A short write, such as on a full disk, counts as a failure.
        if (out.write(block.constData(), n) != n)
            return fail(WriteFailed, out.errorString());
    }
    // flush moves Qt's buffer to the system before fsync.
    if (!out.flush())
        return fail(WriteFailed, out.errorString());
#ifdef Q_OS_UNIX
    // On disk before it takes the name, so a power cut cannot leave it empty.
    if (::fsync(out.handle()) != 0)
        return fail(WriteFailed, qt_error_string(errno));
#endif
    out.close();
    // Closing can still report a write error.
    if (out.error() != QFileDevice::NoError)
        return fail(WriteFailed, out.errorString());

    const Result renamed = renameNoReplace(out.fileName(), target, reason);
    // When the rename fails, the finished copy is discarded.
    if (renamed != Copied)
        out.remove();
    return renamed;
}

} // namespace FileCopy

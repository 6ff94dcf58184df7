/*
 * Reads the kernel's device tree under a chosen root with plain POSIX calls, so a FIFO or device
 * in a fake or changed tree cannot block a read. Attribute and hex readers build on readFile, and
 * resolveInside keeps followed links within the root.
 */
#include "platform/sysfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Sysfs {

QString root()
{
    const QString env = qEnvironmentVariable("SYSFS_PATH");
    // An empty SYSFS_PATH counts as unset.
    return env.isEmpty() ? QStringLiteral("/sys") : env;
}

bool isSystemRoot(const QString &root)
{
    // Compared in canonical form, so a link to /sys counts too; a missing root gives an empty path
    // and false.
    return QFileInfo(root).canonicalFilePath() == QLatin1String("/sys");
}

QByteArray readFile(const QString &path, int maxBytes)
{
    // Only regular files are opened: a FIFO or device standing where a file
    // should be would hang the caller or do something on open. The open
    // does not block either, for one swapped in after the look.
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return QByteArray();
    // Checked again on the descriptor itself, since the path may name another file than the one
    // looked at.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return QByteArray();
    }
    // A negative maxBytes becomes zero; the loop then fills the buffer until it is full, the file
    // ends or a read fails, retrying when a signal interrupts.
    QByteArray data(qMax(maxBytes, 0), Qt::Uninitialized);
    int got = 0;
    while (got < data.size()) {
        const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return QByteArray();
        }
        if (n == 0)
            break;
        got += int(n);
    }
    ::close(fd);
    data.truncate(got);
    // Keeps an empty file apart from the null result every failure returns.
    if (data.isNull())
        data = QByteArray(""); // readable but empty
    return data;
}

QByteArray readAttribute(const QString &dir, const char *name)
{
    QByteArray data = readFile(dir + QLatin1Char('/') + QLatin1String(name), 4096);
    // Every trailing line end goes: "046d\n" gives "046d".
    while (data.endsWith('\n'))
        data.chop(1);
    return data;
}

bool readHex(const QString &dir, const char *name, unsigned int *value)
{
    const QByteArray text = readAttribute(dir, name).trimmed();
    // More than eight hex digits would not fit in 32 bits; a null value still has the text
    // checked.
    if (text.isEmpty() || text.size() > 8)
        return false;
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (ok && value)
        *value = v;
    return ok;
}

QStringList entries(const QString &dir)
{
    // System also lists entries such as broken links that the other filters leave out.
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

QString resolveInside(const QString &root, const QString &path)
{
    const QString base = QFileInfo(root).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty())
        return QString();
    // The slash keeps "/sys/busx" out of root "/sys/bus"; a root of "/" already ends in one.
    if (target == base || target.startsWith(base == QLatin1String("/") ? base : base + '/'))
        return target;
    return QString();
}

} // namespace Sysfs

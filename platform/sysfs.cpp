#include "platform/sysfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Sysfs {

QString root()
{
    const QString env = qEnvironmentVariable("SYSFS_PATH");
    return env.isEmpty() ? QStringLiteral("/sys") : env;
}

bool isSystemRoot(const QString &root)
{
    return QFileInfo(root).canonicalFilePath() == QLatin1String("/sys");
}

QByteArray readAttribute(const QString &dir, const char *name)
{
    QFile f(dir + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray data = f.read(4096);
    if (data.isNull())
        data = QByteArray(""); // readable but empty
    while (data.endsWith('\n'))
        data.chop(1);
    return data;
}

bool readHex(const QString &dir, const char *name, unsigned int *value)
{
    const QByteArray text = readAttribute(dir, name).trimmed();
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
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

QString resolveInside(const QString &root, const QString &path)
{
    const QString base = QFileInfo(root).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    if (base.isEmpty() || target.isEmpty())
        return QString();
    if (target == base || target.startsWith(base == QLatin1String("/") ? base : base + '/'))
        return target;
    return QString();
}

} // namespace Sysfs

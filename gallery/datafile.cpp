/*
 * Writes a file through SafeWriter's whole-file write; any result other than Written gives false.
 */
#include "gallery/datafile.h"

#include "app/safewriter.h"

namespace DataFile {

bool replace(const QString &path, const QByteArray &bytes, bool sync, QString *error)
{
    SafeWriter::Rules rules;
    rules.sync = sync;
    QString reason;
    if (SafeWriter::writeBytes(path, bytes, rules, &reason) == SafeWriter::Written)
        return true;
    // error may be null, and then the reason is dropped.
    if (error)
        *error = reason;
    return false;
}

} // namespace DataFile

#pragma once
// A copy of a user's file that is whole or absent: written beside the
// target under a hidden temporary name, flushed to disk, then renamed onto
// a name that must still be free. A crash or a full disk never leaves a cut
// file under the target's name, and no existing file is ever replaced.

#include <QString>

namespace FileCopy {

enum Result {
    Copied,
    SourceUnreadable, // the source cannot be opened or read
    TargetTaken,      // something already has the target's name
    FolderUnwritable, // no file can be made in the target's folder
    WriteFailed,      // writing the copy failed (disk full...)
};

// Copies source to target; on failure nothing is left behind and *reason
// holds the system's explanation.
Result copyToNewFile(const QString &source, const QString &target, QString *reason = nullptr);

} // namespace FileCopy

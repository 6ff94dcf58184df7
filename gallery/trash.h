#pragma once
// The user's own files go to the desktop's trash, so a slip of the menu can
// be undone; where no trash takes them they are deleted.

#include <QString>

namespace Trash {

// Moves the file (a link itself, not what it points to) to the trash of its
// volume or of the home folder, with an entry that leads the desktop back to
// the same path whatever the name holds; deletes it where no trash takes it.
void discard(const QString &path);

} // namespace Trash

#include "gallery/trash.h"

#include <QFile>

// GLib's headers name members `signals`, which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

void Trash::discard(const QString &path)
{
    // GIO writes the entry as the desktops read it (Qt 5.15 leaves the path
    // unescaped), and uses a volume's own trash as they do.
    GFile *file = g_file_new_for_path(QFile::encodeName(path).constData());
    const bool trashed = g_file_trash(file, nullptr, nullptr);
    g_object_unref(file);
    if (!trashed)
        QFile::remove(path);
}

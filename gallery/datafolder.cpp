/*
 * Builds each path in the program's data folder from Qt's writable data location, and lists the
 * program's own file names so that thumbnail names can avoid them.
 */
#include "gallery/datafolder.h"

#include <QStandardPaths>
#include <QStringList>

namespace {

const char ListSuffix[] = ".db";
const char DamagedSuffix[] = ".damaged";
const char JournalName[] = "RecordingsUnderWay.txt";

QString listFileName(const QString &gallery)
{
    return gallery + ListSuffix;
}

// Every file of the program's own in the folder, by name.
QStringList ownFiles()
{
    QStringList names;
    // Each gallery adds its list file and that list's damaged copy, so thumbnails may take neither
    // name.
    for (const char *gallery : {"PhotolistView", "VideolistView"})
        names << listFileName(gallery) << listFileName(gallery) + DamagedSuffix;
    names << JournalName;
    return names;
}

} // namespace

namespace DataFolder {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation);
}

QString listFile(const QString &gallery)
{
    return path() + "/" + listFileName(gallery);
}

QString damagedCopy(const QString &listFile)
{
    return listFile + DamagedSuffix;
}

QString journal()
{
    return path() + "/" + JournalName;
}

bool isOwnFile(const QString &fileName)
{
    // Case is ignored, so "photolistview.DB" counts as an own file too.
    return ownFiles().contains(fileName, Qt::CaseInsensitive);
}

} // namespace DataFolder

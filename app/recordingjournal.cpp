/*
 * Keeps a journal of recordings under way, one path per line in UTF-8, so videos left by a session
 * that was killed are found at the next start. note rewrites the whole list, and takeUp reads it
 * once, settles each video, then empties it.
 */
#include "app/recordingjournal.h"

#include "capture/videowriter.h"
#include "gallery/datafile.h"
#include "gallery/datafolder.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void removeLeftover(const QString &file)
{
    // A failed remove is reported only while the file still exists, so a file already gone passes
    // quietly.
    if (!QFile::remove(file) && QFileInfo(file).isFile())
        qDebug() << "ERROR: Could not remove" << file;
}

} // namespace

QStringList RecordingJournal::files()
{
    QFile file(DataFolder::journal());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

void RecordingJournal::write(const QStringList &files)
{
    const QString path = DataFolder::journal();
    QString error;
    // An empty list removes the journal rather than writing an empty file; files() then returns an
    // empty list.
    if (files.isEmpty()) {
        if (QFile::exists(path) && !QFile::remove(path))
            qDebug() << "ERROR: Could not remove" << path;
    } else if (!QDir().mkpath(DataFolder::path())
               || !DataFile::replace(path, (files.join('\n') + '\n').toUtf8(), true, &error)) {
        qDebug() << "ERROR: Could not write" << path << ":" << error;
    }
}

void RecordingJournal::note(const QString &file, bool underWay)
{
    QStringList noted = files();
    // Removing before appending keeps each path at most once, so noting one file twice leaves one
    // line.
    noted.removeAll(file);
    if (underWay)
        noted << file;
    write(noted);
}

void RecordingJournal::takeUp(PhotoView *videos)
{
    const QStringList noted = files();
    if (noted.isEmpty())
        return;
    QStringList listed;
    for (const Photo *photo : videos->photos())
        listed << photo->fullPath;
    for (const QString &file : noted) {
        if (!QFileInfo(file).isFile() || listed.contains(file))
            continue;
        // Killed before its first frame reached the disk: nothing to play.
        // Only a video proven so goes; one that cannot be read is listed.
        const QString still = PhotoView::stillPath(file);
        if (still != file && VideoWriter::content(file) == VideoWriter::Content::NoFrame) {
            removeLeftover(file);
            removeLeftover(still);
            removeLeftover(PhotoView::thumbnailPath(file));
            continue;
        }
        videos->new_file(file);
        // Listing it here stops a path noted twice from being added twice.
        listed << file;
    }
    write({});
}

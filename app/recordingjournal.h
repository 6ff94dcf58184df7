#pragma once

#include <QStringList>

class PhotoView;

// Recordings under way, one file a line, in the data folder: a recording
// cut off by a crash or a kill still reaches the video gallery at the next
// start.
class RecordingJournal
{
public:
    static QStringList files();
    // Notes file as under way, or no longer.
    static void note(const QString &file, bool underWay);
    // Lists in videos, once, each recording a crash left unfinished, and
    // empties the journal. One that holds no frame is removed instead, with
    // its still.
    static void takeUp(PhotoView *videos);

private:
    static void write(const QStringList &files);
};

#pragma once

#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

class QImage;

// Makes missing thumbnail files off the GUI thread, one job per thumbnail
// file. A thumbnail is a cache: written whole (beside, then renamed) but
// without waiting for the disk.
class ThumbnailMaker : public QObject
{
    Q_OBJECT

public:
    enum State { Missing, Pending, Made, Failed };

    static constexpr int Width = 144;

    static ThumbnailMaker *instance();

    // Where the thumbnail stands; a missing one is queued to be made from
    // picture. A picture that gave none is not tried again in this run.
    State request(const QString &picture, const QString &thumbnail);

    // Scales a picture already in memory and writes it as the thumbnail.
    static bool writeFromImage(const QImage &picture, const QString &thumbnail);

    // Pictures that gave no thumbnail are tried again (a new start).
    void retryFailed();

    // Forgets these thumbnails: a job still queued for one makes nothing,
    // and one being made is waited for, so none comes back after its
    // picture is gone. Jobs for other thumbnails go on meanwhile.
    void discard(const QStringList &thumbnails);

    // Thumbnails queued or being made (benchmarks).
    int pendingCount();

    // Waits until no job is queued or running (tests, benchmarks).
    bool waitForDone(int msecs = -1);

signals:
    // Queued to the maker's thread (the GUI thread) after each job.
    void finished(const QString &thumbnail, bool made);

private:
    ThumbnailMaker();
    ~ThumbnailMaker() override;
    void make(const QString &picture, const QString &thumbnail, quint64 job);

    QThreadPool m_pool;
    QMutex m_mutex;
    QHash<QString, State> m_states;
    // The job that is to make each queued thumbnail; a job no longer named
    // here was discarded and does nothing.
    QHash<QString, quint64> m_queued;
    quint64 m_lastJob = 0;
    QSet<QString> m_running;
    QWaitCondition m_jobDone;
};

// Icon of a gallery entry: shows the thumbnail file, read only when the icon
// is first drawn or measured; a missing thumbnail is then asked of the maker.
// Drawn whole, centred and scaled down into whatever rectangle it is given.
QIcon thumbnailIcon(const QString &picture, const QString &thumbnail);

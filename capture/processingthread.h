#pragma once

#include "capture/processingtypes.h"
#include "capture/videowriter.h"

#include <opencv2/core.hpp>

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QQueue>
#include <QWaitCondition>
#include <QString>
#include <QThread>

#include <deque>
#include <memory>

class ImageBuffer;

// States carried by captureStatus(QString file, int state):
//   CaptureStarted (1): startAvi opened the file named; recording runs.
//   CaptureStopped (0): the recording's file was closed and is complete.
//   CaptureFailed (-1): startAvi could not create a video writer for the
//     file named (the requested name); nothing is recorded, recording stays
//     off and no state 0 follows; captureFailed follows with the reason. A
//     window shows the user the failure and leaves its recording indicator
//     off. Emitted on the GUI thread, from
//     startAvi, like state 1. A handler that takes any state other than 0
//     for a start must test for CaptureFailed first.
enum CaptureState {
    CaptureFailed = -1,
    CaptureStopped = 0,
    CaptureStarted = 1,
};

// Mean of 16 consecutive per-frame rates (1000 / loop time in ms, whole
// frames per second), replaced after every sixteenth counted frame and 0
// until then. A loop time of 0 is not counted.
class FrameRateAverage
{
public:
    void add(int loopTimeMs);
    int average() const { return m_average; }

private:
    QQueue<int> m_rates;
    int m_sum = 0;
    int m_count = 0;
    int m_average = 0;
};

// Consumer of the frame buffer: processes each frame, converts it to a
// QImage for the live view and writes it to the open video file.
class ProcessingThread : public QThread
{
    Q_OBJECT

public:
    ProcessingThread(ImageBuffer *buffer, int width, int height);
    ~ProcessingThread() override;

    // Asks the loop to end; the caller then waits for the thread.
    void stopProcessingThread();

    // Frames per second of the last 16 counted frames; 0 until 16 were counted.
    int frameRateAverage();

    // One pass of the loop for a frame in hand, without waiting or pausing;
    // the loop calls it, and benchmarks call it directly. The frame is the
    // caller's to give: without a region of interest it is processed in
    // place.
    void processFrame(cv::Mat &frame);

    // GUI thread, for a window that goes away: ends the recording as stopAvi
    // does and waits up to waitMs for the loop to write its next frame and
    // close the file; closes it here when no frame comes in that time. The
    // file's CaptureStopped report (and captureCutShort) is emitted before
    // this returns. False when no file was open.
    bool finishRecording(int waitMs);

    // How long the camera may deliver nothing before it counts as lost.
    static constexpr int CameraLossMs = 1000;

signals:
    void newFrame(const QImage &frame);
    void captureStatus(QString file, int state);
    // The recording of file ended because a frame, or the file's end, could
    // not be written (disk full, a frame of another size): the file keeps
    // what was written before. Follows that file's CaptureStopped report.
    void captureCutShort(QString file, QString reason);
    // The camera has delivered nothing for CameraLossMs (unplugged, read
    // errors). A recording was ended first, reported as cut short. Emitted
    // once per loss; the owner takes the engine apart.
    void cameraLost();
    // startAvi could not create the file; reason is the writer's. Follows
    // the CaptureFailed report.
    void captureFailed(QString file, QString reason);
#if ZANTREL_WINDOWS
    // Seconds of video written before the frame just written.
    void videoTime(double seconds);
#endif

public slots:
    void updateProcessingFlags(ProcessingFlags flags);
    void updateProcessingSettings(ProcessingSettings settings);
    void updateTaskData(TaskData taskData);
    void startAvi(QString fname);
    void stopAvi();

protected:
    void run() override;

private:
    void startVideoCapture(QString &fname);
    bool stopRequested();
    void applySteps(cv::Mat &image);
    // A grab that delivered nothing: after CameraLossMs of them, the loss.
    void frameMissing(bool null);
    void frameDelivered();
    // Under m_updateMutex: closes the open file; file, and the reason it was
    // cut short (empty: it was not), go to the reports.
    void closeVideoFile(QString &file, QString &failure);
    void reportClosed(const QString &file, const QString &failure);

    ImageBuffer *m_imageBuffer;            // not owned
    QMutex m_stopMutex;
    bool m_stopped = false;                // guarded by m_stopMutex

    // Owned by the loop.
    int m_frameWidth;
    int m_frameHeight;
    cv::Mat m_currentFrame;                // the working image, used while a region is set
    cv::Rect m_imageRoi;                   // its region of interest; empty: none
    cv::Rect m_currentRoi;                 // region copied from each frame
    QImage m_frame;
    std::deque<QImage> m_recentFrames;     // the last pictures emitted, for reuse
    qint64 m_overlaySecond = -1;           // the second m_overlayText shows
    QByteArray m_overlayText;
    QElapsedTimer m_loopTimer;
    int m_loopTime = 0;
    QElapsedTimer m_sinceDelivery;         // since the last frame, or the loop's start
    bool m_nullLogged = false;             // the missing frames of this gap were logged
    bool m_lossReported = false;

    QMutex m_updateMutex;                  // guards everything below
    FrameRateAverage m_fps;
    ProcessingFlags m_flags;
    ProcessingSettings m_settings;
    bool m_setRoiRequest = false;
    bool m_resetRoiRequest = false;
    cv::Rect m_requestedRoi;
    QString m_videoFileName;
    bool m_recording = false;
    std::unique_ptr<VideoWriter> m_writer; // null while no file is open
    QWaitCondition m_writerClosed;         // the loop closed the file
#if ZANTREL_WINDOWS
    unsigned int m_framesWritten = 0;
    int m_writerFps = 0;                   // the writer's rate as a whole number
#endif
};

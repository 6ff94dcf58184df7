#include "capture/processingthread.h"

#include "app/flavour.h"
#include "capture/imagebuffer.h"
#include "capture/imageconversion.h"

#include <opencv2/imgproc.hpp>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QMutexLocker>

ProcessingThread::ProcessingThread(ImageBuffer *buffer, int width, int height)
    : m_imageBuffer(buffer),
      m_frameWidth(width),
      m_frameHeight(height),
      m_currentFrame(height, width, CV_8UC3),
      m_currentRoi(0, 0, width, height)
{
}

ProcessingThread::~ProcessingThread()
{
    // Closed during a recording: finish the file.
    if (m_writer && !m_writer->close())
        qDebug() << "ERROR: Video file" << m_videoFileName << "could not be finished:" << m_writer->errorString();
}

void ProcessingThread::run()
{
    frameDelivered();
    for (;;) {
        m_stopMutex.lock();
        if (m_stopped)
            break;
        m_stopMutex.unlock();

        m_loopTime = m_loopTimer.isValid() ? int(m_loopTimer.elapsed()) : 0;
        m_loopTimer.start();

        ImageBuffer::Frame frame = m_imageBuffer->getFrame();
        if (!frame) {
            // While stopping, a missing frame is the wake-up sent by whoever
            // stops the loop.
            if (!stopRequested())
                frameMissing(true);
            continue;
        }
        if (frame->empty()) {
            frame.reset();
            frameMissing(false);
            QThread::msleep(16);
            continue;
        }
        frameDelivered();
        processFrame(*frame);
        frame.reset();
        QThread::msleep(16);
    }
    m_stopped = false;
    m_stopMutex.unlock();
    qDebug() << "Stopping processing thread...";
}

void ProcessingThread::frameDelivered()
{
    // A new gap, if one comes, is timed and logged from here.
    m_sinceDelivery.start();
    m_nullLogged = false;
    m_lossReported = false;
}

void ProcessingThread::frameMissing(bool null)
{
    // Said once per gap: a camera that is gone fails some 30 grabs a second.
    if (null && !m_nullLogged) {
        m_nullLogged = true;
        qDebug() << "ERROR: Processing thread received a NULL image.";
    }
    if (m_lossReported || m_sinceDelivery.elapsed() < CameraLossMs)
        return;
    m_lossReported = true;
    qDebug() << "ERROR: The camera stopped delivering frames.";
    QString file;
    QString failure;
    {
        QMutexLocker locker(&m_updateMutex);
        m_recording = false;
        if (m_writer) {
            // The file keeps what was written; a stop would wait for a frame
            // that does not come.
            failure = tr("the microscope stopped sending pictures");
            closeVideoFile(file, failure);
        }
    }
    if (!file.isEmpty())
        reportClosed(file, failure);
    emit cameraLost();
}

void ProcessingThread::closeVideoFile(QString &file, QString &failure)
{
    file = m_videoFileName;
    if (!m_writer->close()) {
        qDebug() << "ERROR: Video file" << m_videoFileName << "could not be finished:" << m_writer->errorString();
        if (failure.isEmpty())
            failure = m_writer->errorString();
    }
    m_writer.reset();
    m_writerClosed.wakeAll();
}

void ProcessingThread::reportClosed(const QString &file, const QString &failure)
{
    emit captureStatus(file, CaptureStopped);
    if (!failure.isEmpty())
        emit captureCutShort(file, failure);
}

bool ProcessingThread::finishRecording(int waitMs)
{
    QString file;
    QString failure;
    {
        QMutexLocker locker(&m_updateMutex);
        m_recording = false;
        if (!m_writer)
            return false;
        // As at a stop: the loop writes its next frame and closes the file.
        if (isRunning()) {
            const QDeadlineTimer deadline(waitMs);
            while (m_writer && !deadline.hasExpired())
                m_writerClosed.wait(&m_updateMutex, deadline);
        }
        if (!m_writer)
            return true;   // closed and reported by the loop
        closeVideoFile(file, failure);
    }
    reportClosed(file, failure);
    return true;
}

void ProcessingThread::processFrame(cv::Mat &frame)
{
    if (frame.cols != m_frameWidth || frame.rows != m_frameHeight) {
        // startAvi reads the size on the GUI thread.
        QMutexLocker sizeLocker(&m_updateMutex);
        m_frameWidth = frame.cols;
        m_frameHeight = frame.rows;
        m_currentFrame.create(m_frameHeight, m_frameWidth, CV_8UC3);
        m_imageRoi = cv::Rect();
        m_currentRoi = cv::Rect(0, 0, m_frameWidth, m_frameHeight);
    }
    // Without a region the frame in hand is processed in place: no copy.
    // A region is copied into the working image, which keeps the fill
    // around it, and gets a header of its own: a plain view would let the
    // filters read the fill.
    const bool inPlace = m_imageRoi.empty() && frame.type() == CV_8UC3;
    cv::Mat &picture = inPlace ? frame : m_currentFrame;   // what is shown and recorded
    cv::Mat target = picture;
    if (!inPlace) {
        if (!m_imageRoi.empty())
            target = cv::Mat(m_imageRoi.size(), CV_8UC3, m_currentFrame.ptr(m_imageRoi.y, m_imageRoi.x),
                             m_currentFrame.step);
        const cv::Mat source = frame(m_currentRoi & cv::Rect(0, 0, frame.cols, frame.rows));
        if (source.size() == target.size() && source.type() == target.type())
            source.copyTo(target);
    }

    QMutexLocker locker(&m_updateMutex);
    const cv::Rect whole(0, 0, m_frameWidth, m_frameHeight);
    if (m_resetRoiRequest) {
        m_imageRoi = cv::Rect();
        m_currentRoi = whole;
        qDebug() << "ROI successfully RESET.";
        m_resetRoiRequest = false;
    } else if (m_setRoiRequest) {
        const cv::Scalar fill(127, 0, 0);
        target.setTo(fill);
        // The working image takes over from the next frame on.
        if (inPlace)
            m_currentFrame.setTo(fill);
        // A region reaching past the frame is cut to it; one wholly outside
        // leaves the region as it was.
        const cv::Rect region = m_requestedRoi & whole;
        if (!region.empty()) {
            m_currentRoi = region;
            m_imageRoi = region;
        }
        qDebug() << "ROI successfully SET.";
        m_setRoiRequest = false;
    } else {
        applySteps(target);
    }

    // Every frame goes out as a picture of its own. The pixels of an
    // earlier one are reused once the receivers have let go of it.
    m_frame = QImage();
    QImage spare;
    for (auto it = m_recentFrames.begin(); it != m_recentFrames.end(); ++it) {
        if (it->isDetached()) {
            spare = std::move(*it);
            m_recentFrames.erase(it);
            break;
        }
    }
    m_frame = IplImageToQImage(picture, std::move(spare));
    m_recentFrames.push_back(m_frame);
    if (m_recentFrames.size() > 2)
        m_recentFrames.pop_front();
    m_fps.add(m_loopTime);
    emit newFrame(m_frame);

    if (m_writer) {
        QString failure;
        if (!m_writer->write(picture)) {
            // Disk full or gone: end the recording, keeping what was written.
            failure = m_writer->errorString();
            qDebug() << "ERROR: Video frame could not be written to" << m_videoFileName << ":" << failure;
            m_recording = false;
        }
#if ZANTREL_WINDOWS
        emit videoTime(m_writerFps > 0 ? double(m_framesWritten) / double(m_writerFps) : 0.0);
        ++m_framesWritten;
#endif
        if (!m_recording) {
            QString file;
            closeVideoFile(file, failure);
            reportClosed(file, failure);
        }
    }
}

void ProcessingThread::applySteps(cv::Mat &image)
{
    if (m_flags.smoothing) {
        const ProcessingSettings &s = m_settings;
        const int w = s.smoothSize1;
        const int h = s.smoothSize2 > 0 ? s.smoothSize2 : s.smoothSize1;
        // Borders repeat the edge pixels.
        switch (s.smoothKind) {
        case 0:
            cv::boxFilter(image, image, -1, cv::Size(w, h), cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
            break;
        case 1:
            cv::blur(image, image, cv::Size(w, h), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            break;
        case 3:
            cv::medianBlur(image.clone(), image, w);
            break;
        case 4:
            cv::bilateralFilter(image.clone(), image, w, s.smoothSigma1, s.smoothSigma2, cv::BORDER_REPLICATE);
            break;
        default:
            cv::GaussianBlur(image, image, cv::Size(w, h), s.smoothSigma1, s.smoothSigma2, cv::BORDER_REPLICATE);
            break;
        }
    }
    if (m_flags.dilation)
        cv::dilate(image, image, cv::Mat(), cv::Point(-1, -1), m_settings.dilateIterations);
    if (m_flags.erosion)
        cv::erode(image, image, cv::Mat(), cv::Point(-1, -1), m_settings.erodeIterations);
    if (m_flags.flipping)
        cv::flip(image, image, m_settings.flipMode);
    if (m_flags.dateTimeOverlay) {
        // The text changes once a second; formatting local time every frame
        // would cost more than drawing it.
        const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
        if (second != m_overlaySecond) {
            m_overlaySecond = second;
            m_overlayText =
                QDateTime::fromSecsSinceEpoch(second).toString("yyyy-MM-dd hh:mm:ss").toLatin1();
        }
        cv::putText(image, m_overlayText.constData(), cv::Point(0, 20), cv::FONT_HERSHEY_SIMPLEX, 0.5,
                    cv::Scalar(0, 0, 255, 0), 1, 8);
    }
}

void FrameRateAverage::add(int loopTimeMs)
{
    if (loopTimeMs > 0) {
        m_rates.enqueue(1000 / loopTimeMs);
        ++m_count;
    }
    if (m_rates.size() == 16 && m_count == 16) {
        while (!m_rates.isEmpty())
            m_sum += m_rates.dequeue();
        m_average = m_sum / 16;
        m_sum = 0;
        m_count = 0;
    }
}

int ProcessingThread::frameRateAverage()
{
    QMutexLocker locker(&m_updateMutex);
    return m_fps.average();
}

void ProcessingThread::stopProcessingThread()
{
    QMutexLocker locker(&m_stopMutex);
    m_stopped = true;
}

bool ProcessingThread::stopRequested()
{
    QMutexLocker locker(&m_stopMutex);
    return m_stopped;
}

void ProcessingThread::updateProcessingFlags(ProcessingFlags flags)
{
    QMutexLocker locker(&m_updateMutex);
    m_flags = flags;
}

void ProcessingThread::updateProcessingSettings(ProcessingSettings settings)
{
    QMutexLocker locker(&m_updateMutex);
    m_settings = settings;
}

void ProcessingThread::updateTaskData(TaskData taskData)
{
    QMutexLocker locker(&m_updateMutex);
    m_setRoiRequest = taskData.setRegion;
    m_resetRoiRequest = taskData.resetRegion;
    const QRect &r = taskData.selection;
    m_requestedRoi = cv::Rect(r.left(), r.top(), r.right() - r.left() + 1, r.bottom() - r.top() + 1);
}

void ProcessingThread::startAvi(QString fname)
{
    startVideoCapture(fname);
}

void ProcessingThread::stopAvi()
{
    QMutexLocker locker(&m_updateMutex);
    m_recording = false;
}

void ProcessingThread::startVideoCapture(QString &fname)
{
    QMutexLocker locker(&m_updateMutex);
    // A file still open is closed without a report.
    m_writer.reset();

    const double fps = m_fps.average() > 0 ? double(m_fps.average())
                       : m_frameWidth > 0    ? 19200.0 / m_frameWidth
                                             : 0.0;   // no camera: the writer fails below
    if constexpr (Flavour::Windows)
        qDebug() << "fps = " << fps;
#if ZANTREL_WINDOWS
    m_framesWritten = 0;
    m_writerFps = int(fps);
#endif
    auto writer = std::make_unique<VideoWriter>();
    if (!writer->open(fname, fps, m_frameWidth, m_frameHeight)) {
        // Nothing will be written: say so instead of reporting a start.
        m_recording = false;
        locker.unlock();
        qDebug() << "ERROR: Video writer could not be created for" << fname << ":" << writer->errorString();
        emit captureStatus(fname, CaptureFailed);
        emit captureFailed(fname, writer->errorString());
        return;
    }
    m_writer = std::move(writer);
    m_videoFileName = fname;
    m_recording = true;
    const QString name = m_videoFileName;
    locker.unlock();
    emit captureStatus(name, CaptureStarted);
}

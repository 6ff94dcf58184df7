/*
 * Runs one camera's grab loop on its own QThread. The constructor opens the camera and requests a
 * frame size. run() reads a frame roughly every 30 ms into the shared ImageBuffer until
 * stopCaptureThread sets the stop flag. changeSize stops the loop, waits for it to end, applies
 * the new size and restarts it. The flag is guarded by m_stopMutex, and run() clears it on exit,
 * which is what changeSize waits for. The Windows flavour requests motion-JPEG frames and passes
 * failed grabs on as empty frames instead of null entries.
 */
#include "capture/capturethread.h"

#include "app/flavour.h"
#include "capture/imagebuffer.h"

#include <opencv2/videoio.hpp>

#include <QDebug>
#include <QMutexLocker>

namespace {

const double MjpgFourcc = cv::VideoWriter::fourcc('M', 'J', 'P', 'G');

// Reads the code highest byte first, so 0x41424344 gives "ABCD".
QString fourccText(int code)
{
    QString text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += QChar(char((code >> shift) & 0xff));
    return text;
}

} // namespace

// The two trailing int parameters are unused. If the open fails, nothing is set, and openError()
// reports why.
CaptureThread::CaptureThread(ImageBuffer *buffer, int deviceNumber, int width, int height, int, int)
    : m_imageBuffer(buffer), m_camera(createCamera())
{
    if (m_camera->open(deviceNumber)) {
        m_camera->set(CamPropFrameWidth, width);
        m_camera->set(CamPropFrameHeight, height);
        // The Windows build asks for motion-JPEG frames.
        if constexpr (Flavour::Windows)
            m_camera->set(CamPropFourcc, MjpgFourcc);
    }
}

CaptureThread::~CaptureThread() = default;

void CaptureThread::run()
{
    cv::Mat grabbed;
    // The flag is checked under the lock. On a stop, the loop breaks with the mutex still held,
    // and it is unlocked only after the flag is reset below.
    for (;;) {
        m_stopMutex.lock();
        if (m_stopped)
            break;
        m_stopMutex.unlock();

        const bool delivered = m_camera->read(grabbed) && !grabbed.empty();
        if constexpr (Flavour::Windows) {
            // A failed grab goes on as an empty frame.
            if (!delivered)
                grabbed.release();
            m_imageBuffer->addFrame(&grabbed);
        } else {
            // A failed grab goes on as a null entry.
            m_imageBuffer->addFrame(delivered ? &grabbed : nullptr);
        }
        // The sleep between grabs caps the rate at about 33 frames a second.
        QThread::msleep(30);
    }
    // Resetting the flag lets the thread be started again and tells changeSize that the loop has
    // ended.
    m_stopped = false;
    m_stopMutex.unlock();
    qDebug() << "Stopping capture thread...";
}

void CaptureThread::stopCaptureThread()
{
    QMutexLocker locker(&m_stopMutex);
    m_stopped = true;
}

void CaptureThread::changeSize(int width, int height, int, int)
{
    const bool wasRunning = isRunning();
    if (wasRunning) {
        stopCaptureThread();
        // Polls every 100 ms until the flag is cleared and the thread has finished. The flag alone
        // is not enough, because run() still logs after unlocking.
        for (;;) {
            bool flagCleared;
            {
                QMutexLocker locker(&m_stopMutex);
                flagCleared = !m_stopped;
            }
            if (flagCleared && isFinished())
                break;
            QThread::msleep(100);
        }
        // Drops frames of the old size before the new size applies.
        m_imageBuffer->clearBuffer();
    }
    if (isCameraConnected()) {
        if constexpr (Flavour::Windows) {
            m_camera->set(CamPropFourcc, MjpgFourcc);
            m_camera->set(CamPropFrameWidth, width);
            m_camera->set(CamPropFrameHeight, height);
        } else {
            m_camera->set(CamPropFrameWidth, width);
            m_camera->set(CamPropFrameHeight, height);
            // Logged only when the camera reports a code. get() gives 0 for an unknown property.
            const int code = int(m_camera->get(CamPropFourcc));
            if (code != 0)
                qDebug().noquote() << QStringLiteral("fourcc = ") + fourccText(code);
        }
    }
    // A thread that was not running stays stopped after the resize.
    if (wasRunning)
        start(QThread::InheritPriority);
}

void CaptureThread::disconnectCamera()
{
    if (!isCameraConnected())
        return;
    m_camera->release();
    if (m_camera->isOpened())
        qDebug() << "ERROR: Camera could not be disconnected.";
    else
        qDebug() << "Camera successfully disconnected.";
}

bool CaptureThread::isCameraConnected()
{
    return m_camera && m_camera->isOpened();
}

CameraOpenError CaptureThread::openError() const
{
    return m_camera ? m_camera->openError() : CameraOpenError::NoDevice;
}

int CaptureThread::getInputSourceWidth()
{
    return isCameraConnected() ? int(m_camera->get(CamPropFrameWidth)) : 0;
}

int CaptureThread::getInputSourceHeight()
{
    return isCameraConnected() ? int(m_camera->get(CamPropFrameHeight)) : 0;
}

// Tries the size on a separate, temporary camera and reads one frame, because set() alone does not
// show what size the device actually delivers. The camera is released before the result returns.
bool isCamSize(int index, int width, int height)
{
    std::unique_ptr<Camera> camera = createCamera();
    if (!camera->open(index))
        return false;
    if constexpr (Flavour::Windows)
        camera->set(CamPropFourcc, MjpgFourcc);
    camera->set(CamPropFrameWidth, width);
    camera->set(CamPropFrameHeight, height);
    cv::Mat frame;
    const bool delivered = camera->read(frame) && !frame.empty();
    const bool fits = delivered && frame.cols == width && frame.rows == height;
    camera->release();
    return fits;
}

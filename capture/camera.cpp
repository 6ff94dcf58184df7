/*
 * Supplies the program's cameras. createCamera returns what the installed factory builds, or, when
 * none is installed, an OpenCV capture opened through V4L2. The factory is copied out under a
 * mutex, so a camera is built outside the lock while setCameraFactory may run on another thread.
 * When an open fails, the OpenCV camera probes the device node and maps the errno it gets into a
 * CameraOpenError.
 */
#include "capture/camera.h"

#include "platform/videodevices.h"

#include <opencv2/videoio.hpp>

#include <cerrno>
#include <mutex>

namespace {

class OpenCvCamera : public Camera
{
public:
    bool open(int index) override
    {
        // The program runs on Linux, where cameras are V4L2 devices; naming
        // the back end keeps OpenCV from trying others on a missing index.
        if (m_capture.open(index, cv::CAP_V4L2) && m_capture.isOpened()) {
            m_error = CameraOpenError::None;
            return true;
        }
        // OpenCV does not say why; the node does.
        m_error = reason(VideoDevices::probeCapture(VideoDevices::nodePath(index)));
        return false;
    }
    bool isOpened() const override { return m_capture.isOpened(); }
    CameraOpenError openError() const override { return m_error; }
    bool set(int property, double value) override { return m_capture.set(property, value); }
    double get(int property) const override
    {
        // A closed capture answers 0.0 rather than asking OpenCV.
        return m_capture.isOpened() ? m_capture.get(property) : 0.0;
    }
    bool read(cv::Mat &frame) override
    {
        // On any failure the frame is released, so a caller never keeps an image from an earlier
        // grab.
        if (!m_capture.isOpened() || !m_capture.read(frame) || frame.empty()) {
            frame.release();
            return false;
        }
        return true;
    }
    void release() override { m_capture.release(); }

private:
    // ENOENT, ENODEV and ENXIO mean no device, EBUSY busy, and EACCES or EPERM permission. Any
    // other value, 0 included, becomes Failed.
    static CameraOpenError reason(int error)
    {
        switch (error) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return CameraOpenError::NoDevice;
        case EBUSY:
            return CameraOpenError::Busy;
        case EACCES:
        case EPERM:
            return CameraOpenError::PermissionDenied;
        default:
            return CameraOpenError::Failed;
        }
    }

    cv::VideoCapture m_capture;
    CameraOpenError m_error = CameraOpenError::None;
};

std::mutex factoryMutex;
CameraFactory installedFactory;

} // namespace

std::unique_ptr<Camera> createCamera()
{
    CameraFactory factory;
    {
        std::lock_guard<std::mutex> lock(factoryMutex);
        factory = installedFactory;
    }
    if (factory)
        return factory();
    return std::make_unique<OpenCvCamera>();
}

void setCameraFactory(CameraFactory factory)
{
    std::lock_guard<std::mutex> lock(factoryMutex);
    installedFactory = std::move(factory);
}

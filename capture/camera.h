#pragma once
// The one door to a camera. Production opens OpenCV's capture (V4L2 on
// Linux); tests install a scripted camera through setCameraFactory.

#include <opencv2/core.hpp>

#include <functional>
#include <memory>

// OpenCV property numbers used by the program.
enum CameraProperty {
    CamPropFrameWidth = 3,
    CamPropFrameHeight = 4,
    CamPropFourcc = 6,
};

// Why a camera did not open.
enum class CameraOpenError {
    None,             // it opened, or was not asked to yet
    NoDevice,         // there is no such camera (any more)
    Busy,             // another program is using it
    PermissionDenied, // the user may not open its device
    Failed,           // anything else
};

class Camera
{
public:
    virtual ~Camera() = default;

    // Opens camera number index; false when there is no such camera.
    virtual bool open(int index) = 0;
    virtual bool isOpened() const = 0;
    // Why the last open() failed; None after one that worked.
    virtual CameraOpenError openError() const
    {
        return isOpened() ? CameraOpenError::None : CameraOpenError::Failed;
    }
    virtual bool set(int property, double value) = 0;
    // 0 when the camera is not open or does not know the property.
    virtual double get(int property) const = 0;
    // Grabs one frame (8-bit BGR). False, with frame emptied, when the grab
    // delivered nothing.
    virtual bool read(cv::Mat &frame) = 0;
    virtual void release() = 0;
};

using CameraFactory = std::function<std::unique_ptr<Camera>()>;

// A new, unopened camera from the installed factory (OpenCV's by default).
std::unique_ptr<Camera> createCamera();

// Replaces the factory; an empty factory restores OpenCV's camera.
void setCameraFactory(CameraFactory factory);

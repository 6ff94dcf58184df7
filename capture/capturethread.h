#pragma once

#include "capture/camera.h"

#include <QMutex>
#include <QThread>

#include <memory>

class ImageBuffer;

// Owns the camera; while running grabs one frame after another into the
// frame buffer, pausing 30 ms after each grab.
class CaptureThread : public QThread
{
    Q_OBJECT

public:
    // Opens camera deviceNumber and asks for width x height; the last two
    // integers are not used.
    CaptureThread(ImageBuffer *buffer, int deviceNumber, int width, int height, int, int);
    ~CaptureThread() override;

    // Asks the grab loop to end and returns at once; wait() for the thread.
    void stopCaptureThread();
    // GUI thread: stops a running loop, empties the buffer, asks the camera
    // for the new size and restarts the loop. The last two integers are not used.
    void changeSize(int width, int height, int, int);
    void disconnectCamera();
    bool isCameraConnected();
    // Why the camera did not open; None when it did.
    CameraOpenError openError() const;
    // The size the camera reports; 0 without an open camera.
    int getInputSourceWidth();
    int getInputSourceHeight();

protected:
    void run() override;

private:
    ImageBuffer *m_imageBuffer;            // not owned
    std::unique_ptr<Camera> m_camera;
    QMutex m_stopMutex;
    bool m_stopped = false;                // guarded by m_stopMutex
};

// True when camera index delivers frames of exactly width x height. Opens
// the camera itself, so no controller may hold it meanwhile.
bool isCamSize(int index, int width, int height);

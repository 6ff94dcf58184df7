#pragma once

#include <QObject>

class CaptureThread;
class ImageBuffer;
class ProcessingThread;

// Builds the capture engine for one camera and takes it apart again. Starts
// nothing: the owner connects the processing thread and starts both threads.
// Take-apart order: stopProcessingThread, stopCaptureThread,
// clearImageBuffer, disconnectCamera, deleteProcessingThread,
// deleteCaptureThread, then delete the controller. Deleting a thread, or
// the controller, at any point stops and waits for a thread still running
// first.
class Controller : public QObject
{
    Q_OBJECT

public:
    // deviceNumber: camera index; imageBufferSize: buffer capacity; width x
    // height: the size asked for. The last two integers are not used.
    Controller(int deviceNumber, int imageBufferSize, int width, int height, int, int);
    ~Controller() override;

    void stopProcessingThread();
    void stopCaptureThread();
    void clearImageBuffer();
    void disconnectCamera();
    void deleteProcessingThread();
    void deleteCaptureThread();
    int getInputSourceWidth();
    int getInputSourceHeight();

    ImageBuffer *imageBuffer;
    ProcessingThread *processingThread;
    CaptureThread *captureThread;

private:
    int imageBufferSize;
};

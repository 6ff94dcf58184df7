#include "capture/controller.h"

#include "capture/capturethread.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"

#include <QDebug>

Controller::Controller(int deviceNumber, int imageBufferSize, int width, int height, int a, int b)
    : imageBufferSize(imageBufferSize)
{
    imageBuffer = new ImageBuffer(imageBufferSize);
    captureThread = new CaptureThread(imageBuffer, deviceNumber, width, height, a, b);
    const int w = captureThread->getInputSourceWidth();
    const int h = captureThread->getInputSourceHeight();
    qDebug() << "width=" << w << ",height=" << h;
    processingThread = new ProcessingThread(imageBuffer, w, h);
}

Controller::~Controller()
{
    // Whoever takes the engine apart, no thread outlives the buffer and
    // camera it uses: running threads are stopped in the usual order
    // (processing first) and waited for.
    deleteProcessingThread();
    deleteCaptureThread();
    delete imageBuffer;
}

void Controller::stopProcessingThread()
{
    qDebug() << "About to stop processing thread...";
    processingThread->stopProcessingThread();
    // The loop sees the flag once it has a frame in hand. Without a
    // capture thread to deliver one, an empty entry wakes it.
    while (!processingThread->wait(100)) {
        const bool delivering = captureThread && captureThread->isRunning();
        if (!delivering && imageBuffer->getSizeOfImageBuffer() == 0)
            imageBuffer->addFrame(nullptr);
    }
    qDebug() << "Processing thread successfully stopped.";
}

void Controller::stopCaptureThread()
{
    qDebug() << "About to stop capture thread...";
    captureThread->stopCaptureThread();
    // A producer blocked on a full buffer needs one free slot to finish.
    if (imageBuffer->getSizeOfImageBuffer() == imageBufferSize)
        imageBuffer->getFrame();
    captureThread->wait();
    qDebug() << "Capture thread successfully stopped.";
}

void Controller::clearImageBuffer()
{
    imageBuffer->clearBuffer();
}

void Controller::disconnectCamera()
{
    captureThread->disconnectCamera();
}

void Controller::deleteProcessingThread()
{
    // Deleting a running thread would abort the program.
    if (processingThread && processingThread->isRunning())
        stopProcessingThread();
    delete processingThread;
    processingThread = nullptr;
}

void Controller::deleteCaptureThread()
{
    if (captureThread && captureThread->isRunning())
        stopCaptureThread();
    delete captureThread;
    captureThread = nullptr;
}

int Controller::getInputSourceWidth()
{
    return captureThread ? captureThread->getInputSourceWidth() : 0;
}

int Controller::getInputSourceHeight()
{
    return captureThread ? captureThread->getInputSourceHeight() : 0;
}

#pragma once
// Bounded first-in, first-out queue of frames between the capture thread
// (the only producer) and the processing thread (the only consumer).

#include <opencv2/core.hpp>

#include <QMutex>
#include <QSemaphore>

#include <deque>
#include <memory>

class ImageBuffer
{
public:
    // A frame taken out of the buffer; the taker owns it. A null Frame stands
    // for a grab that delivered no picture.
    using Frame = std::unique_ptr<cv::Mat>;

    explicit ImageBuffer(int size);
    ~ImageBuffer();

    ImageBuffer(const ImageBuffer &) = delete;
    ImageBuffer &operator=(const ImageBuffer &) = delete;

    // Stores a deep copy of frame (the caller keeps its own); a null frame is
    // queued as a null entry. Blocks while the buffer is full.
    void addFrame(const cv::Mat *frame);
    // The oldest entry, owned by the caller from now on. Blocks while the
    // buffer is empty.
    Frame getFrame();
    // Releases every queued frame and brings the buffer back to empty. Safe
    // while the consumer waits in getFrame on an empty buffer: the consumer
    // goes on waiting for the next frame added.
    void clearBuffer();
    int getSizeOfImageBuffer();

private:
    QMutex m_mutex;                 // guards the queue only
    std::deque<Frame> m_queue;
    QSemaphore m_freeSlots;
    QSemaphore m_usedSlots;
    QSemaphore m_addGate;
    QSemaphore m_takeGate;
    int m_capacity;
};

#include "capture/imagebuffer.h"

#include <QDebug>
#include <QMutexLocker>

#include <vector>

ImageBuffer::ImageBuffer(int size)
    : m_freeSlots(size), m_usedSlots(0), m_addGate(1), m_takeGate(1), m_capacity(size)
{
}

ImageBuffer::~ImageBuffer() = default;

void ImageBuffer::addFrame(const cv::Mat *frame)
{
    m_addGate.acquire();
    m_freeSlots.acquire();
    // Copy outside the mutex so the consumer is never held up by it.
    Frame copy;
    if (frame)
        copy = std::make_unique<cv::Mat>(frame->clone());
    {
        QMutexLocker locker(&m_mutex);
        m_queue.push_back(std::move(copy));
    }
    m_addGate.release();
    m_usedSlots.release();
}

ImageBuffer::Frame ImageBuffer::getFrame()
{
    // The consumer waits for a frame outside the take gate, so clearBuffer
    // can always get in. A slot it was granted may belong to an entry that
    // clearBuffer has since released; it then finds the queue empty and
    // waits for the next frame.
    for (;;) {
        m_usedSlots.acquire();
        m_takeGate.acquire();
        Frame frame;
        bool taken = false;
        {
            QMutexLocker locker(&m_mutex);
            if (!m_queue.empty()) {
                frame = std::move(m_queue.front());
                m_queue.pop_front();
                taken = true;
            }
        }
        if (taken)
            m_freeSlots.release();
        m_takeGate.release();
        if (taken)
            return frame;
    }
}

void ImageBuffer::clearBuffer()
{
    {
        QMutexLocker locker(&m_mutex);
        if (m_queue.empty()) {
            qDebug() << "WARNING: Could not clear image buffer: already empty.";
            return;
        }
    }
    m_addGate.acquire();
    m_takeGate.acquire();
    std::vector<Frame> released;
    {
        QMutexLocker locker(&m_mutex);
        for (auto &f : m_queue)
            released.push_back(std::move(f));
        m_queue.clear();
    }
    const int n = int(released.size());
    // With both gates held nothing is added or taken: every entry holds one
    // used slot, except those a consumer already claimed (it will find the
    // queue empty and wait again), and no free slot.
    for (int claimed = 0; claimed < n && m_usedSlots.tryAcquire(1); ++claimed) {
    }
    m_freeSlots.release(n);
    m_takeGate.release();
    m_addGate.release();
    released.clear();
    qDebug() << "Image buffer successfully cleared.";
}

int ImageBuffer::getSizeOfImageBuffer()
{
    QMutexLocker locker(&m_mutex);
    return int(m_queue.size());
}

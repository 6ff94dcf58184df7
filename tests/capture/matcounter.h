/*
 * Wraps OpenCV's standard allocator and installs itself as the default, counting the buffers it
 * hands out minus those given back. Each new buffer is stamped with this object as its allocator,
 * so its release comes back here. The release puts the standard allocator back on the buffer
 * before handing it on. The destructor restores the default that was in place before.
 */
#pragma once
// Counts the OpenCV pixel buffers alive, to see that frames are released.
// While installed it is OpenCV's default allocator for every thread.

#include <opencv2/core.hpp>

#include <atomic>

class MatCounter : public cv::MatAllocator
{
public:
    MatCounter() : m_base(cv::Mat::getStdAllocator()), m_previous(cv::Mat::getDefaultAllocator())
    {
        cv::Mat::setDefaultAllocator(this);
    }
    ~MatCounter() override { cv::Mat::setDefaultAllocator(m_previous); }

    int alive() const { return m_alive; }

    cv::UMatData *allocate(int dims, const int *sizes, int type, void *data, size_t *step,
                           cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        cv::UMatData *u = m_base->allocate(dims, sizes, type, data, step, flags, usage);
        if (u) {
            u->currAllocator = this;
            ++m_alive;
        }
        return u;
    }
    bool allocate(cv::UMatData *u, cv::AccessFlag flags, cv::UMatUsageFlags usage) const override
    {
        return m_base->allocate(u, flags, usage);
    }
    void deallocate(cv::UMatData *u) const override
    {
        if (!u)
            return;
        --m_alive;
        u->currAllocator = m_base;
        m_base->deallocate(u);
    }

private:
    const cv::MatAllocator *m_base;
    cv::MatAllocator *m_previous;
    // It is mutable and atomic because the allocator interface is const and Mats are made and
    // freed on several threads.
    mutable std::atomic<int> m_alive{0};
};

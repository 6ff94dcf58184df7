/*
 * Plays a fake camera from a CameraScript and counts what each camera does into the one
 * CameraScriptState that install() shares among every camera its factory makes. A per-camera mutex
 * guards the camera's own fields, and the shared counters are atomics, so a capture thread can
 * read while a test watches or sets unplugged. Frames come only after a successful open().
 */
#include "tests/support/scriptedcamera.h"

#include <QThread>

ScriptedCamera::ScriptedCamera(const Script &script, std::shared_ptr<State> state)
    : m_script(script), m_state(std::move(state)), m_fourcc(script.fourcc)
{
    ++m_state->created;
    ++m_state->alive;
}

ScriptedCamera::~ScriptedCamera()
{
    --m_state->alive;
}

bool ScriptedCamera::open(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state->openIndex = index;
    // Kept so that openError() gives the script's reason only after a failed open; before any open
    // it gives None.
    m_openFailed = !m_script.opens;
    if (!m_script.opens)
        return false;
    m_open = true;
    // Requests start from the open size, so setting only the width keeps the scripted height.
    m_size = m_requested = m_script.size;
    m_state->fourcc = m_fourcc;
    ++m_state->opened;
    return true;
}

bool ScriptedCamera::isOpened() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

CameraOpenError ScriptedCamera::openError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openFailed ? m_script.openError : CameraOpenError::None;
}

bool ScriptedCamera::set(int property, double value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return false;
    switch (property) {
    case CamPropFrameWidth:
        m_requested.setWidth(int(value));
        break;
    case CamPropFrameHeight:
        m_requested.setHeight(int(value));
        break;
    case CamPropFourcc:
        m_fourcc = value;
        m_state->fourcc = value;
        return true;
    default:
        return false;
    }
    // With sizes {640x480, 1280x720}, asking for width 1280 makes the request 1280x480, which is
    // not listed, so m_size stays 640x480; asking for height 720 then completes 1280x720, which is
    // taken. When requests are not honoured, the request is still recorded but the call returns
    // false.
    if (!m_script.honoursSizeRequests)
        return false;
    if (m_script.sizes.isEmpty() || m_script.sizes.contains(m_requested))
        m_size = m_requested;
    return true;
}

double ScriptedCamera::get(int property) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return 0.0;
    switch (property) {
    case CamPropFrameWidth:
        return m_size.width();
    case CamPropFrameHeight:
        return m_size.height();
    case CamPropFourcc:
        return m_fourcc;
    default:
        return 0.0;
    }
}

bool ScriptedCamera::read(cv::Mat &frame)
{
    // Sleeping before the lock is taken lets isOpened() and release() answer from other threads
    // during the delay.
    if (m_script.readDelayMs > 0)
        QThread::msleep(m_script.readDelayMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_state->reads;
    // Every call gets a read number, failed ones too, while m_frameNo counts only delivered
    // frames; with framesBeforeStop 3, frames 0 to 2 arrive and then every read fails.
    const int readNo = m_readNo++;
    const bool stopped = m_state->unplugged
                         || (m_script.framesBeforeStop >= 0 && m_frameNo >= m_script.framesBeforeStop);
    if (!m_open || stopped || m_script.emptyReads.contains(readNo)) {
        frame.release();
        return false;
    }
    frame.create(m_size.height(), m_size.width(), CV_8UC3);
    if (m_script.paint)
        m_script.paint(frame, m_frameNo);
    else
        frame.setTo(cv::Scalar(m_frameNo % 256, 100, 50));
    ++m_frameNo;
    ++m_state->delivered;
    return true;
}

void ScriptedCamera::release()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return;
    ++m_state->released;
    // A stuck camera stays open, so each further release() is counted again.
    if (!m_script.stuckOpen)
        m_open = false;
}

std::shared_ptr<ScriptedCamera::State> ScriptedCamera::install(const Script &script)
{
    auto state = std::make_shared<State>();
    // The lambda holds copies of the script and the state pointer, so every camera shares the one
    // state.
    setCameraFactory([script, state]() -> std::unique_ptr<Camera> {
        return std::make_unique<ScriptedCamera>(script, state);
    });
    return state;
}

void ScriptedCamera::uninstall()
{
    setCameraFactory(CameraFactory());
}

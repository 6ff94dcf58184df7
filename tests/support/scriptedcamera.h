#pragma once
// A camera for tests: frames of a chosen size and content, without hardware.
//
//   auto camera = ScriptedCamera::install();          // every createCamera() now scripted
//   ...build a Controller, CaptureThread, call isCamSize...
//   ScriptedCamera::uninstall();                      // OpenCV's camera again
//
// install() takes a CameraScript that fixes how the cameras behave
// and returns the shared CameraScriptState, which tells what the cameras
// did and lets a test unplug them while they run. All of it is thread-safe:
// the capture thread reads frames while the test looks on.
//
// Frame content: by default frame n (0-based count of delivered frames) is
// uniform BGR (n % 256, 100, 50), so blue tells the order; CameraScript::paint
// replaces that.

#include "capture/camera.h"

#include <QList>
#include <QSet>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

struct CameraScript
{
    bool opens = true;                 // false: open() fails, as for a missing index
    CameraOpenError openError = CameraOpenError::NoDevice; // the reason it then gives
    QSize size{640, 480};              // frame size right after open
    bool honoursSizeRequests = true;   // false: width/height requests change nothing
    QList<QSize> sizes;                // sizes it can deliver; empty: any size asked for
    int framesBeforeStop = -1;         // frames delivered before it stops delivering; -1: never
    QSet<int> emptyReads;              // read numbers (0-based) that deliver nothing
    bool stuckOpen = false;            // release() leaves it counting as open
    int readDelayMs = 0;               // time each read takes
    double fourcc = 0x56595559;        // property 6 until set ('YUYV')
    std::function<void(cv::Mat &frame, int n)> paint;  // content of delivered frame n
};

struct CameraScriptState
{
    std::atomic<int> created{0};       // cameras made by the factory
    std::atomic<int> alive{0};         // cameras not yet destroyed
    std::atomic<int> opened{0};        // successful open() calls
    std::atomic<int> openIndex{-1};    // index of the last open() call
    std::atomic<int> reads{0};         // read() calls
    std::atomic<int> delivered{0};     // reads that delivered a frame
    std::atomic<int> released{0};      // release() calls on an open camera
    std::atomic<double> fourcc{0};     // property 6 of the last camera opened, as last set
    std::atomic<bool> unplugged{false};  // set it: every camera stops delivering
};

class ScriptedCamera : public Camera
{
public:
    using Script = CameraScript;
    using State = CameraScriptState;

    ScriptedCamera(const Script &script, std::shared_ptr<State> state);
    ~ScriptedCamera() override;

    bool open(int index) override;
    bool isOpened() const override;
    CameraOpenError openError() const override;
    bool set(int property, double value) override;
    double get(int property) const override;
    bool read(cv::Mat &frame) override;
    void release() override;

    // Makes createCamera() return scripted cameras; the returned state is
    // shared by all of them.
    static std::shared_ptr<State> install(const Script &script = Script());
    static void uninstall();

private:
    Script m_script;
    std::shared_ptr<State> m_state;
    mutable std::mutex m_mutex;
    bool m_open = false;
    bool m_openFailed = false;
    QSize m_size;
    QSize m_requested;
    double m_fourcc;
    int m_readNo = 0;
    int m_frameNo = 0;
};

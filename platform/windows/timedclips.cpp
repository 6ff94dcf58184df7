// ZantrelPlus ends a timed clip by the length of video written, which the
// processing loop reports after every frame it writes.
#include "app/mytimer.h"

#if ZANTREL_WINDOWS

#include <QTimer>

void MyTimer::videoTime(double times)
{
    if (!clipUnderWay)
        return;
    // Frames of the file recorded before this clip may still be reported;
    // this clip's file begins with a report of 0.0.
    if (!clipFileSeen) {
        if (times != 0.0)
            return;
        clipFileSeen = true;
    }
    videoSeconds = times;
    if (videoSeconds >= clipSeconds()) {
        clipUnderWay = false;
        emit doRecord(false);
        emit endAviWrite();
    }
}

void MyTimer::clipCutShort()
{
    if (!clipUnderWay)
        return;
    clipUnderWay = false;
    emit endAviWrite();
}

void MyTimer::endAvi()
{
    ++captureCount;
    if (captureCount >= totalNumber()) {
        captureCount = 0;
        Stop();
        close();
        return;
    }
    timer->start(intervalMs());
}

#endif

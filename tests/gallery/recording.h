#pragma once
// A real recording made through the capture engine's own writer (the
// processing thread's startAvi/stopAvi), in the program's format: H.264 in
// .mp4 for zantrel_plus, MPEG-4 in .avi for ZantrelPlus.
//
// Frame n: left half red, right half green, and a white square that moves
// right by 8 pixels a frame along the top, so a shown frame is easy to tell
// from black and from another frame.

#include "app/flavour.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"

#include <opencv2/imgproc.hpp>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QElapsedTimer>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTest>

namespace Recording {

inline cv::Mat frame(QSize size, int n)
{
    cv::Mat m(size.height(), size.width(), CV_8UC3, cv::Scalar(0, 0, 200));
    m(cv::Rect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()))
        .setTo(cv::Scalar(0, 200, 0));
    const int side = size.height() / 8;
    const int x = (n * 8) % std::max(1, size.width() - side);
    m(cv::Rect(x, 0, side, side)).setTo(cv::Scalar(255, 255, 255));
    return m;
}

// Writes `frames` frames of `size`; the file then plays for frames / rate
// seconds, the rate being 19200 / width (no measured rate yet). Returns
// false when the engine refused the file or did not finish it in time.
inline bool record(const QString &path, QSize size, int frames)
{
    ImageBuffer buffer(5);
    ProcessingThread thread(&buffer, size.width(), size.height());
    QObject receiver;
    int pictures = 0;
    QList<int> states;
    QObject::connect(&thread, &ProcessingThread::newFrame, &receiver,
                     [&](const QImage &) { ++pictures; });
    QObject::connect(&thread, &ProcessingThread::captureStatus, &receiver,
                     [&](const QString &, int state) { states << state; });
    thread.start();

    bool ok = true;
    thread.startAvi(path);
    QCoreApplication::processEvents();
    ok = !states.contains(CaptureFailed);
    for (int n = 0; ok && n < frames; ++n) {
        const cv::Mat m = frame(size, n);
        buffer.addFrame(&m);
        ok = QTest::qWaitFor([&] { return pictures > n; }, 30000);
    }
    thread.stopAvi();
    if (ok) {
        // The loop closes the file when it handles the next frame.
        const cv::Mat m = frame(size, frames);
        buffer.addFrame(&m);
        ok = QTest::qWaitFor([&] { return states.contains(CaptureStopped); }, 30000);
    }

    thread.stopProcessingThread();
    buffer.addFrame(nullptr); // wakes a loop waiting for a frame
    thread.wait();
    buffer.clearBuffer();
    return ok;
}

// Share of the picture's pixels that are clearly red or clearly green, as in
// the recording; a black or blank surface gives 0.
inline double colours(const QImage &image)
{
    int hits = 0, total = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QColor c = image.pixelColor(x, y);
            ++total;
            if ((c.red() > 140 && c.green() < 90) || (c.green() > 140 && c.red() < 90))
                ++hits;
        }
    return total ? double(hits) / total : 0;
}

} // namespace Recording

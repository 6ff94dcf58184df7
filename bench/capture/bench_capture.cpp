// Figures for the capture engine: the per-frame processing step against one
// plain copy of the frame, and the video writer's speed against the rate a
// recording declares. Prints, never fails.
#include "app/flavour.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A microscope-like picture: smooth shading, a few shapes, sensor noise;
// the shapes move with n so consecutive frames differ.
cv::Mat scene(int width, int height, int n)
{
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        cv::Vec3b *row = m.ptr<cv::Vec3b>(y);
        for (int x = 0; x < width; ++x)
            row[x] = cv::Vec3b(uchar(60 + 100 * x / width), uchar(80 + 90 * y / height),
                               uchar(120 + 60 * (x + y) / (width + height)));
    }
    const int r = std::min(width, height) / 8;
    for (int i = 0; i < 6; ++i) {
        const cv::Point c((i * width / 6 + n * 4) % width, (height / 3 + i * height / 9 + n * 2) % height);
        cv::circle(m, c, r / (1 + i % 3), cv::Scalar(30 + i * 30, 200 - i * 20, 90), cv::FILLED, cv::LINE_AA);
    }
    cv::Mat noise(m.size(), CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(3));
    m += noise;
    return m;
}

double secondsOf(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

void processingFigures()
{
    std::printf("Processing step (copy into the working image, date/time overlay, conversion to QImage)\n");
    std::printf("%-11s %14s %14s %8s\n", "size", "step us/frame", "memcpy us", "ratio");
    const QSize sizes[] = {{640, 480}, {1280, 1024}, {2592, 1944}, {3488, 2616}};
    for (const QSize &s : sizes) {
        const std::vector<cv::Mat> frames{scene(s.width(), s.height(), 0), scene(s.width(), s.height(), 1)};
        ImageBuffer buffer(5);
        ProcessingThread thread(&buffer, s.width(), s.height());
        ProcessingFlags flags;
        flags.dateTimeOverlay = true;
        thread.updateProcessingFlags(flags);

        const int rounds = s.width() > 2000 ? 40 : 150;
        for (int i = 0; i < 5; ++i)
            thread.processFrame(frames[i % 2]);
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < rounds; ++i)
            thread.processFrame(frames[i % 2]);
        const double step = secondsOf(t) / rounds * 1e6;

        const size_t bytes = frames[0].total() * frames[0].elemSize();
        std::vector<uchar> target(bytes);
        for (int i = 0; i < 5; ++i)
            std::memcpy(target.data(), frames[i % 2].data, bytes);
        t.start();
        for (int i = 0; i < rounds; ++i)
            std::memcpy(target.data(), frames[i % 2].data, bytes);
        const double copy = secondsOf(t) / rounds * 1e6;

        std::printf("%4dx%-6d %14.0f %14.0f %7.2fx\n", s.width(), s.height(), step, copy, step / copy);
    }
}

void writerFigures(const QString &folder)
{
    const char *codec = Flavour::VideoFourcc;
    const int fourcc = cv::VideoWriter::fourcc(codec[0], codec[1], codec[2], codec[3]);
    std::printf("\nVideo writer, %s into \"%s\" (FFmpeg back end, OpenCV's default settings, %d cores)\n",
                Flavour::Windows ? "MPEG-4 part 2 'mp4v'" : "H.264 'avc1'", Flavour::VideoExtension,
                QThread::idealThreadCount());
    std::printf("%-11s %13s %13s %8s %10s\n", "size", "declared fps", "written fps", "ratio", "file KiB");
    const QSize sizes[] = {{1280, 1024}, {2592, 1944}};
    for (const QSize &s : sizes) {
        const double declared = 19200.0 / s.width();   // the rate before an average exists
        std::vector<cv::Mat> frames;
        for (int i = 0; i < 8; ++i)
            frames.push_back(scene(s.width(), s.height(), i));
        const QString name = folder + QString("/bench%1").arg(s.width()) + Flavour::VideoExtension;
        const int count = s.width() > 2000 ? 30 : 60;
        QElapsedTimer t;
        t.start();
        cv::VideoWriter writer(name.toLocal8Bit().toStdString(), cv::CAP_FFMPEG, fourcc, declared,
                               cv::Size(s.width(), s.height()), true);
        if (!writer.isOpened()) {
            std::printf("%4dx%-6d writer could not be created\n", s.width(), s.height());
            continue;
        }
        for (int i = 0; i < count; ++i)
            writer.write(frames[i % frames.size()]);
        writer.release();
        const double fps = count / secondsOf(t);
        std::printf("%4dx%-6d %13.2f %13.1f %7.2fx %10lld\n", s.width(), s.height(), declared, fps,
                    fps / declared, QFileInfo(name).size() / 1024);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("Capture engine benchmark, %s flavour\n\n", Flavour::Windows ? "Windows" : "macOS");
    processingFigures();
    QTemporaryDir dir;
    writerFigures(dir.path());
    return 0;
}

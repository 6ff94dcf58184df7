// Figures for the capture engine: the per-frame processing step against one
// plain copy of the frame, and the video writer's speed against the rate a
// recording declares, on all cores and on two. Prints, never fails.
//
//   bench_capture_mac [--runs N] [--opencv]
//     --runs N   runs per figure (min and median are printed), 3 by default
//     --opencv   also time OpenCV's own writer (FFmpeg back end, its
//                default settings) on the same frames, for comparison
//     --cores N  (used by the bench itself) pin to N processors first
#include "app/flavour.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "capture/videowriter.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <QCoreApplication>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <sched.h>
#include <cstdlib>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A microscope-like picture: a textured specimen drifting by n pixels
// under smooth shading, a few shapes, and sensor noise of its own in every
// frame.
cv::Mat scene(int width, int height, int n)
{
    // Times ProcessingThread::processFrame against a memcpy of the same frame, then times writers
    // behind the WriteRun signature: VideoWriter always, cv::VideoWriter on request. Each writer
    // writes 150 frames at a declared rate, and the run reports its speed, bytes per second of
    // video and the PSNR of the decoded file. main prints both sets of figures, then starts itself
    // again with --cores 2. That child pins itself with sched_setaffinity before Qt or OpenCV
    // start threads and prints only the writer figures. Frames come from scene(), which keeps this
    // texture across calls and rebuilds it only when a larger size is asked for.
    static cv::Mat texture;
    // The 64 px margin covers the largest shifts below, 47 columns and 31 rows.
    if (texture.cols < width + 64 || texture.rows < height + 64) {
        // A quarter-size random seed, blurred and upscaled with cubic interpolation, gives smooth
        // structure rather than noise in every pixel.
        cv::Mat seed(height / 4 + 32, width / 4 + 32, CV_8UC3);
        // Resetting OpenCV's shared generator makes the texture, and the noise drawn after it,
        // repeat from run to run.
        cv::theRNG().state = 12345;
        cv::randu(seed, cv::Scalar::all(0), cv::Scalar::all(255));
        cv::GaussianBlur(seed, seed, cv::Size(), 1.2);
        cv::resize(seed, texture, cv::Size(width + 64, height + 64), 0, 0, cv::INTER_CUBIC);
    }
    cv::Mat m(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        cv::Vec3b *row = m.ptr<cv::Vec3b>(y);
        // The texture drifts n % 48 columns and n % 32 rows, so frame 33 has the same row offset
        // as frame 1.
        const cv::Vec3b *tex = texture.ptr<cv::Vec3b>(y + n % 32) + n % 48;
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                row[x][c] = uchar((60 + 100 * (x + c * y) / (width + height) + tex[x][c]) / 2);
    }
    // The radius is an eighth of the shorter side, e.g. 60 at 640 x 480, then halved or thirded by
    // i % 3.
    const int r = std::min(width, height) / 8;
    for (int i = 0; i < 6; ++i) {
        // Centres move 4 px right and 2 px down per n and wrap at the edges.
        const cv::Point c((i * width / 6 + n * 4) % width, (height / 3 + i * height / 9 + n * 2) % height);
        cv::circle(m, c, r / (1 + i % 3), cv::Scalar(30 + i * 30, 200 - i * 20, 90), 3, cv::LINE_AA);
    }
    cv::Mat noise(m.size(), CV_8UC3);
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(2));
    m += noise;
    return m;
}

double secondsOf(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

struct Spread
{
    double min = 0;
    double median = 0;
};

// Sorts a copy; an empty vector must not be passed, which writerFigures checks and main's minimum
// of one run ensures.
Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v.front(), v[v.size() / 2]};
}

int processorsAllowed()
{
    cpu_set_t allowed;
    // Counts the processors in this process's affinity mask, so the pinned child reports 2; if the
    // call fails, Qt's estimate is used.
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : QThread::idealThreadCount();
}

void processingFigures(int runs)
{
    std::printf("Processing step (date/time overlay on the frame in hand, conversion to QImage)\n"
                "against one memcpy of the frame; min / median of %d runs\n", runs);
    std::printf("%-11s %20s %20s %16s\n", "size", "step us/frame", "memcpy us", "ratio");
    const QSize sizes[] = {{640, 480}, {1280, 1024}, {2592, 1944}, {3488, 2616}};
    for (const QSize &s : sizes) {
        // Two frames alternate, so each call sees different data from the one before.
        std::vector<cv::Mat> frames{scene(s.width(), s.height(), 0), scene(s.width(), s.height(), 1)};
        ImageBuffer buffer(5);
        ProcessingThread thread(&buffer, s.width(), s.height());
        ProcessingFlags flags;
        flags.dateTimeOverlay = true;
        thread.updateProcessingFlags(flags);
        // One frame's byte size, e.g. 640 * 480 * 3 = 921600.
        const size_t bytes = frames[0].total() * frames[0].elemSize();
        std::vector<uchar> target(bytes);

        // 40 rounds at widths over 2000, 150 below.
        const int rounds = s.width() > 2000 ? 40 : 150;
        std::vector<double> steps, copies;
        for (int run = 0; run < runs; ++run) {
            // Five untimed calls warm caches and allocations before each timed pass.
            for (int i = 0; i < 5; ++i)
                thread.processFrame(frames[i % 2]);
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < rounds; ++i)
                thread.processFrame(frames[i % 2]);
            steps.push_back(secondsOf(t) / rounds * 1e6);

            for (int i = 0; i < 5; ++i)
                std::memcpy(target.data(), frames[i % 2].data, bytes);
            t.start();
            for (int i = 0; i < rounds; ++i)
                std::memcpy(target.data(), frames[i % 2].data, bytes);
            copies.push_back(secondsOf(t) / rounds * 1e6);
        }
        const Spread step = spread(steps), copy = spread(copies);
        // The ratios compare min with min and median with median.
        std::printf("%4dx%-6d %9.0f / %8.0f %9.0f / %8.0f %6.2fx / %6.2fx\n", s.width(), s.height(), step.min,
                    step.median, copy.min, copy.median, step.min / copy.min, step.median / copy.median);
    }
}

// Mean PSNR of the decoded file against the frames written, in dB.
double psnrOf(const QString &file, const std::vector<cv::Mat> &frames)
{
    // Frames are matched as the writers cycled them, by n % frames.size(); a size mismatch gives
    // 0, as does a file with no readable frame.
    cv::VideoCapture in(file.toStdString(), cv::CAP_FFMPEG);
    cv::Mat m;
    double sum = 0;
    int n = 0;
    while (in.read(m)) {
        const cv::Mat &source = frames[n % frames.size()];
        if (m.size() != source.size())
            return 0;
        sum += cv::PSNR(m, source);
        ++n;
    }
    return n ? sum / n : 0;
}

// Writes count frames; false when the writer could not be made.
using WriteRun = std::function<bool(const QString &name, double fps, const std::vector<cv::Mat> &frames, int count)>;

bool writeOurs(const QString &name, double fps, const std::vector<cv::Mat> &frames, int count)
{
    VideoWriter writer;
    if (!writer.open(name, fps, frames[0].cols, frames[0].rows))
        return false;
    for (int i = 0; i < count; ++i)
        writer.write(frames[i % frames.size()]);
    return writer.close();
}

bool writeOpenCv(const QString &name, double fps, const std::vector<cv::Mat> &frames, int count)
{
    // Uses the same fourcc characters as the flavour's own video settings.
    const char *codec = Flavour::VideoFourcc;
    cv::VideoWriter writer(name.toStdString(), cv::CAP_FFMPEG,
                           cv::VideoWriter::fourcc(codec[0], codec[1], codec[2], codec[3]), fps,
                           frames[0].size(), true);
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < count; ++i)
        writer.write(frames[i % frames.size()]);
    // release finishes the file before its size and PSNR are read.
    writer.release();
    return true;
}

void writerFigures(const QString &folder, int runs, bool withOpenCv)
{
    std::printf("\nVideo writer, %s into \"%s\", %d processors; >= 150 frames per run, min / median of %d runs\n",
                Flavour::Windows ? "MPEG-4 part 2 'mp4v'" : "H.264 'avc1'", Flavour::VideoExtension,
                processorsAllowed(), runs);
    std::printf("%-8s %-11s %9s %19s %17s %12s %8s\n", "writer", "size", "declared", "written fps",
                "x real time", "KiB/s video", "PSNR dB");
    struct Writer
    {
        const char *name;
        WriteRun run;
    };
    std::vector<Writer> writers{{"ours", writeOurs}};
    if (withOpenCv)
        writers.push_back({"OpenCV", writeOpenCv});
    const QSize sizes[] = {{1280, 1024}, {2592, 1944}};
    for (const QSize &s : sizes) {
        // E.g. 19200 / 1280 = 15 fps, 19200 / 2592 ≈ 7.41 fps.
        const double declared = 19200.0 / s.width();   // the rate before an average exists
        std::vector<cv::Mat> frames;
        for (int i = 0; i < 10; ++i)
            frames.push_back(scene(s.width(), s.height(), i));
        const int count = 150;
        for (const Writer &w : writers) {
            // E.g. "ours-1280" plus the extension; every run overwrites the same file, so size and
            // PSNR come from the last run.
            const QString name = folder + QString("/%1-%2").arg(w.name).arg(s.width()) + Flavour::VideoExtension;
            std::vector<double> rates;
            for (int run = 0; run < runs; ++run) {
                QElapsedTimer t;
                t.start();
                // A writer that cannot be opened ends the runs for that size; with no run done, it
                // is reported as not created.
                if (!w.run(name, declared, frames, count))
                    break;
                rates.push_back(count / secondsOf(t));
            }
            if (rates.empty()) {
                std::printf("%-8s %4dx%-6d writer could not be created\n", w.name, s.width(), s.height());
                continue;
            }
            const Spread fps = spread(rates);
            // Playback length at the declared rate, e.g. 150 / 15 = 10 s at 1280 wide, which turns
            // file size into KiB per second.
            const double seconds = count / declared;
            std::printf("%-8s %4dx%-6d %9.2f %8.1f / %8.1f %7.2fx / %6.2fx %12.0f %8.2f\n", w.name, s.width(),
                        s.height(), declared, fps.min, fps.median, fps.min / declared, fps.median / declared,
                        QFileInfo(name).size() / 1024.0 / seconds, psnrOf(name, frames));
        }
    }
}

// Keeps this process on its first n allowed processors.
bool pinTo(int n)
{
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return false;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    // Takes the lowest-numbered allowed processors; if fewer than n are allowed, all of them are
    // kept.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    return sched_setaffinity(0, sizeof chosen, &chosen) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before any thread pool starts, so every library sees only these.
    int cores = 0;
    // i + 1 < argc ignores a trailing --cores with no value; atoi gives 0 for text that is not a
    // number, which means no pinning.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--cores") == 0)
            cores = std::atoi(argv[i + 1]);
    if (cores > 0 && !pinTo(cores))
        std::printf("could not pin to %d processors\n", cores);

    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runsAt = args.indexOf("--runs");
    // runsAt > 0 skips the program name; the default is 3 runs and the least is 1.
    const int runs = runsAt > 0 && runsAt + 1 < args.size() ? std::max(1, args[runsAt + 1].toInt()) : 3;
    const bool withOpenCv = args.contains("--opencv");

    QTemporaryDir dir;
    // The pinned child prints only the writer figures and exits.
    if (cores > 0) {
        writerFigures(dir.path(), runs, withOpenCv);
        return 0;
    }
    std::printf("Capture engine benchmark, %s flavour\n\n", Flavour::Windows ? "Windows" : "macOS");
    // Flushed before the child starts, since ForwardedChannels makes the child write straight to
    // the same stdout.
    std::fflush(stdout);
    processingFigures(runs);
    writerFigures(dir.path(), runs, withOpenCv);
    std::fflush(stdout);

    // The same writer figures on two processors, in a process pinned from its start.
    QStringList again{"--cores", "2", "--runs", QString::number(runs)};
    if (withOpenCv)
        again << "--opencv";
    QProcess pinned;
    pinned.setProcessChannelMode(QProcess::ForwardedChannels);
    pinned.start(app.applicationFilePath(), again);
    // -1 waits with no time limit.
    pinned.waitForFinished(-1);
    return 0;
}

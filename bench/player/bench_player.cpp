// Time from creating a player on a 1280 x 1024 recording of the program's own
// codec (H.264 .mp4 in zantrel_plus, MPEG-4 .avi in ZantrelPlus) to the first
// decoded frame shown, against decoding one frame with OpenCV in the same
// run. Prints figures only.

#include "app/flavour.h"
#include "gallery/aviplayer.h"
#include "tests/gallery/recording.h"

#include <opencv2/videoio.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QVideoProbe>
#include <algorithm>
#include <cstdio>
#include <vector>

static const int Runs = 7;

// Milliseconds from the player's creation to the first paint of its video
// surface after a frame was decoded; a negative value when none came.
static double timePlayer(const QString &path)
{
    struct Watch : QObject
    {
        QElapsedTimer clock;
        double decoded = -1;
        double shown = -1;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && decoded >= 0 && shown < 0)
                shown = clock.nsecsElapsed() / 1e6;
            return false;
        }
    } watch;

    watch.clock.start();
    Player player(nullptr, path);
    auto *video = player.findChild<VideoWidget *>();
    video->installEventFilter(&watch);
    QVideoProbe probe;
    QObject::connect(&probe, &QVideoProbe::videoFrameProbed, &watch, [&watch] {
        if (watch.decoded < 0)
            watch.decoded = watch.clock.nsecsElapsed() / 1e6;
    });
    if (!probe.setSource(player.findChild<QMediaPlayer *>()))
        std::printf("  (no frame probe: the time is that of the first paint)\n"), watch.decoded = 0;
    player.show();
    if (!QTest::qWaitFor([&] { return watch.shown >= 0; }, 30000))
        return -1;
    return watch.shown;
}

static double timeOpenCv(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    cv::VideoCapture in(path.toStdString(), cv::CAP_FFMPEG);
    cv::Mat frame;
    if (!in.isOpened() || !in.read(frame) || frame.empty())
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

static double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char *argv[])
{
    // The engine's progress lines would hide the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        if (type != QtDebugMsg && !msg.contains("propagateSizeHints"))
            std::fprintf(stderr, "%s\n", qPrintable(msg));
    });
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("bench") + Flavour::VideoExtension);
    const QSize size(1280, 1024);
    if (!Recording::record(path, size, 30)) {
        std::printf("player: the engine could not write %s\n", qPrintable(path));
        return 1;
    }

    std::printf("player, %s: %d x %d %s recording of %lld bytes\n", Flavour::ProgramName,
                size.width(), size.height(), Flavour::Windows ? "MPEG-4 .avi" : "H.264 .mp4",
                QFile(path).size());

    const double cold = timePlayer(path);
    std::vector<double> player, opencv;
    for (int run = 0; run < Runs; ++run) {
        player.push_back(timePlayer(path));
        opencv.push_back(timeOpenCv(path));
    }
    std::printf("  player, first in the process (plug-ins loaded): %8.1f ms\n", cold);
    std::printf("  player, creation to first frame shown, median:   %8.1f ms (best %.1f, worst %.1f; aim <= 300)\n",
                median(player), *std::min_element(player.begin(), player.end()),
                *std::max_element(player.begin(), player.end()));
    std::printf("  OpenCV, open and decode the first frame, median: %8.1f ms (best %.1f)\n",
                median(opencv), *std::min_element(opencv.begin(), opencv.end()));
    return 0;
}

#include "capture/videowriter.h"

#include "app/flavour.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <mutex>

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// The encoder's progress lines and closing statistics are noise in our log.
void quietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
    });
}

} // namespace

struct VideoWriter::Private
{
    AVFormatContext *format = nullptr;
    AVCodecContext *codec = nullptr;
    AVStream *stream = nullptr;
    AVFrame *picture = nullptr;
    AVPacket *packet = nullptr;
    SwsContext *scaler = nullptr;
    QString fileName;
    QString error;
    qint64 frames = 0;
    bool fileCreated = false;

    bool fail(const QString &what, int code)
    {
        error = code ? what + ": " + avError(code) : what;
        return false;
    }

    // Hands every packet the encoder has ready to the file.
    bool drain()
    {
        for (;;) {
            int rc = avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return true;
            if (rc < 0)
                return fail(QStringLiteral("encoding failed"), rc);
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            rc = av_interleaved_write_frame(format, packet);
            if (rc < 0)
                return fail(QStringLiteral("writing failed"), rc);
        }
    }

    void release()
    {
        sws_freeContext(scaler);
        scaler = nullptr;
        av_packet_free(&packet);
        av_frame_free(&picture);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb)
                avio_closep(&format->pb);
            avformat_free_context(format);
            format = nullptr;
        }
        stream = nullptr;
    }

    // A file that could not be started is not left behind half made.
    bool abandon()
    {
        release();
        if (fileCreated)
            QFile::remove(fileName);
        fileCreated = false;
        return false;
    }
};

VideoWriter::VideoWriter() : d(new Private) {}

VideoWriter::~VideoWriter()
{
    close();
}

bool VideoWriter::isOpened() const
{
    return d->format != nullptr;
}

QString VideoWriter::errorString() const
{
    return d->error;
}

qint64 VideoWriter::framesWritten() const
{
    return d->frames;
}

bool VideoWriter::open(const QString &fileName, double fps, int width, int height)
{
    close();
    quietLibraries();
    d->error.clear();
    d->frames = 0;
    d->fileName = fileName;
    d->fileCreated = false;
    if (width <= 0 || height <= 0 || !std::isfinite(fps) || fps <= 0)
        return d->fail(QStringLiteral("no frame size or frame rate"), 0);

    // Anything that fails from here on leaves no file behind.
    auto refuse = [this](const QString &what, int code) {
        d->fail(what, code);
        return d->abandon();
    };
    const QByteArray path = QFile::encodeName(fileName);
    // The container follows the file name, as the program names its videos
    // (".avi" or ".mp4"); a name no container answers to is refused.
    int rc = avformat_alloc_output_context2(&d->format, nullptr, nullptr, path.constData());
    if (rc < 0 || !d->format)
        return refuse(QStringLiteral("no video container for this file name"), rc);

    const AVCodec *encoder = Flavour::Windows ? avcodec_find_encoder(AV_CODEC_ID_MPEG4)
                                              : avcodec_find_encoder_by_name("libx264");
    if (!encoder)
        return refuse(QStringLiteral("no encoder"), 0);
    d->stream = avformat_new_stream(d->format, nullptr);
    d->codec = avcodec_alloc_context3(encoder);
    d->picture = av_frame_alloc();
    d->packet = av_packet_alloc();
    if (!d->stream || !d->codec || !d->picture || !d->packet)
        return refuse(QStringLiteral("out of memory"), 0);

    AVCodecContext *c = d->codec;
    const AVRational rate = av_d2q(fps, 65535);   // MPEG-4 part 2 allows 16 bits
    c->width = width;
    c->height = height;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    c->time_base = av_inv_q(rate);
    c->framerate = rate;
    if constexpr (Flavour::Windows) {
        // One and a half bits per pixel and a finest quantiser of 3: the
        // quality the program's recordings have always had.
        c->bit_rate = std::min<int64_t>(int64_t(1.5 * fps * width * height), INT_MAX);
        c->qmin = 3;
        c->gop_size = 12;
        c->thread_count = 1;
    } else {
        // Fast enough to keep up with a 5 megapixel camera on two cores,
        // at the encoder's usual quality and key frame spacing.
        av_opt_set(c->priv_data, "preset", "veryfast", 0);
        c->gop_size = -1;
        c->thread_count = 0;
    }
    if (d->format->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    rc = avcodec_open2(c, encoder, nullptr);
    if (rc < 0)
        return refuse(QStringLiteral("the encoder refused %1 x %2").arg(width).arg(height), rc);

    rc = avcodec_parameters_from_context(d->stream->codecpar, c);
    if (rc < 0)
        return refuse(QStringLiteral("no stream"), rc);
    // The program's own container carries the code its videos always had.
    if (qstrcmp(d->format->oformat->name, Flavour::Windows ? "avi" : "mp4") == 0) {
        const char *tag = Flavour::VideoFourcc;
        d->stream->codecpar->codec_tag = MKTAG(tag[0], tag[1], tag[2], tag[3]);
    }
    d->stream->time_base = c->time_base;
    d->stream->avg_frame_rate = rate;

    d->picture->format = c->pix_fmt;
    d->picture->width = width;
    d->picture->height = height;
    rc = av_frame_get_buffer(d->picture, 0);
    if (rc < 0)
        return refuse(QStringLiteral("out of memory"), rc);
    d->scaler = sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!d->scaler)
        return refuse(QStringLiteral("no colour conversion"), 0);

    // Only a file this writer made is removed again on failure.
    const bool existed = QFileInfo::exists(fileName) || QFileInfo(fileName).isSymLink();
    rc = avio_open(&d->format->pb, path.constData(), AVIO_FLAG_WRITE);
    if (rc < 0)
        return refuse(QStringLiteral("cannot create the file"), rc);
    d->fileCreated = !existed;
    rc = avformat_write_header(d->format, nullptr);
    if (rc < 0)
        return refuse(QStringLiteral("cannot write the file"), rc);
    return true;
}

bool VideoWriter::write(const cv::Mat &frame)
{
    if (!isOpened())
        return d->fail(QStringLiteral("no file open"), 0);
    const AVCodecContext *c = d->codec;
    if (frame.type() != CV_8UC3 || frame.cols != c->width || frame.rows != c->height)
        return d->fail(QStringLiteral("frame of %1 x %2 for a video of %3 x %4")
                           .arg(frame.cols).arg(frame.rows).arg(c->width).arg(c->height), 0);
    // The encoder may still hold the previous picture.
    int rc = av_frame_make_writable(d->picture);
    if (rc < 0)
        return d->fail(QStringLiteral("out of memory"), rc);
    const uint8_t *source[] = {frame.data};
    const int sourceStride[] = {int(frame.step)};
    sws_scale(d->scaler, source, sourceStride, 0, frame.rows, d->picture->data, d->picture->linesize);
    d->picture->pts = d->frames;
    rc = avcodec_send_frame(d->codec, d->picture);
    if (rc < 0)
        return d->fail(QStringLiteral("encoding failed"), rc);
    ++d->frames;
    return d->drain();
}

bool VideoWriter::close()
{
    if (!isOpened())
        return true;
    bool ok = true;
    // Frames the encoder still holds, then the index.
    int rc = avcodec_send_frame(d->codec, nullptr);
    if (rc < 0)
        ok = d->fail(QStringLiteral("encoding failed"), rc);
    if (ok)
        ok = d->drain();
    rc = av_write_trailer(d->format);
    if (rc < 0 && ok)
        ok = d->fail(QStringLiteral("writing failed"), rc);
    rc = avio_closep(&d->format->pb);
    if (rc < 0 && ok)
        ok = d->fail(QStringLiteral("writing failed"), rc);
    d->release();
    d->fileCreated = false;
    return ok;
}

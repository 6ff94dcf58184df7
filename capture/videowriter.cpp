#include "capture/videowriter.h"

#include "app/flavour.h"
#include "app/safewriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cmath>
#include <cstring>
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

// Offset of the first box of that type among the boxes in [from, to) of
// head, -1 when there is none.
int findBox(const QByteArray &head, int from, int to, const char *type)
{
    while (from + 8 <= to) {
        const quint32 size = qFromBigEndian<quint32>(head.constData() + from);
        if (size < 8 || size > quint32(to - from))
            return -1;
        if (std::memcmp(head.constData() + from + 4, type, 4) == 0)
            return from;
        from += int(size);
    }
    return -1;
}

int boxEnd(const QByteArray &head, int box)
{
    return box + int(qFromBigEndian<quint32>(head.constData() + box));
}

// Writes a duration of that many seconds into a full box holding a time
// scale and a duration (mvhd, mdhd), or, for tkhd, a duration in the given
// movie time scale.
bool setDuration(QByteArray &head, int box, double seconds, quint32 movieScale = 0)
{
    if (box < 0 || boxEnd(head, box) > head.size())
        return false;
    const bool wide = head.at(box + 8) == 1;
    const bool track = std::memcmp(head.constData() + box + 4, "tkhd", 4) == 0;
    const int scaleAt = box + (wide ? 28 : 20);
    const int durationAt = track ? box + (wide ? 36 : 28) : scaleAt + 4;
    if (durationAt + (wide ? 8 : 4) > boxEnd(head, box))
        return false;
    const quint32 scale = track ? movieScale : qFromBigEndian<quint32>(head.constData() + scaleAt);
    const double ticks = std::floor(seconds * scale + 0.5);
    if (wide)
        qToBigEndian<quint64>(quint64(std::min(ticks, 1e18)), head.data() + durationAt);
    else
        qToBigEndian<quint32>(quint32(std::min(ticks, double(UINT32_MAX))), head.data() + durationAt);
    return true;
}

// A fragmented file's moov is written before its samples and says 0 for
// its length; GStreamer then plays only as far as it guesses from the first
// fragment. Puts a length into the movie, track and media headers, in place.
bool writeFragmentedDuration(QFile &file, double seconds)
{
    if (!file.seek(0))
        return false;
    QByteArray head = file.read(1 << 16);
    const int moov = findBox(head, 0, head.size(), "moov");
    if (moov < 0)
        return false;
    const int mvhd = findBox(head, moov + 8, boxEnd(head, moov), "mvhd");
    const int trak = findBox(head, moov + 8, boxEnd(head, moov), "trak");
    if (mvhd < 0 || trak < 0)
        return false;
    const int tkhd = findBox(head, trak + 8, boxEnd(head, trak), "tkhd");
    const int mdia = findBox(head, trak + 8, boxEnd(head, trak), "mdia");
    const int mdhd = mdia < 0 ? -1 : findBox(head, mdia + 8, boxEnd(head, mdia), "mdhd");
    const quint32 movieScale = qFromBigEndian<quint32>(head.constData() + mvhd + (head.at(mvhd + 8) == 1 ? 28 : 20));
    if (!setDuration(head, mvhd, seconds) || !setDuration(head, tkhd, seconds, movieScale)
        || !setDuration(head, mdhd, seconds))
        return false;
    const int end = boxEnd(head, moov);
    return file.seek(0) && file.write(head.constData(), end) == end && file.flush();
}

// The muxer writes the copy through the program's one writer: whole or
// absent, and a crash in the middle leaves no temporary file behind.
int writeToFile(void *opaque, uint8_t *data, int size)
{
    auto *file = static_cast<SafeWriter *>(opaque);
    return file->write(reinterpret_cast<const char *>(data), size) == size ? size : AVERROR(EIO);
}

int64_t seekInFile(void *opaque, int64_t offset, int whence)
{
    auto *file = static_cast<SafeWriter *>(opaque);
    if (whence & AVSEEK_SIZE)
        return file->size();
    whence &= ~AVSEEK_FORCE;
    const qint64 pos = whence == SEEK_SET   ? offset
                       : whence == SEEK_CUR ? file->pos() + offset
                       : whence == SEEK_END ? file->size() + offset
                                            : -1;
    return pos >= 0 && file->seek(pos) ? pos : AVERROR(EINVAL);
}

// Copies the fragmented recording into an ordinary .mp4 with its index at
// the end, and puts that in its place: players seek in it and show its
// length as in any other file. The recording stays as it is when that
// fails.
bool writeWithIndex(const QString &fileName, QString *error)
{
    SafeWriter copy(fileName);
    if (!copy.open()) {
        *error = copy.reason();
        return false;
    }
    const QByteArray source = QFile::encodeName(fileName);
    AVFormatContext *in = nullptr;
    AVFormatContext *out = nullptr;
    AVIOContext *io = nullptr;
    AVPacket *packet = av_packet_alloc();
    int rc = packet ? avformat_open_input(&in, source.constData(), nullptr, nullptr) : AVERROR(ENOMEM);
    if (rc >= 0 && in->nb_streams != 1)
        rc = AVERROR_INVALIDDATA;
    if (rc >= 0)
        rc = avformat_alloc_output_context2(&out, nullptr, "mp4", nullptr);
    AVStream *from = rc >= 0 ? in->streams[0] : nullptr;
    AVStream *to = rc >= 0 ? avformat_new_stream(out, nullptr) : nullptr;
    if (rc >= 0 && !to)
        rc = AVERROR(ENOMEM);
    if (rc >= 0)
        rc = avcodec_parameters_copy(to->codecpar, from->codecpar);
    if (rc >= 0) {
        to->time_base = from->time_base;
        to->avg_frame_rate = from->avg_frame_rate;
        const int bufferSize = 1 << 16;
        auto *buffer = static_cast<unsigned char *>(av_malloc(bufferSize));
        io = buffer ? avio_alloc_context(buffer, bufferSize, 1, &copy, nullptr, writeToFile, seekInFile) : nullptr;
        if (!io) {
            av_free(buffer);
            rc = AVERROR(ENOMEM);
        } else {
            out->pb = io;
            out->flags |= AVFMT_FLAG_CUSTOM_IO;
        }
    }
    if (rc >= 0)
        rc = avformat_write_header(out, nullptr);
    bool headerWritten = rc >= 0;
    while (rc >= 0) {
        rc = av_read_frame(in, packet);
        if (rc == AVERROR_EOF) {
            rc = 0;
            break;
        }
        if (rc < 0)
            break;
        av_packet_rescale_ts(packet, from->time_base, to->time_base);
        packet->stream_index = to->index;
        packet->pos = -1;
        rc = av_interleaved_write_frame(out, packet);
    }
    if (headerWritten) {
        const int trailer = av_write_trailer(out);
        rc = rc < 0 ? rc : trailer;
    }
    if (io) {
        avio_flush(io);
        if (rc >= 0 && io->error < 0)
            rc = io->error;
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    avformat_free_context(out);
    avformat_close_input(&in);
    av_packet_free(&packet);
    if (rc < 0) {
        *error = copy.reason().isEmpty() ? avError(rc) : copy.reason();
        return false;
    }
    // A recording deleted from the gallery meanwhile stays deleted.
    if (!QFileInfo::exists(fileName)) {
        *error = QStringLiteral("the recording was removed meanwhile");
        return false;
    }
    if (!copy.commit()) {
        *error = copy.reason();
        return false;
    }
    return true;
}

// Recordings whose index is being written: a new file under one of these
// names waits until that is done, or the rename would replace it.
QMutex indexingMutex;
QWaitCondition indexingDone;
QSet<QString> indexing;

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
    // H.264 in .mp4 goes out in fragments of a second while it is
    // recorded, so a file cut off by a crash or a kill still plays up to its
    // last fragment; header is the file again, for the length in its moov.
    bool fragmented = false;
    QFile header;
    qint64 packets = 0;     // handed to the muxer
    QElapsedTimer sinceFlush;

    // Length of the video handed to the muxer so far.
    double secondsHandedOn() const { return double(packets) * av_q2d(codec->time_base); }

    // What the muxer holds goes to the file, at least once a second.
    bool flush()
    {
        if (fragmented)
            av_write_frame(format, nullptr);   // ends the fragment
        avio_flush(format->pb);
        sinceFlush.start();
        if (format->pb->error < 0)
            return fail(QCoreApplication::translate("VideoWriter", "writing failed"), format->pb->error);
        if (fragmented && header.isOpen())
            writeFragmentedDuration(header, secondsHandedOn());
        return true;
    }

    // The reason reaches the user's message box, so it is translated; the
    // library's own words after it are not ours to translate.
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
                return fail(QCoreApplication::translate("VideoWriter", "encoding failed"), rc);
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            rc = av_interleaved_write_frame(format, packet);
            if (rc < 0)
                return fail(QCoreApplication::translate("VideoWriter", "writing failed"), rc);
            ++packets;
            if (sinceFlush.elapsed() >= 1000 && !flush())
                return false;
        }
    }

    void release()
    {
        header.close();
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
    {
        QMutexLocker locker(&indexingMutex);
        while (indexing.contains(fileName))
            indexingDone.wait(&indexingMutex);
    }
    d->error.clear();
    d->frames = 0;
    d->fileName = fileName;
    d->fileCreated = false;
    if (width <= 0 || height <= 0 || !std::isfinite(fps) || fps <= 0)
        return d->fail(QCoreApplication::translate("VideoWriter", "no frame size or frame rate"), 0);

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
        return refuse(QCoreApplication::translate("VideoWriter", "no video container for this file name"), rc);

    const AVCodec *encoder = Flavour::Windows ? avcodec_find_encoder(AV_CODEC_ID_MPEG4)
                                              : avcodec_find_encoder_by_name("libx264");
    if (!encoder)
        return refuse(QCoreApplication::translate("VideoWriter", "no encoder"), 0);
    d->stream = avformat_new_stream(d->format, nullptr);
    d->codec = avcodec_alloc_context3(encoder);
    d->picture = av_frame_alloc();
    d->packet = av_packet_alloc();
    if (!d->stream || !d->codec || !d->picture || !d->packet)
        return refuse(QCoreApplication::translate("VideoWriter", "out of memory"), 0);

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
        return refuse(QCoreApplication::translate("VideoWriter", "the encoder refused %1 x %2").arg(width).arg(height), rc);

    rc = avcodec_parameters_from_context(d->stream->codecpar, c);
    if (rc < 0)
        return refuse(QCoreApplication::translate("VideoWriter", "no stream"), rc);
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
        return refuse(QCoreApplication::translate("VideoWriter", "out of memory"), rc);
    d->scaler = sws_getContext(width, height, AV_PIX_FMT_BGR24, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!d->scaler)
        return refuse(QCoreApplication::translate("VideoWriter", "no colour conversion"), 0);

    // Only a file this writer made is removed again on failure.
    const bool existed = QFileInfo::exists(fileName) || QFileInfo(fileName).isSymLink();
    rc = avio_open(&d->format->pb, path.constData(), AVIO_FLAG_WRITE);
    if (rc < 0)
        return refuse(QCoreApplication::translate("VideoWriter", "cannot create the file"), rc);
    d->fileCreated = !existed;
    // A moov without samples up front, then fragments that flush() ends:
    // what reached the disk stays playable. Fragments start at any frame,
    // so key frames stay as far apart as ever and the file no bigger.
    AVDictionary *options = nullptr;
    d->fragmented = qstrcmp(d->format->oformat->name, "mp4") == 0;
    if (d->fragmented)
        av_dict_set(&options, "movflags", "empty_moov+default_base_moof+frag_custom", 0);
    rc = avformat_write_header(d->format, &options);
    av_dict_free(&options);
    if (rc < 0)
        return refuse(QCoreApplication::translate("VideoWriter", "cannot write the file"), rc);
    // The header on disk at once: a file killed in its first second still
    // names its format.
    d->packets = 0;
    if (!d->flush())
        return d->abandon();
    if (d->fragmented) {
        d->header.setFileName(fileName);
        if (!d->header.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            qDebug() << "Video file" << fileName << "gets no length while it is recorded:" << d->header.errorString();
    }
    return true;
}

bool VideoWriter::write(const cv::Mat &frame)
{
    if (!isOpened())
        return d->fail(QCoreApplication::translate("VideoWriter", "no file open"), 0);
    const AVCodecContext *c = d->codec;
    if (frame.type() != CV_8UC3 || frame.cols != c->width || frame.rows != c->height)
        return d->fail(QCoreApplication::translate("VideoWriter", "frame of %1 x %2 for a video of %3 x %4")
                           .arg(frame.cols).arg(frame.rows).arg(c->width).arg(c->height), 0);
    // The encoder may still hold the previous picture.
    int rc = av_frame_make_writable(d->picture);
    if (rc < 0)
        return d->fail(QCoreApplication::translate("VideoWriter", "out of memory"), rc);
    const uint8_t *source[] = {frame.data};
    const int sourceStride[] = {int(frame.step)};
    sws_scale(d->scaler, source, sourceStride, 0, frame.rows, d->picture->data, d->picture->linesize);
    d->picture->pts = d->frames;
    rc = avcodec_send_frame(d->codec, d->picture);
    if (rc < 0)
        return d->fail(QCoreApplication::translate("VideoWriter", "encoding failed"), rc);
    ++d->frames;
    return d->drain();
}

VideoWriter::Content VideoWriter::content(const QString &fileName)
{
    const QFileInfo info(fileName);
    // Killed before the header reached the disk.
    if (info.isFile() && info.size() == 0)
        return Content::NoFrame;
    quietLibraries();
    // Only the program's own container is asked: another demuxer might take
    // any file and find no video in it.
    const AVInputFormat *container = av_find_input_format(QFile::encodeName(info.suffix().toLower()).constData());
    const QByteArray path = QFile::encodeName(fileName);
    AVFormatContext *in = nullptr;
    AVPacket *packet = av_packet_alloc();
    if (!container || !packet || avformat_open_input(&in, path.constData(), container, nullptr) < 0) {
        av_packet_free(&packet);
        return Content::Unreadable;
    }
    Content content = Content::Unreadable;
    const int video = av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    while (video >= 0) {
        const int rc = av_read_frame(in, packet);
        if (rc == AVERROR_EOF) {
            content = Content::NoFrame;
            break;
        }
        if (rc < 0)
            break;
        const bool frame = packet->stream_index == video && packet->size > 0;
        av_packet_unref(packet);
        if (frame) {
            content = Content::Frames;
            break;
        }
    }
    avformat_close_input(&in);
    av_packet_free(&packet);
    return content;
}

bool VideoWriter::close()
{
    if (!isOpened())
        return true;
    bool ok = true;
    // Frames the encoder still holds, then the index.
    int rc = avcodec_send_frame(d->codec, nullptr);
    if (rc < 0)
        ok = d->fail(QCoreApplication::translate("VideoWriter", "encoding failed"), rc);
    if (ok)
        ok = d->drain();
    rc = av_write_trailer(d->format);
    if (rc < 0 && ok)
        ok = d->fail(QCoreApplication::translate("VideoWriter", "writing failed"), rc);
    rc = avio_closep(&d->format->pb);
    if (rc < 0 && ok)
        ok = d->fail(QCoreApplication::translate("VideoWriter", "writing failed"), rc);
    if (ok && d->fragmented) {
        // The exact length first: the file plays whole and shows it also
        // when it never gets its index.
        if (!d->header.isOpen() || !writeFragmentedDuration(d->header, d->secondsHandedOn()))
            qDebug() << "Video file" << d->fileName << "keeps no length in its header";
        // Copying a long recording takes a while; the live view and the
        // next recording do not wait for it. The pool finishes it before the
        // program ends.
        const QString file = d->fileName;
        {
            QMutexLocker locker(&indexingMutex);
            indexing.insert(file);
        }
        QThreadPool::globalInstance()->start([file] {
            QString why;
            if (!writeWithIndex(file, &why))
                qDebug() << "Video file" << file << "stays in fragments:" << why;
            QMutexLocker locker(&indexingMutex);
            indexing.remove(file);
            indexingDone.wakeAll();
        });
    }
    d->release();
    d->fileCreated = false;
    return ok;
}

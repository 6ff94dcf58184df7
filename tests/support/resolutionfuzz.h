#pragma once
// Mutated picture files through the resolution writer: a file that decodes
// before the write must decode to the same pixels after it, and a refused
// write must leave the bytes as they were. Shared by the test (a few
// hundred cases) and the bench program (a larger run).

#include "app/pictureresolution.h"

#include <opencv2/imgcodecs.hpp>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace ResolutionFuzz {

// Small enough that a mutated size field cannot take the machine's memory.
constexpr qint64 MaxPixels = 1 << 20;

// A noisy picture a coder cannot hold exactly.
inline QImage picture(QSize size = QSize(37, 23))
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 4242;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, int(seed >> 24)));
        }
    }
    return image;
}

inline QByteArray encode(const QImage &image, const char *format, int dotsPerMetre)
{
    QImage copy = image;
    if (dotsPerMetre > 0) {
        copy.setDotsPerMeterX(dotsPerMetre);
        copy.setDotsPerMeterY(dotsPerMetre);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    copy.save(&buffer, format);
    return data;
}

// As another program writes it: no resolution at all.
inline QByteArray encodeWithoutResolution(const QImage &image, const char *suffix)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    cv::Mat mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    std::vector<uchar> bytes;
    cv::imencode(suffix, mat, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

// A JPEG as a camera writes it: no JFIF header, an Exif block (big-endian)
// naming the maker, 72 dots per inch and a thumbnail pointer.
inline QByteArray cameraJpeg(const QByteArray &jfifJpeg)
{
    const int length = (quint8(jfifJpeg[4]) << 8) | quint8(jfifJpeg[5]);
    const QByteArray bare = jfifJpeg.left(2) + jfifJpeg.mid(4 + length);
    QByteArray t("MM\0*\0\0\0\x08", 8);
    auto u16 = [&](int v) { t.append(char(v >> 8)).append(char(v)); };
    auto u32 = [&](quint32 v) { u16(int(v >> 16)); u16(int(v & 0xFFFF)); };
    const quint32 values = 8 + 2 + 4 * 12 + 4;
    u16(4);
    u16(271); u16(2); u32(6); u32(values);      // maker, "Zeta\0" and a pad
    u16(282); u16(5); u32(1); u32(values + 6);  // 72/1
    u16(283); u16(5); u32(1); u32(values + 14); // 72/1
    u16(296); u16(3); u32(1); u16(2); u16(0);   // inch
    u32(0);
    t.append("Zeta\0\0", 6);
    u32(72); u32(1); u32(72); u32(1);
    QByteArray app1("\xFF\xE1\0\0Exif\0\0", 10);
    app1[2] = char((t.size() + 8) >> 8);
    app1[3] = char((t.size() + 8) & 0xFF);
    return bare.left(2) + app1 + t + bare.mid(2);
}

// The pictures the mutations start from: TIFF, JPEG and PNG, with and
// without a resolution, in both byte orders.
inline QVector<QByteArray> seeds()
{
    const QImage p = picture();
    QByteArray bigTiff = encodeWithoutResolution(p, ".tif");
    return {encode(p, "tif", 3780),
            encodeWithoutResolution(p, ".tif"),
            encode(p.convertToFormat(QImage::Format_Grayscale8), "tif", 7560),
            encode(p, "jpg", 3780),
            cameraJpeg(encode(p, "jpg", 3780)),
            encodeWithoutResolution(p, ".jpg"),
            encode(p, "png", 3780),
            encodeWithoutResolution(p, ".png")};
}

// One random change where the structure lives: bits flipped, a telling
// number written (zero, all ones, an offset into or just past the file),
// or the end cut off.
// Where the structure of a file lies: a JPEG's headers up to its scan, a
// PNG's chunks up to its picture data, a TIFF's header and first directory
// with what follows it (the toolkit puts the pixels first).
inline QPair<int, int> structure(const QByteArray &d)
{
    if (d.startsWith("\xFF\xD8")) {
        const int scan = d.indexOf("\xFF\xDA");
        return {0, scan > 0 ? scan + 14 : d.size()};
    }
    if (d.startsWith("\x89PNG")) {
        const int data = d.indexOf("IDAT");
        return {0, data > 0 ? data + 8 : d.size()};
    }
    if (d.size() >= 8 && (d.startsWith("II") || d.startsWith("MM"))) {
        const bool little = d.startsWith("II");
        quint32 ifd = 0;
        for (int i = 0; i < 4; ++i)
            ifd |= quint32(quint8(d[4 + (little ? i : 3 - i)])) << (8 * i);
        if (ifd < quint32(d.size()) && ifd > 8)
            return {int(ifd) - 8, d.size()};
    }
    return {0, d.size()};
}

inline QByteArray mutate(QByteArray d, std::mt19937 &rng)
{
    auto below = [&rng](int n) { return n <= 0 ? 0 : int(rng() % quint32(n)); };
    QPair<int, int> where = structure(d);
    if (rng() % 8 == 0)
        where = {0, std::min(d.size(), 16)}; // the signature and the first offset
    auto place = [&](int width) { return where.first + below(std::max(1, where.second - where.first - width)); };
    const int area = d.size();
    Q_UNUSED(area)
    const int kind = below(4);
    if (kind == 0) {
        for (int i = 0, n = 1 + below(4); i < n; ++i) {
            const int at = place(1);
            d[at] = char(d[at] ^ char(1 << below(8)));
        }
    } else if (kind == 1 || kind == 2) {
        const quint32 interesting[] = {0u, 1u, 2u, 8u, 0xFFu, 0xFFFFu, 0xFFFFFFFFu, quint32(d.size()),
                                       quint32(d.size() - 4), quint32(d.size() + 8), quint32(below(d.size())),
                                       quint32(below(64))};
        const quint32 v = interesting[below(int(sizeof interesting / sizeof *interesting))];
        const int width = kind == 1 ? 2 : 4;
        const int at = place(width);
        const bool little = rng() & 1;
        for (int i = 0; i < width; ++i)
            d[at + i] = char(v >> (8 * (little ? i : width - 1 - i)));
    } else {
        d.truncate(d.size() / 2 + below(d.size() / 2));
    }
    return d;
}

// The pixels, or a null image when it does not decode (or is too large).
inline QImage decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > MaxPixels)
        return QImage();
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Decoders complain about every damaged file, partly straight on the
// error stream; only the figures count here.
struct QuietDecoders
{
    QtMessageHandler old;
    int savedErr;
    QuietDecoders()
    {
        old = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        std::fflush(stderr);
        savedErr = ::dup(2);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(null, 2);
        ::close(null);
    }
    ~QuietDecoders()
    {
        std::fflush(stderr);
        ::dup2(savedErr, 2);
        ::close(savedErr);
        qInstallMessageHandler(old);
    }
};

struct Tally
{
    int cases = 0;
    int undecodable = 0; // mutated past decoding: nothing to keep
    int written = 0;
    int checked = 0; // written, and decoded before: pixels compared
    int refused = 0;
    // Refused although the file decoded, by seed file: the writer's caution.
    QVector<int> refusedDecodable;
    QStringList faults; // what went wrong, for the first few
    int faultCount = 0;
};

// `cases` mutations over the seeds, from a fixed `seed`.
inline Tally run(int cases, quint32 seed)
{
    const QVector<QByteArray> starts = seeds();
    std::mt19937 rng(seed);
    const double values[] = {PictureResolution::DefaultBase, PictureResolution::DefaultBase * 5.29, 3780.0,
                             1889.76, 3780000.0};
    Tally t;
    t.refusedDecodable.fill(0, starts.size());
    for (int i = 0; i < cases; ++i) {
        const int which = i % starts.size();
        QByteArray data = mutate(starts[which], rng);
        if (rng() % 3 == 0)
            data = mutate(data, rng);
        ++t.cases;
        const QImage before = decode(data);
        const double dotsPerMetre = values[rng() % 5];
        const auto rounding = rng() & 1 ? PictureResolution::Rounding::Up : PictureResolution::Rounding::Down;
        QByteArray changed = data;
        QString error;
        const bool ok = PictureResolution::setResolution(changed, dotsPerMetre, &error, PictureResolution::DefaultBase,
                                                         rounding);
        QString fault;
        if (!ok) {
            ++t.refused;
            if (!before.isNull())
                ++t.refusedDecodable[which];
            if (changed != data)
                fault = "refused but changed";
            else if (error.isEmpty())
                fault = "refused without a reason";
        } else {
            ++t.written;
            if (!before.isNull()) {
                ++t.checked;
                const QImage after = decode(changed);
                if (after.isNull())
                    fault = "no longer decodes";
                else if (after != before)
                    fault = "pixels changed";
            }
        }
        if (before.isNull())
            ++t.undecodable;
        if (!fault.isEmpty()) {
            ++t.faultCount;
            if (t.faults.size() < 10)
                t.faults << QStringLiteral("case %1 (seed file %2): %3").arg(i).arg(which).arg(fault);
        }
    }
    return t;
}

} // namespace ResolutionFuzz

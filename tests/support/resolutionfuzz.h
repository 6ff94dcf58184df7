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

// A little-endian TIFF: one directory at 8 with `entries` in their order,
// the values that do not fit in an entry right after it in the same order
// (each from an even place), then the picture data.
struct TiffMaker
{
    struct Entry
    {
        quint16 tag, type; // 3 short, 4 long, 5 rational (two numbers each)
        QVector<quint32> numbers;
        int size() const { return (type == 3 ? 2 : 4) * numbers.size(); }
    };
    QVector<Entry> entries;

    int valuesAt() const { return 8 + 2 + 12 * entries.size() + 4; }
    // Where the values of the entry with `tag` lie; after the last entry's:
    // where the picture data starts.
    int valueOf(quint16 tag = 0) const
    {
        int at = valuesAt();
        for (const Entry &e : entries) {
            if (e.tag == tag)
                break;
            if (e.size() > 4)
                at += (e.size() + 1) & ~1;
        }
        return at;
    }
    int pixelsAt() const { return valueOf(0); }
    void set(quint16 tag, const QVector<quint32> &numbers)
    {
        for (Entry &e : entries) {
            if (e.tag == tag)
                e.numbers = numbers;
        }
    }
    QByteArray make(const QByteArray &pixels) const
    {
        QByteArray d("II*\0\x08\0\0\0", 8), values;
        auto put = [](QByteArray &to, quint32 v, int width) {
            for (int i = 0; i < width; ++i)
                to.append(char(v >> (8 * i)));
        };
        put(d, quint32(entries.size()), 2);
        for (const Entry &e : entries) {
            put(d, e.tag, 2);
            put(d, e.type, 2);
            put(d, quint32(e.type == 5 ? e.numbers.size() / 2 : e.numbers.size()), 4);
            QByteArray bytes;
            for (quint32 n : e.numbers)
                put(bytes, n, e.type == 3 ? 2 : 4);
            if (bytes.size() <= 4) {
                d += bytes.leftJustified(4, '\0');
            } else {
                put(d, quint32(valuesAt() + values.size()), 4);
                values += bytes;
                if (values.size() & 1)
                    values.append('\0');
            }
        }
        put(d, 0, 4);
        return d + values + pixels;
    }
};

// A TIFF laid out as some programs write it: header, directory and values
// first, the pixels after them, in strips of 8 rows or in 16 x 16 tiles.
inline QByteArray structureFirstTiff(const QImage &image, bool tiled)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height(), side = 16, rows = 8;
    QByteArray pixels;
    QVector<quint32> offsets, counts;
    auto piece = [&](int x0, int y0, int across, int down) {
        offsets.append(quint32(pixels.size()));
        for (int y = y0; y < y0 + down; ++y) {
            for (int x = x0; x < x0 + across; ++x) {
                const uchar *p = rgb.constScanLine(std::min(y, h - 1)) + 3 * std::min(x, w - 1);
                pixels.append(reinterpret_cast<const char *>(p), 3);
            }
        }
        counts.append(quint32(pixels.size()) - offsets.last());
    };
    for (int y = 0; y < h; y += tiled ? side : rows) {
        for (int x = 0; x < (tiled ? w : 1); x += side)
            tiled ? piece(x, y, side, side) : piece(0, y, w, std::min(rows, h - y));
    }
    TiffMaker m;
    m.entries = {{256, 3, {quint32(w)}}, {257, 3, {quint32(h)}}, {258, 3, {8, 8, 8}}, {259, 3, {1}}, {262, 3, {2}}};
    if (!tiled)
        m.entries.append({273, 4, offsets});
    m.entries.append({277, 3, {3}});
    if (!tiled)
        m.entries += {{278, 3, {quint32(rows)}}, {279, 4, counts}};
    m.entries += {{282, 5, {3780, 100}}, {283, 5, {3780, 100}}, {296, 3, {3}}};
    if (tiled)
        m.entries += {{322, 3, {quint32(side)}}, {323, 3, {quint32(side)}}, {324, 4, offsets}, {325, 4, counts}};
    for (quint32 &o : offsets)
        o += quint32(m.pixelsAt());
    m.set(tiled ? 324 : 273, offsets);
    return m.make(pixels);
}

// The pictures the mutations start from: TIFF, JPEG and PNG, with and
// without a resolution, in both byte orders; TIFFs also with their pixels
// after the structure, in strips and in tiles.
inline QVector<QByteArray> seeds()
{
    const QImage p = picture();
    return {encode(p, "tif", 3780),
            encodeWithoutResolution(p, ".tif"),
            encode(p.convertToFormat(QImage::Format_Grayscale8), "tif", 7560),
            encode(p, "jpg", 3780),
            cameraJpeg(encode(p, "jpg", 3780)),
            encodeWithoutResolution(p, ".jpg"),
            encode(p, "png", 3780),
            encodeWithoutResolution(p, ".png"),
            structureFirstTiff(p, false),
            structureFirstTiff(p, true)};
}

// The names of the seeds, in their order.
inline const char *seedNames()
{
    return "TIFF, plain TIFF, grey TIFF, JPEG, camera JPEG, plain JPEG, PNG, plain PNG, TIFF in strips after "
           "its structure, TIFF in tiles";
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

// The numbers of a TIFF's first directory the mutations aim at.
struct TiffNumbers
{
    QByteArray &d;
    bool little = d.startsWith("II");

    quint32 get(int at, int width) const
    {
        quint32 v = 0;
        for (int i = 0; i < width; ++i)
            v |= quint32(quint8(d[at + i])) << (8 * (little ? i : width - 1 - i));
        return v;
    }
    void put(int at, int width, quint32 v)
    {
        for (int i = 0; i < width; ++i)
            d[at + i] = char(v >> (8 * (little ? i : width - 1 - i)));
    }
    int directory() const
    {
        const quint32 at = get(4, 4);
        return at >= 8 && at + 2 <= quint32(d.size()) && at + 2 + 12 * get(int(at), 2) + 4 <= quint32(d.size())
                   ? int(at)
                   : -1;
    }
    // Where an entry's shorts or longs lie: place, width, count; place -1
    // when there is no such entry.
    struct Values
    {
        int at = -1, width = 0, count = 0;
    };
    Values values(int dir, quint16 tag) const
    {
        for (int i = 0, n = int(get(dir, 2)); i < n; ++i) {
            const int e = dir + 2 + 12 * i;
            if (get(e, 2) != tag)
                continue;
            const quint32 type = get(e + 2, 2), count = get(e + 4, 4);
            const int width = type == 3 ? 2 : type == 4 ? 4 : 0;
            if (width == 0 || count == 0 || count > 1024)
                return {};
            const qint64 at = count * width <= 4 ? e + 8 : get(e + 8, 4);
            return at + count * width <= d.size() ? Values{int(at), width, int(count)} : Values{};
        }
        return {};
    }
    // Out-of-line values of the directory: where each lies.
    QVector<int> valuePlaces(int dir) const
    {
        QVector<int> places;
        for (int i = 0, n = int(get(dir, 2)); i < n; ++i) {
            const int e = dir + 2 + 12 * i;
            const quint32 type = get(e + 2, 2), count = get(e + 4, 4);
            const qint64 size = qint64(type == 3 ? 2 : type == 5 ? 8 : 4) * count;
            if (size > 4 && get(e + 8, 4) < quint32(d.size()))
                places.append(int(get(e + 8, 4)));
        }
        return places;
    }
};

// Damage to where a TIFF's picture data lies: strips or tiles moved into
// the header, the directory or the value bytes, their counts made 0 or 1,
// or several of them laid over each other. False for a file without them.
inline bool misplacePictureData(QByteArray &d, std::mt19937 &rng)
{
    auto below = [&rng](int n) { return n <= 0 ? 0 : int(rng() % quint32(n)); };
    if (!d.startsWith(QByteArray("II*\0", 4)) && !d.startsWith(QByteArray("MM\0*", 4)))
        return false;
    TiffNumbers t{d};
    const int dir = t.directory();
    if (dir < 0)
        return false;
    const bool tiled = t.values(dir, 324).at >= 0;
    const TiffNumbers::Values offsets = t.values(dir, tiled ? 324 : 273);
    const TiffNumbers::Values counts = t.values(dir, tiled ? 325 : 279);
    if (offsets.at < 0)
        return false;
    // From one piece on: that one alone, or it and all after it; moved,
    // counted short, laid over another, or more than one of these.
    const int first = below(offsets.count);
    const int last = rng() & 1 ? first : offsets.count - 1;
    const int kinds = 1 + below(7); // bits: moved, counted short, overlapping
    if (kinds & 1) {
        int target;
        const QVector<int> values = t.valuePlaces(dir);
        switch (below(3)) {
        case 0: target = below(8); break;
        case 1: target = dir + below(2 + 12 * int(t.get(dir, 2)) + 4); break;
        default: target = values.isEmpty() ? dir : values[below(values.size())] + below(8); break;
        }
        for (int i = first; i <= last; ++i)
            t.put(offsets.at + i * offsets.width, offsets.width, quint32(target));
    }
    if (kinds & 2 && counts.at >= 0) {
        const quint32 count = rng() & 1;
        for (int i = first; i <= last && i < counts.count; ++i)
            t.put(counts.at + i * counts.width, counts.width, count);
    }
    if (kinds & 4) {
        // Over another piece, at its start or inside it.
        const int other = below(offsets.count);
        const quint32 base = t.get(offsets.at + other * offsets.width, offsets.width);
        const quint32 length = counts.at >= 0 && other < counts.count
                                   ? t.get(counts.at + other * counts.width, counts.width)
                                   : 1;
        for (int i = first; i <= std::max(last, first + 1) && i < offsets.count; ++i)
            t.put(offsets.at + i * offsets.width, offsets.width, base + quint32(below(int(std::min(length, 4096u)))));
    }
    return true;
}

inline QByteArray mutate(QByteArray d, std::mt19937 &rng)
{
    auto below = [&rng](int n) { return n <= 0 ? 0 : int(rng() % quint32(n)); };
    if (rng() % 3 == 0 && misplacePictureData(d, rng))
        return d;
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

#include "app/pictureresolution.h"

#include "app/safewriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

namespace PictureResolution {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PictureResolution", text);
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString damaged()
{
    return tr("The file is not a picture or is damaged.");
}

constexpr double MetresPerInch = 0.0254;
// JPEG keeps its density in 16 bits.
constexpr int MaxDensity = 65535;
// The largest dots per metre a JPEG holds: 65535 dots per centimetre.
constexpr double MaxJpegDotsPerMetre = MaxDensity * 100.0 + 49.0;
constexpr double MaxIntDotsPerMetre = INT_MAX;
// TIFF resolutions are read back through single precision: kept well
// below where that would overflow a whole number of dots per metre.
constexpr double MaxTiffDotsPerMetre = 1e9;

// ---- byte access

quint8 u8(const QByteArray &d, int pos)
{
    return quint8(d[pos]);
}

quint16 be16(const QByteArray &d, int pos)
{
    return quint16(u8(d, pos) << 8 | u8(d, pos + 1));
}

quint32 be32(const QByteArray &d, int pos)
{
    return quint32(be16(d, pos)) << 16 | be16(d, pos + 2);
}

quint32 le32(const QByteArray &d, int pos)
{
    return quint32(u8(d, pos)) | quint32(u8(d, pos + 1)) << 8 | quint32(u8(d, pos + 2)) << 16
         | quint32(u8(d, pos + 3)) << 24;
}

void putBe16(QByteArray &d, int pos, quint16 v)
{
    d[pos] = char(v >> 8);
    d[pos + 1] = char(v);
}

void putBe32(QByteArray &d, int pos, quint32 v)
{
    putBe16(d, pos, quint16(v >> 16));
    putBe16(d, pos + 2, quint16(v));
}

void putLe32(QByteArray &d, int pos, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[pos + i] = char(v >> (8 * i));
}

bool fits(const QByteArray &d, qint64 pos, qint64 length)
{
    return pos >= 0 && length >= 0 && pos + length <= d.size();
}

// ---- how each format holds a resolution

struct JpegDensity
{
    int unit = 0; // 1 dots per inch, 2 dots per centimetre
    int value = 0;
    // As the toolkit reads it: dots per inch cut to whole dots per metre.
    double dotsPerMetre() const
    {
        return unit == 1 ? double(int(100.0 * value / 2.54)) : unit == 2 ? value * 100.0 : 0.0;
    }
};

// The density nearest to dotsPerMetre: dots per inch are finer, dots per
// centimetre reach further and hold whole hundreds exactly.
JpegDensity jpegDensity(double dotsPerMetre)
{
    JpegDensity best;
    if (!(dotsPerMetre > 0) || dotsPerMetre > MaxJpegDotsPerMetre)
        return best;
    const qint64 dpi = std::max<qint64>(1, std::llround(dotsPerMetre * MetresPerInch));
    const qint64 dpcm = std::max<qint64>(1, std::llround(dotsPerMetre / 100.0));
    if (dpi <= MaxDensity)
        best = {1, int(dpi)};
    if (dpcm <= MaxDensity) {
        const JpegDensity cm{2, int(dpcm)};
        if (best.unit == 0
            || std::abs(cm.dotsPerMetre() - dotsPerMetre) < std::abs(best.dotsPerMetre() - dotsPerMetre))
            best = cm;
    }
    return best;
}

// Whole dots per metre, cut toward zero, as PNG, BMP and TIFF are written
// here: a picture reset to its base reads back just below it, as "None".
qint64 wholeDotsPerMetre(double dotsPerMetre, double most = MaxIntDotsPerMetre)
{
    if (!(dotsPerMetre > 0) || dotsPerMetre >= most + 1.0)
        return 0;
    return std::max<qint64>(1, qint64(dotsPerMetre));
}

// A TIFF resolution as the toolkit reads it: through single precision.
double tiffReadBack(double value, int unit)
{
    const float resolution = float(value);
    if (unit == 3)
        return qRound(resolution * 100);
    if (unit == 2)
        return qRound(resolution * (100 / 2.54));
    return 0;
}

// ---- JPEG

struct Segment
{
    int pos;
    quint8 marker;
    int length; // the length field: the segment's bytes after the marker
};

// Segments up to the first scan; false for a damaged header.
bool jpegSegments(const QByteArray &d, QVector<Segment> *segments)
{
    int pos = 2;
    while (fits(d, pos, 2)) {
        if (u8(d, pos) != 0xFF)
            return false;
        if (u8(d, pos + 1) == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        const quint8 marker = u8(d, pos + 1);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            pos += 2;
            continue;
        }
        if (marker == 0xD9 || !fits(d, pos, 4))
            return false;
        const int length = be16(d, pos + 2);
        if (length < 2 || !fits(d, pos + 2, length))
            return false;
        segments->append({pos, marker, length});
        if (marker == 0xDA)
            return true;
        pos += 2 + length;
    }
    return false;
}

bool isJfif(const QByteArray &d, const Segment &s)
{
    return s.marker == 0xE0 && s.length >= 14 && d.mid(s.pos + 4, 5) == QByteArray("JFIF\0", 5);
}

double jpegStored(const QByteArray &d)
{
    QVector<Segment> segments;
    jpegSegments(d, &segments);
    // The decoder takes the last JFIF header it meets.
    double result = 0;
    for (const Segment &s : qAsConst(segments)) {
        if (isJfif(d, s))
            result = JpegDensity{u8(d, s.pos + 11), be16(d, s.pos + 12)}.dotsPerMetre();
    }
    return result;
}

bool jpegSet(QByteArray &d, const JpegDensity &density)
{
    QVector<Segment> segments;
    if (!jpegSegments(d, &segments))
        return false;
    bool found = false;
    for (const Segment &s : qAsConst(segments)) {
        if (!isJfif(d, s))
            continue;
        d[s.pos + 11] = char(density.unit);
        putBe16(d, s.pos + 12, quint16(density.value));
        putBe16(d, s.pos + 14, quint16(density.value));
        found = true;
    }
    if (!found) {
        QByteArray app0("\xFF\xE0\x00\x10JFIF\x00\x01\x01", 11);
        app0.append(char(density.unit));
        app0.append(4, '\0');
        app0.append(2, '\0'); // no thumbnail
        putBe16(app0, 12, quint16(density.value));
        putBe16(app0, 14, quint16(density.value));
        d.insert(2, app0);
    }
    return true;
}

// ---- PNG

const QByteArray PngSignature("\x89PNG\r\n\x1A\n", 8);

quint32 crc32(const char *data, int length)
{
    static quint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    quint32 c = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i)
        c = table[(c ^ quint8(data[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

struct PngChunks
{
    int ihdrEnd = -1; // first byte after IHDR
    int phys = -1;    // start of the pHYs chunk
};

// Chunks up to the first picture data; false for a damaged file.
bool pngChunks(const QByteArray &d, PngChunks *chunks)
{
    int pos = 8;
    while (fits(d, pos, 12)) {
        const quint32 length = be32(d, pos);
        if (length > quint32(INT_MAX) || !fits(d, pos, 12 + qint64(length)))
            return false;
        const QByteArray type = d.mid(pos + 4, 4);
        if (pos == 8 && type != "IHDR")
            return false;
        if (type == "IHDR")
            chunks->ihdrEnd = pos + 12 + int(length);
        else if (type == "pHYs" && length == 9)
            chunks->phys = pos;
        else if (type == "IDAT")
            return chunks->ihdrEnd > 0;
        else if (type == "IEND")
            return false;
        pos += 12 + int(length);
    }
    return false;
}

double pngStored(const QByteArray &d)
{
    PngChunks chunks;
    pngChunks(d, &chunks);
    if (chunks.phys < 0 || u8(d, chunks.phys + 16) != 1) // 1: per metre
        return 0;
    return be32(d, chunks.phys + 8);
}

bool pngSet(QByteArray &d, qint64 dotsPerMetre)
{
    PngChunks chunks;
    if (!pngChunks(d, &chunks))
        return false;
    QByteArray chunk(4, '\0');
    putBe32(chunk, 0, 9);
    chunk.append("pHYs");
    chunk.append(9, '\0');
    putBe32(chunk, 8, quint32(dotsPerMetre));
    putBe32(chunk, 12, quint32(dotsPerMetre));
    chunk[16] = 1;
    chunk.append(4, '\0');
    putBe32(chunk, 17, crc32(chunk.constData() + 4, 13));
    if (chunks.phys >= 0)
        d.replace(chunks.phys, chunk.size(), chunk);
    else
        d.insert(chunks.ihdrEnd, chunk);
    return true;
}

// ---- BMP

// The info header (40 bytes or more) holds the resolution; the old core header does not.
bool bmpHasResolution(const QByteArray &d)
{
    return fits(d, 0, 54) && le32(d, 14) >= 40;
}

double bmpStored(const QByteArray &d)
{
    if (!bmpHasResolution(d))
        return 0;
    const qint32 x = qint32(le32(d, 38));
    return x > 0 ? x : 0;
}

// ---- TIFF

struct Tiff
{
    bool little = true;
    const QByteArray *d = nullptr;

    quint16 u16(qint64 pos) const
    {
        const quint8 a = u8(*d, int(pos)), b = u8(*d, int(pos + 1));
        return little ? quint16(a | b << 8) : quint16(a << 8 | b);
    }
    quint32 u32(qint64 pos) const
    {
        const quint32 a = u16(pos), b = u16(pos + 2);
        return little ? (a | b << 16) : (a << 16 | b);
    }
};

void putTiff16(QByteArray &d, bool little, int pos, quint16 v)
{
    d[pos + (little ? 0 : 1)] = char(v);
    d[pos + (little ? 1 : 0)] = char(v >> 8);
}

void putTiff32(QByteArray &d, bool little, int pos, quint32 v)
{
    putTiff16(d, little, pos + (little ? 0 : 2), quint16(v));
    putTiff16(d, little, pos + (little ? 2 : 0), quint16(v >> 16));
}

constexpr quint16 TagXResolution = 282;
constexpr quint16 TagYResolution = 283;
constexpr quint16 TagResolutionUnit = 296;
constexpr quint16 TypeShort = 3;
constexpr quint16 TypeRational = 5;

struct TiffEntry
{
    int pos; // of the 12-byte entry
    quint16 tag, type;
    quint32 count, value;
};

// The first directory; false for a damaged file.
bool tiffDirectory(const QByteArray &d, Tiff *t, int *ifd, QVector<TiffEntry> *entries)
{
    if (!fits(d, 0, 8))
        return false;
    t->little = d.startsWith("II");
    t->d = &d;
    const quint32 offset = t->u32(4);
    if (!fits(d, offset, 2))
        return false;
    const int count = t->u16(offset);
    if (!fits(d, qint64(offset) + 2, qint64(count) * 12 + 4))
        return false;
    *ifd = int(offset);
    for (int i = 0; i < count; ++i) {
        const int pos = int(offset) + 2 + i * 12;
        entries->append({pos, t->u16(pos), t->u16(pos + 2), t->u32(pos + 4), t->u32(pos + 8)});
    }
    return true;
}

const TiffEntry *findEntry(const QVector<TiffEntry> &entries, quint16 tag)
{
    for (const TiffEntry &e : entries) {
        if (e.tag == tag)
            return &e;
    }
    return nullptr;
}

bool isRational(const QByteArray &d, const TiffEntry *e)
{
    return e && e->type == TypeRational && e->count == 1 && fits(d, e->value, 8);
}

// As the toolkit reads it, or (exact) the whole dots per metre it states,
// for the Exif block of a JPEG, which the toolkit does not read.
double tiffStored(const QByteArray &d, bool exact = false)
{
    Tiff t;
    int ifd;
    QVector<TiffEntry> entries;
    if (!tiffDirectory(d, &t, &ifd, &entries))
        return 0;
    const TiffEntry *x = findEntry(entries, TagXResolution);
    if (!isRational(d, x))
        return 0;
    const TiffEntry *unit = findEntry(entries, TagResolutionUnit);
    const int u = unit && unit->type == TypeShort ? t.u16(unit->pos + 8) : 2; // inch unless stated
    const quint32 num = t.u32(x->value), den = t.u32(x->value + 4);
    if (num == 0 || den == 0)
        return 0;
    if (exact)
        return u == 3 ? std::floor(double(num) * 100 / den + 0.5) : u == 2 ? std::floor(num / (den * MetresPerInch) + 0.5) : 0.0;
    return tiffReadBack(double(num) / den, u);
}

// Written as dots per centimetre with the denominator 100: whole dots per
// metre exactly.
bool tiffSet(QByteArray &d, qint64 dotsPerMetre)
{
    Tiff t;
    int ifd;
    QVector<TiffEntry> entries;
    if (!tiffDirectory(d, &t, &ifd, &entries))
        return false;
    const bool little = t.little;
    const TiffEntry *x = findEntry(entries, TagXResolution);
    const TiffEntry *y = findEntry(entries, TagYResolution);
    const TiffEntry *unit = findEntry(entries, TagResolutionUnit);
    if (isRational(d, x) && isRational(d, y) && unit && unit->type == TypeShort && unit->count == 1) {
        for (const TiffEntry *e : {x, y}) {
            putTiff32(d, little, int(e->value), quint32(dotsPerMetre));
            putTiff32(d, little, int(e->value + 4), 100);
        }
        putTiff16(d, little, unit->pos + 8, 3);
        putTiff16(d, little, unit->pos + 10, 0);
        return true;
    }

    // Tags missing or of another shape: a new directory at the end holding
    // the old entries and the three new ones; the picture data stays where it is.
    const int count = entries.size();
    const quint32 next = t.u32(ifd + 2 + count * 12);
    QVector<QByteArray> rows;
    QVector<quint16> tags;
    for (const TiffEntry &e : qAsConst(entries)) {
        if (e.tag == TagXResolution || e.tag == TagYResolution || e.tag == TagResolutionUnit)
            continue;
        rows.append(d.mid(e.pos, 12));
        tags.append(e.tag);
    }
    const int start = d.size() + (d.size() & 1);
    const int newCount = rows.size() + 3;
    const int rationals = start + 2 + newCount * 12 + 4;
    if (qint64(rationals) + 16 > qint64(UINT_MAX))
        return false;
    auto entry = [&](quint16 tag, quint16 type, quint32 value) {
        QByteArray row(12, '\0');
        putTiff16(row, little, 0, tag);
        putTiff16(row, little, 2, type);
        putTiff32(row, little, 4, 1);
        if (type == TypeShort)
            putTiff16(row, little, 8, quint16(value));
        else
            putTiff32(row, little, 8, value);
        rows.append(row);
        tags.append(tag);
    };
    entry(TagXResolution, TypeRational, quint32(rationals));
    entry(TagYResolution, TypeRational, quint32(rationals + 8));
    entry(TagResolutionUnit, TypeShort, 3);
    QVector<int> order(rows.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tags[a] < tags[b]; });

    QByteArray tail(start - d.size(), '\0');
    QByteArray head(2, '\0');
    putTiff16(head, little, 0, quint16(newCount));
    tail += head;
    for (int i : qAsConst(order))
        tail += rows[i];
    QByteArray rest(4 + 16, '\0');
    putTiff32(rest, little, 0, next);
    for (int i = 0; i < 2; ++i) {
        putTiff32(rest, little, 4 + i * 8, quint32(dotsPerMetre));
        putTiff32(rest, little, 8 + i * 8, 100);
    }
    tail += rest;
    d += tail;
    putTiff32(d, little, 4, quint32(start));
    return true;
}

// ---- JPEG's Exif resolution
//
// JFIF holds whole dots per inch, too coarse to bring a calibrated
// magnification back (5.290 would return as 5.292). Beside the JFIF density
// the resolution goes, in whole dots per metre, into the Exif directory,
// which is read back only while the JFIF density still agrees with it: a
// program that changed one and not the other leaves the JFIF value in charge.

const QByteArray ExifMark("Exif\0\0", 6);

const Segment *exifSegment(const QByteArray &d, const QVector<Segment> &segments)
{
    for (const Segment &s : segments) {
        if (s.marker == 0xE1 && s.length >= 8 + 8 && d.mid(s.pos + 4, 6) == ExifMark)
            return &s;
    }
    return nullptr;
}

double jpegExactStored(const QByteArray &d)
{
    const double jfif = jpegStored(d);
    if (jfif <= 0)
        return jfif;
    QVector<Segment> segments;
    jpegSegments(d, &segments);
    const Segment *exif = exifSegment(d, segments);
    if (!exif)
        return jfif;
    const double exact = tiffStored(d.mid(exif->pos + 10, exif->length - 8), true);
    return exact > 0 && jpegDensity(exact).dotsPerMetre() == jfif ? exact : jfif;
}

bool jpegExactSet(QByteArray &d, qint64 dotsPerMetre)
{
    if (!jpegSet(d, jpegDensity(double(dotsPerMetre))))
        return false;
    QVector<Segment> segments;
    if (!jpegSegments(d, &segments))
        return false;
    QByteArray tiff;
    int at, replaced = 0;
    if (const Segment *exif = exifSegment(d, segments)) {
        tiff = d.mid(exif->pos + 10, exif->length - 8);
        at = exif->pos;
        replaced = 2 + exif->length;
    } else {
        // An empty little-endian directory; the resolution tags are added to it.
        tiff = QByteArray("II*\0\x08\0\0\0\0\0\0\0\0\0", 14);
        // After the JFIF header, which must come first.
        at = isJfif(d, segments.first()) ? segments.first().pos + 2 + segments.first().length : 2;
    }
    if (!tiffSet(tiff, dotsPerMetre))
        return replaced == 0; // a damaged Exif block is left alone
    if (tiff.size() + 8 > 0xFFFF)
        return true; // no room: JFIF alone holds the resolution
    QByteArray segment("\xFF\xE1\0\0", 4);
    putBe16(segment, 2, quint16(tiff.size() + 8));
    segment += ExifMark + tiff;
    d.replace(at, replaced, segment);
    return true;
}

QString linkLeadsOut()
{
    return tr("The file is a link to another folder; it was left as it is.");
}

// Where a write into `path` really goes: the file itself, or the target of
// a link inside the same folder. Empty with *error set for a link that leads
// out of its folder.
QString writeTarget(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (target.isEmpty() || QFileInfo(target).absolutePath() != folder) {
        setError(error, linkLeadsOut());
        return QString();
    }
    return target;
}

bool readFile(const QString &path, QByteArray *data, QString *error)
{
    // A FIFO under a picture's name would block the window for good.
    QFile file;
    if (!SafeWriter::openForReading(file, path, error))
        return false;
    *data = file.readAll();
    return true;
}

} // namespace

Format formatOf(const QByteArray &data)
{
    if (data.startsWith("\xFF\xD8\xFF"))
        return Format::Jpeg;
    if (data.startsWith(PngSignature))
        return Format::Png;
    if (data.startsWith("BM"))
        return Format::Bmp;
    if (data.startsWith(QByteArray("II*\0", 4)) || data.startsWith(QByteArray("MM\0*", 4)))
        return Format::Tiff;
    return Format::Unknown;
}

QString formatName(Format format)
{
    switch (format) {
    case Format::Jpeg: return QStringLiteral("JPEG");
    case Format::Png: return QStringLiteral("PNG");
    case Format::Bmp: return QStringLiteral("BMP");
    case Format::Tiff: return QStringLiteral("TIFF");
    case Format::Unknown: break;
    }
    return QString();
}

double stored(const QByteArray &data)
{
    switch (formatOf(data)) {
    case Format::Jpeg: return jpegExactStored(data);
    case Format::Png: return pngStored(data);
    case Format::Bmp: return bmpStored(data);
    case Format::Tiff: return tiffStored(data);
    case Format::Unknown: break;
    }
    return 0;
}

double storedInFile(const QString &path, QString *error)
{
    QByteArray data;
    return readFile(path, &data, error) ? stored(data) : 0.0;
}

double storable(Format format, double dotsPerMetre)
{
    switch (format) {
    case Format::Jpeg: {
        const qint64 whole = wholeDotsPerMetre(dotsPerMetre, MaxJpegDotsPerMetre);
        return whole > 0 ? double(whole) : 0.0;
    }
    case Format::Png:
    case Format::Bmp: return double(wholeDotsPerMetre(dotsPerMetre));
    case Format::Tiff: {
        const qint64 whole = wholeDotsPerMetre(dotsPerMetre, MaxTiffDotsPerMetre);
        return whole > 0 ? tiffReadBack(whole / 100.0, 3) : 0.0;
    }
    case Format::Unknown: break;
    }
    return 0;
}

bool sameWhenStored(Format format, double a, double b)
{
    if (format == Format::Unknown)
        return std::llround(a) == std::llround(b);
    const double sa = storable(format, a);
    return sa > 0 && sa == storable(format, b);
}

double maxMagnification(Format format, double base)
{
    double most = 0;
    switch (format) {
    case Format::Jpeg: most = MaxJpegDotsPerMetre; break;
    case Format::Png:
    case Format::Bmp: most = MaxIntDotsPerMetre; break;
    case Format::Tiff: most = MaxTiffDotsPerMetre; break;
    case Format::Unknown: return 0;
    }
    return std::floor(most / base * 1000.0) / 1000.0;
}

bool setResolution(QByteArray &data, double dotsPerMetre, QString *error, double base)
{
    const Format format = formatOf(data);
    if (format == Format::Unknown || (format == Format::Bmp && !bmpHasResolution(data))) {
        setError(error, tr("This kind of picture file cannot hold a resolution."));
        return false;
    }
    if (storable(format, dotsPerMetre) <= 0) {
        setError(error, tr("The magnification is too large for this file: a %1 file can hold at most %2.")
                            .arg(formatName(format))
                            .arg(maxMagnification(format, base), 0, 'f', 3));
        return false;
    }
    QByteArray changed = data;
    bool ok = false;
    switch (format) {
    case Format::Jpeg: ok = jpegExactSet(changed, wholeDotsPerMetre(dotsPerMetre, MaxJpegDotsPerMetre)); break;
    case Format::Png: ok = pngSet(changed, wholeDotsPerMetre(dotsPerMetre)); break;
    case Format::Bmp:
        putLe32(changed, 38, quint32(wholeDotsPerMetre(dotsPerMetre)));
        putLe32(changed, 42, quint32(wholeDotsPerMetre(dotsPerMetre)));
        ok = true;
        break;
    case Format::Tiff: ok = tiffSet(changed, wholeDotsPerMetre(dotsPerMetre, MaxTiffDotsPerMetre)); break;
    case Format::Unknown: break;
    }
    if (!ok) {
        setError(error, damaged());
        return false;
    }
    data = changed;
    return true;
}

bool writeResolution(const QString &path, double dotsPerMetre, QString *error, double base)
{
    const QString target = writeTarget(path, error);
    if (target.isEmpty())
        return false;
    QByteArray before;
    if (!readFile(target, &before, error))
        return false;
    QByteArray data = before;
    if (!setResolution(data, dotsPerMetre, error, base))
        return false;
    if (data == before)
        return true;
    return writeFileAtomically(target, data, error);
}

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    SafeWriter::Rules rules;
    rules.link = SafeWriter::FollowLinkInFolder;
    rules.keepPermissions = true;
    QString reason;
    switch (SafeWriter::writeBytes(path, data, rules, &reason)) {
    case SafeWriter::Written:
        return true;
    case SafeWriter::LinkLeadsOut:
        setError(error, linkLeadsOut());
        return false;
    default:
        setError(error, reason);
        return false;
    }
}

bool saveImage(const QImage &image, const QString &path, const char *format, int quality,
               double dotsPerMetre, QString *error, double base)
{
    const QByteArray name = format ? QByteArray(format) : QFileInfo(path).suffix().toLower().toLatin1();
    if (name.isEmpty() || !QImageWriter::supportedImageFormats().contains(name)) {
        setError(error, tr("\"%1\" names no picture format that can be written.").arg(QFileInfo(path).suffix()));
        return false;
    }
    QImage copy = image;
    if (dotsPerMetre > 0 && dotsPerMetre < MaxIntDotsPerMetre) {
        copy.setDotsPerMeterX(int(std::lround(dotsPerMetre)));
        copy.setDotsPerMeterY(int(std::lround(dotsPerMetre)));
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, name);
    writer.setQuality(quality);
    if (!writer.write(copy)) {
        setError(error, writer.errorString());
        return false;
    }
    buffer.close();
    if (dotsPerMetre > 0 && formatOf(data) != Format::Unknown && !setResolution(data, dotsPerMetre, error, base))
        return false;
    return writeFileAtomically(path, data, error);
}

} // namespace PictureResolution

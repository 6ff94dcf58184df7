#include "app/pictureresolution.h"

#include "app/pictureloader.h"
#include "app/safewriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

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

// JPEG keeps its density in 16 bits; the largest it holds is 65535 dots
// per centimetre.
constexpr int MaxDensity = 65535;
constexpr double MaxJpegDotsPerMetre = MaxDensity * 100.0;
// The toolkit keeps dots per metre in an int.
constexpr double MaxIntDotsPerMetre = INT_MAX;
// TIFF resolutions are read back through single precision: kept well
// below where that would overflow a whole number of dots per metre.
constexpr double MaxTiffDotsPerMetre = 1e9;
// A single-precision value meant to be x lies within this share of it: a
// resolution that close to a storable value counts as that value.
constexpr double FloatSlack = 1e-7;

// ---- byte access

quint8 u8(const QByteArray &d, qint64 pos)
{
    return quint8(d[int(pos)]);
}

quint16 be16(const QByteArray &d, qint64 pos)
{
    return quint16(u8(d, pos) << 8 | u8(d, pos + 1));
}

quint32 be32(const QByteArray &d, qint64 pos)
{
    return quint32(be16(d, pos)) << 16 | be16(d, pos + 2);
}

quint32 le32(const QByteArray &d, qint64 pos)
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

// A stated resolution as a decoder takes it: at least one dot per metre
// and within an int (checked before anything converts it).
double plausible(double dotsPerMetre)
{
    return std::isfinite(dotsPerMetre) && dotsPerMetre >= 1 && dotsPerMetre <= MaxIntDotsPerMetre ? dotsPerMetre
                                                                                                     : 0.0;
}

// How far a single-precision value may lie from the one it stands for.
double slack(double value)
{
    return std::min(std::abs(value) * FloatSlack, 0.5);
}

// Whole dots per metre on the asked side of the value; 0 when the value is
// no resolution or beyond `most`.
qint64 wholeDotsPerMetre(double dotsPerMetre, Rounding rounding, double most = MaxIntDotsPerMetre)
{
    if (!std::isfinite(dotsPerMetre) || dotsPerMetre <= 0 || dotsPerMetre > most)
        return 0;
    const double whole = rounding == Rounding::Up ? std::ceil(dotsPerMetre - slack(dotsPerMetre))
                                                  : std::floor(dotsPerMetre + slack(dotsPerMetre));
    return std::max<qint64>(1, std::min<qint64>(qint64(whole), qint64(most)));
}

// ---- JPEG's JFIF density

struct JpegDensity
{
    int unit = 0; // 1 dots per inch, 2 dots per centimetre
    int value = 0;
    double dotsPerMetre() const
    {
        return unit == 1 ? value / MetresPerInch : unit == 2 ? value * 100.0 : 0.0;
    }
    double step() const { return unit == 1 ? 1 / MetresPerInch : 100.0; }
    bool operator==(const JpegDensity &o) const { return unit == o.unit && value == o.value; }
};

// The density for dotsPerMetre: the nearest, where dots per inch are finer
// and dots per centimetre reach further and hold whole hundreds exactly.
// Rounded down it is at or below the value; rounded up it is nearest but
// not below `base` when the value is not, so a reader that sees only the
// JFIF density finds a magnification of 1 as 1, and a reset one below it.
JpegDensity jpegDensity(double dotsPerMetre, Rounding rounding, double base = 0)
{
    JpegDensity best;
    if (!(dotsPerMetre > 0) || dotsPerMetre > MaxJpegDotsPerMetre)
        return best;
    const bool keepAboveBase = rounding == Rounding::Up && base > 0 && dotsPerMetre >= base - slack(base);
    for (int unit : {1, 2}) {
        const double perUnit = unit == 1 ? MetresPerInch : 0.01;
        JpegDensity d{unit, int(std::min<qint64>(MaxDensity + 1, std::llround(dotsPerMetre * perUnit)))};
        if (rounding == Rounding::Down && d.dotsPerMetre() > dotsPerMetre + slack(dotsPerMetre))
            --d.value;
        if (keepAboveBase && d.dotsPerMetre() < base - slack(base))
            ++d.value;
        if (d.value < 1 || d.value > MaxDensity)
            continue;
        if (best.unit == 0
            || std::abs(d.dotsPerMetre() - dotsPerMetre) < std::abs(best.dotsPerMetre() - dotsPerMetre))
            best = d;
    }
    return best;
}

// ---- TIFF, also the layout of a JPEG's Exif block

struct Tiff
{
    const QByteArray *d = nullptr;
    bool little = true;

    quint16 u16(qint64 pos) const
    {
        const quint8 a = u8(*d, pos), b = u8(*d, pos + 1);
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

int typeSize(quint16 type)
{
    switch (type) {
    case 1: case 2: case 6: case 7: return 1;  // bytes, text, signed bytes, undefined
    case 3: case 8: return 2;                  // short, signed short
    case 4: case 9: case 11: case 13: return 4; // long, signed long, float, directory
    case 5: case 10: case 12: case 16: case 17: case 18: return 8; // rationals, double, 64-bit
    default: return 0;
    }
}

struct TiffEntry
{
    qint64 pos; // of the 12-byte entry
    quint16 tag, type;
    quint32 count, value;

    qint64 size() const { return qint64(typeSize(type)) * count; }
    // Where its value lies: inside the entry when it fits in four bytes.
    qint64 dataPos() const { return size() <= 4 ? pos + 8 : qint64(value); }
};

struct TiffDirectory
{
    qint64 pos = -1;
    QVector<TiffEntry> entries;
    quint32 next = 0;

    qint64 end() const { return pos + 2 + 12 * qint64(entries.size()) + 4; }
    // The first entry with the tag, which is the one decoders take.
    const TiffEntry *find(quint16 tag) const
    {
        for (const TiffEntry &e : entries) {
            if (e.tag == tag)
                return &e;
        }
        return nullptr;
    }
};

bool tiffHeader(const QByteArray &d, Tiff *t)
{
    if (!fits(d, 0, 8) || !(d.startsWith(QByteArray("II*\0", 4)) || d.startsWith(QByteArray("MM\0*", 4))))
        return false;
    t->d = &d;
    t->little = d.startsWith("II");
    return true;
}

// A directory with at least one entry, whole inside the data.
bool tiffDirectory(const Tiff &t, qint64 pos, TiffDirectory *dir)
{
    const QByteArray &d = *t.d;
    if (pos < 8 || !fits(d, pos, 2))
        return false;
    const int count = t.u16(pos);
    if (count == 0 || !fits(d, pos + 2, qint64(count) * 12 + 4))
        return false;
    dir->pos = pos;
    dir->entries.clear();
    for (int i = 0; i < count; ++i) {
        const qint64 at = pos + 2 + qint64(i) * 12;
        dir->entries.append({at, t.u16(at), t.u16(at + 2), t.u32(at + 4), t.u32(at + 8)});
    }
    dir->next = t.u32(dir->end() - 4);
    return true;
}

// One number of an entry holding a single one, as decoders take it, as a
// fraction (whole numbers over 1) so it converts without a rounding step.
bool tiffNumber(const Tiff &t, const TiffEntry *e, double *num, double *den)
{
    if (!e || e->count != 1 || typeSize(e->type) == 0 || !fits(*t.d, e->dataPos(), e->size()))
        return false;
    const qint64 at = e->dataPos();
    const QByteArray &d = *t.d;
    *den = 1;
    switch (e->type) {
    case 1: *num = u8(d, at); return true;
    case 6: *num = qint8(u8(d, at)); return true;
    case 3: *num = t.u16(at); return true;
    case 8: *num = qint16(t.u16(at)); return true;
    case 4: *num = t.u32(at); return true;
    case 9: *num = qint32(t.u32(at)); return true;
    case 5: case 10: {
        const quint32 n = t.u32(at), m = t.u32(at + 4);
        *num = e->type == 5 ? double(n) : double(qint32(n));
        *den = e->type == 5 ? double(m) : double(qint32(m));
        if (m == 0) // read as 0 by decoders
            *num = 0, *den = 1;
        return true;
    }
    case 11: {
        const quint32 bits = t.u32(at);
        float f;
        std::memcpy(&f, &bits, 4);
        *num = f;
        return true;
    }
    case 12: {
        const quint64 bits = quint64(t.u32(t.little ? at + 4 : at)) << 32 | t.u32(t.little ? at : at + 4);
        std::memcpy(num, &bits, 8);
        return true;
    }
    default: return false;
    }
}

// The resolution the first directory states, exactly; 0 for none. As the
// toolkit does: both axes must be there, the unit is inches unless stated.
double tiffStored(const QByteArray &d)
{
    Tiff t;
    TiffDirectory dir;
    if (!tiffHeader(d, &t) || !tiffDirectory(t, t.u32(4), &dir))
        return 0;
    double x = 0, xd = 1, y = 0, yd = 1, unit = 2, unitd = 1;
    if (!tiffNumber(t, dir.find(TagXResolution), &x, &xd) || !tiffNumber(t, dir.find(TagYResolution), &y, &yd))
        return 0;
    tiffNumber(t, dir.find(TagResolutionUnit), &unit, &unitd);
    // Dots per inch over the same 0.0254 as the base, so 96/1 is the base itself.
    if (unit == 2)
        return plausible(x / xd / MetresPerInch);
    if (unit == 3)
        return plausible(x * 100 / xd);
    return 0;
}

// Which bytes of a TIFF belong to what: the header, every directory reached
// (pages, Exif and sub-directories), every value stored outside its entry,
// and the picture data. A byte may belong to several owners in a damaged
// file; the writer touches only bytes whose one owner is the resolution.
struct TiffLayout
{
    struct Span
    {
        qint64 begin, end;
        int owner;
    };
    Tiff t;
    TiffDirectory first;
    QVector<Span> spans;
    int owners = 0;
    // Something is stated to lie past the end, or where the picture data
    // ends is not stated: bytes added at the end could become part of it.
    bool openEnded = false;
    // Owner of each out-of-line value of the first directory, by entry.
    QHash<qint64, int> valueOwner;

    int add(qint64 begin, qint64 length)
    {
        const int owner = owners++;
        const qint64 size = t.d->size();
        if (begin + length > size)
            openEnded = true;
        if (begin < size && length > 0)
            spans.append({begin, std::min(begin + length, size), owner});
        return owner;
    }

    // No byte of [begin, end) belongs to an owner outside `mine`.
    bool onlyOwnedBy(qint64 begin, qint64 end, std::initializer_list<int> mine) const
    {
        for (const Span &s : spans) {
            if (s.begin < end && begin < s.end && std::find(mine.begin(), mine.end(), s.owner) == mine.end())
                return false;
        }
        return true;
    }
};

constexpr int MaxDirectories = 256;
constexpr quint32 MaxArray = 1u << 20;

// Offsets (or sizes) listed by an entry of shorts or longs.
bool tiffArray(const Tiff &t, const TiffEntry *e, QVector<qint64> *out)
{
    if (!e || (e->type != 3 && e->type != 4) || e->count > MaxArray || !fits(*t.d, e->dataPos(), e->size()))
        return false;
    out->resize(int(e->count));
    for (quint32 i = 0; i < e->count; ++i)
        (*out)[int(i)] = e->type == 3 ? t.u16(e->dataPos() + 2 * i) : t.u32(e->dataPos() + 4 * i);
    return true;
}

// A whole number an entry holds, `fallback` when there is no entry, -1
// when it holds something else.
qint64 tiffWhole(const Tiff &t, const TiffEntry *e, qint64 fallback)
{
    double num = 0, den = 1;
    if (!e)
        return fallback;
    if (!tiffNumber(t, e, &num, &den) || den != 1 || num < 0 || num != std::floor(num) || num > UINT_MAX)
        return -1;
    return qint64(num);
}

// Far past any file: products of a damaged file's sizes stop here.
constexpr qint64 Beyond = qint64(1) << 48;

qint64 times(qint64 a, qint64 b)
{
    return a != 0 && b > Beyond / a ? Beyond : std::min(a * b, Beyond);
}

qint64 blocks(qint64 n, qint64 per)
{
    return (n + per - 1) / per;
}

// How far the decoder reads an uncompressed strip or tile: as far as its
// rows take, computed from the picture's width, samples and bits, where
// its count is too small for that (0, 1, a few bytes: bogus to it); as far
// as a larger count says. Either way to the larger of the two.
struct TiffPieces
{
    bool compressed = false;
    bool known = false; // the size below could be worked out
    bool tiled = false;
    qint64 blockBytes = 0;   // one row, or one row of YCbCr blocks
    qint64 blockRows = 1;    // rows such a block spans
    qint64 rows = 0;         // of a strip or tile
    qint64 height = 0;       // of the picture
    qint64 stripsPerPlane = 1;

    qint64 size(qint64 index) const
    {
        const qint64 n = tiled ? rows : std::max<qint64>(0, std::min(rows, height - index % stripsPerPlane * rows));
        return times(blockBytes, blocks(n, blockRows));
    }
};

TiffPieces tiffPieces(const Tiff &t, const TiffDirectory &dir)
{
    TiffPieces p;
    const qint64 compression = tiffWhole(t, dir.find(259), 1);
    p.compressed = compression > 1;
    const qint64 width = tiffWhole(t, dir.find(256), -1);
    p.height = tiffWhole(t, dir.find(257), -1);
    const qint64 samples = tiffWhole(t, dir.find(277), 1);
    const bool planes = tiffWhole(t, dir.find(284), 1) == 2;
    const TiffEntry *bitsEntry = dir.find(258);
    qint64 bits = tiffWhole(t, bitsEntry, 1);
    QVector<qint64> perSample;
    if (bits < 0 && tiffArray(t, bitsEntry, &perSample) && !perSample.isEmpty())
        bits = *std::max_element(perSample.begin(), perSample.end());
    const TiffEntry *tileWidth = dir.find(322), *tileLength = dir.find(323);
    p.tiled = tileWidth || tileLength;
    const qint64 across = p.tiled ? tiffWhole(t, tileWidth, -1) : width;
    p.rows = p.tiled ? tiffWhole(t, tileLength, -1) : tiffWhole(t, dir.find(278), p.height);
    if (compression < 0 || width < 0 || p.height < 0 || samples < 1 || bits < 1 || across < 1 || p.rows < 0)
        return p;
    if (!p.tiled) {
        p.rows = p.rows == 0 ? p.height : std::min(p.rows, p.height);
        p.stripsPerPlane = std::max<qint64>(1, blocks(p.height, std::max<qint64>(1, p.rows)));
    }
    qint64 blockSamples = times(across, planes ? 1 : samples);
    // Subsampled YCbCr comes in blocks: the luma of h x v pixels, then
    // their two chroma samples.
    if (!planes && tiffWhole(t, dir.find(262), 0) == 6) {
        QVector<qint64> sub{2, 2};
        const TiffEntry *subsampling = dir.find(530);
        if (samples != 3 || (subsampling && (!tiffArray(t, subsampling, &sub) || sub.size() != 2)))
            return p;
        for (qint64 s : sub) {
            if (s != 1 && s != 2 && s != 4)
                return p;
        }
        blockSamples = times(blocks(across, sub[0]), sub[0] * sub[1] + 2);
        p.blockRows = sub[1];
    }
    p.blockBytes = blocks(times(blockSamples, bits), 8);
    p.known = true;
    return p;
}

bool tiffLayout(const QByteArray &d, TiffLayout *layout)
{
    if (!tiffHeader(d, &layout->t))
        return false;
    const Tiff &t = layout->t;
    layout->add(0, 8);
    QVector<qint64> pending{t.u32(4)};
    if (pending.first() == 0)
        return false;
    QVector<qint64> seen;
    while (!pending.isEmpty()) {
        const qint64 pos = pending.takeFirst();
        if (pos == 0 || seen.contains(pos))
            continue;
        if (seen.size() >= MaxDirectories)
            return false;
        seen.append(pos);
        TiffDirectory dir;
        if (!tiffDirectory(t, pos, &dir)) {
            if (seen.size() == 1)
                return false; // the picture's own directory
            // Another one, damaged: whatever it names stays untouched.
            layout->add(pos, d.size() - pos + 1);
            continue;
        }
        if (seen.size() == 1)
            layout->first = dir;
        layout->add(dir.pos, dir.end() - dir.pos);
        for (const TiffEntry &e : qAsConst(dir.entries)) {
            if (e.size() > 4) {
                const int owner = layout->add(e.value, e.size());
                if (seen.size() == 1)
                    layout->valueOwner.insert(e.pos, owner);
            }
            // Directories named by this one: Exif, GPS, interoperability, sub-pictures.
            if (e.tag == 330 || e.tag == 34665 || e.tag == 34853 || e.tag == 40965) {
                QVector<qint64> offsets;
                if (e.type == 13 && e.count == 1)
                    offsets = {e.value};
                else if (!tiffArray(t, &e, &offsets))
                    offsets.clear();
                pending += offsets;
            }
        }
        // The picture data: strips, tiles, an old-style JPEG stream.
        const std::pair<quint16, quint16> data[] = {{273, 279}, {324, 325}, {513, 514}};
        const TiffPieces pieces = tiffPieces(t, dir);
        for (const auto &pair : data) {
            const TiffEntry *offsetsEntry = dir.find(pair.first);
            if (!offsetsEntry)
                continue;
            QVector<qint64> offsets, sizes;
            if (!tiffArray(t, offsetsEntry, &offsets) || offsets.isEmpty()) {
                // Where the decoder then looks is anyone's guess: all of it.
                layout->add(0, d.size() + 1);
                continue;
            }
            tiffArray(t, dir.find(pair.second), &sizes);
            const bool sized = sizes.size() >= offsets.size() && !sizes.contains(0);
            const bool uncompressed = pair.first != 513 && !pieces.compressed;
            for (int i = 0; i < offsets.size(); ++i) {
                const qint64 count = i < sizes.size() ? sizes[i] : 0;
                if (uncompressed && pieces.known)
                    layout->add(offsets[i], std::max(count, pieces.size(i)));
                else if (sized && !uncompressed)
                    layout->add(offsets[i], count);
                else // the decoder guesses: up to the end, and on past it
                    layout->add(offsets[i], d.size() - offsets[i] + 1);
            }
        }
        pending.append(dir.next);
    }
    return true;
}

// Stores whole dots per metre as dots per centimetre over 100, which every
// reader takes exactly. The two values keep their place where it belongs to
// them alone, else they get a new place at the end; tags that are missing
// or of another shape get a new directory at the end holding the old
// entries and the three new ones. False, data unchanged, where even that
// would touch bytes that belong to something else.
bool tiffSet(QByteArray &d, qint64 dotsPerMetre)
{
    TiffLayout layout;
    if (!tiffLayout(d, &layout))
        return false;
    const bool little = layout.t.little;
    const TiffDirectory dir = layout.first;
    const int dirOwner = 1; // the header is 0, the first directory 1
    const bool canAppend = !layout.openEnded;
    const TiffEntry *x = dir.find(TagXResolution);
    const TiffEntry *y = dir.find(TagYResolution);
    const TiffEntry *unit = dir.find(TagResolutionUnit);
    auto ownerOfValue = [&](const TiffEntry *e) { return layout.valueOwner.value(e->pos, -1); };
    auto rational = [&](QByteArray &out, int pos) {
        putTiff32(out, little, pos, quint32(dotsPerMetre));
        putTiff32(out, little, pos + 4, 100);
    };

    if (x && y && unit && x->type == TypeRational && x->count == 1 && y->type == TypeRational && y->count == 1
        && unit->type == TypeShort && unit->count == 1
        && layout.onlyOwnedBy(unit->pos + 8, unit->pos + 12, {dirOwner})) {
        const int ox = ownerOfValue(x), oy = ownerOfValue(y);
        const bool apart = x->value == y->value || x->value + 8 <= y->value || y->value + 8 <= x->value;
        const bool inPlace = fits(d, x->value, 8) && fits(d, y->value, 8) && apart
                             && layout.onlyOwnedBy(x->value, x->value + 8, {ox, oy})
                             && layout.onlyOwnedBy(y->value, y->value + 8, {ox, oy});
        const bool moved = !inPlace && canAppend && layout.onlyOwnedBy(x->pos + 8, x->pos + 12, {dirOwner})
                           && layout.onlyOwnedBy(y->pos + 8, y->pos + 12, {dirOwner})
                           && d.size() + 1 + 16 <= qint64(UINT_MAX);
        if (inPlace || moved) {
            if (moved) {
                if (d.size() & 1)
                    d.append('\0');
                const int at = d.size();
                d.append(16, '\0');
                rational(d, at);
                rational(d, at + 8);
                putTiff32(d, little, int(x->pos + 8), quint32(at));
                putTiff32(d, little, int(y->pos + 8), quint32(at + 8));
            } else {
                rational(d, int(x->value));
                rational(d, int(y->value));
            }
            putTiff16(d, little, int(unit->pos + 8), 3);
            putTiff16(d, little, int(unit->pos + 10), 0);
            return true;
        }
    }

    if (!canAppend || !layout.onlyOwnedBy(4, 8, {0}))
        return false;
    QVector<QByteArray> rows;
    QVector<quint16> tags;
    for (const TiffEntry &e : dir.entries) {
        if (e.tag == TagXResolution || e.tag == TagYResolution || e.tag == TagResolutionUnit)
            continue;
        rows.append(d.mid(int(e.pos), 12));
        tags.append(e.tag);
    }
    const int start = d.size() + (d.size() & 1);
    const int newCount = rows.size() + 3;
    const qint64 rationals = start + 2 + qint64(newCount) * 12 + 4;
    if (newCount > 0xFFFF || rationals + 16 > qint64(UINT_MAX))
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
    // Duplicates keep their order: decoders take the first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tags[a] < tags[b]; });

    QByteArray tail(start - d.size(), '\0');
    QByteArray head(2, '\0');
    putTiff16(head, little, 0, quint16(newCount));
    tail += head;
    for (int i : qAsConst(order))
        tail += rows[i];
    QByteArray rest(4 + 16, '\0');
    putTiff32(rest, little, 0, dir.next);
    rational(rest, 4);
    rational(rest, 12);
    tail += rest;
    d += tail;
    putTiff32(d, little, 4, quint32(start));
    return true;
}

// ---- JPEG

struct Segment
{
    int pos;
    quint8 marker;
    int length; // the length field: the segment's bytes after the marker
};

// Segments up to the first scan; false for a damaged header. Bytes
// between segments are passed over as the decoder passes them over.
bool jpegSegments(const QByteArray &d, QVector<Segment> *segments)
{
    int pos = 2;
    while (fits(d, pos, 2)) {
        if (u8(d, pos) != 0xFF || u8(d, pos + 1) == 0x00) {
            ++pos;
            continue;
        }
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

// As the decoder takes a JFIF header: at least 14 bytes of data.
bool isJfif(const QByteArray &d, const Segment &s)
{
    return s.marker == 0xE0 && s.length >= 16 && d.mid(s.pos + 4, 5) == QByteArray("JFIF\0", 5);
}

// The density of the last JFIF header, which the decoder takes.
JpegDensity jfifDensity(const QByteArray &d, const QVector<Segment> &segments)
{
    JpegDensity density;
    for (const Segment &s : segments) {
        if (isJfif(d, s))
            density = {u8(d, s.pos + 11), be16(d, s.pos + 12)};
    }
    return density;
}

const QByteArray ExifMark("Exif\0\0", 6);

// The Exif block the decoder would take: the first APP1 marked as one.
const Segment *exifSegment(const QByteArray &d, const QVector<Segment> &segments)
{
    for (const Segment &s : segments) {
        if (s.marker == 0xE1 && s.length >= 8 && d.mid(s.pos + 4, 6) == ExifMark)
            return &s;
    }
    return nullptr;
}

QByteArray exifTiff(const QByteArray &d, const Segment &s)
{
    return d.mid(s.pos + 10, s.length - 8);
}

// JFIF holds whole dots per inch, too coarse to bring a calibrated
// magnification back (5.290 would return as 5.292). Beside the JFIF density
// the resolution goes, in whole dots per metre, into the Exif directory,
// which is read back only while the JFIF density still agrees with it: a
// program that changed one and not the other leaves the JFIF value in charge.
double jpegStored(const QByteArray &d)
{
    QVector<Segment> segments;
    jpegSegments(d, &segments);
    const JpegDensity jfif = jfifDensity(d, segments);
    const double fromJfif = plausible(jfif.dotsPerMetre());
    if (fromJfif <= 0)
        return 0;
    const Segment *exif = exifSegment(d, segments);
    const double exact = exif ? tiffStored(exifTiff(d, *exif)) : 0.0;
    return exact > 0 && std::abs(exact - fromJfif) <= jfif.step() + 1 ? exact : fromJfif;
}

// Where no JFIF header says how to read the colours, adding one would
// change them: a three-colour picture marked as RGB (by an Adobe header or
// by its components' names) would be decoded as YCbCr.
bool jfifWouldRecolour(const QByteArray &d, const QVector<Segment> &segments)
{
    bool adobe = false, threeColours = false, standardNames = false;
    for (const Segment &s : segments) {
        if (s.marker == 0xEE && s.length >= 7 && d.mid(s.pos + 4, 5) == "Adobe")
            adobe = true;
        const bool frame = s.marker >= 0xC0 && s.marker <= 0xCF && s.marker != 0xC4 && s.marker != 0xC8
                           && s.marker != 0xCC;
        if (frame && s.length >= 8 + 9 && u8(d, s.pos + 9) == 3) {
            threeColours = true;
            standardNames = u8(d, s.pos + 10) == 1 && u8(d, s.pos + 13) == 2 && u8(d, s.pos + 16) == 3;
        }
    }
    return threeColours && (adobe || !standardNames);
}

// The JFIF density always; the exact value in the Exif block where the block
// can take it. A damaged Exif block, or one without room, is left as it is.
bool jpegSet(QByteArray &d, double dotsPerMetre, Rounding rounding, double base)
{
    const JpegDensity density = jpegDensity(dotsPerMetre, rounding, base);
    const qint64 whole = wholeDotsPerMetre(dotsPerMetre, rounding, MaxJpegDotsPerMetre);
    QVector<Segment> segments;
    if (density.unit == 0 || whole == 0 || !jpegSegments(d, &segments))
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
        if (jfifWouldRecolour(d, segments))
            return false;
        QByteArray app0("\xFF\xE0\x00\x10JFIF\x00\x01\x01", 11);
        app0.append(char(density.unit));
        app0.append(4, '\0');
        app0.append(2, '\0'); // no thumbnail
        putBe16(app0, 12, quint16(density.value));
        putBe16(app0, 14, quint16(density.value));
        d.insert(2, app0);
        segments.clear();
        jpegSegments(d, &segments);
    }

    QByteArray tiff;
    int at, replaced = 0;
    if (const Segment *exif = exifSegment(d, segments)) {
        const QByteArray old = exifTiff(d, *exif);
        tiff = old;
        if (!tiffSet(tiff, whole) || tiff.size() + 8 > 0xFFFF) {
            // Damaged, or without room: the block stays as it is and the
            // JFIF density alone holds the resolution, unless the block's
            // old value would be read instead of it.
            const double stale = tiffStored(old);
            return stale <= 0 || std::abs(stale - density.dotsPerMetre()) > density.step() + 1;
        }
        at = exif->pos;
        replaced = 2 + exif->length;
    } else {
        tiff = QByteArray("II*\0\x08\0\0\0", 8);
        tiff.append(2 + 3 * 12 + 4 + 16, '\0');
        putTiff16(tiff, true, 8, 3);
        const quint16 tags[] = {TagXResolution, TagYResolution, TagResolutionUnit};
        for (int i = 0; i < 3; ++i) {
            const int row = 10 + 12 * i;
            putTiff16(tiff, true, row, tags[i]);
            putTiff16(tiff, true, row + 2, i < 2 ? TypeRational : TypeShort);
            putTiff32(tiff, true, row + 4, 1);
            putTiff32(tiff, true, row + 8, i < 2 ? quint32(50 + 8 * i) : 3);
        }
        for (int i = 0; i < 2; ++i) {
            putTiff32(tiff, true, 50 + 8 * i, quint32(whole));
            putTiff32(tiff, true, 54 + 8 * i, 100);
        }
        // After the JFIF header, which must come first.
        at = isJfif(d, segments.first()) ? segments.first().pos + 2 + segments.first().length : 2;
    }
    QByteArray segment("\xFF\xE1\0\0", 4);
    putBe16(segment, 2, quint16(tiff.size() + 8));
    segment += ExifMark + tiff;
    d.replace(at, replaced, segment);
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
    int ihdrEnd = -1;        // first byte after IHDR
    QVector<int> physChunks; // every pHYs before the picture data
    int phys = -1;           // the one the decoder takes: the first well-formed one
};

bool wellFormedPhys(const QByteArray &d, int pos)
{
    return be32(d, pos) == 9 && be32(d, pos + 17) == crc32(d.constData() + pos + 4, 13);
}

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
        if (type == "IHDR") {
            chunks->ihdrEnd = pos + 12 + int(length);
        } else if (type == "pHYs") {
            chunks->physChunks.append(pos);
            if (chunks->phys < 0 && wellFormedPhys(d, pos))
                chunks->phys = pos;
        } else if (type == "IDAT") {
            return chunks->ihdrEnd > 0;
        } else if (type == "IEND") {
            return false;
        }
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
    return plausible(be32(d, chunks.phys + 8));
}

// Every pHYs before the picture data gives way to one new one after IHDR.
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
    for (int i = chunks.physChunks.size() - 1; i >= 0; --i)
        d.remove(chunks.physChunks[i], 12 + int(be32(d, chunks.physChunks[i])));
    d.insert(chunks.ihdrEnd, chunk);
    return true;
}

// ---- BMP

// The info header (40 bytes or more) holds the resolution, the old core
// header does not; the pixels must start after it.
bool bmpHasResolution(const QByteArray &d)
{
    if (!fits(d, 0, 54))
        return false;
    const quint32 header = le32(d, 14);
    return header >= 40 && le32(d, 10) >= 14 + qint64(header);
}

double bmpStored(const QByteArray &d)
{
    if (!fits(d, 0, 54) || le32(d, 14) < 40)
        return 0;
    return plausible(qint32(le32(d, 38)));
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

// Reads a user's picture file. Only a regular file is opened, and the open
// does not block: a FIFO or device put where the picture was would hang
// the window that closes, or do something on open.
bool readFile(const QString &path, QByteArray *data, QString *error)
{
    // A FIFO under a picture's name would block the window for good.
    QFile file;
    if (!SafeWriter::openForReading(file, path, error))
        return false;
    *data = file.readAll();
    return true;
}

// The pixels of `before` and `after` are the same, or `before` does not
// decode at all (nothing to keep). Only pictures of a size PictureLoader
// takes are decoded; the two at once, as a camera-sized TIFF is decoded
// twice on every write.
bool samePixels(const QByteArray &before, const QByteArray &after)
{
    auto decode = [](const QByteArray &data, bool *tooLarge) {
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        *tooLarge = size.isValid() && qint64(size.width()) * size.height() > PictureLoader::MaxPixels;
        return *tooLarge || !size.isValid() ? QImage() : reader.read();
    };
    bool oldTooLarge = false, newTooLarge = false;
    // On a thread of its own, or later here where none can be had.
    std::future<QImage> decodingOld = std::async(std::launch::async | std::launch::deferred, decode,
                                                 std::cref(before), &oldTooLarge);
    const QImage now = decode(after, &newTooLarge);
    const QImage old = decodingOld.get();
    if (oldTooLarge)
        return false;
    if (old.isNull())
        return true;
    return !now.isNull() && now == old;
}

} // namespace

Format formatOf(const QByteArray &data)
{
    if (data.startsWith("\xFF\xD8"))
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
    case Format::Jpeg: return jpegStored(data);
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

namespace {

double mostDotsPerMetre(Format format)
{
    switch (format) {
    case Format::Jpeg: return MaxJpegDotsPerMetre;
    case Format::Png:
    case Format::Bmp: return MaxIntDotsPerMetre;
    case Format::Tiff: return MaxTiffDotsPerMetre;
    case Format::Unknown: break;
    }
    return 0;
}

} // namespace

double storable(Format format, double dotsPerMetre, Rounding rounding)
{
    if (format == Format::Jpeg && jpegDensity(dotsPerMetre, rounding).unit == 0)
        return 0;
    return double(wholeDotsPerMetre(dotsPerMetre, rounding, mostDotsPerMetre(format)));
}

bool sameWhenStored(Format format, double a, double b, Rounding rounding)
{
    if (format == Format::Unknown)
        return std::llround(a) == std::llround(b);
    const double sa = storable(format, a, rounding);
    return sa > 0 && sa == storable(format, b, rounding);
}

double maxMagnification(Format format, double base)
{
    const double most = mostDotsPerMetre(format);
    return most > 0 ? std::floor(most / base * 1000.0) / 1000.0 : 0.0;
}

bool setResolution(QByteArray &data, double dotsPerMetre, QString *error, double base, Rounding rounding)
{
    const Format format = formatOf(data);
    if (format == Format::Unknown || (format == Format::Bmp && !bmpHasResolution(data))) {
        setError(error, tr("This kind of picture file cannot hold a resolution."));
        return false;
    }
    // Without a magnification the picture must stay below its base, also
    // where the base itself is the nearest value a JFIF density holds.
    if (rounding == Rounding::Down && dotsPerMetre >= base * (1 - FloatSlack) && base >= 2)
        dotsPerMetre = std::ceil(base) - 1;
    const qint64 whole = qint64(storable(format, dotsPerMetre, rounding));
    if (whole <= 0) {
        setError(error, tr("The magnification is too large for this file: a %1 file can hold at most %2.")
                            .arg(formatName(format))
                            .arg(maxMagnification(format, base), 0, 'f', 3));
        return false;
    }
    QByteArray changed = data;
    bool ok = false;
    switch (format) {
    case Format::Jpeg: ok = jpegSet(changed, dotsPerMetre, rounding, base); break;
    case Format::Png: ok = pngSet(changed, whole); break;
    case Format::Bmp:
        putLe32(changed, 38, quint32(whole));
        putLe32(changed, 42, quint32(whole));
        ok = true;
        break;
    case Format::Tiff:
        // Decoders guess where damaged picture data lies in more ways than
        // the map of the file follows: whatever the write, in place or
        // grown, it must leave every pixel as it was.
        ok = tiffSet(changed, whole) && samePixels(data, changed);
        break;
    case Format::Unknown: break;
    }
    if (!ok) {
        setError(error, damaged());
        return false;
    }
    data = changed;
    return true;
}

bool writeResolution(const QString &path, double dotsPerMetre, QString *error, double base, Rounding rounding)
{
    const QString target = writeTarget(path, error);
    if (target.isEmpty())
        return false;
    QByteArray before;
    if (!readFile(target, &before, error))
        return false;
    QByteArray data = before;
    if (!setResolution(data, dotsPerMetre, error, base, rounding))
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
               double dotsPerMetre, QString *error, double base, Rounding rounding)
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
    if (dotsPerMetre > 0 && formatOf(data) != Format::Unknown && !setResolution(data, dotsPerMetre, error, base, rounding))
        return false;
    return writeFileAtomically(path, data, error);
}

} // namespace PictureResolution

// Resolutions written into picture files: the pixels and the compressed
// data stay as they were, the file is replaced whole or not at all.

#include "app/pictureresolution.h"
#include "tests/support/resolutionfuzz.h"
#include "tests/support/sizelimit.h"
#include "tests/support/testmain.h"

#include <opencv2/imgcodecs.hpp>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace PictureResolution;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Something a lossy coder cannot hold exactly: a gradient with noise.
QImage testPicture(QSize size = QSize(97, 61))
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, qRgb(x * 2 % 256, y * 3 % 256, int(seed >> 24)));
        }
    }
    return image;
}

// A JPEG without any JFIF header: Qt's own with its APP0 segment cut out.
QByteArray withoutJfif(const QByteArray &jpeg)
{
    const int length = (quint8(jpeg[4]) << 8) | quint8(jpeg[5]);
    Q_ASSERT(quint8(jpeg[3]) == 0xE0);
    return jpeg.left(2) + jpeg.mid(4 + length);
}

// A 3 x 2 grey TIFF in big-endian byte order with no resolution tags.
QByteArray bigEndianTiff()
{
    QByteArray d("MM\0*\0\0\0\x08", 8);
    auto u16 = [&](int v) { d.append(char(v >> 8)).append(char(v)); };
    auto u32 = [&](quint32 v) { u16(int(v >> 16)); u16(int(v & 0xFFFF)); };
    const int entries = 8;
    const quint32 pixels = 8 + 2 + entries * 12 + 4;
    u16(entries);
    auto entry = [&](int tag, int type, quint32 value) {
        u16(tag); u16(type); u32(1);
        if (type == 3) { u16(int(value)); u16(0); } else { u32(value); }
    };
    entry(256, 3, 3);      // width
    entry(257, 3, 2);      // height
    entry(258, 3, 8);      // bits per sample
    entry(259, 3, 1);      // no compression
    entry(262, 3, 1);      // black is zero
    entry(273, 4, pixels); // strip offset
    entry(278, 3, 2);      // rows per strip
    entry(279, 4, 6);      // strip bytes
    u32(0);
    d.append("\x10\x40\x80\xC0\xF0\x20", 6);
    return d;
}

using ResolutionFuzz::encode;
using ResolutionFuzz::encodeWithoutResolution;
using ResolutionFuzz::cameraJpeg;

// The entropy-coded data of a JPEG: everything from its first scan on.
QByteArray jpegScan(const QByteArray &jpeg)
{
    return jpeg.mid(jpeg.indexOf("\xFF\xDA"));
}

// The compressed picture data of a PNG: its IDAT chunks.
QByteArray pngData(const QByteArray &png)
{
    QByteArray all;
    int pos = 8;
    while (pos + 12 <= png.size()) {
        const int length = int(qFromBigEndian<quint32>(png.constData() + pos));
        if (png.mid(pos + 4, 4) == "IDAT")
            all += png.mid(pos + 8, length);
        pos += 12 + length;
    }
    return all;
}

QImage decode(const QByteArray &data)
{
    return QImage::fromData(data).convertToFormat(QImage::Format_ARGB32);
}


quint32 crc32Of(const QByteArray &bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}

// A 8 x 2 grey TIFF stating its resolution as `type` (5 rational, 10 signed
// rational) num/den in `unit` (2 inch, 3 centimetre). xAt and yAt put the
// values elsewhere (into the header, the directory or the pixels) as a
// hostile file does; -1 leaves them in their own place.
QByteArray tiffWith(quint16 type, quint32 num, quint32 den, int unit, int xAt = -1, int yAt = -1)
{
    QByteArray d("MM\0*\0\0\0\x08", 8);
    auto u16 = [&](int v) { d.append(char(v >> 8)).append(char(v)); };
    auto u32 = [&](quint32 v) { u16(int(v >> 16)); u16(int(v & 0xFFFF)); };
    const int entries = 11;
    const int values = 8 + 2 + entries * 12 + 4;
    const int pixels = values + 16;
    u16(entries);
    auto entry = [&](int tag, int t, quint32 value) {
        u16(tag); u16(t); u32(1);
        if (t == 3) { u16(int(value)); u16(0); } else { u32(value); }
    };
    entry(256, 3, 8);        // width
    entry(257, 3, 2);        // height
    entry(258, 3, 8);        // bits per sample
    entry(259, 3, 1);        // no compression
    entry(262, 3, 1);        // black is zero
    entry(273, 4, pixels);   // strip offset
    entry(278, 3, 2);        // rows per strip
    entry(279, 4, 16);       // strip bytes
    entry(282, type, quint32(xAt >= 0 ? xAt : values));
    entry(283, type, quint32(yAt >= 0 ? yAt : values + 8));
    entry(296, 3, quint32(unit));
    u32(0);
    u32(num); u32(den); u32(num); u32(den);
    d.append("\x10\x20\x30\x40\x50\x60\x70\x80\x90\xA0\xB0\xC0\xD0\xE0\xF0\xFF", 16);
    return d;
}

// A 320 x 240 RGB TIFF (little-endian) stating 96 dots per inch, whose
// strips (one, or several of equal rows) hold `counts` bytes as the file
// says; the first starts at the BitsPerSample values, before the
// resolution. Decoders take a count too small for an uncompressed strip as
// bogus and read the whole strip: the resolution is pixels.
QByteArray stripOverValues(const QVector<quint32> &counts)
{
    const quint32 width = 320, height = 240, rows = height / quint32(counts.size());
    ResolutionFuzz::TiffMaker m;
    m.entries = {{256, 3, {width}}, {257, 3, {height}}, {258, 3, {8, 8, 8}}, {259, 3, {1}}, {262, 3, {2}},
                 {273, 4, counts}, {277, 3, {3}}, {278, 3, {rows}}, {279, 4, counts}, {282, 5, {96, 1}},
                 {283, 5, {96, 1}}, {296, 3, {2}}};
    const quint32 first = quint32(m.valueOf(258));
    QVector<quint32> offsets;
    for (int i = 0; i < counts.size(); ++i)
        offsets.append(first + quint32(i) * rows * width * 3);
    m.set(273, offsets);
    QByteArray pixels;
    quint32 seed = 7;
    while (m.pixelsAt() + pixels.size() < int(first + width * height * 3)) {
        seed = seed * 1103515245u + 12345u;
        pixels.append(char(seed >> 24));
    }
    return m.make(pixels);
}

// A JPEG whose JFIF header states `density` in `unit` (1 inch, 2 centimetre).
QByteArray jfifJpeg(int unit, int density)
{
    QByteArray jpeg = encode(testPicture(), "jpg", 3780);
    // JFIF header right after the start marker: unit at 13, densities at 14 and 16.
    jpeg[13] = char(unit);
    for (int at : {14, 16}) {
        jpeg[at] = char(density >> 8);
        jpeg[at + 1] = char(density & 0xFF);
    }
    return jpeg;
}

// The JPEG with an Exif block holding `tiff` right after its JFIF header.
QByteArray withExif(const QByteArray &jpeg, const QByteArray &tiff)
{
    QByteArray app1("\xFF\xE1\0\0Exif\0\0", 10);
    app1[2] = char((tiff.size() + 8) >> 8);
    app1[3] = char((tiff.size() + 8) & 0xFF);
    const int jfifEnd = 4 + ((quint8(jpeg[4]) << 8) | quint8(jpeg[5]));
    return jpeg.left(jfifEnd) + app1 + tiff + jpeg.mid(jfifEnd);
}

// An Exif directory of `count` entries at `ifd` (the block may be cut short).
QByteArray exifBlock(quint32 ifd, int count, int size)
{
    QByteArray t("II*\0", 4);
    for (int i = 0; i < 4; ++i)
        t.append(char(ifd >> (8 * i)));
    t.append(char(count & 0xFF)).append(char(count >> 8));
    t.append(size - t.size(), '\0');
    return t.left(size);
}

// A PNG with a second pHYs chunk, stating 7560, after the toolkit's first.
QByteArray pngWithTwoPhys()
{
    QByteArray png = encode(testPicture(), "png", 3780);
    const int at = png.indexOf("pHYs") - 4;
    QByteArray second = png.mid(at, 21);
    second[8] = 0; second[9] = 0; second[10] = char(7560 >> 8); second[11] = char(7560 & 0xFF);
    second[12] = 0; second[13] = 0; second[14] = char(7560 >> 8); second[15] = char(7560 & 0xFF);
    const quint32 crc = quint32(crc32Of(second.mid(4, 13)));
    for (int i = 0; i < 4; ++i)
        second[17 + i] = char(crc >> (24 - 8 * i));
    return png.left(at + 21) + second + png.mid(at + 21);
}

} // namespace

class PictureResolutionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.path() + "/" + name; }

    // Every picture the writer meets: written by the toolkit with a
    // resolution, by another program without one, and the odd ones.
    static QByteArray source(const QString &name)
    {
        const QImage picture = testPicture();
        if (name == "jpg") return encode(picture, "jpg", 1890);
        if (name == "png") return encode(picture, "png", 1890);
        if (name == "bmp") return encode(picture, "bmp", 1890);
        if (name == "tif") return encode(picture, "tif", 1890);
        if (name == "plain jpg") return encodeWithoutResolution(picture, ".jpg");
        if (name == "plain png") return encodeWithoutResolution(picture, ".png");
        if (name == "plain bmp") return encodeWithoutResolution(picture, ".bmp");
        if (name == "plain tif") return encodeWithoutResolution(picture, ".tif");
        if (name == "jpg without JFIF") return withoutJfif(encode(picture, "jpg", 1890));
        if (name == "big-endian tif") return bigEndianTiff();
        if (name == "jpg from a camera") return cameraJpeg(encode(picture, "jpg", 1890));
        return QByteArray();
    }

private slots:
    void writeKeepsPictureData_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<double>("dotsPerMetre");
        QTest::addColumn<bool>("holds");
        const QStringList sources = {"jpg", "png", "bmp", "tif", "plain jpg", "plain png", "plain bmp",
                                     "plain tif", "jpg without JFIF", "big-endian tif", "jpg from a camera"};
        // 1x and 2x of 96 dpi, 2.5x, 1000x (past 16-bit dots per inch),
        // 3000x (past 16-bit dots per centimetre), beyond 32 bits.
        const QList<double> values = {3780, DefaultBase * 2, DefaultBase * 2.5, 3780000, 11340000, 5e9};
        for (const QString &s : sources) {
            for (double v : values) {
                const bool jpeg = s.contains("jpg");
                const bool holds = v < 1e7 || (!jpeg && v < 3e9);
                QTest::addRow("%s %.0f", qPrintable(s), v) << s << v << holds;
            }
        }
    }

    void writeKeepsPictureData()
    {
        QFETCH(QString, source);
        QFETCH(double, dotsPerMetre);
        QFETCH(bool, holds);
        const QByteArray before = this->source(source);
        QVERIFY(!before.isEmpty());
        if (source.startsWith("plain") || source.contains("without") || source.startsWith("big")
            || source.contains("camera"))
            QCOMPARE(stored(before), 0.0);
        const QString file = path("picture");
        QVERIFY(writeAll(file, before));

        QString error;
        QCOMPARE(writeResolution(file, dotsPerMetre, &error), holds);
        const QByteArray after = readAll(file);
        if (!holds) {
            QVERIFY2(error.contains(QString::number(maxMagnification(formatOf(before), DefaultBase), 'f', 3)),
                     qPrintable(error));
            QCOMPARE(after, before);
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The file holds whole dots per metre, and the toolkit reads exactly
        // that, or for a JPEG the nearest its JFIF density holds: whole dots
        // per inch, or per centimetre past 65535 dots per inch.
        const Format format = formatOf(before);
        QCOMPARE(stored(after), storable(format, dotsPerMetre));
        QVERIFY(std::abs(stored(after) - dotsPerMetre) < 1);
        QImageReader reader(file);
        const QImage read = reader.read();
        QVERIFY2(!read.isNull(), qPrintable(reader.errorString()));
        const double jfifStep = format != Format::Jpeg ? 0 : dotsPerMetre > 2.58e6 ? 100 : 40;
        QVERIFY2(std::abs(read.dotsPerMeterX() - stored(after)) <= jfifStep, qPrintable(QString::number(read.dotsPerMeterX())));
        QVERIFY(std::abs(read.dotsPerMeterY() - stored(after)) <= jfifStep);

        // Not one pixel and not one byte of picture data changed.
        QVERIFY(decode(after) == decode(before));
        if (format == Format::Jpeg)
            QCOMPARE(jpegScan(after), jpegScan(before));
        if (format == Format::Png)
            QCOMPARE(pngData(after), pngData(before));
        if (source.contains("camera")) // the camera's own Exif entries stay
            QCOMPARE(after.count("Zeta"), 1);
        // At most a new header or directory is added.
        QVERIFY(after.size() - before.size() <= 400);
    }

    // A JPEG's exact resolution counts only while its JFIF density agrees:
    // a program that changed the density alone is believed.
    void jfifDensityChangedElsewhere()
    {
        QByteArray jpeg = source("jpg");
        QVERIFY(setResolution(jpeg, 19993.0));
        QCOMPARE(stored(jpeg), 19993.0);
        QCOMPARE(QImage::fromData(jpeg).dotsPerMeterX(), 20000); // 508 dpi
        // JFIF density now 300 dots per inch, the Exif block untouched.
        // (JFIF header right after the start marker: unit at 13, densities at 14 and 16.)
        QCOMPARE(quint8(jpeg[13]), quint8(1));
        QCOMPARE((quint8(jpeg[14]) << 8) | quint8(jpeg[15]), 508);
        jpeg[14] = char(300 >> 8);
        jpeg[15] = char(300 & 0xFF);
        jpeg[16] = char(300 >> 8);
        jpeg[17] = char(300 & 0xFF);
        QCOMPARE(stored(jpeg), 300 / MetresPerInch);
    }

    void storableRoundsAsTheFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("dotsPerMetre");
        QTest::addColumn<bool>("up");
        QTest::addColumn<double>("expected");
        const int jpeg = int(Format::Jpeg), png = int(Format::Png), tif = int(Format::Tiff);
        // The record keeps single precision: 1x of the base is a hair above it.
        const double singleBase = double(float(DefaultBase));
        QTest::newRow("jpeg whole dots") << jpeg << 3780.0 << true << 3780.0;
        QTest::newRow("jpeg 2x up") << jpeg << DefaultBase * 2 << true << 7560.0;
        QTest::newRow("jpeg 2x down") << jpeg << DefaultBase * 2 << false << 7559.0;
        QTest::newRow("1x in single precision up") << png << singleBase << true << 3780.0;
        QTest::newRow("1x in single precision down") << png << singleBase << false << 3779.0;
        QTest::newRow("whole value stays, up") << tif << 3780.0 << true << 3780.0;
        QTest::newRow("whole value stays, down") << tif << 1890.0 << false << 1890.0;
        QTest::newRow("jpeg past 65535 dpi") << jpeg << 2600000.0 << true << 2600000.0;
        QTest::newRow("jpeg largest") << jpeg << 6553500.0 << true << 6553500.0;
        QTest::newRow("jpeg one more") << jpeg << 6553501.0 << true << 0.0;
        QTest::newRow("png largest") << png << 2147483647.0 << true << 2147483647.0;
        QTest::newRow("png past 31 bits") << png << 2147483648.0 << true << 0.0;
        QTest::newRow("not a number") << png << double(NAN) << true << 0.0;
        QTest::newRow("infinite") << jpeg << double(INFINITY) << true << 0.0;
        QTest::newRow("zero") << jpeg << 0.0 << false << 0.0;
        QTest::newRow("negative") << png << -3780.0 << true << 0.0;
        QTest::newRow("gif") << int(Format::Unknown) << 3780.0 << true << 0.0;
    }

    void storableRoundsAsTheFormat()
    {
        QFETCH(int, format);
        QFETCH(double, dotsPerMetre);
        QFETCH(bool, up);
        QFETCH(double, expected);
        const double got = storable(Format(format), dotsPerMetre, up ? Rounding::Up : Rounding::Down);
        QVERIFY2(std::abs(got - expected) < 1e-6, qPrintable(QString::number(got, 'f', 6)));
    }

    void largestMagnification_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("expected");
        QTest::newRow("jpeg at 3780") << int(Format::Jpeg) << 3780.0 << 1733.730;
        QTest::newRow("jpeg") << int(Format::Jpeg) << DefaultBase << 1733.946;
        QTest::newRow("png") << int(Format::Png) << 3780.0 << 568117.366;
        QTest::newRow("tif") << int(Format::Tiff) << DefaultBase << 264583.333;
    }

    // The largest magnification is held, a hundredth more is not.
    void largestMagnification()
    {
        QFETCH(int, format);
        QFETCH(double, base);
        QFETCH(double, expected);
        const double most = maxMagnification(Format(format), base);
        QCOMPARE(QString::number(most, 'f', 3), QString::number(expected, 'f', 3));
        QVERIFY(storable(Format(format), most * base) > 0);
        QCOMPARE(storable(Format(format), (most + 0.01) * base), 0.0);
    }

    void linkOutOfFolderIsRefused()
    {
        QVERIFY(QDir().mkpath(path("elsewhere")));
        const QByteArray jpeg = source("jpg");
        QVERIFY(writeAll(path("elsewhere/target.jpg"), jpeg));
        QFile::remove(path("link.jpg"));
        QVERIFY(QFile::link(path("elsewhere/target.jpg"), path("link.jpg")));

        QString error;
        QVERIFY(!writeResolution(path("link.jpg"), 7559.0, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!writeFileAtomically(path("link.jpg"), "x", &error));
        QCOMPARE(readAll(path("elsewhere/target.jpg")), jpeg);
        QVERIFY(QFileInfo(path("link.jpg")).isSymLink());

        // A link to a file beside it leads nowhere else: the file is written.
        QVERIFY(writeAll(path("beside.jpg"), jpeg));
        QFile::remove(path("near.jpg"));
        QVERIFY(QFile::link(path("beside.jpg"), path("near.jpg")));
        QVERIFY2(writeResolution(path("near.jpg"), 7559.0, &error), qPrintable(error));
        QVERIFY(QFileInfo(path("near.jpg")).isSymLink());
        QCOMPARE(qRound(stored(readAll(path("beside.jpg")))), 7559);
    }

    // A full disk, a damaged or missing file: the old file stays whole and
    // nothing is left beside it.
    void failedWriteLeavesFileWhole_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("disk full") << "full";
        QTest::newRow("cut before the picture data") << "cut";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("old BMP header") << "core bmp";
        QTest::newRow("missing") << "missing";
    }

    void failedWriteLeavesFileWhole()
    {
        QFETCH(QString, fault);
        QTemporaryDir dir;
        const QString file = dir.path() + "/picture.jpg";
        QByteArray before = encode(testPicture(QSize(400, 300)), "jpg", 3780);
        if (fault == "cut")
            before = before.left(before.indexOf("\xFF\xDA"));
        else if (fault == "text")
            before = "not a picture at all";
        else if (fault == "core bmp")
            before = QByteArray("BM") + QByteArray(12, '\0') + QByteArray("\x0C\0\0\0", 4) + QByteArray(20, '\x01');
        if (fault == "missing")
            before.clear();
        else
            QVERIFY(writeAll(file, before));

        QString error;
        {
            std::unique_ptr<SizeLimit> limit;
            if (fault == "full")
                limit = std::make_unique<SizeLimit>(4096);
            QVERIFY(!writeResolution(file, 7559.0, &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(readAll(file), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), fault == "missing" ? 0 : 1);
    }

    void writeKeepsPermissions()
    {
        const QString file = path("private.png");
        QVERIFY(writeAll(file, source("png")));
        const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                      | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(file, mode));
        QVERIFY(writeResolution(file, 7559.0));
        QCOMPARE(QFile::permissions(file), mode);
    }

    // Storing what the file already holds does not touch it.
    void sameValueWritesNothing()
    {
        const QString file = path("same.jpg");
        QVERIFY(writeAll(file, source("jpg")));
        QVERIFY(writeResolution(file, DefaultBase * 2));
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
        f.close();
        QVERIFY(writeResolution(file, DefaultBase * 2));
        QCOMPARE(QFileInfo(file).lastModified(), old);
    }

    void saveImageChoosesFormatBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpg") << "copy.jpg" << QByteArray("jpeg");
        QTest::newRow("png") << "copy.png" << QByteArray("png");
        QTest::newRow("bmp") << "copy.bmp" << QByteArray("bmp");
        QTest::newRow("tif") << "copy.tif" << QByteArray("tiff");
        QTest::newRow("upper case") << "COPY.JPG" << QByteArray("jpeg");
        QTest::newRow("unknown suffix") << "copy.xyz" << QByteArray();
        QTest::newRow("no suffix") << "copy" << QByteArray();
    }

    void saveImageChoosesFormatBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QString file = path(name);
        QVERIFY(writeAll(file, "old contents"));
        QString error;
        const bool saved = saveImage(testPicture(), file, nullptr, -1, DefaultBase * 3, &error);
        QCOMPARE(saved, !format.isEmpty());
        if (!saved) {
            QVERIFY(error.contains(QFileInfo(name).suffix()));
            QCOMPARE(readAll(file), QByteArray("old contents"));
            return;
        }
        QImageReader reader(file);
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.read().size(), testPicture().size());
        // The toolkit reads a JPEG's JFIF density: whole dots per inch.
        QVERIFY(std::abs(stored(readAll(file)) - QImage(file).dotsPerMeterX()) <= (format == "jpeg" ? 40 : 1));
        QVERIFY(std::abs(stored(readAll(file)) - DefaultBase * 3) < 20);
    }

    // A magnification set in the preview (its record keeps single
    // precision) or a photo taken at it comes back as itself, to the three
    // decimals shown, in every format; one reset comes back as none.
    void roundTrips_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<double>("magnification"); // below 1: reset
        const QStringList sources = {"jpg", "jpg without JFIF", "jpg from a camera", "png", "bmp", "tif",
                                     "big-endian tif", "plain tif"};
        const QList<double> values = {1, 1.5, 2, 4, 5.29, 10, 30, 100, 1733, 0.9};
        for (const QString &s : sources) {
            for (double m : values)
                QTest::addRow("%s at %g", qPrintable(s), m) << s << false << m;
        }
        for (double m : values)
            QTest::addRow("photo at %g", m) << "photo" << true << m;
        QTest::addRow("photo without magnification") << "photo" << true << 0.5;
    }

    void roundTrips()
    {
        QFETCH(QString, source);
        QFETCH(bool, photo);
        QFETCH(double, magnification);
        const bool magnified = magnification >= 1;
        const Rounding rounding = magnified ? Rounding::Up : Rounding::Down;
        QByteArray before, after;
        QString error;
        if (photo) {
            // As the photo command stores it.
            const QString file = path("photo.jpg");
            const double dpm = magnified ? DefaultBase * double(float(magnification)) : DefaultBase * 0.5;
            QVERIFY2(saveImage(testPicture(), file, "jpg", 95, dpm, &error, DefaultBase, rounding), qPrintable(error));
            after = readAll(file);
        } else {
            // As the preview's record holds it: base x magnification in single
            // precision, the base alone after a reset.
            before = this->source(source);
            after = before;
            const float dpm = float(DefaultBase * (magnified ? magnification : 1.0));
            QVERIFY2(setResolution(after, dpm, &error, DefaultBase, rounding), qPrintable(error));
            QVERIFY(decode(after) == decode(before));
        }
        const double reopened = stored(after) / DefaultBase;
        if (magnified) {
            QCOMPARE(QString::number(reopened, 'f', 3), QString::number(magnification, 'f', 3));
            QVERIFY2(reopened >= 1, qPrintable(QString::number(reopened, 'g', 17)));
        } else {
            QVERIFY2(reopened < 1, qPrintable(QString::number(reopened, 'g', 17)));
            // Also for a reader that sees only the JFIF density.
            QVERIFY(QImage::fromData(after).dotsPerMeterX() < DefaultBase);
        }
        // The toolkit reads the same, as near as its whole numbers (and
        // JPEG's JFIF density) hold it.
        const double step = formatOf(after) == Format::Jpeg ? (stored(after) > 2.58e6 ? 100 : 40) : 1;
        QVERIFY2(std::abs(QImage::fromData(after).dotsPerMeterX() - stored(after)) <= step,
                 qPrintable(QString::number(QImage::fromData(after).dotsPerMeterX())));
        // Storing it again changes nothing.
        QByteArray again = after;
        QVERIFY(setResolution(again, stored(after), &error, DefaultBase, rounding));
        QCOMPARE(stored(again), stored(after));
    }

    // A stated resolution is read as the file states it, not as the
    // toolkit's whole dots per metre: 96 dots per inch is the base itself.
    void statedResolutionReadsExactly_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("magnification"); // "None" below 1
        QTest::newRow("JFIF 96 dpi") << jfifJpeg(1, 96) << "1.000";
        QTest::newRow("JFIF 192 dpi") << jfifJpeg(1, 192) << "2.000";
        QTest::newRow("JFIF 72 dpi") << jfifJpeg(1, 72) << "None";
        QTest::newRow("JFIF 38 dots per cm") << jfifJpeg(2, 38) << "1.005";
        QTest::newRow("JFIF without unit") << jfifJpeg(0, 1) << "0";
        QTest::newRow("PNG 3780") << encode(testPicture(), "png", 3780) << "1.000";
        QTest::newRow("BMP 3780") << encode(testPicture(), "bmp", 3780) << "1.000";
        QTest::newRow("TIFF 96/1 inch") << tiffWith(5, 96, 1, 2) << "1.000";
        QTest::newRow("TIFF 192/1 inch") << tiffWith(5, 192, 1, 2) << "2.000";
        QTest::newRow("TIFF 72/1 inch") << tiffWith(5, 72, 1, 2) << "None";
        QTest::newRow("TIFF 3780/100 per cm") << tiffWith(5, 3780, 100, 3) << "1.000";
        QTest::newRow("TIFF signed rational 300/1") << tiffWith(10, 300, 1, 2) << "3.125";
        QTest::newRow("TIFF negative signed rational") << tiffWith(10, quint32(-300), 1, 2) << "0";
        QTest::newRow("TIFF 4294967295/1 per cm") << tiffWith(5, 0xFFFFFFFFu, 1, 3) << "0";
        QTest::newRow("TIFF 0/0") << tiffWith(5, 0, 0, 2) << "0";
    }

    void statedResolutionReadsExactly()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, magnification);
        const double m = stored(data) / DefaultBase;
        const QString shown = m <= 0 ? "0" : m < 1 ? "None" : QString::number(m, 'f', 3);
        QCOMPARE(shown, magnification);
        if (m > 0) {
            const double toolkit = QImage::fromData(data).dotsPerMeterX();
            QVERIFY2(std::abs(toolkit - stored(data)) <= 1, qPrintable(QString::number(toolkit)));
        }
    }

    // Hostile and odd files: what decoders read is what is read and
    // written, bytes that belong to anything else stay as they are, and a
    // write that cannot keep to that is refused with a reason.
    void oddFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<double>("readBefore"); // -1: as the toolkit reads it
        QTest::newRow("TIFF value in the header") << tiffWith(5, 96, 1, 2, 0, 0) << true << -1.0;
        QTest::newRow("TIFF value in the directory") << tiffWith(5, 96, 1, 2, 20, 20) << true << -1.0;
        QTest::newRow("TIFF value in the pixels") << tiffWith(5, 96, 1, 2, 162, 170) << true << -1.0;
        QTest::newRow("TIFF x and y sharing one place") << tiffWith(5, 96, 1, 2, 146, 146) << true << 3779.5;
        QTest::newRow("TIFF x and y half over each other") << tiffWith(5, 96, 1, 2, 146, 150) << true << -1.0;
        QTest::newRow("TIFF signed rational") << tiffWith(10, 300, 1, 2) << true << 300 / MetresPerInch;
        QTest::newRow("TIFF 4294967295/1 per cm") << tiffWith(5, 0xFFFFFFFFu, 1, 3) << true << 0.0;
        QTest::newRow("TIFF strip of 1 byte over the values") << stripOverValues({1}) << true << -1.0;
        QTest::newRow("TIFF strip of 0 bytes over the values") << stripOverValues({0}) << true << -1.0;
        QTest::newRow("TIFF strips of 1, 2, 3 bytes over the values") << stripOverValues({1, 2, 3}) << true << -1.0;
        {
            // 1 x 2 YCbCr, two pixels across to a block: a row takes 4 bytes
            // where RGB takes 3. The strip, counted as RGB, ends where x's
            // value starts; read in blocks it takes x's first bytes as colour.
            ResolutionFuzz::TiffMaker m;
            m.entries = {{256, 3, {1}}, {257, 3, {2}}, {258, 3, {8, 8, 8}}, {259, 3, {1}}, {262, 3, {6}},
                         {273, 4, {0}}, {277, 3, {3}}, {279, 4, {6}}, {282, 5, {96, 1}}, {283, 5, {96, 1}},
                         {296, 3, {2}}, {530, 3, {2, 1}}};
            m.set(273, {quint32(m.valueOf(258))});
            QTest::newRow("TIFF YCbCr strip over the values") << m.make(QByteArray()) << true << -1.0;
        }

        const QByteArray jpeg = encode(testPicture(), "jpg", 3780);
        QTest::newRow("Exif directory at 0") << withExif(jpeg, exifBlock(0, 1, 40)) << true << -1.0;
        QTest::newRow("Exif directory outside") << withExif(jpeg, exifBlock(5000, 1, 40)) << true << -1.0;
        QTest::newRow("Exif 65535 entries") << withExif(jpeg, exifBlock(8, 0xFFFF, 40)) << true << -1.0;
        QTest::newRow("Exif cut short") << withExif(jpeg, exifBlock(8, 3, 12)) << true << -1.0;
        {
            // A camera's Exif block whose resolution lies over its own directory.
            QByteArray camera = cameraJpeg(jpeg);
            const int exif = camera.indexOf("Exif") + 6;
            camera[exif + 10 + 12 + 11] = char(10); // x's value at 10: in the directory
            QTest::newRow("Exif value in its directory") << camera << true << 0.0;
        }
        {
            // No room left in the Exif segment for a new directory.
            QByteArray tiff("II*\0\x08\0\0\0\x01\0", 10);
            const quint32 big = 65535 - 8 - 30;
            tiff += QByteArray("\x0F\x01\x07\0", 4); // maker, undefined bytes
            for (int i = 0; i < 4; ++i)
                tiff.append(char(big >> (8 * i)));
            tiff += QByteArray("\x1A\0\0\0", 4); // at 26
            tiff += QByteArray(4, '\0');
            tiff += QByteArray(int(big), 'z');
            QTest::newRow("Exif without room") << withExif(jpeg, tiff) << true << -1.0;
        }
        // A JFIF header two bytes short: decoders skip it.
        QByteArray jfif14 = jpeg.left(2 + 2 + 14) + jpeg.mid(2 + 2 + 16);
        jfif14[5] = 14;
        QTest::newRow("JFIF header of length 14") << jfif14 << true << 0.0;
        QByteArray rgb = withoutJfif(jpeg);
        const int frame = rgb.indexOf("\xFF\xC0");
        rgb[frame + 10] = 'R';
        rgb[frame + 13] = 'G';
        rgb[frame + 16] = 'B';
        const int scan = rgb.indexOf("\xFF\xDA");
        rgb[scan + 5] = 'R';
        rgb[scan + 7] = 'G';
        rgb[scan + 9] = 'B';
        QTest::newRow("JPEG in RGB without JFIF") << rgb << false << 0.0;
        QTest::newRow("PNG with two pHYs") << pngWithTwoPhys() << true << 3780.0;
        QByteArray bmp = encode(testPicture(), "bmp", 3780);
        bmp[10] = 40; // pixels said to start inside the header
        QTest::newRow("BMP pixels over the header") << bmp << false << 3780.0;
    }

    void oddFiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, writable);
        QFETCH(double, readBefore);
        const QImage pixels = decode(data);
        QVERIFY(!pixels.isNull());
        const QImage toolkit = QImage::fromData(data);
        if (readBefore >= 0)
            QVERIFY2(std::abs(stored(data) - readBefore) < 1, qPrintable(QString::number(stored(data), 'f', 3)));
        else if (stored(data) > 0)
            QVERIFY2(std::abs(stored(data) - toolkit.dotsPerMeterX()) <= 1, qPrintable(QString::number(stored(data))));

        const double target = DefaultBase * 5.29;
        const QString file = path("odd");
        QVERIFY(writeAll(file, data));
        QString error;
        QCOMPARE(writeResolution(file, target, &error), writable);
        const QByteArray after = readAll(file);
        if (!writable) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(after, data);
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(decode(after) == pixels);
        // What is read back is what the toolkit reads, and near the target.
        const int read = QImage::fromData(after).dotsPerMeterX();
        const double step = formatOf(after) == Format::Jpeg ? 40 : 1;
        QVERIFY2(std::abs(read - stored(after)) <= step, qPrintable(QString("%1 %2").arg(read).arg(stored(after))));
        QVERIFY2(stored(after) >= target && stored(after) - target <= step,
                 qPrintable(QString::number(stored(after), 'f', 3)));
        if (formatOf(after) == Format::Png)
            QCOMPARE(after.count("pHYs"), 1);
        if (QTest::currentDataTag() == QByteArray("Exif without room")
            || QByteArray(QTest::currentDataTag()).startsWith("Exif directory") || QTest::currentDataTag() == QByteArray("Exif 65535 entries")
            || QTest::currentDataTag() == QByteArray("Exif cut short")) {
            // The Exif block is left as it was.
            const int exif = data.indexOf("Exif\0\0");
            const int length = (quint8(data[exif - 2]) << 8) | quint8(data[exif - 1]);
            QVERIFY(after.contains(data.mid(exif - 4, length + 2)));
        }
    }

    // A PackBits strip whose length the decoder takes from a TileByteCounts
    // entry beside its StripByteCounts (the later of the two wins): the
    // writer goes by the strip's own count of 1 byte and finds the
    // resolution after it free, but its 16 bytes are the pixels. The
    // comparison of the pixels before and after keeps the file as it was.
    void pixelsDecideTheWrite()
    {
        QByteArray d("II*\0\x08\0\0\0", 8);
        auto u16 = [&](quint32 v) { d.append(char(v)).append(char(v >> 8)); };
        auto u32 = [&](quint32 v) { u16(v & 0xFFFF); u16(v >> 16); };
        auto entry = [&](int tag, int type, quint32 value) {
            u16(quint32(tag)); u16(quint32(type)); u32(1);
            if (type == 3) { u16(value); u16(0); } else { u32(value); }
        };
        const quint32 strip = 8 + 2 + 12 * 12 + 4;
        u16(12);
        entry(256, 3, 16);         // width
        entry(257, 3, 1);          // height
        entry(258, 3, 8);          // grey, 8 bits
        entry(259, 3, 32773);      // PackBits
        entry(262, 3, 1);          // black is zero
        entry(273, 4, strip);
        entry(278, 3, 1);
        entry(279, 4, 1);          // the run's header alone
        entry(282, 5, strip + 1);
        entry(283, 5, strip + 9);
        entry(296, 3, 2);          // inch
        entry(325, 4, 17);         // the header and its 16 bytes
        u32(0);
        d.append(char(15));        // 16 bytes as they are
        u32(96); u32(1); u32(96); u32(1);
        QCOMPARE(decode(d).size(), QSize(16, 1));
        QCOMPARE(qRound(stored(d)), 3780);

        const QString file = path("packbits.tif");
        QVERIFY(writeAll(file, d));
        QString error;
        QVERIFY(!writeResolution(file, DefaultBase * 5.29, &error));
        QCOMPARE(error, QString("The file is not a picture or is damaged."));
        QCOMPARE(readAll(file), d);
    }

    // Mutated files through the writer: a fixed seed, a few hundred cases;
    // the bench program runs many more.
    void mutatedFilesKeepTheirPixels()
    {
        for (const QByteArray &start : ResolutionFuzz::seeds())
            QVERIFY(!ResolutionFuzz::decode(start).isNull());
        // The TIFFs made here, in strips and in tiles, hold the picture.
        const QImage picture = ResolutionFuzz::picture().convertToFormat(QImage::Format_ARGB32);
        for (bool tiled : {false, true})
            QVERIFY(ResolutionFuzz::decode(ResolutionFuzz::structureFirstTiff(picture, tiled)) == picture);
        ResolutionFuzz::Tally t;
        {
            ResolutionFuzz::QuietDecoders quiet;
            t = ResolutionFuzz::run(960, 20261217);
        }
        qInfo("%d cases: %d written (%d of them compared), %d refused, %d did not decode before", t.cases,
              t.written, t.checked, t.refused, t.undecodable);
        QVERIFY2(t.faultCount == 0, qPrintable(t.faults.join('\n')));
        // Enough of them still decode and are written for the pixels to be compared.
        QVERIFY(t.checked > t.cases / 5);
    }

    // Something other than a regular file where the picture was: read and
    // write refuse at once instead of hanging on open.
    void onlyRegularFilesAreOpened()
    {
        const QString fifo = path("picture.jpg");
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QString error;
        QCOMPARE(storedInFile(fifo, &error), 0.0);
        QVERIFY(!error.isEmpty());
        error.clear();
        QVERIFY(!writeResolution(fifo, DefaultBase * 2, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QFile::remove(fifo);
        error.clear();
        QCOMPARE(storedInFile(path("missing.jpg"), &error), 0.0);
        QVERIFY(!error.isEmpty());
    }
};

ZANTREL_TEST_MAIN(PictureResolutionTest)
#include "tst_pictureresolution.moc"

// Resolutions written into picture files: the pixels and the compressed
// data stay as they were, the file is replaced whole or not at all.

#include "app/pictureresolution.h"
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

// A JPEG as a camera writes it: an Exif block (big-endian) naming the
// maker and 72 dots per inch, and no JFIF header.
QByteArray withCameraExif(const QByteArray &jpeg)
{
    QByteArray t("MM\0*\0\0\0\x08", 8);
    auto u16 = [&](int v) { t.append(char(v >> 8)).append(char(v)); };
    auto u32 = [&](quint32 v) { u16(int(v >> 16)); u16(int(v & 0xFFFF)); };
    const quint32 values = 8 + 2 + 4 * 12 + 4;
    u16(4);
    u16(271); u16(2); u32(6); u32(values);          // maker, "Zeta\0" and a pad
    u16(282); u16(5); u32(1); u32(values + 6);      // 72/1
    u16(283); u16(5); u32(1); u32(values + 14);     // 72/1
    u16(296); u16(3); u32(1); u16(2); u16(0);       // inch
    u32(0);
    t.append("Zeta\0\0", 6);
    u32(72); u32(1); u32(72); u32(1);
    QByteArray app1("\xFF\xE1\0\0Exif\0\0", 10);
    app1[2] = char((t.size() + 8) >> 8);
    app1[3] = char((t.size() + 8) & 0xFF);
    return jpeg.left(2) + app1 + t + jpeg.mid(2);
}

QByteArray encode(const QImage &image, const char *format, int dotsPerMetre)
{
    QImage copy = image;
    copy.setDotsPerMeterX(dotsPerMetre);
    copy.setDotsPerMeterY(dotsPerMetre);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    copy.save(&buffer, format);
    return data;
}

// Pictures as other programs write them: no resolution at all.
QByteArray encodeWithoutResolution(const QImage &image, const char *suffix)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    cv::Mat mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()), size_t(rgb.bytesPerLine()));
    std::vector<uchar> bytes;
    cv::imencode(suffix, mat, bytes);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
}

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

struct SizeLimit
{
    rlimit old;
    explicit SizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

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
        if (name == "jpg from a camera") return withCameraExif(withoutJfif(encode(picture, "jpg", 1890)));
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
        QCOMPARE(stored(jpeg), double(int(100.0 * 300 / 2.54)));
    }

    void storableRoundsAsTheFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("dotsPerMetre");
        QTest::addColumn<double>("expected");
        const int jpeg = int(Format::Jpeg), png = int(Format::Png);
        QTest::newRow("jpeg whole dots") << jpeg << 3780.0 << 3780.0;
        QTest::newRow("jpeg cut to whole dots") << jpeg << DefaultBase * 2 << 7559.0;
        QTest::newRow("jpeg past 65535 dpi") << jpeg << 2600000.0 << 2600000.0;
        QTest::newRow("jpeg 1000x of 3780") << jpeg << 3780000.0 << 3780000.0;
        QTest::newRow("jpeg largest") << jpeg << 6553549.0 << 6553549.0;
        QTest::newRow("jpeg one more") << jpeg << 6553550.0 << 0.0;
        QTest::newRow("png cut to whole dots") << png << 3779.9 << 3779.0;
        QTest::newRow("tif cut to whole dots") << int(Format::Tiff) << DefaultBase * 2 << 7559.0;
        QTest::newRow("png largest") << png << 2147483647.0 << 2147483647.0;
        QTest::newRow("png past 31 bits") << png << 2147483648.0 << 0.0;
        QTest::newRow("not a number") << png << double(NAN) << 0.0;
        QTest::newRow("infinite") << jpeg << double(INFINITY) << 0.0;
        QTest::newRow("zero") << jpeg << 0.0 << 0.0;
        QTest::newRow("negative") << png << -3780.0 << 0.0;
        QTest::newRow("gif") << int(Format::Unknown) << 3780.0 << 0.0;
    }

    void storableRoundsAsTheFormat()
    {
        QFETCH(int, format);
        QFETCH(double, dotsPerMetre);
        QFETCH(double, expected);
        QVERIFY2(std::abs(storable(Format(format), dotsPerMetre) - expected) < 1e-6,
                 qPrintable(QString::number(storable(Format(format), dotsPerMetre), 'f', 6)));
    }

    void largestMagnification_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("expected");
        QTest::newRow("jpeg photo") << int(Format::Jpeg) << 3780.0 << 1733.743;
        QTest::newRow("jpeg opened") << int(Format::Jpeg) << DefaultBase << 1733.959;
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
        QCOMPARE(stored(readAll(file)), double(QImage(file).dotsPerMeterX()));
        QVERIFY(std::abs(stored(readAll(file)) - DefaultBase * 3) < 20);
    }
};

ZANTREL_TEST_MAIN(PictureResolutionTest)
#include "tst_pictureresolution.moc"

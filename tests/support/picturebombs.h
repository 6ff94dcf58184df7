#pragma once
// Small picture files whose headers claim any size: a few kilobytes that a
// careless reader would decode into gigabytes.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace PictureBombs {

inline QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QImage sample(QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    return image;
}

inline void putBig16(QByteArray &b, int at, int v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

inline void putBig32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

inline void putLittle(QByteArray &b, int at, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char(v >> (8 * i));
}

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A JPEG of a few hundred bytes whose frame header says `size`.
inline QByteArray jpeg(QSize size)
{
    QByteArray b = encoded(sample(), "JPG");
    const int sof = b.indexOf(QByteArray::fromHex("ffc0"));
    putBig16(b, sof + 5, size.height());
    putBig16(b, sof + 7, size.width());
    return b;
}

// A PNG whose header (with a correct checksum) says `size`.
inline QByteArray png(QSize size)
{
    QByteArray b = encoded(sample(), "PNG");
    putBig32(b, 16, quint32(size.width()));
    putBig32(b, 20, quint32(size.height()));
    putBig32(b, 29, crc32(b.mid(12, 17)));
    return b;
}

// A BMP whose info header says `size`.
inline QByteArray bmp(QSize size)
{
    QByteArray b = encoded(sample(), "BMP");
    putLittle(b, 18, quint32(size.width()), 4);
    putLittle(b, 22, quint32(size.height()), 4);
    return b;
}

// A GIF of one pixel whose screen and image say `size`.
inline QByteArray gif(QSize size)
{
    QByteArray b = QByteArray("GIF89a") + QByteArray(7, '\0');
    putLittle(b, 6, quint32(size.width()), 2);
    putLittle(b, 8, quint32(size.height()), 2);
    b[10] = char(0x80); // global colour table of two entries
    b += QByteArray::fromHex("c82828" "ffffff");
    QByteArray image = QByteArray::fromHex("2c") + QByteArray(9, '\0');
    putLittle(image, 5, quint32(size.width()), 2);
    putLittle(image, 7, quint32(size.height()), 2);
    b += image + QByteArray::fromHex("0202440100" "3b");
    return b;
}

inline QByteArray make(const QString &format, QSize size)
{
    if (format == "jpg")
        return jpeg(size);
    if (format == "png")
        return png(size);
    if (format == "bmp")
        return bmp(size);
    return gif(size);
}

} // namespace PictureBombs

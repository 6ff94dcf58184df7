/*
 * Streams a gallery entry as its path, then its caption; reading takes them in that same order.
 */
#include "gallery/photo.h"

#include <QDataStream>

Photo::Photo() = default;

Photo::Photo(const QString &path)
    : fullPath(path)
{
}

QDataStream &operator<<(QDataStream &out, Photo &photo)
{
    out << photo.fullPath << photo.caption;
    return out;
}

QDataStream &operator>>(QDataStream &in, Photo &photo)
{
    in >> photo.fullPath >> photo.caption;
    return in;
}

#pragma once

#include <QString>

class QDataStream;

// One gallery entry, as stored in a list's .db file.
class Photo
{
public:
    Photo();
    explicit Photo(const QString &path);

    QString fullPath;
    // Nothing sets it; kept so files keep their layout (a null text).
    QString caption;
};

QDataStream &operator<<(QDataStream &out, Photo &photo);
QDataStream &operator>>(QDataStream &in, Photo &photo);

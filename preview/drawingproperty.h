#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

// The look of one family of annotations: lines, their labels and notes, and
// for measurements the length unit (an index into str_units).
class DrawingProperty
{
public:
    DrawingProperty();

    QPen pen;
    QColor textColor;
    QFont font;
    int unit;

    // 0..5 map onto Qt::PenStyle of the same number; other values are ignored.
    void setPenStyle(int style);
};

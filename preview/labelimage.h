#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// A measurement label drawn once and kept as an image at the scale it is
// shown: laying out and shaping text, and drawing letters turned to a
// line's angle, costs far more than drawing a small image. Rebuilt when the
// text, font, colour, flags, the device's resolution or the scale change.
class LabelImage
{
public:
    // Draws `text` in the painter's font and pen as drawText(rect, flags,
    // text) would.
    void draw(QPainter *painter, const QRectF &rect, int flags, const QString &text);

    // Off: every label is drawn as text again (to compare the two).
    static bool enabled;

private:
    QString text;
    QFont font;
    QColor color;
    int flags = 0;
    int dpi = 0;
    qreal scale = 0;
    QSizeF size; // of the laid-out text
    QImage image;
};

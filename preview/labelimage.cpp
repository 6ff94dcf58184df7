/*
 * Draws a label once into an image at the painter's current device scale, then blits that image
 * where drawText would have put the text. The cache key is the text, flags, font, pen colour,
 * logical dpi and scale; any change redraws the image, otherwise each paint is a single image
 * draw.
 */
#include "preview/labelimage.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

bool LabelImage::enabled = true;

namespace {

// Room around the text for antialiased edges and glyphs that reach past
// their advance.
const qreal Margin = 3;

} // namespace

void LabelImage::draw(QPainter *painter, const QRectF &rect, int flags, const QString &text)
{
    if (!enabled || text.isEmpty()) {
        painter->drawText(rect, flags, text);
        return;
    }
    const QTransform device = painter->deviceTransform();
    // The square root of the determinant's magnitude is the transform's linear scale, rotation
    // included: scaling both axes by 2 gives determinant 4, hence 2.
    const qreal newScale = std::sqrt(std::abs(device.determinant()));
    const QPaintDevice *target = painter->device();
    const int newDpi = target ? target->logicalDpiY() : 96;
    // A degenerate or non-finite transform cannot size an image, so the text is drawn directly.
    if (!(newScale > 0) || !std::isfinite(newScale)) {
        painter->drawText(rect, flags, text);
        return;
    }
    const QColor newColor = painter->pen().color();
    if (image.isNull() || text != this->text || flags != this->flags || newDpi != dpi || newScale != scale
        || newColor != color || !(painter->font() == font)) {
        this->text = text;
        this->flags = flags;
        dpi = newDpi;
        scale = newScale;
        color = newColor;
        font = painter->font();
        // Laid out as drawText lays it out on this device.
        const QFontMetricsF metrics(font, const_cast<QPaintDevice *>(target));
        size = metrics.boundingRect(QRectF(0, 0, 0, 0), flags | Qt::TextDontClip, text).size();
        // The image covers the text plus a margin on each side, at device scale: 40 by 12 units at
        // scale 2 give 92 by 36 pixels.
        const QSize pixels(int(std::ceil((size.width() + 2 * Margin) * scale)),
                           int(std::ceil((size.height() + 2 * Margin) * scale)));
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // The image carries the target's dpi, so fonts sized in points come out as large as on the
        // target.
        const int dotsPerMetre = qRound(dpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(painter->renderHints());
        // Scale first and margin second, so the margin is counted in painter units and the text
        // starts 3 units in.
        p.scale(scale, scale);
        p.translate(Margin, Margin);
        p.setFont(font);
        p.setPen(painter->pen());
        p.drawText(QRectF(QPointF(0, 0), size), flags, text);
    }

    // Where drawText puts text of that size in the rectangle.
    qreal x = rect.x();
    qreal y = rect.y();
    if (flags & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        x += (rect.width() - size.width()) / 2;
    if (flags & Qt::AlignBottom)
        y += rect.height() - size.height();
    else if (flags & Qt::AlignVCenter)
        y += (rect.height() - size.height()) / 2;

    // Drawn back at 1/scale, the image covers the text box and its margin in the painter's units.
    QRectF area(x - Margin, y - Margin, image.width() / scale, image.height() / scale);
    if (device.type() <= QTransform::TxScale) {
        // Level text lands on whole pixels, as drawn text does, not blurred
        // between two.
        const QPointF corner = device.map(area.topLeft());
        const QPointF snapped(std::round(corner.x()), std::round(corner.y()));
        area.moveTopLeft(device.inverted().map(snapped));
    }
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    // Smoothing is forced only for this draw, and the caller's setting is restored after it.
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(area, image);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

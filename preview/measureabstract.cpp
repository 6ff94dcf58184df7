/*
 * Converts picture pixel lengths into the chosen unit from the record's pixels per metre, derives
 * the magnification from a picture's dpi and stored resolution, and formats and sizes measurement
 * labels. The unit index is read live from the shared measurement property, so a unit change
 * affects every later conversion; label sizes are cached per font.
 */
#include "preview/measureabstract.h"

#include "app/pictureresolution.h"
#include "preview/drawingproperty.h"

#include <QFontMetricsF>
#include <cmath>

const QString str_units[4] = {QStringLiteral("mm"), QStringLiteral("cm"),
                              QStringLiteral("pixel"), QStringLiteral("inch")};

MeasureAbstract::MeasureAbstract(DrawingProperty *measure)
    : magnification(magnificationFor(DefaultDpi, DefaultPixelsPerMetre))
    , dpi(DefaultDpi)
    , pixelsPerMetre(DefaultPixelsPerMetre)
    , imageWidth(0)
    , imageHeight(0)
    , measure(measure)
{
}

int MeasureAbstract::unit() const
{
    // Without a property the record measures in mm, index 0.
    return measure ? measure->unit : 0;
}

QString MeasureAbstract::unitName(int unit)
{
    return unit >= 0 && unit < UnitCount ? str_units[unit] : QString();
}

QString MeasureAbstract::unitName() const
{
    return unitName(unit());
}

QString MeasureAbstract::distance2String(double value) const
{
    // A non-finite value prints as 0.000 rather than inf or nan.
    if (!std::isfinite(value))
        value = 0.0;
    const QString name = unitName();
    const QString number = QString::number(value, 'f', 3);
    return name.isEmpty() ? number : number + " " + name;
}

double MeasureAbstract::pixelsToUnit(double pixels) const
{
    const float u = effectivePixelsPerMetre();

    double result;
    switch (unit()) {
    // Example with u = 3780: 378 pixels give 100 mm or 10 cm; for inches u is first turned into
    // pixels per inch, about 96.
    case 0:
        result = pixels * 1000.0 / double(u);
        break;
    case 1:
        result = pixels * 100.0 / double(u);
        break;
    case 2:
        result = pixels;
        break;
    case 3: {
        const float v = float(double(u) * 25.4 / 1000.0);
        result = pixels / double(v);
        break;
    }
    default:
        result = 0.0;
        break;
    }
    // Any non-finite result reads as 0.
    return std::isfinite(result) ? result : 0.0;
}

float MeasureAbstract::effectivePixelsPerMetre() const
{
    float u = pixelsPerMetre;
    // A record without a usable resolution measures as a 96 dpi picture
    // rather than showing an infinite length.
    if (!std::isfinite(u) || u <= 0.0f)
        u = DefaultPixelsPerMetre;
    // A picture without magnification divides by thirty times its resolution, so every length it
    // shows is thirty times shorter.
    if (magnification < 1.0)
        u = u * 30.0f;
    return u;
}

double MeasureAbstract::base() const
{
    return base(dpi);
}

double MeasureAbstract::base(int dpi)
{
    return dpi / PictureResolution::MetresPerInch;
}

double MeasureAbstract::magnificationFor(int dpi, double pixelsPerMetre)
{
    // In double precision from the file's own value: a picture stored at
    // exactly its base is 1, not just below it.
    const double x = pixelsPerMetre / base(dpi);
    // NaN fails the test x < 1, hence the separate finiteness check.
    return x < 1.0 || !std::isfinite(x) ? 0.0 : x;
}

void MeasureAbstract::fillFromPicture(int dpi, double pixelsPerMetre, int width, int height)
{
    this->dpi = dpi;
    // Kept as float, while the magnification below is computed from the double argument.
    this->pixelsPerMetre = float(pixelsPerMetre);
    imageWidth = width;
    imageHeight = height;
    magnification = magnificationFor(dpi, pixelsPerMetre);
}

QSizeF MeasureAbstract::labelSize(const QString &text) const
{
    // Without a property the default font measures the text, uncached.
    if (!measure)
        return QFontMetricsF(QFont()).size(0, text);
    // The cache is dropped when the font changes or once it holds more than 4096 entries, which
    // bounds its growth.
    if (!(measure->font == sizedFont) || labelSizes.size() > 4096) {
        sizedFont = measure->font;
        labelSizes.clear();
    }
    auto found = labelSizes.constFind(text);
    if (found != labelSizes.constEnd())
        return found.value();
    const QSizeF size = QFontMetricsF(measure->font).size(0, text);
    labelSizes.insert(text, size);
    return size;
}

#pragma once

#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QString>

class DrawingProperty;

// Length unit names, indexed by DrawingProperty::unit: mm, cm, pixel, inch.
extern const QString str_units[4];
constexpr int UnitCount = 4;

// The measurement record of one annotation scene: how many picture pixels
// make a metre and at which magnification, and which unit labels show.
class MeasureAbstract
{
public:
    // Resolution the scene starts with and falls back to: 96 dpi.
    static constexpr float DefaultPixelsPerMetre = 3780.0f;
    static constexpr int DefaultDpi = 96;

    explicit MeasureAbstract(DrawingProperty *measure = nullptr);

    // Below 1 means the picture has no magnification.
    double magnification;
    int dpi;
    float pixelsPerMetre;
    int imageWidth;
    int imageHeight;
    DrawingProperty *measure;

    // "12.346 mm": three decimals, a blank, the unit name.
    QString distance2String(double value) const;
    // A length in picture pixels in the current unit.
    double pixelsToUnit(double pixels) const;

    // Current unit index, and its name ("" for an index outside the list).
    int unit() const;
    QString unitName() const;
    static QString unitName(int unit);

    // Pixels per metre the conversion divides by: 30 times the stored value
    // for a picture without a magnification.
    float effectivePixelsPerMetre() const;
    // Pixels per metre of an unmagnified picture at the given dots per inch:
    // exactly what a file stating that many dots per inch reads as, so a
    // 96-dpi picture opens as 1.000 and a 192-dpi one as 2.000.
    static double base(int dpi);
    double base() const;
    // Magnification implied by a picture's resolution: 0 (none) below 1.
    static double magnificationFor(int dpi, double pixelsPerMetre);
    // Fills every field but measure from a picture's resolution and size.
    void fillFromPicture(int dpi, double pixelsPerMetre, int width, int height);

    // Size of a label in the measurement property's current font (lines
    // separated by line feeds).
    QSizeF labelSize(const QString &text) const;

private:
    // Laying out a text to measure it costs more than painting many items,
    // and the same few texts come back at every paint and every
    // bounding-box query: sizes are kept for the font they were measured in.
    mutable QFont sizedFont;
    mutable QHash<QString, QSizeF> labelSizes;
};

#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsLineItem>
#include <QLineF>
#include <QPen>

#include "preview/labelimage.h"

class DiagramScene;
class MeasureAbstract;

// A measured distance: a ruler between the line's two points with end ticks
// and a length label in the current unit. Also the calibration line.
class MeasureLine : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 10 };

    MeasureLine(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureLine() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // Length in the current unit as the last paint showed it.
    double distance() const { return lastDistance; }

    // The label's text, font, unit or magnification changed: the item's
    // extent may change with it.
    void relabel();

    QFont font;
    QColor textColor;
    QPen pen;
    double lastDistance;

private:
    LabelImage label;
};

// A circle given by a diameter (the two points of the line), labelled with
// diameter, circumference and area.
class MeasureCircle : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 12 };

    MeasureCircle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureCircle() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // The three label lines: diameter or radius, circumference, area.
    QString labelText() const;

    // The square of the circle a line describes.
    virtual QRectF CaclCircle(const QLineF &line) const;

    void relabel();

    QFont font;
    QColor textColor;
    QPen pen;

protected:
    LabelImage label;

    // "D=" for a diameter, "R=" for a radius, and the value the first line shows.
    virtual QString firstLabel(double radius) const;
};

// A circle given by a radius: centre first, then a point on the circle.
class MeasureHalfCircle : public MeasureCircle
{
public:
    enum { Type = UserType + 13 };

    MeasureHalfCircle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureHalfCircle() override;

    int type() const override { return Type; }
    QRectF CaclCircle(const QLineF &line) const override;

protected:
    QString firstLabel(double radius) const override;
};

// Two arms from one vertex, with the arc between them and the angle in
// degrees counter-clockwise from the first arm to the second.
class MeasureAngle : public QGraphicsItem
{
public:
    enum { Type = UserType + 14 };

    MeasureAngle(QGraphicsItem *parent, DiagramScene *scene);
    ~MeasureAngle() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    // Degrees counter-clockwise from the first arm to the second, 0 to 360.
    qreal angle() const;
    QString labelText() const;

    // Sets both arms, telling the scene first that the shape changes.
    void setArms(const QLineF &first, const QLineF &second);

    void relabel();

    QLineF firstArm;
    QLineF secondArm;
    QFont font;
    QColor textColor;
    QPen pen;

private:
    LabelImage label;
};

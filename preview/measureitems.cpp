/*
 * Scene items for four measurement shapes: a ruled line, a circle by diameter, a circle by radius
 * and a two-arm angle. Each takes its pen, font and text colour from the scene's measurement
 * property when built, but reads the record through its current scene at every paint and bounding
 * query, so relabel only has to announce the geometry change and repaint. Destructors tell the
 * scene, so no tool keeps pointing at a deleted item.
 */
#include "preview/measureitems.h"

#include "preview/diagramscene.h"
#include "preview/drawingproperty.h"
#include "preview/measureabstract.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {

const double Pi = 3.141592653;
// Label text flags: centred along the line, under it in the line's frame.
const int LineLabelFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom | Qt::TextDontClip;
const int CircleLabelFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip;
const int AngleLabelFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip;

// Items reach the record through their scene; outside a measuring scene
// (undone, or never added) they size themselves against a default record.
const MeasureAbstract &recordOf(const QGraphicsItem *item)
{
    // Never destroyed: it must not outlive the application's fonts.
    static const MeasureAbstract *fallback = new MeasureAbstract;
    // Only a DiagramScene carries a record; any other scene, or none, uses the fallback.
    if (auto *scene = qobject_cast<DiagramScene *>(item->scene())) {
        if (scene->record)
            return *scene->record;
    }
    return *fallback;
}

void copyLook(DiagramScene *scene, QFont *font, QColor *textColor, QPen *pen)
{
    // The default look stands in when the scene, its record or its property is absent.
    const DrawingProperty fallback;
    const DrawingProperty *look = &fallback;
    if (scene && scene->record && scene->record->measure)
        look = scene->record->measure;
    *font = look->font;
    *textColor = look->textColor;
    *pen = look->pen;
}

void preparePainter(QPainter *painter, const QFont &font, const QPen &pen)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(font);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
}

QPen textPen(const QPen &pen, const QColor &color)
{
    QPen p = pen;
    p.setColor(color);
    return p;
}

// Rotation about a point so that a line at angle degrees runs along +x.
QTransform alongLine(const QPointF &origin, qreal angle)
{
    QTransform t;
    t.translate(origin.x(), origin.y());
    // Through this transform a horizontal segment from origin lands on the direction at angle
    // degrees; the angle is negated because Qt's line angles grow counter-clockwise while rotate
    // turns clockwise on screen.
    t.rotate(-angle);
    t.translate(-origin.x(), -origin.y());
    return t;
}

void tellScene(QGraphicsItem *item)
{
    // This runs in the derived destructor, before the QGraphicsItem base removes the item from its
    // scene, so scene() still answers.
    if (auto *scene = qobject_cast<DiagramScene *>(item->scene()))
        scene->itemDeleted(item);
}

} // namespace

// ---- MeasureLine ----

MeasureLine::MeasureLine(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
    , lastDistance(0.0)
{
    copyLook(scene, &font, &textColor, &pen);
}

MeasureLine::~MeasureLine()
{
    tellScene(this);
}

QRectF MeasureLine::boundingRect() const
{
    const MeasureAbstract &record = recordOf(this);
    const QLineF l = line();
    const QPointF p1 = l.p1();
    const qreal len = l.length();

    const QSizeF size = record.labelSize(record.distance2String(len));
    // A line longer than its label gets a box as long as the line; otherwise the box is as wide as
    // the label and centred on the line: a 30-pixel line with an 80-wide label starts 25 before
    // p1.
    const int whole = int(len);
    QRectF r;
    if (whole > size.width()) {
        r = QRectF(p1.x(), p1.y(), whole, size.height() + 4);
    } else {
        const int k = int((size.width() - whole) * 0.5);
        r = QRectF(p1.x() - k, p1.y(), size.width(), size.height() + 4);
    }
    // Half of the pen width plus 20 on each side leaves room for the end ticks, which reach 8
    // units across the line, and for antialiasing.
    const qreal extra = (QGraphicsLineItem::pen().widthF() + 20) / 2;
    // The box is built in the line's frame and mapped back, so a slanted line gets the upright
    // rectangle around its turned box.
    return alongLine(p1, l.angle()).mapRect(r).normalized().adjusted(-extra, -extra, extra, extra);
}

QPainterPath MeasureLine::shape() const
{
    return QGraphicsLineItem::shape();
}

void MeasureLine::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const MeasureAbstract &record = recordOf(this);
    const QLineF l = line();
    const QPointF p1 = l.p1();
    const qreal len = l.length();

    preparePainter(painter, font, pen);
    painter->setTransform(alongLine(p1, l.angle()), true);

    const qreal x1 = p1.x();
    const qreal y1 = p1.y();
    // In the rotated frame the line runs from p1 along +x, with ticks 16 units long across each
    // end; coordinates are cut to whole units.
    painter->drawLine(QLine(int(x1), int(y1), int(x1 + len), int(y1)));
    painter->drawLine(QLine(int(x1), int(y1 - 8), int(x1), int(y1 + 8)));
    painter->drawLine(QLine(int(x1 + len), int(y1 - 8), int(x1 + len), int(y1 + 8)));

    lastDistance = record.pixelsToUnit(len);
    const QString label = record.distance2String(lastDistance);
    const QSizeF size = record.labelSize(label);
    painter->setPen(textPen(pen, textColor));
    // The label box lies under the line in its frame, as wide as the line, and the flags centre
    // the text in it.
    this->label.draw(painter, QRectF(x1, y1, int(len), size.height() + 4), LineLabelFlags, label);
}

void MeasureLine::relabel()
{
    // The new text can change the bounding rectangle, so the scene must be told before the size
    // changes.
    prepareGeometryChange();
    update();
}

// ---- MeasureCircle ----

MeasureCircle::MeasureCircle(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsLineItem(parent)
{
    copyLook(scene, &font, &textColor, &pen);
}

MeasureCircle::~MeasureCircle()
{
    tellScene(this);
}

QRectF MeasureCircle::CaclCircle(const QLineF &line) const
{
    const qreal side = line.length();
    // The line is a diameter: a 10-long line from (0,0) to (10,0) gives the square at (0,-5) with
    // side 10.
    const QPointF centre = (line.p1() + line.p2()) / 2;
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

QString MeasureCircle::labelText() const
{
    const MeasureAbstract &record = recordOf(this);
    // Half the square's width is the radius, converted to the unit; circumference and area follow
    // from it, and ^2 marks the area.
    const double v = record.pixelsToUnit(CaclCircle(line()).width() * 0.5);
    return firstLabel(v) + "\n"
        + "C=" + record.distance2String(2 * v * Pi) + "\n"
        + "S=" + record.distance2String(Pi * v * v) + "^2";
}

QString MeasureCircle::firstLabel(double radius) const
{
    return "D=" + recordOf(this).distance2String(2 * radius);
}

QRectF MeasureCircle::boundingRect() const
{
    const QRectF c = CaclCircle(line());
    // A fixed three-line template sizes the label box, so the extent does not follow the current
    // numbers.
    QRectF t(QPointF(), recordOf(this).labelSize("R= 0.000000 MM\nC= 0.000000 MM\nS= 0.000000 MM^2"));
    t.moveCenter(c.center());
    const qreal extra = (QGraphicsLineItem::pen().widthF() + 20) / 2;
    return (c | t).normalized().adjusted(-extra, -extra, extra, extra);
}

QPainterPath MeasureCircle::shape() const
{
    return QGraphicsLineItem::shape();
}

void MeasureCircle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF c = CaclCircle(line());
    const qreal r = c.width() * 0.5;
    if (r == 0)
        return;

    const MeasureAbstract &record = recordOf(this);
    preparePainter(painter, font, pen);
    painter->drawLine(line());
    painter->drawEllipse(c);

    const QString label = labelText();
    QRectF t(QPointF(), record.labelSize(label));
    t.moveCenter(c.center());
    painter->setPen(textPen(pen, textColor));
    // The text is centred in the union of circle and label box, so a label wider than a small
    // circle spills out evenly on both sides.
    this->label.draw(painter, c | t, CircleLabelFlags, label);
}

void MeasureCircle::relabel()
{
    prepareGeometryChange();
    update();
}

// ---- MeasureHalfCircle ----

MeasureHalfCircle::MeasureHalfCircle(QGraphicsItem *parent, DiagramScene *scene)
    : MeasureCircle(parent, scene)
{
}

MeasureHalfCircle::~MeasureHalfCircle() = default;

// Here p1 is the centre and the length is the radius: a 10-long line gives a 20 by 20 square
// around p1.
QRectF MeasureHalfCircle::CaclCircle(const QLineF &line) const
{
    const qreal radius = line.length();
    return QRectF(line.p1().x() - radius, line.p1().y() - radius, 2 * radius, 2 * radius);
}

QString MeasureHalfCircle::firstLabel(double radius) const
{
    return "R=" + recordOf(this).distance2String(radius);
}

// ---- MeasureAngle ----

MeasureAngle::MeasureAngle(QGraphicsItem *parent, DiagramScene *scene)
    : QGraphicsItem(parent)
{
    copyLook(scene, &font, &textColor, &pen);
}

MeasureAngle::~MeasureAngle()
{
    tellScene(this);
}

void MeasureAngle::setArms(const QLineF &first, const QLineF &second)
{
    prepareGeometryChange();
    firstArm = first;
    secondArm = second;
    update();
}

QRectF MeasureAngle::boundingRect() const
{
    const MeasureAbstract &record = recordOf(this);
    const qreal w = record.measure ? record.measure->pen.widthF() : DrawingProperty().pen.widthF();
    const qreal h = record.labelSize("R= 360 0C").height();
    const QPointF vertex = firstArm.p1();

    // The label box under the first arm, mapped from that arm's frame, joins the rectangles
    // spanned by both arms.
    QRectF r = alongLine(vertex, firstArm.angle())
                   .mapRect(QRectF(vertex.x(), vertex.y(), firstArm.length(), h + 4));
    r |= QRectF(firstArm.p1(), firstArm.p2());
    r |= QRectF(secondArm.p1(), secondArm.p2());
    // The arc reaches a quarter of the first arm around the vertex, on
    // whichever side the angle opens.
    if (secondArm.length() > 0) {
        const qreal q = firstArm.length() * 0.25;
        r |= QRectF(vertex.x() - q, vertex.y() - q, 2 * q, 2 * q);
    }
    const qreal extra = (w + 20) / 2;
    return r.normalized().adjusted(-extra, -extra, extra, extra);
}

qreal MeasureAngle::angle() const
{
    // Degrees counter-clockwise from the first arm to the second, from 0 up to below 360: a first
    // arm along +x and a second pointing up give 90.
    return firstArm.angleTo(secondArm);
}

QString MeasureAngle::labelText() const
{
    return QString::number(angle(), 'f', 3);
}

void MeasureAngle::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    preparePainter(painter, font, pen);
    painter->drawLine(firstArm);
    // Until the second arm has a length, only the first arm is shown.
    if (!(secondArm.length() > 0))
        return;

    const qreal a1 = firstArm.angle();
    const QPointF vertex = firstArm.p1();
    painter->drawLine(secondArm);
    const qreal q = firstArm.length() * 0.25;
    // drawArc takes sixteenths of a degree: the arc starts at the first arm's angle and sweeps the
    // measured angle, with a radius of a quarter of the first arm.
    painter->drawArc(QRectF(vertex.x() - q, vertex.y() - q, 2 * q, 2 * q), int(a1 * 16), int(angle() * 16));

    const QString label = labelText();
    const qreal h = recordOf(this).labelSize(label).height();
    // The label lies along the first arm, aligned left and bottom in a box as long as the arm.
    painter->setTransform(alongLine(vertex, a1), true);
    painter->setPen(textPen(pen, textColor));
    this->label.draw(painter, QRectF(vertex.x(), vertex.y(), firstArm.length(), h + 4), AngleLabelFlags, label);
}

void MeasureAngle::relabel()
{
    prepareGeometryChange();
    update();
}

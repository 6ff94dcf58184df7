/*
 * Line item that paints a filled triangular head at its end point. Each paint computes the head
 * from the line's direction and stores it with the pen's colour, and shape adds that stored head
 * so hit tests include it.
 */
#include "preview/arrow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

Arrow::Arrow(QGraphicsItem *parent, QGraphicsScene *)
    : QGraphicsLineItem(parent)
    , myColor(Qt::black)
{
}

Arrow::~Arrow() = default;

QRectF Arrow::boundingRect() const
{
    // The padding grows with the pen: a pen width of 2 pads each side by 11.
    const qreal extra = (pen().width() + 20) * 0.5;
    const QLineF l = line();
    return QRectF(l.p1(), QSizeF(l.p2().x() - l.p1().x(), l.p2().y() - l.p1().y()))
        .normalized()
        .adjusted(-extra, -extra, extra, extra);
}

QPainterPath Arrow::shape() const
{
    QPainterPath path = QGraphicsLineItem::shape();
    path.addPolygon(myArrowHead);
    return path;
}

QPolygonF Arrow::computeHead() const
{
    const QLineF l = line();
    const qreal length = l.length();
    // The rounded constants (6.28, 3.14, 1.256) are what the head has always
    // been drawn with. A zero-length line has no direction: take 0, so the
    // head stays a finite (undrawn) triangle.
    qreal angle = 0.0;
    if (length > 0.0)
        angle = std::acos(qBound<qreal>(-1.0, l.dx() / length, 1.0));
    // Lines with dy >= 0 get the mirrored angle, so the angle covers a full turn and the head
    // faces the right way.
    if (l.dy() >= 0)
        angle = 6.28 - angle;

    const QPointF tip = l.p2();
    const QPointF back1 = tip - QPointF(std::sin(angle + 1.256) * 20, std::cos(angle + 1.256) * 20);
    const QPointF back2 = tip - QPointF(std::sin(angle + 3.14 - 1.256) * 20,
                                        std::cos(angle + 3.14 - 1.256) * 20);
    QPolygonF head;
    head << tip << back1 << back2;
    return head;
}

void Arrow::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPen myPen = pen();
    myColor = myPen.color();
    painter->setPen(myPen);
    painter->setBrush(QBrush(myColor, Qt::SolidPattern));

    myArrowHead = computeHead();
    painter->drawLine(line());
    // The head is drawn only for lines longer than 1, though it is computed and stored for every
    // paint.
    if (line().length() > 1.0)
        painter->drawPolygon(myArrowHead, Qt::OddEvenFill);
}

#pragma once

#include <QColor>
#include <QGraphicsLineItem>
#include <QPolygonF>

class QGraphicsScene;

// A line with a filled triangular head where the drag ended.
class Arrow : public QGraphicsLineItem
{
public:
    enum { Type = UserType + 4 };

    explicit Arrow(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);
    ~Arrow() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

    QColor color() const { return myColor; }
    // The head's tip and back corners as last painted.
    QPolygonF arrowHead() const { return myArrowHead; }
    // The head a paint of the current line would draw.
    QPolygonF computeHead() const;

private:
    QColor myColor;
    QPolygonF myArrowHead;
};

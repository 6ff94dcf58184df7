#pragma once

#include <QGraphicsTextItem>

class QGraphicsScene;

// A note over the picture: read-only once it loses focus, editable again
// after a double click.
class DiagramTextItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    enum { Type = UserType + 3 };

    explicit DiagramTextItem(QGraphicsItem *parent = nullptr, QGraphicsScene *scene = nullptr);

    int type() const override { return Type; }

signals:
    void lostFocus(DiagramTextItem *item);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

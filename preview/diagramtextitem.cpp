#include "preview/diagramtextitem.h"

DiagramTextItem::DiagramTextItem(QGraphicsItem *parent, QGraphicsScene *)
    : QGraphicsTextItem(parent)
{
}

void DiagramTextItem::focusOutEvent(QFocusEvent *event)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    emit lostFocus(this);
    QGraphicsTextItem::focusOutEvent(event);
}

void DiagramTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction) {
        setTextInteractionFlags(Qt::TextEditorInteraction);
        // The press before the double click found the note read-only and
        // left the focus elsewhere; typing must go into the note.
        setFocus(Qt::MouseFocusReason);
    }
    QGraphicsTextItem::mouseDoubleClickEvent(event);
}

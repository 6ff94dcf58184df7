#pragma once

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// One item added to the annotation scene. While the item is in the scene
// the scene owns it; while it is undone (out of the scene) this command does.
class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *item() const { return myItem; }

private:
    QGraphicsItem *myItem;
    QGraphicsScene *myScene;
    QPointF initialPosition;
};

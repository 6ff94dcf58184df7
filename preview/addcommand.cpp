/*
 * Undo command for putting one graphics item into a scene. redo adds the item if it is not already
 * in one and restores the position it had at construction, and undo removes it. The destructor
 * deletes the item only when it is outside every scene at that moment.
 */
#include "preview/addcommand.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

AddCommand::AddCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , myItem(item)
    , myScene(scene)
    , initialPosition(item->pos())
{
}

AddCommand::~AddCommand()
{
    // Out of the scene the item is ours; in it, the scene's.
    if (!myItem->scene())
        delete myItem;
}

void AddCommand::undo()
{
    myScene->removeItem(myItem);
    myScene->update(QRectF());
}

void AddCommand::redo()
{
    if (!myItem->scene())
        myScene->addItem(myItem);
    myItem->setPos(initialPosition);
    myScene->clearSelection();
    myScene->update(QRectF());
}

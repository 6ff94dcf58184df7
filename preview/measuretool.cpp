/*
 * Turns mouse presses, moves and releases into measurement items on a DiagramScene, with one tool
 * object per kind of measurement. The two-point tools share the helpers below: a press creates the
 * item at zero length and adds it to the scene, each move stretches it from the stored press
 * point, and the release fixes the end and usually hands the item to the scene's undo history
 * through pushItem. startPoint is both the press position and the sign that a measurement is in
 * progress; it lives on the heap and is deleted on release. A tool that finishes calls ResetTool
 * as its last step.
 */
#include "preview/measuretool.h"

#include "preview/diagramscene.h"
#include "preview/measureitems.h"

#include <cmath>

namespace {

// The mouse did not move between press and release.
bool samePoint(const QPointF &a, const QPointF &b)
{
    // The tolerance only absorbs rounding, so any drag of even 0.01 scene units counts as
    // movement.
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// A two-point measurement starts as an item of length 0 at the press.
template<class Item>
Item *startAt(QPointF *&startPoint, Item *item, DiagramScene *scene, QPointF pos)
{
    // A press that arrives while one is still open replaces the earlier position instead of
    // leaving it allocated.
    delete startPoint;
    startPoint = new QPointF(pos);
    item->setLine(QLineF(pos, pos));
    scene->addItem(item);
    return item;
}

// While the button is held the item runs from the press to the pointer.
template<class Item>
void stretch(const QPointF *startPoint, Item *item, QPointF pos)
{
    if (startPoint && item)
        item->setLine(QLineF(*startPoint, pos));
}

// Clears the tool's pointer when it names the item being deleted; the cast lets both be compared
// as QGraphicsItem addresses, whatever the item's own class.
template<class Item>
void forget(Item *&item, const QGraphicsItem *gone)
{
    if (item && static_cast<const QGraphicsItem *>(item) == gone)
        item = nullptr;
}

} // namespace

MeasureTool::MeasureTool()
    : startPoint(nullptr)
{
}

MeasureTool::~MeasureTool()
{
    delete startPoint;
}

// ---- MeasureTool_Line ----

MeasureTool_Line::MeasureTool_Line(bool pushToUndo)
    : item(nullptr)
    , pushToUndo(pushToUndo)
{
}

void MeasureTool_Line::forgetItem(const QGraphicsItem *gone)
{
    forget(item, gone);
}

void MeasureTool_Line::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    item = startAt(startPoint, new MeasureLine(nullptr, scene), scene, pos);
}

void MeasureTool_Line::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    stretch(startPoint, item, pos);
}

void MeasureTool_Line::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    // Without a press there is nothing to finish, but the tool is still reset below.
    if (startPoint) {
        if (item) {
            item->setLine(QLineF(*startPoint, pos));
            // With pushToUndo false the line stays in the scene but gets no undo entry.
            if (pushToUndo)
                scene->pushItem(item);
        }
        delete startPoint;
        startPoint = nullptr;
    }
    // Nothing may touch a member after this call, so freeing startPoint has to come first.
    scene->ResetTool(); // deletes this tool
}

// ---- MeasureTool_PolyLine ----

MeasureTool_PolyLine::MeasureTool_PolyLine()
    : chainPoint(nullptr)
    , item(nullptr)
{
}

MeasureTool_PolyLine::~MeasureTool_PolyLine()
{
    delete chainPoint;
}

void MeasureTool_PolyLine::forgetItem(const QGraphicsItem *gone)
{
    forget(item, gone);
}

void MeasureTool_PolyLine::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    item = startAt(startPoint, new MeasureLine(nullptr, scene), scene, pos);
}

void MeasureTool_PolyLine::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    stretch(startPoint, item, pos);
}

// This tool never resets itself: each press and release adds one pushed segment, and it stays
// active for the next.
void MeasureTool_PolyLine::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (!startPoint)
        return;
    // The press position is copied before the pointer is freed, because the first segment still
    // needs it.
    const QPointF start = *startPoint;
    delete startPoint;
    startPoint = nullptr;
    if (!item)
        return;

    // Each segment after the first starts where the previous one ended.
    if (chainPoint) {
        // For later segments the press point is not used. For example, after a first segment (0,0)
        // to (10,0), a press anywhere and a release at (10,5) give (10,0) to (10,5), and (10,5)
        // becomes the next start.
        item->setLine(QLineF(*chainPoint, pos));
        *chainPoint = pos;
    } else {
        item->setLine(QLineF(start, pos));
        chainPoint = new QPointF(pos);
    }
    scene->pushItem(item);
}

// ---- MeasureTool_Circle ----

MeasureTool_Circle::MeasureTool_Circle()
    : item(nullptr)
{
}

MeasureCircle *MeasureTool_Circle::CreateItem(DiagramScene *scene)
{
    return new MeasureCircle(nullptr, scene);
}

void MeasureTool_Circle::forgetItem(const QGraphicsItem *gone)
{
    forget(item, gone);
}

void MeasureTool_Circle::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    item = startAt(startPoint, CreateItem(scene), scene, pos);
}

void MeasureTool_Circle::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    stretch(startPoint, item, pos);
}

void MeasureTool_Circle::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    // A release with no press open only ends the tool.
    if (!startPoint) {
        scene->ResetTool(); // deletes this tool
        return;
    }
    if (samePoint(pos, *startPoint) || !item) {
        // A click without a drag measures nothing.
        MeasureCircle *dead = item;
        item = nullptr;
        delete startPoint;
        startPoint = nullptr;
        // Deleting the item also takes it out of the scene; the tool is not reset, so the next
        // press starts a fresh circle with the same tool.
        delete dead;
        return;
    }
    item->setLine(QLineF(*startPoint, pos));
    scene->pushItem(item);
    delete startPoint;
    startPoint = nullptr;
    scene->ResetTool(); // deletes this tool
}

// The radius variant differs only in the item it creates; the mouse handling is the diameter
// tool's.
MeasureCircle *MeasureTool_HalfCircle::CreateItem(DiagramScene *scene)
{
    return new MeasureHalfCircle(nullptr, scene);
}

// ---- MeasureTool_Angle ----

MeasureTool_Angle::MeasureTool_Angle()
    : state(0)
    , item(nullptr)
{
}

void MeasureTool_Angle::forgetItem(const QGraphicsItem *gone)
{
    // States 1 and 2 read startPoint and item together, so one cannot be kept without the other.
    if (!item || static_cast<const QGraphicsItem *>(item) != gone)
        return;
    // The half-made angle went with the scene's items: start over.
    item = nullptr;
    delete startPoint;
    startPoint = nullptr;
    state = 0;
}

void MeasureTool_Angle::mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    // A press with startPoint already set follows a click that did not move; it is ignored, and
    // the next release places the first arm.
    if (state == 0) {
        if (startPoint)
            return;
        startPoint = new QPointF(pos);
        item = new MeasureAngle(nullptr, scene);
        item->setArms(QLineF(pos, pos), QLineF(pos, pos));
        scene->addItem(item);
    } else if (state == 1) {
        // The press fixes the second arm where it lands, and hover tracking stops because that arm
        // no longer follows the pointer.
        item->setAcceptHoverEvents(false);
        item->setArms(QLineF(*startPoint, secondPoint), QLineF(*startPoint, pos));
        state = 2;
    }
}

void MeasureTool_Angle::mouseMove(DiagramScene *, QPointF pos, Qt::MouseButton)
{
    if (!startPoint || !item)
        return;
    // While the first arm is placed, the second stays at zero length on the vertex.
    if (state == 0)
        item->setArms(QLineF(*startPoint, pos), QLineF(*startPoint, *startPoint));
    else if (state == 1)
        item->setArms(QLineF(*startPoint, secondPoint), QLineF(*startPoint, pos));
}

void MeasureTool_Angle::mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton)
{
    if (!startPoint || !item)
        return;
    if (state == 0) {
        item->setArms(QLineF(*startPoint, pos), QLineF(*startPoint, *startPoint));
        // Hover acceptance makes the views track the pointer, so the second
        // arm follows it with no button held.
        item->setAcceptHoverEvents(true);
        // A release on the press point keeps state 0, so click, move and click sets the first arm
        // as well as a drag does.
        if (!samePoint(pos, *startPoint)) {
            secondPoint = pos;
            state = 1;
        }
    } else if (state == 2) {
        delete startPoint;
        startPoint = nullptr;
        item->setAcceptHoverEvents(false);
        state = 0;
        scene->pushItem(item);
        scene->ResetTool(); // deletes this tool
    }
}

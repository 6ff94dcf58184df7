/*
 * Scene that turns mouse drags into annotations and measurements according to the current mode.
 * Lines, arrows, freehand paths and rectangles are created on press, reshaped on move and pushed
 * as AddCommands on release. Notes are committed when their editor loses focus. Measurement modes
 * pass each press, move and release to a MeasureTool the scene owns. Calibration runs a modal
 * magnification dialog on release and then discards the measured line; itemDeleted tells tools and
 * calibrate about items that disappear.
 */
#include "preview/diagramscene.h"

#include "app/globelsettings.h"
#include "preview/addcommand.h"
#include "preview/arrow.h"
#include "preview/diagramtextitem.h"
#include "preview/drawingproperty.h"
#include "preview/magdialog.h"
#include "preview/measureabstract.h"
#include "preview/measureitems.h"
#include "preview/measuretool.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainterPath>
#include <QTextCursor>
#include <QWidget>

namespace {

// The one place the annotation engine touches the settings object: a
// calibration the user wants as the capture magnification as well.
void setCaptureMagnification(float magnification)
{
    GlobelSettings::instance()->setSysMagnification(magnification);
}

// Notes a command already holds carry this mark, so they get no second
// command and are never deleted under it.
const int CommittedNoteKey = 0x5a4e;

} // namespace

// record is created here with measureProperty and deleted in the destructor.
DiagramScene::DiagramScene(DrawingProperty &drawingProperty, DrawingProperty &noteProperty,
                           DrawingProperty &measureProperty, QObject *parent, QUndoStack *undoStack)
    : QGraphicsScene(parent)
    , currentTool(nullptr)
    , mode(NoMode)
    , drawnLine(nullptr)
    , lastNote(nullptr)
    , drawingProperty(drawingProperty)
    , measureProperty(measureProperty)
    , noteProperty(noteProperty)
    , freehandPath(nullptr)
    , freehandItem(nullptr)
    , rectItem(nullptr)
    , lineTool(nullptr)
    , polyLineTool(nullptr)
    , circleTool(nullptr)
    , halfCircleTool(nullptr)
    , angleTool(nullptr)
    , calibrationLine(nullptr)
    , record(new MeasureAbstract(&measureProperty))
    , undoStack(undoStack)
{
}

DiagramScene::~DiagramScene()
{
    // Tools are deleted and their pointers nulled before the stack and the scene's items go.
    ResetTool();
    // Commands still on the stack hold pointers into this scene: let them go
    // while their items are alive (undone ones delete theirs).
    if (undoStack)
        undoStack->clear();
    // clear deletes the remaining items; freehandPath is not an item and is deleted separately.
    clear();
    delete freehandPath;
    delete record;
    record = nullptr;
}

void DiagramScene::setMode(DiagramScene::Mode m)
{
    mode = m;
}

void DiagramScene::ResetTool()
{
    // Pointers are copied and every field is nulled before the deletes, so nothing reached through
    // these fields during a delete sees a tool being destroyed.
    MeasureTool *tools[] = {lineTool, polyLineTool, circleTool, halfCircleTool, angleTool};
    lineTool = nullptr;
    polyLineTool = nullptr;
    circleTool = nullptr;
    halfCircleTool = nullptr;
    angleTool = nullptr;
    currentTool = nullptr;
    for (MeasureTool *tool : tools)
        delete tool;
}

void DiagramScene::deleteTool(MeasureTool *tool)
{
    // Passing nullptr is harmless, since deleting a null pointer does nothing.
    if (currentTool == tool)
        currentTool = nullptr;
    delete tool;
}

// Keeps live tools and calibrate from using an item that has gone; calibrate tests calibrationLine
// after its dialog.
void DiagramScene::itemDeleted(const QGraphicsItem *item)
{
    MeasureTool *tools[] = {lineTool, polyLineTool, circleTool, halfCircleTool, angleTool};
    for (MeasureTool *tool : tools) {
        if (tool)
            tool->forgetItem(item);
    }
    if (item == calibrationLine)
        calibrationLine = nullptr;
}

void DiagramScene::relabel()
{
    // Casts follow type(); the half-circle type is relabelled through MeasureCircle's relabel.
    for (QGraphicsItem *item : items()) {
        switch (item->type()) {
        case MeasureLine::Type:
            static_cast<MeasureLine *>(item)->relabel();
            break;
        case MeasureCircle::Type:
        case MeasureHalfCircle::Type:
            static_cast<MeasureCircle *>(item)->relabel();
            break;
        case MeasureAngle::Type:
            static_cast<MeasureAngle *>(item)->relabel();
            break;
        default:
            break;
        }
    }
    update();
}

void DiagramScene::pushItem(QGraphicsItem *item)
{
    // Without an undo stack the item stays in the scene but no command owns it.
    if (undoStack)
        undoStack->push(new AddCommand(item, this));
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Other buttons return before the base handler, so items get no press events from them.
    if (event->button() != Qt::LeftButton)
        return;

    const QPointF p = event->scenePos();
    // Anchor for the rectangle, which is spanned from this point on move and release.
    pressPoint = p;
    MeasureTool *pressed = nullptr;
    switch (mode) {
    case ArrowMode:
    case LineMode:
        // Starts with zero length; the release deletes it if it is still shorter than 2.
        drawnLine = mode == ArrowMode ? new Arrow : new QGraphicsLineItem;
        drawnLine->setLine(QLineF(p, p));
        drawnLine->setPen(drawingProperty.pen);
        addItem(drawnLine);
        break;
    case FreehandMode:
        // A path left from an unfinished drag is replaced.
        delete freehandPath;
        freehandPath = new QPainterPath(p);
        freehandItem = addPath(*freehandPath, drawingProperty.pen, Qt::NoBrush);
        break;
    case RectangleMode:
        rectItem = addRect(QRectF(p, QSizeF(0, 0)), drawingProperty.pen, Qt::NoBrush);
        break;
    case NoteMode: {
        lastNote = new DiagramTextItem;
        lastNote->setFont(noteProperty.font);
        lastNote->setTextInteractionFlags(Qt::TextEditorInteraction);
        // A high z value keeps the note above the drawn items.
        lastNote->setZValue(1000.0);
        connect(lastNote, SIGNAL(lostFocus(DiagramTextItem*)), this, SLOT(editorLostFocus(DiagramTextItem*)));
        addItem(lastNote);
        lastNote->setDefaultTextColor(noteProperty.textColor);
        lastNote->setPos(p);
        emit textInserted(lastNote);
        break;
    }
    // Distances, circles and calibrations start afresh at every press; a
    // chain of lines and a half-made angle go on with the tool they have.
    case DistanceMode:
    case CalibrationMode:
        deleteTool(lineTool);
        // The constructor's flag is true for distances and false for calibration; calibrate
        // refuses a tool whose pushToUndo is set.
        pressed = lineTool = new MeasureTool_Line(mode == DistanceMode);
        break;
    case ContinuousLineMode:
        if (!polyLineTool)
            polyLineTool = new MeasureTool_PolyLine;
        pressed = polyLineTool;
        break;
    case DiameterCircleMode:
        deleteTool(circleTool);
        pressed = circleTool = new MeasureTool_Circle;
        break;
    case RadiusCircleMode:
        deleteTool(halfCircleTool);
        pressed = halfCircleTool = new MeasureTool_HalfCircle;
        break;
    case AngleMode:
        if (!angleTool)
            angleTool = new MeasureTool_Angle;
        pressed = angleTool;
        break;
    default:
        break;
    }
    // currentTool changes only when a tool was picked; the drawing modes leave it as it was.
    if (pressed) {
        currentTool = pressed;
        pressed->mousePressed(this, p, event->button());
    }
    QGraphicsScene::mousePressEvent(event);
}

static QRectF spanned(const QPointF &a, const QPointF &b)
{
    // normalized gives a positive size whatever way the drag goes: press (10,10) and move (4,6)
    // give a rectangle at (4,6) of size 6x4.
    return QRectF(a, b).normalized();
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    if ((mode == ArrowMode || mode == LineMode) && drawnLine) {
        drawnLine->setLine(QLineF(drawnLine->line().p1(), p));
    } else if (mode == FreehandMode && freehandPath) {
        freehandPath->lineTo(p);
        freehandItem->setPath(*freehandPath);
    } else if (mode == RectangleMode && rectItem) {
        rectItem->setRect(spanned(pressPoint, p));
    } else if (mode == NoMode) {
        // only the standard handling
    } else if (currentTool) {
        currentTool->mouseMove(this, p, event->button());
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF p = event->scenePos();
    if ((mode == ArrowMode || mode == LineMode) && drawnLine) {
        // The length is measured from the press to the last move, before the release point is
        // applied. A press and release without a move leaves length 0, so the line is deleted and
        // the base handler is skipped.
        if (drawnLine->line().length() < 2.0) {
            // Too short to be meant: a click, or a twitch.
            delete drawnLine;
            drawnLine = nullptr;
            return;
        }
        drawnLine->setLine(QLineF(drawnLine->line().p1(), p));
        pushItem(drawnLine);
        drawnLine = nullptr;
    } else if (mode == FreehandMode && freehandPath) {
        freehandPath->lineTo(p);
        freehandItem->setPath(*freehandPath);
        // The item passes to the command, while the path object is separate and is deleted here.
        pushItem(freehandItem);
        freehandItem = nullptr;
        delete freehandPath;
        freehandPath = nullptr;
    } else if (mode == RectangleMode && rectItem) {
        rectItem->setRect(spanned(pressPoint, p));
        pushItem(rectItem);
        rectItem = nullptr;
    } else if (mode == CalibrationMode) {
        // The line tool's release is not called directly in this mode; calibrate calls it itself
        // after the dialog.
        calibrate(event);
    } else if (currentTool) {
        currentTool->mouseReleased(this, p, event->button());
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void DiagramScene::calibrate(QGraphicsSceneMouseEvent *event)
{
    // Acts only for the current line tool made for calibration (pushToUndo false) that has a start
    // point and an item.
    if (!lineTool || currentTool != lineTool || lineTool->pushToUndo || !lineTool->startPoint
        || !lineTool->item)
        return;

    const QPointF p = event->scenePos();
    MeasureLine *line = lineTool->item;
    calibrationLine = line;
    // The length the line has where the button came up, in the current
    // unit, whether or not a paint has shown it yet.
    line->setLine(QLineF(*lineTool->startPoint, p));
    // Set here so line->distance() already gives the dialog the released length.
    line->lastDistance = record->pixelsToUnit(line->line().length());

    float magnification = 0.0f;
    bool useAsCapture = false;
    // magnification and useAsCapture are read after the dialog closes.
    auto *dialog = new MagDialog(qobject_cast<QWidget *>(parent()), record, line->distance(),
                                 magnification, useAsCapture);
    dialog->setModal(true);
    // exec runs a nested event loop until the dialog closes.
    const int result = dialog->exec();
    delete dialog;

    if (result == QDialog::Accepted) {
        if (useAsCapture)
            setCaptureMagnification(magnification);
        // Emitted on every accept, whether or not the capture magnification was also set.
        emit localMagnificationChanged(magnification);
    }

    // The dialog ran an event loop: touch the line only if it survived it.
    if (!calibrationLine)
        return;
    calibrationLine = nullptr;
    // The tool hears of the release only if it still holds this line.
    if (lineTool && lineTool->item == line)
        lineTool->mouseReleased(this, p, event->button());
    // Calibration leaves no line behind: it is removed and deleted even when the dialog was
    // cancelled.
    removeItem(line);
    delete line;
}

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    if (item->data(CommittedNoteKey).toBool())
        return; // already on the stack; an emptied note stays, empty
    if (!item->toPlainText().isEmpty()) {
        // Marked before the push, so later focus losses never push the note a second time.
        item->setData(CommittedNoteKey, true);
        pushItem(item);
        return;
    }
    if (lastNote == item)
        lastNote = nullptr;
    removeItem(item);
    // Deferred because this call comes from the note's own lostFocus signal.
    item->deleteLater();
}

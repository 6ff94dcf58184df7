#pragma once

#include <QGraphicsScene>
#include <QPointF>
#include <QPointer>
#include <QUndoStack>

class AddCommand;
class DiagramTextItem;
class DrawingProperty;
class MeasureAbstract;
class MeasureLine;
class MeasureTool;
class MeasureTool_Angle;
class MeasureTool_Circle;
class MeasureTool_HalfCircle;
class MeasureTool_Line;
class MeasureTool_PolyLine;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QPainterPath;

// The scene of one preview window: the picture at the bottom, annotations
// above it. Left drags become drawings, notes, measurements or a
// calibration according to the mode; every finished item is one AddCommand.
// An accepted calibration may also become the capture magnification of the
// settings object: the only place this engine uses the settings.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum Mode {
        ArrowMode = 0,
        LineMode = 1,
        FreehandMode = 2,
        RectangleMode = 3,
        NoteMode = 4,
        NoMode = 5,
        DistanceMode = 10,
        ContinuousLineMode = 11,
        DiameterCircleMode = 12,
        RadiusCircleMode = 13,
        AngleMode = 14,
        CalibrationMode = 20
    };

    DiagramScene(DrawingProperty &drawingProperty, DrawingProperty &noteProperty,
                 DrawingProperty &measureProperty, QObject *parent, QUndoStack *undoStack);
    ~DiagramScene() override;

    // Deletes the five tools; a finished measurement calls it.
    void ResetTool();
    // Pushes one AddCommand for an item already in the scene.
    void pushItem(QGraphicsItem *item);
    // Unit or magnification changed: every measurement label reads anew
    // now, and its item's extent follows the new text.
    void relabel();
    // A measurement item is being deleted: no tool may keep pointing at it.
    void itemDeleted(const QGraphicsItem *item);

    MeasureTool *currentTool;
    int mode;
    QPointF pressPoint;
    QGraphicsLineItem *drawnLine;
    DiagramTextItem *lastNote;
    DrawingProperty &drawingProperty;
    DrawingProperty &measureProperty;
    DrawingProperty &noteProperty;
    QPainterPath *freehandPath;
    QGraphicsPathItem *freehandItem;
    QGraphicsRectItem *rectItem;
    MeasureTool_Line *lineTool;
    MeasureTool_PolyLine *polyLineTool;
    MeasureTool_Circle *circleTool;
    MeasureTool_HalfCircle *halfCircleTool;
    MeasureTool_Angle *angleTool;
    MeasureLine *calibrationLine;
    MeasureAbstract *record;
    // Not owned; the window's stack may go first.
    QPointer<QUndoStack> undoStack;

public slots:
    void setMode(DiagramScene::Mode mode);
    void editorLostFocus(DiagramTextItem *item);

signals:
    void textInserted(QGraphicsTextItem *item);
    void localMagnificationChanged(float magnification);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void calibrate(QGraphicsSceneMouseEvent *event);
    void deleteTool(MeasureTool *tool);
};

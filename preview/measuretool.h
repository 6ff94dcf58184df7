#pragma once

#include <QPointF>
#include <Qt>

class DiagramScene;
class MeasureAngle;
class MeasureCircle;
class MeasureLine;
class QGraphicsItem;

// The mouse state machine of one kind of measurement. The scene owns the
// tools; the items a tool makes belong to the scene from the moment they
// are added.
class MeasureTool
{
public:
    MeasureTool();
    virtual ~MeasureTool();

    virtual void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) = 0;
    virtual void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) = 0;
    virtual void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) = 0;

    // Press position of the measurement in progress; null when none.
    QPointF *startPoint;

    // The scene is about to delete this item: stop pointing at it.
    virtual void forgetItem(const QGraphicsItem *item) { Q_UNUSED(item) }
};

class MeasureTool_Line : public MeasureTool
{
public:
    explicit MeasureTool_Line(bool pushToUndo);
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void forgetItem(const QGraphicsItem *item) override;

    MeasureLine *item;
    bool pushToUndo;
};

class MeasureTool_PolyLine : public MeasureTool
{
public:
    MeasureTool_PolyLine();
    ~MeasureTool_PolyLine() override;
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void forgetItem(const QGraphicsItem *item) override;

    // End of the last finished segment; null before the first.
    QPointF *chainPoint;
    MeasureLine *item;
};

class MeasureTool_Circle : public MeasureTool
{
public:
    MeasureTool_Circle();
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void forgetItem(const QGraphicsItem *item) override;

    virtual MeasureCircle *CreateItem(DiagramScene *scene);

    MeasureCircle *item;
};

class MeasureTool_HalfCircle : public MeasureTool_Circle
{
public:
    MeasureCircle *CreateItem(DiagramScene *scene) override;
};

class MeasureTool_Angle : public MeasureTool
{
public:
    MeasureTool_Angle();
    void mouseMove(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mousePressed(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void mouseReleased(DiagramScene *scene, QPointF pos, Qt::MouseButton button) override;
    void forgetItem(const QGraphicsItem *item) override;

    // 0: placing the first arm, 1: second arm follows the pointer, 2: clicked.
    int state;
    QPointF secondPoint;
    MeasureAngle *item;
};

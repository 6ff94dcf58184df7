#pragma once
// A stand-in for the preview window around an annotation scene: its three
// drawing properties, its undo stack (made first, as the window does), the
// scene and a view on it that tests drive with real mouse events.

#include "preview/diagramscene.h"
#include "preview/drawingproperty.h"
#include "preview/magdialog.h"
#include "preview/measureabstract.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>
#include <memory>

namespace SceneFixture {

struct Window
{
    QWidget host;
    QUndoStack *stack;
    DrawingProperty drawingProperty;
    DrawingProperty measureProperty;
    DrawingProperty noteProperty;
    DiagramScene *scene;
    QGraphicsView *view;

    Window()
        : stack(new QUndoStack(&host))
    {
        drawingProperty.pen.setColor(Qt::green);
        measureProperty.pen.setColor(Qt::red);
        measureProperty.textColor = Qt::blue;
        noteProperty.textColor = Qt::black;
        scene = new DiagramScene(drawingProperty, noteProperty, measureProperty, &host, stack);
        scene->setSceneRect(0, 0, 600, 400);
        view = new QGraphicsView(scene, &host);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFrameShape(QFrame::NoFrame);
        host.resize(640, 440);
        view->setGeometry(0, 0, 640, 440);
    }

    bool show()
    {
        host.show();
        host.activateWindow();
        return QTest::qWaitForWindowExposed(&host);
    }

    QPoint at(QPointF scenePoint) const { return view->mapFromScene(scenePoint); }
    QWidget *viewport() const { return view->viewport(); }

    void press(QPointF p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(viewport(), b, {}, at(p)); }
    void release(QPointF p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(viewport(), b, {}, at(p)); }
    void move(QPointF p) { QTest::mouseMove(viewport(), at(p)); }
    void click(QPointF p, Qt::MouseButton b = Qt::LeftButton)
    {
        press(p, b);
        release(p, b);
    }
    // Press, a few moves on the way, release.
    void drag(QPointF from, QPointF to, Qt::MouseButton b = Qt::LeftButton)
    {
        press(from, b);
        for (int i = 1; i <= 4; ++i)
            move(from + (to - from) * (i / 4.0));
        release(to, b);
    }

    // Items of a given type, oldest first.
    template<class T>
    QList<T *> itemsOf() const
    {
        QList<T *> found;
        for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
            if (item->type() == T::Type)
                found << static_cast<T *>(item);
        }
        return found;
    }
};

// Answers the calibration dialog once it opens: types the true size, sets
// the check box, then clicks OK or closes it.
class DialogAnswerer : public QObject
{
public:
    QString trueSize;
    bool useAsCapture = true;
    bool pressOk = true;
    // What the dialog showed.
    QString unitLabel;
    QString shownBefore;
    QString shownAfter;
    int seen = 0;

    DialogAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<MagDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == m_last)
                return;
            m_last = dialog;
            ++seen;
            unitLabel = dialog->findChild<QLabel *>("UnitLabel")->text();
            auto *shown = dialog->findChild<QLineEdit *>("MagEdit");
            shownBefore = shown->text();
            QTest::keyClicks(dialog->findChild<QLineEdit *>("AdjustEdit"), trueSize);
            shownAfter = shown->text();
            dialog->findChild<QCheckBox *>("useMag")->setChecked(useAsCapture);
            if (pressOk)
                QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
            else
                dialog->reject();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
    QPointer<MagDialog> m_last;
};

} // namespace SceneFixture

// The annotation scene driven as a user drives it: mouse presses, moves and
// releases on the viewport of a view, keys into notes, the calibration
// dialog answered.

// Mouse events go in through the window system layer, as the user's do:
// moves carry the buttons held, double clicks come from two quick clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/support/testmain.h"

#include "app/globelsettings.h"
#include "preview/addcommand.h"
#include "preview/arrow.h"
#include "preview/diagramtextitem.h"
#include "preview/measureitems.h"
#include "preview/measuretool.h"
#include "tests/preview/scenefixture.h"

#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QSignalSpy>

using namespace SceneFixture;

namespace {

// Everything but the picture-free scene's annotations: all items.
int annotations(const Window &w)
{
    return w.scene->items().size();
}

// A click in note mode: the newest note, once it has the keyboard focus.
DiagramTextItem *placeNote(Window &w, QPointF at)
{
    w.scene->setMode(DiagramScene::NoteMode);
    w.click(at);
    const auto notes = w.itemsOf<DiagramTextItem>();
    if (notes.isEmpty())
        return nullptr;
    DiagramTextItem *note = notes.last();
    if (!QTest::qWaitFor([note] { return note->hasFocus(); }, 30000))
        return nullptr;
    return note;
}

} // namespace

class TestScene : public QObject
{
    Q_OBJECT

private slots:
    void straightLines_data();
    void straightLines();
    void rectangleDraggedUpLeft();
    void freehandClick();
    void noteTypedLeftAndEditedAgain();
    void emptyNoteIsRemoved();
    void distanceClickWithoutMoving();
    void continuousLineChain();
    void threeClickAngle();
    void angleFollowsPointerInAnotherMode();
    void halfMadeAngleLeftBehind();
    void halfMadeAngleSurvivesClearedScene();
    void circles_data();
    void circles();
    void calibration_data();
    void calibration();
    void calibrationRightClick();
    void rightButtonIgnored_data();
    void rightButtonIgnored();
    void screenshot();
};

void TestScene::straightLines_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<bool>("kept");
    for (int mode : {0, 1}) {
        const QByteArray m = mode == 0 ? "arrow" : "line";
        QTest::newRow(m + ", click") << mode << QPointF(100, 100) << false;
        QTest::newRow(m + ", 1 unit") << mode << QPointF(101, 100) << false;
        QTest::newRow(m + ", 2 units") << mode << QPointF(102, 100) << true;
        QTest::newRow(m + ", long, up-left") << mode << QPointF(20, 30) << true;
    }
}

// Lines shorter than 2 units are taken for a click and discarded.
void TestScene::straightLines()
{
    QFETCH(int, mode);
    QFETCH(QPointF, end);
    QFETCH(bool, kept);
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::Mode(mode));
    w.drag(QPointF(100, 100), end);

    QCOMPARE(w.stack->count(), kept ? 1 : 0);
    QCOMPARE(annotations(w), kept ? 1 : 0);
    QVERIFY(!w.scene->drawnLine);
    if (!kept)
        return;
    auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(w.scene->items().first());
    if (mode == 0)
        QCOMPARE(w.scene->items().first()->type(), int(Arrow::Type));
    else
        QVERIFY(line);
    line = static_cast<QGraphicsLineItem *>(w.scene->items().first());
    QCOMPARE(line->line(), QLineF(QPointF(100, 100), end));
    QCOMPARE(line->pen().color(), QColor(Qt::green));
}

void TestScene::rectangleDraggedUpLeft()
{
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::RectangleMode);
    w.drag(QPointF(200, 150), QPointF(120, 90));

    QCOMPARE(w.stack->count(), 1);
    const auto rects = w.itemsOf<QGraphicsRectItem>();
    QCOMPARE(rects.size(), 1);
    QCOMPARE(rects.first()->rect(), QRectF(120, 90, 80, 60));
    QCOMPARE(rects.first()->brush().style(), Qt::NoBrush);
}

// A click without movement still makes a path, at the click, and pushes it.
void TestScene::freehandClick()
{
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::FreehandMode);
    w.click(QPointF(50, 60));

    QCOMPARE(w.stack->count(), 1);
    const auto paths = w.itemsOf<QGraphicsPathItem>();
    QCOMPARE(paths.size(), 1);
    const QPainterPath path = paths.first()->path();
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(50, 60));
    QCOMPARE(path.currentPosition(), QPointF(50, 60));
    QCOMPARE(paths.first()->pen().color(), QColor(Qt::green));
    QVERIFY(!w.scene->freehandPath);
}

// A note gets one command, when it first loses focus holding text; edited
// again and even emptied, it stays under that one command.
void TestScene::noteTypedLeftAndEditedAgain()
{
    Window w;
    QVERIFY(w.show());
    QSignalSpy inserted(w.scene, &DiagramScene::textInserted);
    DiagramTextItem *note = placeNote(w, QPointF(100, 100));
    QVERIFY(note);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(note->defaultTextColor(), QColor(Qt::black));
    QCOMPARE(note->zValue(), 1000.0);
    QSignalSpy lost(note, &DiagramTextItem::lostFocus);

    QTest::keyClicks(w.viewport(), "Scale");
    QCOMPARE(note->toPlainText(), QString("Scale"));

    // Clicking empty space takes the focus away.
    w.scene->setMode(DiagramScene::NoMode);
    w.click(QPointF(400, 300));
    QCOMPARE(lost.count(), 1);
    QCOMPARE(note->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(w.stack->count(), 1);

    // Edited again after a double click.
    QTest::mouseDClick(w.viewport(), Qt::LeftButton, {}, w.at(note->mapToScene(note->boundingRect().center())));
    QCOMPARE(note->textInteractionFlags(), Qt::TextEditorInteraction);
    QTRY_VERIFY_WITH_TIMEOUT(note->hasFocus(), 30000);
    QTest::keyClick(w.viewport(), Qt::Key_End);
    QTest::keyClicks(w.viewport(), " bar");
    w.click(QPointF(400, 300));
    QCOMPARE(lost.count(), 2);
    QCOMPARE(note->toPlainText(), QString("Scale bar"));
    QCOMPARE(w.stack->count(), 1);

    // Emptied: it stays, under its command.
    QTest::mouseDClick(w.viewport(), Qt::LeftButton, {}, w.at(note->mapToScene(note->boundingRect().center())));
    QTRY_VERIFY_WITH_TIMEOUT(note->hasFocus(), 30000);
    QTest::keyClick(w.viewport(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.viewport(), Qt::Key_Delete);
    w.click(QPointF(400, 300));
    QCOMPARE(lost.count(), 3);
    QVERIFY(note->toPlainText().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(note->scene(), w.scene);
    QCOMPARE(w.stack->count(), 1);

    w.stack->undo();
    QVERIFY(!note->scene());
    w.stack->redo();
    QCOMPARE(note->scene(), w.scene);
}

void TestScene::emptyNoteIsRemoved()
{
    Window w;
    QVERIFY(w.show());
    QSignalSpy inserted(w.scene, &DiagramScene::textInserted);
    QPointer<DiagramTextItem> first = placeNote(w, QPointF(100, 100));
    QVERIFY(first);

    // A second note takes the focus from the first, which holds nothing.
    w.click(QPointF(300, 200));
    QCOMPARE(inserted.count(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!first, 30000);
    QCOMPARE(w.stack->count(), 0);
    QCOMPARE(annotations(w), 1);
}

void TestScene::distanceClickWithoutMoving()
{
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::DistanceMode);
    w.click(QPointF(70, 80));
    const auto lines = w.itemsOf<MeasureLine>();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first()->line(), QLineF(70, 80, 70, 80));
    QCOMPARE(w.stack->count(), 1);
    QVERIFY(!w.scene->currentTool);
    QVERIFY(!w.scene->lineTool);
}

// Drag A to B, then C to D: segments A-B and B-D. Another measurement
// ends the chain; the next chain starts at its own press point.
void TestScene::continuousLineChain()
{
    Window w;
    QVERIFY(w.show());
    const QPointF a(50, 50), b(150, 50), c(300, 300), d(200, 120);
    w.scene->setMode(DiagramScene::ContinuousLineMode);
    w.drag(a, b);
    w.press(c);
    w.move(d);
    QCOMPARE(w.itemsOf<MeasureLine>().last()->line(), QLineF(c, d)); // shown from the press
    w.release(d);

    auto lines = w.itemsOf<MeasureLine>();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->line(), QLineF(a, b));
    QCOMPARE(lines.at(1)->line(), QLineF(b, d));
    QCOMPARE(w.stack->count(), 2);
    w.stack->undo();
    QCOMPARE(w.itemsOf<MeasureLine>().size(), 1);
    QCOMPARE(w.itemsOf<MeasureLine>().first()->line(), QLineF(a, b));
    w.stack->redo();

    // A right click passes its release on, and changes nothing in the chain.
    w.click(QPointF(500, 300), Qt::RightButton);
    QCOMPARE(w.stack->count(), 2);

    // A distance measurement ends the chain.
    w.scene->setMode(DiagramScene::DistanceMode);
    w.drag(QPointF(400, 50), QPointF(450, 60));
    w.scene->setMode(DiagramScene::ContinuousLineMode);
    w.drag(QPointF(20, 300), QPointF(80, 350));
    lines = w.itemsOf<MeasureLine>();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last()->line(), QLineF(QPointF(20, 300), QPointF(80, 350)));
    QCOMPARE(w.stack->count(), 4);
}

// Press at the vertex, drag the first arm, release; the second arm follows
// the pointer with no button held; a click ends it with one command.
void TestScene::threeClickAngle()
{
    Window w;
    QVERIFY(w.show());
    const QPointF v(200, 200), a(300, 200), b(200, 100);
    w.scene->setMode(DiagramScene::AngleMode);
    w.drag(v, a);
    const auto angles = w.itemsOf<MeasureAngle>();
    QCOMPARE(angles.size(), 1);
    MeasureAngle *angle = angles.first();
    QCOMPARE(angle->firstArm, QLineF(v, a));
    QCOMPARE(w.stack->count(), 0);

    w.move(QPointF(250, 120));
    QCOMPARE(angle->secondArm, QLineF(v, QPointF(250, 120)));
    w.move(b);
    QCOMPARE(angle->secondArm, QLineF(v, b));
    QCOMPARE(w.stack->count(), 0);
    w.click(b);
    QCOMPARE(angle->secondArm, QLineF(v, b));
    QCOMPARE(angle->labelText(), QString("90.000"));
    QCOMPARE(w.stack->count(), 1);
    QVERIFY(!angle->acceptHoverEvents());
    QVERIFY(!w.scene->angleTool);

    // The next press starts a new angle.
    w.drag(QPointF(100, 300), QPointF(150, 300));
    QCOMPARE(w.itemsOf<MeasureAngle>().size(), 2);
    QCOMPARE(angle->secondArm, QLineF(v, b));
}

void TestScene::angleFollowsPointerInAnotherMode()
{
    Window w;
    QVERIFY(w.show());
    const QPointF v(200, 200), a(300, 200);
    w.scene->setMode(DiagramScene::AngleMode);
    w.drag(v, a);
    MeasureAngle *angle = w.itemsOf<MeasureAngle>().first();

    w.scene->setMode(DiagramScene::LineMode);
    w.move(QPointF(200, 300));
    QCOMPARE(angle->secondArm, QLineF(v, QPointF(200, 300)));

    w.scene->setMode(DiagramScene::AngleMode);
    w.click(QPointF(200, 300));
    QCOMPARE(angle->labelText(), QString("270.000"));
    QCOMPARE(w.stack->count(), 1);
}

// An angle left half made when a distance is measured stays as drawn,
// outside the undo history.
void TestScene::halfMadeAngleLeftBehind()
{
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::AngleMode);
    w.drag(QPointF(200, 200), QPointF(300, 200));
    w.move(QPointF(50, 50));
    MeasureAngle *angle = w.itemsOf<MeasureAngle>().first();
    QCOMPARE(angle->secondArm, QLineF(QPointF(200, 200), QPointF(50, 50)));

    w.scene->setMode(DiagramScene::DistanceMode);
    w.drag(QPointF(50, 50), QPointF(100, 50));
    QCOMPARE(w.stack->count(), 1);
    w.move(QPointF(10, 10));
    QCOMPARE(angle->secondArm, QLineF(QPointF(200, 200), QPointF(50, 50)));
    w.stack->undo();
    QCOMPARE(angle->scene(), w.scene);
    QVERIFY(!w.stack->canUndo());
}

// Stepping to another picture clears the scene under a half-made angle:
// the tool lets go of the deleted item and the next press starts afresh.
void TestScene::halfMadeAngleSurvivesClearedScene()
{
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::AngleMode);
    w.drag(QPointF(200, 200), QPointF(300, 200));
    w.stack->clear();
    w.scene->clear();

    w.move(QPointF(250, 100));
    w.drag(QPointF(100, 100), QPointF(100, 50));
    w.click(QPointF(150, 100));
    const auto angles = w.itemsOf<MeasureAngle>();
    QCOMPARE(angles.size(), 1);
    QCOMPARE(angles.first()->firstArm, QLineF(100, 100, 100, 50));
    QCOMPARE(angles.first()->labelText(), QString("270.000"));
    QCOMPARE(w.stack->count(), 1);
}

void TestScene::circles_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::newRow("diameter") << int(DiagramScene::DiameterCircleMode) << int(MeasureCircle::Type);
    QTest::newRow("radius") << int(DiagramScene::RadiusCircleMode) << int(MeasureHalfCircle::Type);
}

// Clicked without moving, a circle leaves nothing; dragged, one item and
// one command.
void TestScene::circles()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::Mode(mode));
    w.click(QPointF(100, 100));
    QCOMPARE(annotations(w), 0);
    QCOMPARE(w.stack->count(), 0);
    w.move(QPointF(150, 150));
    w.click(QPointF(150, 150));
    QCOMPARE(annotations(w), 0);

    w.drag(QPointF(200, 200), QPointF(240, 200));
    QCOMPARE(annotations(w), 1);
    QCOMPARE(w.scene->items().first()->type(), type);
    QCOMPARE(w.stack->count(), 1);
    QVERIFY(!w.scene->currentTool);
}

void TestScene::calibration_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<bool>("useAsCapture");
    QTest::newRow("OK, also capture") << true << true;
    QTest::newRow("OK, picture only") << true << false;
    QTest::newRow("closed") << false << true;
}

// A 100 px line on the scene's own record reads 26.455 mm; its true size
// 13.23 mm makes the magnification 2.00 (1.99987).
void TestScene::calibration()
{
    QFETCH(bool, pressOk);
    QFETCH(bool, useAsCapture);
    GlobelSettings *settings = GlobelSettings::instance();
    settings->sysMagnification = 7.0f;

    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::NoteMode);
    w.click(QPointF(20, 20));
    QTest::keyClicks(w.viewport(), "kept");

    QSignalSpy local(w.scene, &DiagramScene::localMagnificationChanged);
    QSignalSpy capture(settings, &GlobelSettings::MagnificationChanged);
    DialogAnswerer answerer;
    answerer.trueSize = "13.23";
    answerer.useAsCapture = useAsCapture;
    answerer.pressOk = pressOk;
    w.scene->setMode(DiagramScene::CalibrationMode);
    // Released away from the last move: the dialog gets the length where the
    // button came up, not the one last painted.
    w.press(QPointF(100, 100));
    w.move(QPointF(150, 100));
    QTest::qWait(50);
    w.release(QPointF(200, 100));

    QCOMPARE(answerer.seen, 1);
    QCOMPARE(answerer.unitLabel, QString("Unit:(mm)"));
    QCOMPARE(answerer.shownBefore, QString("1.00"));
    QCOMPARE(answerer.shownAfter, QString("2.00"));
    QCOMPARE(local.count(), pressOk ? 1 : 0);
    // The full value, not the two decimals shown.
    const float exact = float(100 * 1000 / 3780.0 / 13.23 * MeasureAbstract().magnification);
    if (pressOk)
        QCOMPARE(local.first().first().toFloat(), exact);
    QCOMPARE(capture.count(), pressOk && useAsCapture ? 1 : 0);
    QCOMPARE(settings->sysMagnification, pressOk && useAsCapture ? exact : 7.0f);

    // The calibration leaves no line and no command; the note stays.
    QCOMPARE(w.itemsOf<MeasureLine>().size(), 0);
    QCOMPARE(w.itemsOf<DiagramTextItem>().size(), 1);
    QCOMPARE(w.stack->count(), 1); // the note's
    QVERIFY(!w.scene->currentTool);
    QCOMPARE(w.scene->record->magnification, MeasureAbstract().magnification);
}

// In calibration mode a right click does nothing at all: no line, no dialog.
void TestScene::calibrationRightClick()
{
    Window w;
    QVERIFY(w.show());
    DialogAnswerer answerer;
    w.scene->setMode(DiagramScene::CalibrationMode);
    w.click(QPointF(100, 100), Qt::RightButton);
    w.drag(QPointF(100, 100), QPointF(200, 100), Qt::RightButton);
    QTest::qWait(100);
    QCOMPARE(answerer.seen, 0);
    QCOMPARE(annotations(w), 0);
}

void TestScene::rightButtonIgnored_data()
{
    QTest::addColumn<int>("mode");
    for (int mode : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 20})
        QTest::newRow(QByteArray::number(mode)) << mode;
}

void TestScene::rightButtonIgnored()
{
    QFETCH(int, mode);
    Window w;
    QVERIFY(w.show());
    QSignalSpy inserted(w.scene, &DiagramScene::textInserted);
    w.scene->setMode(DiagramScene::Mode(mode));
    w.drag(QPointF(100, 100), QPointF(200, 150), Qt::RightButton);
    QCOMPARE(annotations(w), 0);
    QCOMPARE(w.stack->count(), 0);
    QCOMPARE(inserted.count(), 0);
}

// One of each kind, for a reviewer to look at.
void TestScene::screenshot()
{
    Window w;
    QVERIFY(w.show());
    w.scene->setMode(DiagramScene::ArrowMode);
    w.drag(QPointF(30, 30), QPointF(130, 60));
    w.scene->setMode(DiagramScene::RectangleMode);
    w.drag(QPointF(450, 20), QPointF(580, 90));
    w.scene->setMode(DiagramScene::DistanceMode);
    w.drag(QPointF(40, 150), QPointF(240, 150));
    w.drag(QPointF(240, 250), QPointF(40, 200));
    w.scene->setMode(DiagramScene::DiameterCircleMode);
    w.drag(QPointF(300, 200), QPointF(420, 200));
    w.scene->setMode(DiagramScene::RadiusCircleMode);
    w.drag(QPointF(520, 300), QPointF(570, 300));
    w.scene->setMode(DiagramScene::AngleMode);
    w.drag(QPointF(60, 330), QPointF(200, 330));
    w.click(QPointF(140, 260));
    w.scene->setMode(DiagramScene::NoteMode);
    w.click(QPointF(250, 40));
    QTest::keyClicks(w.viewport(), "Note");
    w.scene->setMode(DiagramScene::NoMode);
    w.click(QPointF(590, 390));
    QCOMPARE(w.stack->count(), 8);
    QVERIFY(w.view->grab().save(TestSupport::outputDir() + "/annotation-scene.png"));
}

ZANTREL_TEST_MAIN(TestScene)
#include "tst_scene.moc"

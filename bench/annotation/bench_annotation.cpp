// Cost of the annotation scene over a 2592 x 1944 picture holding 200
// finished measurements (lines, circles, angles): one pointer move while a
// new measurement line is dragged, one full repaint of the view, and one
// full repaint after a change of unit. Prints figures only.

#include "app/startup.h"
#include "preview/diagramscene.h"
#include "preview/drawingproperty.h"
#include "preview/measureabstract.h"
#include "preview/measureitems.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextStream>
#include <QUndoStack>
#include <algorithm>
#include <vector>

namespace {

// Builds one scene holding a generated picture and 200 measurement items, then shows it in two
// views in turn, one per scale. Each view times three kinds of full repaint: the picture alone,
// all items, and all items after the measure property's unit changes. It then drags a new line in
// DistanceMode, with a PaintCounter on the viewport. Each figure list is reduced by summarise to a
// median and a worst value before printing.
const int PictureWidth = 2592;
const int PictureHeight = 1944;
const int Items = 200;

// Each pixel comes from its coordinates, so the picture is the same on every run and not flat;
// e.g. pixel (300, 10) gets red 300 & 255 = 44, green 10 and blue (300 ^ 10) & 255 = 38.
QPixmap picture()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    for (int y = 0; y < PictureHeight; ++y) {
        // Writing whole scan lines avoids a setPixel call per pixel; an RGB32 row is one QRgb per
        // pixel.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < PictureWidth; ++x)
            line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return QPixmap::fromImage(image);
}

void addMeasurements(DiagramScene *scene)
{
    // A fixed seed gives the same 200 items, and so comparable figures, on every run.
    QRandomGenerator random(42);
    auto point = [&] {
        // Points stay at least 100 px inside the picture: x falls in 100..2491 and y in 100..1843.
        return QPointF(random.bounded(PictureWidth - 200) + 100, random.bounded(PictureHeight - 200) + 100);
    };
    for (int i = 0; i < Items; ++i) {
        const QPointF a = point();
        // The second point lies -150..149 px from the first on each axis, so it can fall slightly
        // outside the picture.
        const QPointF b = a + QPointF(random.bounded(300) - 150, random.bounded(300) - 150);
        QGraphicsItem *item = nullptr;
        // By i % 4, items 0 and 1 are lines (100 of them), 2 are circles and 3 are angles (50
        // each); among the circles, i % 8 == 2 gives MeasureCircle and i % 8 == 6
        // MeasureHalfCircle (25 each).
        switch (i % 4) {
        case 0:
        case 1: {
            auto *line = new MeasureLine(nullptr, scene);
            line->setLine(QLineF(a, b));
            item = line;
            break;
        }
        case 2: {
            auto *circle = i % 8 == 2 ? new MeasureCircle(nullptr, scene) : new MeasureHalfCircle(nullptr, scene);
            circle->setLine(QLineF(a, b));
            item = circle;
            break;
        }
        default: {
            auto *angle = new MeasureAngle(nullptr, scene);
            // The second arm always goes 120 px down from the vertex, so it is never of zero
            // length.
            angle->setArms(QLineF(a, b), QLineF(a, a + QPointF(random.bounded(300) - 150, 120)));
            item = angle;
            break;
        }
        }
        scene->addItem(item);
        scene->pushItem(item);
    }
}

// Counts every Paint event that reaches the watched object; returning false lets the paint go
// ahead.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void sendMouse(QWidget *viewport, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // Left is always given as the button that caused the event, while `buttons` is the state
    // during it; sendEvent delivers it at once, before this returns.
    QMouseEvent event(type, pos, viewport->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

struct Figures
{
    double median;
    double worst;
};

// Sorts a copy; the median is the upper middle entry for even counts (index 15 of 30, index 100 of
// 200), so the list must not be empty.
Figures summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    // Runs without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initZantrelResources();
    QTextStream out(stdout);

    QUndoStack stack;
    DrawingProperty drawing, measure, note;
    drawing.pen.setColor(Qt::green);
    note.textColor = Qt::black;
    QWidget host;
    auto *scene = new DiagramScene(drawing, note, measure, &host, &stack);
    scene->record->fillFromPicture(96, 3780.0f, PictureWidth, PictureHeight);
    scene->setSceneRect(0, 0, PictureWidth, PictureHeight);
    scene->addPixmap(picture());
    addMeasurements(scene);

    struct Setting
    {
        const char *name;
        qreal scale;
    };
    // At 0.5 the 2592 x 1944 picture maps to 1296 x 972, which fits the 1300 x 980 view, so every
    // item is drawn; at 1.0 only the top-left part is.
    for (const Setting setting : {Setting{"100 % (part of the picture)", 1.0},
                                  Setting{"50 % (whole picture, every item)", 0.5}}) {
        auto *view = new QGraphicsView(scene, &host);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->resize(1300, 980);
        view->scale(setting.scale, setting.scale);
        host.resize(1300, 980);
        host.show();
        view->show();
        // Lets show and resize finish before anything is timed.
        app.processEvents();
        QWidget *viewport = view->viewport();

        // Full repaints, of the picture alone and with the measurements.
        std::vector<double> bare, repaint, unitRepaint;
        QElapsedTimer timer;
        // For the baseline, only items of the pixmap type stay visible.
        for (QGraphicsItem *item : scene->items())
            item->setVisible(item->type() == QGraphicsPixmapItem::Type);
        for (int i = 0; i < 30; ++i) {
            timer.start();
            // repaint paints at once, so the timer spans the whole paint.
            viewport->repaint();
            bare.push_back(timer.nsecsElapsed() / 1e6);
        }
        for (QGraphicsItem *item : scene->items())
            item->setVisible(true);
        // The updates queued by showing the items run here, outside the timed repaints.
        app.processEvents();
        for (int i = 0; i < 30; ++i) {
            timer.start();
            viewport->repaint();
            repaint.push_back(timer.nsecsElapsed() / 1e6);
        }
        for (int i = 0; i < 30; ++i) {
            // The unit cycles 0, 1, 2, 3, so each timed repaint follows a change; scene->update
            // invalidates the whole scene first.
            measure.unit = (measure.unit + 1) % 4;
            timer.start();
            scene->update();
            viewport->repaint();
            unitRepaint.push_back(timer.nsecsElapsed() / 1e6);
        }
        measure.unit = 0;

        // Dragging a new distance line: press, 200 moves, each with the
        // repaint it causes, release.
        scene->setMode(DiagramScene::DistanceMode);
        // The press point is scene (400, 400), mapped for the current scale: viewport (200, 200)
        // at 0.5.
        const QPoint start = view->mapFromScene(QPointF(400, 400));
        sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
        app.processEvents();
        std::vector<double> moves;
        PaintCounter counter;
        viewport->installEventFilter(&counter);
        QElapsedTimer all;
        all.start();
        for (int i = 1; i <= 200; ++i) {
            // Each move goes 2 px right and 1 px down, so move 200 lands at start + (400, 200),
            // where the release happens.
            const QPoint p = start + QPoint(2 * i, i);
            timer.start();
            sendMouse(viewport, QEvent::MouseMove, p, Qt::LeftButton);
            // The view schedules its update through queued calls: let them
            // all run, so each move pays for the repaint it causes.
            app.processEvents();
            app.processEvents();
            moves.push_back(timer.nsecsElapsed() / 1e6);
        }
        app.processEvents();
        // Unlike the per-move figures, this mean also covers the last processEvents and the loop's
        // own overhead.
        const double meanMove = all.nsecsElapsed() / 1e6 / 200;
        // Removed before the release, so counter.paints holds only paints caused by the 200 moves.
        viewport->removeEventFilter(&counter);
        sendMouse(viewport, QEvent::MouseButtonRelease, start + QPoint(400, 200), Qt::NoButton);
        app.processEvents();
        stack.undo(); // keep 200 items for the next setting

        const Figures m = summarise(moves), r = summarise(repaint), u = summarise(unitRepaint),
                      b = summarise(bare);
        out << "annotation, " << setting.name << ", view 1300 x 980, picture " << PictureWidth << " x "
            << PictureHeight << ", " << Items << " measurements:\n";
        out << QString("  pointer move while dragging a line: mean %1 ms, median %2 ms, worst %3 ms (aim <= 4 ms);"
                       " %4 repaints for 200 moves\n")
                   .arg(meanMove, 0, 'f', 3).arg(m.median, 0, 'f', 3).arg(m.worst, 0, 'f', 3).arg(counter.paints);
        out << QString("  full repaint of the picture alone:  median %1 ms, worst %2 ms\n")
                   .arg(b.median, 0, 'f', 3).arg(b.worst, 0, 'f', 3);
        out << QString("  full repaint:                       median %1 ms, worst %2 ms (aim: median <= 8 ms, worst <= 16 ms)\n")
                   .arg(r.median, 0, 'f', 3).arg(r.worst, 0, 'f', 3);
        out << QString("  full repaint after a unit change:   median %1 ms, worst %2 ms (aim <= 16 ms)\n")
                   .arg(u.median, 0, 'f', 3).arg(u.worst, 0, 'f', 3);
        out.flush();
        // Deleted so the next setting's view is the only one showing the scene.
        delete view;
    }
    return 0;
}

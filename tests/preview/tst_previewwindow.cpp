// The preview window as the user drives it: tools, zoom, measuring and
// calibrating on real picture files, saving, copying, stepping, closing,
// and opening from the gallery.

#include "tests/support/testmain.h"

#include "app/flavour.h"
#include "app/globelsettings.h"
#include "gallery/photoview.h"
#include "preview/diagramscene.h"
#include "preview/diagramtextitem.h"
#include "preview/magdialog.h"
#include "preview/measureabstract.h"
#include "preview/measureitems.h"
#include "preview/penactions.h"
#include "tests/preview/previewfixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGraphicsView>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <cmath>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace PreviewFixture;

namespace {

// Pixels per metre of an unmagnified picture: 96 dots per inch.
const float Base = float(MeasureAbstract::base(96));

// The record's pixels per metre at a magnification typed or shown as m.
float atBase(double m)
{
    // The value goes through float before it is scaled, so a magnification written as 4.167 or
    // read back from a field becomes the same float-precision number before the multiplication.
    // The float result is then compared fuzzily by QCOMPARE against the record's pixelsPerMetre.
    // For m = 1 this gives Base itself.
    return float(double(float(m)) * MeasureAbstract::base(96));
}

// Finds a menu action by its exact text, searching depth first. Each action of the menu is checked
// in turn, and an action with a submenu is searched before its next sibling. Returns the first
// match, or nullptr when no action at any depth carries the text.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions()) {
        if (a->text() == text)
            return a;
        if (a->menu()) {
            if (QAction *found = entry(a->menu(), text))
                return found;
        }
    }
    return nullptr;
}

// A pixel counts as part of the red measurement line when its red channel is above 120 and above
// its blue channel. The blue measurement labels fail this check, and so does the default green
// drawing pen, whose red is low.
bool reddish(QRgb c)
{
    return qRed(c) > 120 && qRed(c) > qBlue(c);
}

// The red measurement line crosses (x, y), give or take JPEG's blurring.
bool lineAt(const QImage &image, int x, int y)
{
    // Looks at seven pixels in the same column, from three above y to three below it. The caller
    // must keep y - 3 and y + 3 inside the image, as the uses at y = 150 in 300-pixel-high
    // pictures do.
    for (int dy = -3; dy <= 3; ++dy) {
        if (reddish(image.pixel(x, y + dy)))
            return true;
    }
    return false;
}

// Collects every top-level widget that is a PreviewWindow, whether hidden or shown. The count
// tells whether the gallery opened a new window or reused one, and an empty list tells that closed
// windows have really been deleted.
QList<PreviewWindow *> openWindows()
{
    QList<PreviewWindow *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<PreviewWindow *>(w))
            found << p;
    }
    return found;
}

} // namespace

// QtTest runs init before each data row and cleanup after it. So every row works in its own
// temporary directory and must leave no preview window behind.
class PreviewWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Joins a bare file name onto the current row's temporary directory. The result is only valid
    // until the next init replaces that directory.
    QString path(const QString &name) const { return m_dir->path() + "/" + name; }

    // These helpers read the window's members directly. They reach the scene and the scene's
    // current measurement record, which holds dpi, magnification and pixels per metre.
    static DiagramScene *scene(PreviewWindow *w) { return w->scene; }
    static MeasureAbstract *record(PreviewWindow *w) { return w->scene->record; }
    // The field text exactly as shown, such as "2.000" or "None", not the record's number.
    static QString field(PreviewWindow *w) { return w->magnificationEdit->text(); }
    static QToolButton *calibrationButton(PreviewWindow *w)
    {
        // The calibration tool is button id 3 of the edit tools group. The cast gives null if that
        // id holds anything other than a QToolButton.
        return qobject_cast<QToolButton *>(w->editToolsGroup->button(3));
    }
    // Counts everything in the scene except the picture item, which construction shows to be the
    // only item right after opening. A finished measurement adds one.
    static int annotations(PreviewWindow *w) { return w->scene->items().size() - 1; }

    static void clickMainPart(QToolButton *button)
    {
        // The click lands 4 pixels in from the left edge, on the button's main part rather than
        // its menu arrow. This chooses the button's tool instead of opening its menu.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }

    // A left drag in the view from one scene point to another.
    static void drag(PreviewWindow *w, QPointF from, QPointF to)
    {
        // Scene points are mapped through the view's current transform, so a drag covers the same
        // picture pixels at any zoom; at 50% a 300-pixel line spans 150 view pixels. The mapping
        // rounds to whole view pixels, which is why measurements are checked with a tolerance of
        // about a pixel.
        QWidget *vp = w->view->viewport();
        auto at = [w](QPointF p) { return w->view->mapFromScene(p); };
        QTest::mousePress(vp, Qt::LeftButton, {}, at(from));
        // Moves with the button held, straight to the view: the pointer of
        // the headless platform does not reach a window reliably.
        for (int i = 1; i <= 4; ++i) {
            // Four positions follow, at a quarter, a half, three quarters and the end. Dragging
            // from (50, 150) to (350, 150) moves through x = 125, 200, 275 and 350.
            const QPoint p = at(from + (to - from) * (i / 4.0));
            // The event reports Qt::NoButton as its own button and LeftButton among the held
            // buttons, as a real mouse move during a drag does.
            QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &move);
        }
        // The release happens at the exact end point, where the last move left the pointer.
        QTest::mouseRelease(vp, Qt::LeftButton, {}, at(to));
    }

    // A distance measured with the mouse: one annotation.
    static void measure(PreviewWindow *w, QPointF from = {50, 150}, QPointF to = {350, 150})
    {
        // The scene starts in DistanceMode, as construction checks. The default points make a
        // horizontal 300-pixel line across a 400 by 300 picture at y = 150, and the saving and
        // copying checks look for that line.
        w->editToolsGroupClicked(1);
        drag(w, from, to);
    }

    static ModalScript::Handler saveAs(const QString &file)
    {
        // Returns a handler that accepts the file dialog after pointing it at the file's directory
        // and typing the bare name. A failed QVERIFY inside records the failure but returns only
        // from the lambda.
        return ModalScript::accept<QFileDialog>([file](QFileDialog *d) {
            // Typed into the name field: selectFile leaves the field alone
            // once it has the focus.
            d->setDirectory(QFileInfo(file).absolutePath());
            auto *name = d->findChild<QLineEdit *>("fileNameEdit");
            QVERIFY(name);
            name->setText(QFileInfo(file).fileName());
        });
    }

    static ModalScript::Handler typeDouble(double value)
    {
        // Accepts a QInputDialog in double mode with the given value set first.
        return ModalScript::accept<QInputDialog>([value](QInputDialog *d) { d->setDoubleValue(value); });
    }

    static QMessageBox::StandardButton button(const QString &name)
    {
        // Maps a prompt answer from the data tables to its message box button. Any text other than
        // "Save" or "Discard" means Cancel.
        return name == "Save" ? QMessageBox::Save : name == "Discard" ? QMessageBox::Discard : QMessageBox::Cancel;
    }

private slots:
    void init()
    {
        // Each row gets a new temporary directory. The capture magnification is zeroed so rows can
        // check that it stays 0 or takes exactly one new value. The clipboard is emptied so
        // copying sees only what the window puts there.
        m_dir = std::make_unique<QTemporaryDir>();
        GlobelSettings::instance()->sysMagnification = 0.0f;
        QApplication::clipboard()->clear();
    }

    void cleanup()
    {
        // Closed windows delete themselves on the next pass of the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Waits for every preview window to be gone. A row that left one open fails here rather
        // than disturbing the next row.
        QTRY_VERIFY(openWindows().isEmpty());
    }

    // Checks the window as it opens on a plain 400 by 300 PNG: titles, toolbar entries in their
    // order, property defaults, tool mode, zoom and field.
    void construction()
    {
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);

        QCOMPARE(w->windowTitle(), QString("Image Preview"));
        QCOMPARE(w->toolsBar->windowTitle(), QString("Tools"));
        QCOMPARE(w->editBar->windowTitle(), QString("Edit"));
        QStringList tools;
        for (QAction *a : w->toolsBar->actions())
            tools << a->text();
        // Later rows reach actions by their position in this list: index 2 is "Copy file" and
        // index 4 is "Next".
        QCOMPARE(tools, QStringList({"Save", "Copy to clipboard", "Copy file", "Previous", "Next", "Undo", "Redo"}));
        QCOMPARE(w->toolsBar->iconSize(), QSize(32, 32));

        // Draws green, measures red with blue labels in mm, notes black.
        QCOMPARE(w->drawingProperty.pen.color(), QColor(Qt::green));
        QCOMPARE(w->measureProperty.pen.color(), QColor(Qt::red));
        QCOMPARE(w->measureProperty.textColor, QColor(Qt::blue));
        QCOMPARE(w->noteProperty.textColor, QColor(Qt::black));
        QCOMPARE(w->measureProperty.unit, 0);
        QCOMPARE(scene(w)->mode, int(DiagramScene::DistanceMode));
        // The zoom label pads the percentage with a space on each side; zoom checks this at every
        // value.
        QCOMPARE(w->zoomLabel->text(), QString(" 100% "));
        QCOMPARE(w->zoomSlider->value(), 100);
        QCOMPARE(w->zoomSlider->toolTip(), QString("Adjust Preview size"));
        QCOMPARE(w->magnificationEdit->width(), 88);
        // With WA_DeleteOnClose a closed window is deleted on a later pass of the event loop.
        // Cleanup and the closing rows wait for that pass.
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));

        // The picture item is the bottom-most and the scene is the picture's size.
        QCOMPARE(scene(w)->sceneRect(), QRectF(0, 0, 400, 300));
        // The picture item is the only item in the scene. Being last in items(), it is the
        // bottom-most in Qt's default topmost-first order.
        QCOMPARE(scene(w)->items().size(), 1);
        QVERIFY(qgraphicsitem_cast<QGraphicsPixmapItem *>(scene(w)->items().last()));

        // The window defines no keyboard shortcuts.
        for (QAction *a : w->findChildren<QAction *>())
            QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
    }

    // Each row is a sequence of clicks. "drawing", "measure", "note" and "calibration" press a
    // tool button's main part, while "draw:" and "measure:" trigger an entry of that menu by its
    // text. mode is the resulting DiagramScene mode as an integer, and bold names the entry that
    // must be checked afterwards.
    void toolChoice_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("bold");
        QTest::newRow("drawing button right after opening") << QStringList{"drawing"} << 1 << "Line";
        QTest::newRow("radius circle from the menu") << QStringList{"measure:Radius Circle"} << 13 << "Radius Circle";
        // The measurement button re-selects the last measuring kind chosen from its menu, here the
        // radius circle, even after the note tool was used in between.
        QTest::newRow("measurement button returns to the last tool")
            << QStringList{"measure:Radius Circle", "note", "measure"} << 13 << "Radius Circle";
        // Arrow, then calibration, then the drawing button gives the arrow's mode again, not the
        // line's.
        QTest::newRow("arrow, calibration, drawing button")
            << QStringList{"draw:Arrow", "calibration", "drawing"} << 0 << "Arrow";
        QTest::newRow("freehand") << QStringList{"draw:Freehand"} << 2 << "Freehand";
        QTest::newRow("rectangle") << QStringList{"draw:Rectangle"} << 3 << "Rectangle";
        QTest::newRow("continuous line") << QStringList{"measure:Continuous Line"} << 11 << "Continuous Line";
        QTest::newRow("diameter circle") << QStringList{"measure:Diameter Circle"} << 12 << "Diameter Circle";
        QTest::newRow("angle") << QStringList{"measure:Three Points Angle"} << 14 << "Three Points Angle";
        QTest::newRow("note button") << QStringList{"draw:Arrow", "note"} << 4 << "Arrow";
        // Calibration changes the scene mode but leaves the radius circle checked in the
        // measurement menu.
        QTest::newRow("calibration button") << QStringList{"measure:Radius Circle", "calibration"} << 20
                                            << "Radius Circle";
    }

    void toolChoice()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, mode);
        QFETCH(QString, bold);
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);

        // The steps run in order, so each row tests how a tool button remembers what an earlier
        // step chose.
        for (const QString &step : steps) {
            if (step == "drawing")
                clickMainPart(w->drawingButton);
            else if (step == "measure")
                clickMainPart(w->measureButton);
            else if (step == "note")
                clickMainPart(w->noteButton);
            else if (step == "calibration")
                clickMainPart(calibrationButton(w));
            else {
                // Any step that is not a plain button name is a menu entry. The prefix picks the
                // drawing menu for "draw:" and the measurement menu otherwise, and section(':', 1)
                // keeps the text after the colon, for example "Radius Circle".
                QMenu *menu = step.startsWith("draw:") ? w->drawingButton->menu() : w->measureButton->menu();
                QAction *a = entry(menu, step.section(':', 1));
                QVERIFY(a);
                a->trigger();
            }
        }
        QCOMPARE(scene(w)->mode, mode);

        // The chosen entry of each tool menu is bold, the others are not.
        for (QActionGroup *group : {w->drawToolGroup, w->measureToolGroup}) {
            // Both action groups are checked. Choosing a drawing tool must not change which
            // measurement entry is bold, and the other way round.
            for (QAction *a : group->actions()) {
                const bool chosen = a->isChecked();
                // 75 and 50 are QFont's bold and normal weights on its 0 to 99 scale. A checked
                // entry must show bold and every other entry normal.
                QCOMPARE(a->font().weight(), chosen ? 75 : 50);
                // The named entry must be among the checked ones. A checked entry in the other
                // group is also allowed.
                if (a->text() == bold)
                    QVERIFY(chosen);
            }
        }
    }

    void zoom_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("1") << 1;
        QTest::newRow("100") << 100;
        QTest::newRow("300") << 300;
    }

    void zoom()
    {
        QFETCH(int, value);
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        // The slider alone drives the zoom: the label, the view's uniform scale and the mapped
        // distances all follow its value.
        w->zoomSlider->setValue(value);
        QCOMPARE(w->zoomLabel->text(), QString(" %1% ").arg(value));
        QCOMPARE(w->view->transform().m11(), value / 100.0);
        QCOMPARE(w->view->transform().m22(), value / 100.0);
        // 200 scene pixels span value percent of 200 view pixels, rounded: 2 at 1%, 200 at 100%
        // and 600 at 300%.
        QCOMPARE(w->view->mapFromScene(QPointF(200, 0)).x() - w->view->mapFromScene(QPointF(0, 0)).x(),
                 qRound(200 * value / 100.0));
    }

    // What a file says is what the window shows, whatever the screen's
    // resolution; looking at a picture leaves its file as it was.
    void magnificationAtOpening_data()
    {
        // Each row writes a picture of the given format stating the given dots per metre, where 0
        // means it states none. The row then expects the field text and the record's magnification
        // after opening.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dotsPerMetre");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("magnification");
        QTest::newRow("JPEG without resolution") << "a.jpg" << 0 << "1.000" << 1.0;
        QTest::newRow("PNG without resolution") << "a.png" << 0 << "1.000" << 1.0;
        QTest::newRow("photo at 2x") << "a.jpg" << 7560 << "2.000" << 2.0;
        // 1890 dots per metre opens as "None" with magnification 0, and so does 2835. Only
        // resolutions that the window reads as a magnification of at least 1 show a number.
        QTest::newRow("photo without magnification") << "a.jpg" << 1890 << "None" << 0.0;
        // The toolkit writes these as 96, 192 and 72 dots per inch.
        QTest::newRow("JPEG at 96 dpi") << "a.jpg" << 3780 << "1.000" << 1.0;
        QTest::newRow("JPEG at 192 dpi") << "a.jpg" << 7560 << "2.000" << 2.0;
        QTest::newRow("JPEG at 72 dpi") << "a.jpg" << 2835 << "None" << 0.0;
        QTest::newRow("PNG at 3780") << "a.png" << 3780 << "1.000" << 1.0;
        QTest::newRow("TIFF at 3780") << "a.tif" << 3780 << "1.000" << 1.0;
        // A magnification that is not whole is shown rounded to three decimals, here 4.167 for
        // 15748 dots per metre.
        QTest::newRow("4.16666x") << "a.png" << 15748 << "4.167" << 4.167;
        QTest::newRow("1000x photo") << "a.jpg" << 3780000 << "1000.125" << 1000.125;
        QTest::newRow("TIFF at 3x") << "a.tif" << 11339 << "3.000" << 3.0;
        QTest::newRow("BMP at 2.5x") << "a.bmp" << 9449 << "2.500" << 2.5;
    }

    void magnificationAtOpening()
    {
        QFETCH(QString, name);
        QFETCH(int, dotsPerMetre);
        QFETCH(QString, shown);
        QFETCH(double, magnification);
        writePicture(path(name), QSize(400, 300), dotsPerMetre);
        const QByteArray before = readAll(path(name));

        // Opening and closing three times in a row checks that merely looking at a picture never
        // rewrites it, not even on a second or third close.
        for (int cycle = 0; cycle < 3; ++cycle) {
            Gallery g({path(name)});
            PreviewWindow *w = g.open(0);
            QCOMPARE(field(w), shown);
            // The record's dpi is 96 in every row, whatever the file states.
            QCOMPARE(record(w)->dpi, 96);
            QCOMPARE(float(record(w)->magnification), float(magnification));
            // A magnification of 1 or more scales the 96-dot base. With "None" the record keeps
            // the resolution the file itself states, for example 1890 in the own-photo row.
            if (magnification >= 1)
                QCOMPARE(record(w)->pixelsPerMetre, atBase(magnification));
            else
                QCOMPARE(record(w)->pixelsPerMetre, float(PictureResolution::storedInFile(path(name))));
            // No handler is queued, so the close must pass without any dialog, and the gallery
            // must then forget the window.
            ModalScript script;
            QVERIFY(w->close());
            QCOMPARE(script.unexpected, 0);
            QVERIFY(g.map.isEmpty());
        }
        // The file's bytes are unchanged after all three cycles.
        QCOMPARE(readAll(path(name)), before);
    }

    // A distance drawn with the mouse at any zoom reads the length in the
    // picture's own pixels through its resolution.
    void measurementReadsRightValue_data()
    {
        // zoom is the slider value, unit an index into mm, cm, pixel and inch, and expected the
        // reading for a line of exactly 300 pixels.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("expected");
        // 300 pixels at 2x of 96 dots per inch: 300 / 192 inch.
        QTest::newRow("100% in mm") << 100 << 0 << 300 / 192.0 * 25.4;
        // Zoom changes only how the line looks. At 50%, 300 pixels at 2x read 39.6875 mm, just as
        // they do at 100%.
        QTest::newRow("50% in mm") << 50 << 0 << 300 / 192.0 * 25.4;
        QTest::newRow("250% in cm") << 250 << 1 << 300 / 192.0 * 2.54;
        // In pixels the reading is the line's length in picture pixels, whatever the
        // magnification.
        QTest::newRow("100% in pixels") << 100 << 2 << 300.0;
        QTest::newRow("100% in inches") << 100 << 3 << 300 / 192.0;
    }

    void measurementReadsRightValue()
    {
        QFETCH(int, zoom);
        QFETCH(int, unit);
        QFETCH(double, expected);
        // 7559 dots per metre opens as a magnification of 2.000, which is the 192 dots per inch
        // the rows assume.
        writePicture(path("a.png"), QSize(400, 300), 7559);
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        QCOMPARE(field(w), QString("2.000"));
        w->zoomSlider->setValue(zoom);
        // The unit index selects the menu entry by its text, in the same order as the data's unit
        // column.
        QAction *unitEntry = entry(w->measureButton->menu(), QStringList{"mm", "cm", "pixel", "inch"}[unit]);
        QVERIFY(unitEntry);
        unitEntry->trigger();

        measure(w);
        // Events are processed and the viewport painted before distance() is read, because a
        // measurement's reading is updated when it is painted.
        QApplication::processEvents();
        w->view->viewport()->repaint();
        const QList<QGraphicsItem *> items = scene(w)->items();
        MeasureLine *line = nullptr;
        // The last MeasureLine found is kept; only one is expected here.
        for (QGraphicsItem *item : items) {
            if (item->type() == MeasureLine::Type)
                line = static_cast<MeasureLine *>(item);
        }
        QVERIFY(line);
        // The drawn line may miss 300 by under a pixel, since view positions are whole pixels. The
        // expected reading is scaled by the actual length, so a 299.5-pixel line must read 299.5 /
        // 300 of 39.6875 mm.
        QVERIFY2(std::abs(line->line().length() - 300) < 1.0, qPrintable(QString::number(line->line().length())));
        QVERIFY2(std::abs(line->distance() - expected * line->line().length() / 300) < 5e-4,
                 qPrintable(QString::number(line->distance(), 'f', 5)));
        // The measurement is a single entry on the undo stack.
        QCOMPARE(w->undoStack->count(), 1);
    }

    // "Set Units" relabels every measurement at once: the view repaints
    // without anything else happening, and each item's extent follows its
    // new label.
    void unitChangeRelabelsAtOnce()
    {
        // The 2x picture again, so the readings below use 192 dots per inch.
        writePicture(path("a.png"), QSize(400, 300), 7559);
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        // A 300-pixel line and a 40-pixel one; the short one reads about 5.292 mm (40 / 192 inch).
        measure(w, {50, 150}, {350, 150});
        measure(w, {50, 250}, {90, 250});
        QApplication::processEvents();
        w->view->viewport()->repaint();
        QList<MeasureLine *> lines;
        for (QGraphicsItem *item : scene(w)->items()) {
            if (item->type() == MeasureLine::Type)
                lines << static_cast<MeasureLine *>(item);
        }
        QCOMPARE(lines.size(), 2);
        // The short line is picked by its length, not by its position in items().
        MeasureLine *shortLine = lines.first()->line().length() < 100 ? lines.first() : lines.last();
        const QRectF before = shortLine->boundingRect();
        // A reading between 1 and 10 confirms the default unit is mm: 5.292 mm, not 0.208 inch or
        // 40 pixels.
        QVERIFY(shortLine->distance() > 1 && shortLine->distance() < 10);

        for (const QString &unit : {"pixel", "inch"}) {
            QAction *unitEntry = entry(w->measureButton->menu(), unit);
            QVERIFY(unitEntry);
            unitEntry->trigger();
            // The factor turns pixels into the chosen unit: 1 for pixels, and 1/192 inch per pixel
            // at 2x, so the 300-pixel line reads 1.5625 inch.
            const double expected = unit == "pixel" ? 1.0 : 1 / 192.0;
            // There is no explicit repaint here; QTRY_VERIFY only spins the event loop. So the
            // relabelling must follow from the unit change itself.
            for (MeasureLine *line : lines)
                QTRY_VERIFY2(std::abs(line->distance() - line->line().length() * expected) < 1e-3,
                             qPrintable(unit + " " + QString::number(line->distance())));
        }
        // "0.208 inch" is wider than "5.292 mm" and than the short line.
        QVERIFY2(shortLine->boundingRect().width() > before.width(),
                 qPrintable(QString("%1 %2").arg(shortLine->boundingRect().width()).arg(before.width())));
        // Two measurements are on the picture, so closing asks and the script answers Discard.
        ModalScript script;
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
    }

    // Calibrating in the window, end to end: the line, the dialog, the
    // field, the capture magnification and, on closing, the file.
    void calibrationEndToEnd()
    {
        // A 400 by 300 JPEG that states no resolution and opens at 1.000.
        writePicture(path("a.jpg"));
        const QByteArray before = readAll(path("a.jpg"));
        // The spy records every change of the global capture magnification during the row.
        QSignalSpy capture(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));
        {
            Gallery g({path("a.jpg")});
            PreviewWindow *w = g.open(0);
            QCOMPARE(field(w), QString("1.000"));
            // The calibration button's main part switches the scene to calibration mode.
            clickMainPart(calibrationButton(w));
            QCOMPARE(scene(w)->mode, int(DiagramScene::CalibrationMode));

            // 200 pixels at 96 dots per inch show 52.917 mm; they are 10 mm.
            QString unitShown;
            ModalScript script;
            // The handler records the unit label, types the true length and requires the
            // use-magnification box to be ticked. It then confirms through the dialog's own OK
            // slot.
            script.then(ModalScript::accept<MagDialog>([&unitShown](MagDialog *d) {
                unitShown = d->findChild<QLabel *>("UnitLabel")->text();
                QTest::keyClicks(d->findChild<QLineEdit *>("AdjustEdit"), "10");
                QVERIFY(d->findChild<QCheckBox *>("useMag")->isChecked());
                d->OkClicked();
            }));
            // Drawing the calibration line brings up the dialog queued above, and QTRY_VERIFY
            // waits until the script has run.
            drag(w, {50, 150}, {250, 150});
            QTRY_VERIFY(script.done());
            QCOMPARE(unitShown, QString("Unit:(mm)"));
            // 200 pixels over 10 mm make 20000 pixels per metre. Divided by Base, about 3779.5,
            // that is a magnification of about 5.2917, shown as "5.292".
            const float m = float(200 * 1000 / 10 / double(Base));
            QCOMPARE(field(w), QString("5.292"));
            QCOMPARE(record(w)->magnification, double(m));
            QCOMPARE(record(w)->pixelsPerMetre, float(double(Base) * m));
            // Calibrating leaves no annotation and nothing to undo. It also sets the global
            // capture magnification and announces it exactly once, with the same float.
            QCOMPARE(annotations(w), 0);
            QCOMPARE(w->undoStack->count(), 0);
            QCOMPARE(GlobelSettings::instance()->sysMagnification, m);
            QCOMPARE(capture.size(), 1);
            QCOMPARE(capture.first().first().toFloat(), m);

            // Closing stores the calibrated magnification; unexpected staying 0 shows that it
            // asked nothing.
            QVERIFY(w->close());
            QCOMPARE(script.unexpected, 0);
        }
        // The gallery's scope has ended before the file is read back.
        const QByteArray after = readAll(path("a.jpg"));
        // 200 pixels make 10 mm: 20000 per metre.
        QCOMPARE(PictureResolution::stored(after), 20000.0);
        // Only the header changed: every pixel and the compressed data are as they were.
        QVERIFY(decoded(path("a.jpg")) == QImage::fromData(before).convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(jpegScan(after), jpegScan(before));

        // A fresh gallery knows only the file, so "5.292" here proves the magnification was stored
        // in it and not kept in memory.
        Gallery again({path("a.jpg")});
        QCOMPARE(field(again.open(0)), QString("5.292"));
    }

    // The calibration dialog as the user fills it: the true size typed,
    // OK clicked. What the adjusted magnification showed is kept.
    static ModalScript::Handler calibrateTo(const QString &typed, QString *shown)
    {
        // The handler checks that the widget is the calibration dialog before using it. The
        // keystrokes then go into the true-size field one at a time, as a user types them.
        return [typed, shown](QWidget *widget) {
            auto *d = qobject_cast<MagDialog *>(widget);
            QVERIFY(d);
            auto *edit = d->findChild<QLineEdit *>("AdjustEdit");
            QTest::keyClicks(edit, typed);
            // Typed as it stands, never turned into another number.
            QCOMPARE(edit->text(), typed);
            *shown = d->findChild<QLineEdit *>("MagEdit")->text();
            // OK is clicked with the mouse, the path a user takes, unlike the direct slot call in
            // calibrationEndToEnd.
            QTest::mouseClick(d->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        };
    }

    // Returns the reading of the first MeasureLine in the scene's topmost-first order, or -1 when
    // there is none. Calibration leaves no item, so after calibrating only the new measurement is
    // found.
    static double lastDistance(PreviewWindow *w)
    {
        for (QGraphicsItem *item : scene(w)->items()) {
            if (item->type() == MeasureLine::Type)
                return static_cast<MeasureLine *>(item)->distance();
        }
        return -1;
    }

    // After a calibration the same line, measured again, reads the size that
    // was typed, whatever resolution and magnification the picture had.
    void calibrationGivesTrueSize_data()
    {
        // The rows combine six pictures with three lengths typed in mm, then add one row in inches
        // and one in cm.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dotsPerMetre"); // 0: the file states none
        QTest::addColumn<bool>("reset");       // "Reset Picture Magnification" first
        QTest::addColumn<QString>("before");   // the field before
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        // Each entry gives the row label, the file, its dots per metre, whether to reset first and
        // the field text expected once it is open.
        const struct
        {
            const char *row;
            const char *name;
            int dotsPerMetre;
            bool reset;
            const char *before;
        } pictures[] = {
            {"1.000", "a.jpg", 0, false, "1.000"},
            {"2x", "a.png", 7559, false, "2.000"},
            {"None at 96 dpi", "a.png", 0, true, "None"},
            {"own photo without magnification", "a.jpg", 1890, false, "None"},
            {"72 dpi", "a.png", 2835, false, "None"},
            {"72 dpi TIFF", "a.tif", 2835, false, "None"},
        };
        // Each picture gets "1", "0.25" and "3.5" mm. The row names join the picture label and the
        // length, for example "2x, 0.25 mm".
        for (const auto &p : pictures) {
            QTest::addRow("%s, 1 mm", p.row) << p.name << p.dotsPerMetre << p.reset << p.before << 0 << "1";
            QTest::addRow("%s, 0.25 mm", p.row) << p.name << p.dotsPerMetre << p.reset << p.before << 0 << "0.25";
            QTest::addRow("%s, 3.5 mm", p.row) << p.name << p.dotsPerMetre << p.reset << p.before << 0 << "3.5";
        }
        // The 2x picture is calibrated in inches and an own photo in cm, so units other than mm
        // reach the dialog too.
        QTest::newRow("2x, 0.2 inch") << "a.png" << 7559 << false << "2.000" << 3 << "0.2";
        QTest::newRow("None, 0.15 cm") << "a.jpg" << 1890 << false << "None" << 1 << "0.15";
    }

    void calibrationGivesTrueSize()
    {
        QFETCH(QString, name);
        QFETCH(int, dotsPerMetre);
        QFETCH(bool, reset);
        QFETCH(QString, before);
        QFETCH(int, unit);
        QFETCH(QString, typed);
        writePicture(path(name), QSize(400, 300), dotsPerMetre);
        Gallery g({path(name)});
        PreviewWindow *w = g.open(0);
        // The reset turns the 1.000 of a picture without a stated resolution into "None", the
        // state this row's field expects.
        if (reset)
            entry(calibrationButton(w)->menu(), "Reset Picture Magnification")->trigger();
        QCOMPARE(field(w), before);
        // The unit is picked before calibrating, so the length typed into the dialog is read in
        // that unit.
        entry(w->measureButton->menu(), QStringList{"mm", "cm", "pixel", "inch"}[unit])->trigger();

        ModalScript script;
        QString shown;
        script.then(calibrateTo(typed, &shown));
        clickMainPart(calibrationButton(w));
        drag(w, {50, 150}, {250, 150});
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        const double m = record(w)->magnification;
        // The dialog shows the magnification with two decimals, so it must be within 0.005 of the
        // record's value. The field shows three decimals of the same float.
        QVERIFY2(std::abs(shown.toDouble() - m) <= 0.005, qPrintable(shown + " " + QString::number(m)));
        QCOMPARE(field(w), QString::number(float(m), 'f', 3));

        // The same 200-pixel line is measured again and must read back the typed length to three
        // decimals, for example "0.250".
        measure(w, {50, 150}, {250, 150});
        w->view->viewport()->repaint();
        QCOMPARE(QString::number(lastDistance(w), 'f', 3), QString::number(typed.toDouble(), 'f', 3));
        // The capture magnification took the same value.
        QCOMPARE(GlobelSettings::instance()->sysMagnification, float(record(w)->magnification));
        // One measurement exists, so closing asks and the script answers Discard.
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
        QCOMPARE(script.unexpected, 0);
    }

    // Decimal input reads a point in every language, as the main window's
    // field does; a comma gives no magnification; nothing typed is turned
    // into another number, and a field left shows the value in force.
    void decimalInput_data()
    {
        // The same seven cases run under French, German and US English default locales, whose
        // decimal separators differ.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("where"); // "dialog" or "field"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the dialog's adjusted magnification
        QTest::addColumn<QString>("field"); // the window's field afterwards
        QTest::addColumn<float>("capture");
        // 200 pixels at 1.000 show 52.917 mm.
        for (const QString language : {"fr_FR", "de_DE", "en_US"}) {
            // Typed 0.5: 52.917 / 0.5 gives 105.833, shown as 105.83 in the dialog and 105.833 in
            // the field. The capture magnification takes the same value.
            QTest::addRow("%s, dialog, 0.5", qPrintable(language))
                << language << "dialog" << "0.5" << "105.83" << "105.833" << 105.833f;
            QTest::addRow("%s, dialog, 1.25", qPrintable(language))
                << language << "dialog" << "1.25" << "42.33" << "42.333" << 42.333f;
            // A comma is not read as a decimal separator, even in French or German. No
            // magnification results, the field keeps 1.000 and the capture magnification stays 0.
            QTest::addRow("%s, dialog, 0,5", qPrintable(language))
                << language << "dialog" << "0,5" << "None" << "1.000" << 0.0f;
            // 52.917 / 1.255 = 42.1647, so the dialog's two decimals show 42.16 and the field's
            // three show 42.165.
            QTest::addRow("%s, dialog, 1.255", qPrintable(language))
                << language << "dialog" << "1.255" << "42.16" << "42.165" << 42.165f;
            // Typing into the field changes only the picture's magnification, never the capture
            // one, so every field row expects capture 0.
            QTest::addRow("%s, field, 2.5", qPrintable(language))
                << language << "field" << "2.5" << "" << "2.500" << 0.0f;
            QTest::addRow("%s, field, 2,5", qPrintable(language))
                << language << "field" << "2,5" << "" << "2.000" << 0.0f;
            // 0.5 is below 1 and is refused, so the field ends up showing 1.000 again.
            QTest::addRow("%s, field, 0.5", qPrintable(language))
                << language << "field" << "0.5" << "" << "1.000" << 0.0f;
        }
    }

    void decimalInput()
    {
        QFETCH(QString, language);
        QFETCH(QString, where);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, field);
        QFETCH(float, capture);
        // The default locale is global state. The Restore object puts the previous locale back
        // whenever the function returns, including the early return of a failing QCOMPARE.
        const QLocale previous;
        QLocale::setDefault(QLocale(language));
        struct Restore
        {
            QLocale locale;
            ~Restore() { QLocale::setDefault(locale); }
        } restore{previous};

        writePicture(path("a.jpg"));
        Gallery g({path("a.jpg")});
        PreviewWindow *w = g.open(0);
        ModalScript script;
        if (where == "dialog") {
            QString magnification;
            script.then(calibrateTo(typed, &magnification));
            clickMainPart(calibrationButton(w));
            drag(w, {50, 150}, {250, 150});
            QTRY_VERIFY(script.done());
            QCOMPARE(magnification, shown);
        } else {
            // The window is made active and the field double-clicked so that the keys reach it
            // with focus, as when a user edits it. selectAll then makes the typed text replace the
            // old value.
            QApplication::setActiveWindow(w);
            QLineEdit *edit = w->magnificationEdit;
            QTest::mouseDClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClicks(edit, typed);
            QCOMPARE(edit->text(), typed);
            // Return commits the typed text.
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(script.unexpected, 0);
        // The name is qualified because the fetched QString called field hides the static helper
        // inside this function.
        QCOMPARE(::PreviewWindowTest::field(w), field);
        // The record must agree with the field to within half of its last shown decimal.
        QVERIFY(std::abs(record(w)->magnification - field.toDouble()) <= 0.0005);
        QVERIFY(std::abs(GlobelSettings::instance()->sysMagnification - capture) <= 0.0005f);
        QVERIFY(w->close());
        QCOMPARE(script.unexpected, 0);
    }

    void magnificationCommands_data()
    {
        // Every row starts from a JPEG at 7560 dots per metre, shown as 2.000, with capture 0.
        // reopened is the field after the file is opened again, so it shows what the command
        // stored in the picture.
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("typed"); // 0: the dialog is cancelled; -1: no dialog
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("magnification");
        QTest::addColumn<float>("capture");
        QTest::addColumn<QString>("reopened");
        // The reset rows expect the record to take these constants exactly.
        const double resetPicture = Flavour::ResetPictureMagnification;
        const float resetCapture = Flavour::ResetCaptureMagnification;
        QTest::newRow("set picture 2.5") << "Set Picture Magnification" << 2.5 << "2.500" << 2.5 << 0.0f << "2.500";
        // A cancelled dialog changes nothing: field, record, capture magnification and file all
        // stay as they were.
        QTest::newRow("set picture cancelled") << "Set Picture Magnification" << 0.0 << "2.000" << 2.0 << 0.0f
                                               << "2.000";
        // Setting the capture magnification leaves the picture's 2.000 in place, both on screen
        // and in the file.
        QTest::newRow("set capture 40") << "Set Capture Magnification" << 40.0 << "2.000" << 2.0 << 40.0f
                                        << "2.000";
        QTest::newRow("set capture cancelled") << "Set Capture Magnification" << 0.0 << "2.000" << 2.0 << 0.0f
                                               << "2.000";
        QTest::newRow("reset picture") << "Reset Picture Magnification" << -1.0 << "None" << resetPicture << 0.0f
                                       << "None";
        QTest::newRow("reset capture") << "Reset Capture Magnification" << -1.0 << "2.000" << 2.0 << resetCapture
                                       << "2.000";
    }

    void magnificationCommands()
    {
        QFETCH(QString, command);
        QFETCH(double, typed);
        QFETCH(QString, shown);
        QFETCH(double, magnification);
        QFETCH(float, capture);
        QFETCH(QString, reopened);
        writePicture(path("a.jpg"), QSize(400, 300), 7560);
        const QImage pixels = decoded(path("a.jpg"));
        QSignalSpy captureSpy(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)));
        {
            Gallery g({path("a.jpg")});
            PreviewWindow *w = g.open(0);
            ModalScript script;
            QString title;
            double lowest = 0, highest = 0;
            int decimals = 0;
            if (typed >= 0) {
                // The handler copies the input dialog's title, range and decimals, so the checks
                // that run after the script can see them. typed 0 rejects the dialog; any larger
                // value is accepted.
                script.then([&](QWidget *widget) {
                    auto *d = qobject_cast<QInputDialog *>(widget);
                    QVERIFY(d);
                    title = d->windowTitle();
                    lowest = d->doubleMinimum();
                    highest = d->doubleMaximum();
                    decimals = d->doubleDecimals();
                    if (typed > 0) {
                        d->setDoubleValue(typed);
                        d->accept();
                    } else {
                        d->reject();
                    }
                });
            }
            // All four commands are entries of the calibration button's menu.
            QAction *a = entry(calibrationButton(w)->menu(), command);
            QVERIFY(a);
            a->trigger();
            QTRY_VERIFY(script.done());
            if (typed >= 0) {
                // The dialog title begins with the command's first word, such as "Set".
                QVERIFY(title.startsWith(command.section(' ', 0, 0)));
                QCOMPARE(lowest, 1.0);
                QCOMPARE(highest, 9999.99);
                QCOMPARE(decimals, 2);
            }
            QCOMPARE(field(w), shown);
            QCOMPARE(float(record(w)->magnification), float(magnification));
            // With a magnification below 1 the record uses Base, the plain 96-dot resolution;
            // otherwise it scales Base.
            QCOMPARE(record(w)->pixelsPerMetre, magnification < 1 ? Base : atBase(magnification));
            QCOMPARE(GlobelSettings::instance()->sysMagnification, capture);
            // The capture signal fires once exactly when the capture magnification moves away from
            // the 0 that init left.
            QCOMPARE(captureSpy.size(), capture != 0.0f ? 1 : 0);
            QVERIFY(w->close());
            QCOMPARE(script.unexpected, 0);
        }
        // Whatever was stored, the decoded pixels are the same as before.
        QVERIFY(decoded(path("a.jpg")) == pixels);
        Gallery again({path("a.jpg")});
        QCOMPARE(field(again.open(0)), reopened);
    }

    void calibrationEntry()
    {
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        // The first entry of the calibration menu is the calibration tool itself.
        QAction *calibration = calibrationButton(w)->menu()->actions().first();
        QCOMPARE(calibration->text(), QString("Calibration"));
        calibration->trigger();
        QCOMPARE(scene(w)->mode, int(DiagramScene::CalibrationMode));
    }

    void typedMagnification_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("magnification");
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("1") << "1" << 1.0;
        // Values below 1, letters, empty text, infinity and NaN are all refused: the record keeps
        // 3.0 while the field still shows the text.
        QTest::newRow("below 1") << "0.5" << 3.0;
        QTest::newRow("letters") << "abc" << 3.0;
        QTest::newRow("empty") << "" << 3.0;
        QTest::newRow("infinite") << "inf" << 3.0;
        QTest::newRow("not a number") << "nan" << 3.0;
    }

    void typedMagnification()
    {
        QFETCH(QString, text);
        QFETCH(double, magnification);
        // 11339 dots per metre opens as 3.000.
        writePicture(path("a.png"), QSize(400, 300), 11339);
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        QCOMPARE(field(w), QString("3.000"));
        // A measurement is made first, so closing later asks and the script answers Discard.
        measure(w);
        w->magnificationEdit->clear();
        // The text is typed one key at a time. The record follows the text as it stands after the
        // last key, without Return being pressed.
        QTest::keyClicks(w->magnificationEdit, text);
        QCOMPARE(field(w), text);
        QCOMPARE(record(w)->magnification, magnification);
        QCOMPARE(record(w)->pixelsPerMetre, atBase(magnification));
        ModalScript script;
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
    }

    void saving_data()
    {
        QTest::addColumn<QString>("name");   // as typed
        QTest::addColumn<QString>("filter"); // chosen in the dialog; empty: the first
        QTest::addColumn<QString>("file");   // what is written
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("dotsPerMetre"); // of the picture; 0: it states none
        // An empty filter keeps the dialog's first filter, which the no-suffix row shows to be
        // JPEG. format is QImageReader's name for what was actually written.
        QTest::newRow("jpg at 50%") << "saved.jpg" << "" << "saved.jpg" << QByteArray("jpeg") << 50 << 0;
        QTest::newRow("png at 300%") << "saved.png" << "" << "saved.png" << QByteArray("png") << 300 << 0;
        QTest::newRow("bmp at 1%") << "saved.bmp" << "" << "saved.bmp" << QByteArray("bmp") << 1 << 0;
        QTest::newRow("tif at 100%") << "saved.tif" << "" << "saved.tif" << QByteArray("tiff") << 100 << 0;
        QTest::newRow("no suffix, first filter") << "saved" << "" << "saved.jpg" << QByteArray("jpeg") << 100 << 0;
        QTest::newRow("no suffix, png filter") << "saved" << "*.png" << "saved.png" << QByteArray("png") << 100 << 0;
        QTest::newRow("no suffix, tif filter") << "saved" << "*.tif" << "saved.tif" << QByteArray("tiff") << 100 << 0;
        // A typed suffix wins over the chosen filter: saved.bmp with *.png selected still writes a
        // BMP.
        QTest::newRow("suffix over the filter") << "saved.bmp" << "*.png" << "saved.bmp" << QByteArray("bmp") << 100
                                                << 0;
        // The copy rows check that a saved file keeps the source's resolution, so it opens with
        // the same field text.
        QTest::newRow("copy of a 30x photo") << "copy.jpg" << "" << "copy.jpg" << QByteArray("jpeg") << 100
                                             << 113386;
        QTest::newRow("copy of a 2x PNG as TIFF") << "copy.tif" << "" << "copy.tif" << QByteArray("tiff") << 100
                                                  << 7559;
        QTest::newRow("copy of a photo without magnification") << "copy.png" << "" << "copy.png"
                                                               << QByteArray("png") << 100 << 1890;
    }

    // The saved picture has the picture's own size whatever the zoom, holds
    // the annotations, and keeps the picture's resolution, so it measures
    // the same when opened.
    void saving()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(int, zoom);
        QFETCH(int, dotsPerMetre);
        // The source is always a PNG; dotsPerMetre sets what it states.
        writePicture(path("a.png"), QSize(400, 300), dotsPerMetre);
        QString shown;
        {
            Gallery g({path("a.png")});
            PreviewWindow *w = g.open(0);
            shown = field(w);
            measure(w);
            // The zoom is changed after measuring, to show that saving uses the picture's size and
            // not the view's.
            w->zoomSlider->setValue(zoom);

            ModalScript script;
            // The file dialog handler may first pick a filter, then sets the directory and types
            // the name as given.
            script.then(ModalScript::accept<QFileDialog>([this, name, filter](QFileDialog *d) {
                if (!filter.isEmpty()) {
                    // Chosen as the user does, in the file type list.
                    auto *types = d->findChild<QComboBox *>("fileTypeCombo");
                    QVERIFY(types);
                    types->setFocus();
                    // Filters are reached by pressing Down from the current one, at most four
                    // times, so the wanted filter must lie within four places below the starting
                    // entry.
                    for (int i = 0; i < 4 && types->currentText() != filter; ++i)
                        QTest::keyClick(types, Qt::Key_Down);
                    QCOMPARE(types->currentText(), filter);
                }
                d->setDirectory(m_dir->path());
                auto *edit = d->findChild<QLineEdit *>("fileNameEdit");
                QVERIFY(edit);
                edit->setText(name);
            }));
            w->saveAction->trigger();
            QTRY_VERIFY(script.done());
            QCOMPARE(script.unexpected, 0);
            // The measurement still makes closing ask, and Discard answers it.
            script.then(ModalScript::press(QMessageBox::Discard));
            QVERIFY(w->close());
        }
        // Exactly the source and the one saved file are present; no second file with another
        // suffix is written.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"a.png", file}));

        QImageReader reader(path(file));
        QCOMPARE(reader.format(), format);
        const QImage saved = reader.read();
        // The saved picture is 400 by 300 at every zoom, 1% included.
        QCOMPARE(saved.size(), QSize(400, 300));
        QVERIFY(lineAt(saved, 200, 150));
        // Nothing is red at (200, 50), away from the line, so the red found at y = 150 is the line
        // and not the picture.
        QVERIFY(!reddish(saved.pixel(200, 50)));
        // Saved copies state the picture's resolution, not the screen's.
        const double expected = dotsPerMetre ? dotsPerMetre : 3780;
        // Up to 0.1% of difference is accepted. A source stating no resolution is expected at 3780
        // dots per metre, about 96 dots per inch.
        QVERIFY2(std::abs(PictureResolution::storedInFile(path(file)) - expected) <= expected * 0.001,
                 qPrintable(QString::number(PictureResolution::storedInFile(path(file)))));
        Gallery again({path(file)});
        // The saved copy opens with the same field text as its source, so it measures the same.
        QCOMPARE(field(again.open(0)), shown);
    }

    void savingFails_data()
    {
        QTest::addColumn<QString>("name");
        // {dir} is replaced by the row's temporary directory in the test body.
        QTest::newRow("unknown suffix") << "{dir}/saved.xyz";
        QTest::newRow("unwritable place") << "/proc/saved.png";
    }

    void savingFails()
    {
        QFETCH(QString, name);
        name.replace("{dir}", m_dir->path());
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        measure(w);
        ModalScript script;
        // Two dialogs must come in order: the save dialog, then the failure message, which is
        // answered OK.
        script.then(saveAs(name)).then(ModalScript::press(QMessageBox::Ok));
        w->saveAction->trigger();
        QTRY_VERIFY(script.done());
        QCOMPARE(script.boxes.size(), 1);
        // Exactly one message appears, and it names the path with native separators.
        QVERIFY2(script.boxes.first().contains(QDir::toNativeSeparators(name)), qPrintable(script.boxes.first()));
        QVERIFY(!QFileInfo::exists(name));
        // The failed save keeps the annotation in the window.
        QCOMPARE(annotations(w), 1);
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
    }

    void copying()
    {
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        measure(w);
        // At 30% zoom the clipboard image must still be the picture's full 400 by 300.
        w->zoomSlider->setValue(30);

        w->copyAction->trigger();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(400, 300));
        QVERIFY(lineAt(copied, 200, 150));

        // Index 2 of the tools bar is "Copy file", in the order construction checks.
        QAction *copyFile = w->toolsBar->actions().at(2);
        copyFile->trigger();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        // Copy file puts the picture's path on the clipboard as a single local URL and no image,
        // replacing the image copied just before.
        QCOMPARE(data->urls(), QList<QUrl>{QUrl::fromLocalFile(path("a.png"))});
        QVERIFY(!data->hasImage());
        ModalScript script;
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
    }

    void stepping_data()
    {
        // The gallery holds a.png, b.jpg and c.png in that order. For the prompt answers, only the
        // first word before a comma names the button pressed.
        QTest::addColumn<QString>("second");  // the middle entry: "picture", "missing" or "damaged"
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("step");    // "next" or "previous"
        QTest::addColumn<bool>("annotated");
        QTest::addColumn<QString>("answer");  // to the prompt; empty: no prompt expected
        QTest::addColumn<int>("index");       // where the window ends
        QTest::newRow("next") << "picture" << 0 << "next" << false << "" << 1;
        QTest::newRow("previous") << "picture" << 1 << "previous" << false << "" << 0;
        // Stepping past either end keeps the window where it is and asks nothing.
        QTest::newRow("previous on the first") << "picture" << 0 << "previous" << false << "" << 0;
        QTest::newRow("next on the last") << "picture" << 2 << "next" << false << "" << 2;
        // Saving at the prompt writes kept.png, but the window stays on the first picture with its
        // annotation.
        QTest::newRow("annotated, save") << "picture" << 0 << "next" << true << "Save" << 0;
        QTest::newRow("annotated, save cancelled") << "picture" << 0 << "next" << true << "Save, cancelled" << 0;
        // Of the prompt answers, only Discard lets an annotated window step on.
        QTest::newRow("annotated, discard") << "picture" << 0 << "next" << true << "Discard" << 1;
        QTest::newRow("annotated, cancel") << "picture" << 0 << "next" << true << "Cancel" << 0;
        // Stepping onto a missing or damaged entry shows no prompt, even with an annotation. The
        // window keeps its picture and its annotation.
        QTest::newRow("onto a missing file") << "missing" << 0 << "next" << true << "" << 0;
        QTest::newRow("onto a damaged file") << "damaged" << 2 << "previous" << true << "" << 2;
    }

    void stepping()
    {
        QFETCH(QString, second);
        QFETCH(int, start);
        QFETCH(QString, step);
        QFETCH(bool, annotated);
        QFETCH(QString, answer);
        QFETCH(int, index);
        const QStringList paths = {path("a.png"), path("b.jpg"), path("c.png")};
        writePicture(paths[0], QSize(400, 300));
        if (second == "picture")
            writePicture(paths[1], QSize(200, 150), 7560);
        else if (second == "damaged")
            QVERIFY(writeAll(paths[1], QByteArray("\xFF\xD8\xFF\xE0 not really", 16)));
        writePicture(paths[2], QSize(300, 200));
        // Picture sizes and field texts by gallery index, used to check the picture the window
        // ends on.
        const QSize sizes[] = {{400, 300}, {200, 150}, {300, 200}};
        const QString fields[] = {"1.000", "2.000", "1.000"};

        Gallery g(paths);
        PreviewWindow *w = g.open(start);
        // A 100-pixel measurement near the top left, inside even the smallest picture.
        if (annotated)
            measure(w, {20, 20}, {120, 20});
        ModalScript script;
        // section(',', 0, 0) takes "Save" from "Save, cancelled". The file dialog that follows is
        // then either answered with kept.png or rejected.
        if (!answer.isEmpty())
            script.then(ModalScript::press(button(answer.section(',', 0, 0))));
        if (answer == "Save")
            script.then(saveAs(path("kept.png")));
        else if (answer == "Save, cancelled")
            script.then(ModalScript::reject());
        if (step == "next")
            w->nextPic();
        else
            w->priorPic();
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected, 0);

        // photoIndex and picturePath follow the step, the scene takes the new picture's size and
        // the field shows its magnification.
        QCOMPARE(w->photoIndex, index);
        QCOMPARE(w->picturePath, paths[index]);
        QCOMPARE(scene(w)->sceneRect(), QRectF(QPointF(0, 0), sizes[index]));
        QCOMPARE(field(w), fields[index]);
        // The gallery's map is re-keyed, so only the current path points at this window.
        QCOMPARE(g.map.keys(), QStringList{paths[index]});
        QCOMPARE(g.map.value(paths[index]), w);
        const bool moved = index != start;
        // A step clears both the annotations and the undo history; staying keeps both.
        QCOMPARE(annotations(w), annotated && !moved ? 1 : 0);
        QCOMPARE(w->undoStack->count(), annotated && !moved ? 1 : 0);
        // The picture saved at the prompt has the size of the picture the window was on.
        if (answer == "Save")
            QCOMPARE(QImage(path("kept.png")).size(), sizes[start]);

        // A save after a step has the new picture's size.
        if (moved) {
            // saveJPG after a step writes the new picture, for example 200 by 150 after stepping
            // from a.png to b.jpg.
            script.then(saveAs(path("after.png")));
            w->saveJPG();
            QTRY_VERIFY(script.done());
            QCOMPARE(QImage(path("after.png")).size(), sizes[index]);
        }
        // Closing asks only while annotations remain.
        if (annotations(w) > 0)
            script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
        // Closing removes the window from the gallery map.
        QVERIFY(g.map.isEmpty());
    }

    // Stepping away from a picture stores a changed magnification exactly
    // as closing does: only a change, only the header, a failure told.
    void steppingStoresMagnification_data()
    {
        QTest::addColumn<QString>("typed");  // into the field; empty: nothing
        QTest::addColumn<QString>("stored"); // the first picture's field when reopened; "as before": bytes unchanged
        QTest::addColumn<QString>("box");    // a message that must show
        QTest::newRow("unchanged") << "" << "as before" << "";
        QTest::newRow("changed") << "2.5" << "2.500" << "";
        // Typing 1 over 1.000 is no change at all, so the file keeps its bytes.
        QTest::newRow("changed and back") << "1" << "as before" << "";
        // 5000 cannot be written into the JPEG. The message shown must contain 1733.946, and the
        // file must keep its bytes.
        QTest::newRow("a value a JPEG cannot hold") << "5000" << "as before" << "1733.946";
    }

    void steppingStoresMagnification()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, box);
        const QStringList paths = {path("a.jpg"), path("b.png")};
        writePicture(paths[0]);
        // The second picture opens as 2.000.
        writePicture(paths[1], QSize(200, 150), 7560);
        const QByteArray before = readAll(paths[0]);
        {
            Gallery g(paths);
            PreviewWindow *w = g.open(0);
            if (!typed.isEmpty()) {
                // The typed text replaces 1.000 and takes effect without Return.
                w->magnificationEdit->selectAll();
                QTest::keyClicks(w->magnificationEdit, typed);
            }
            ModalScript script;
            if (!box.isEmpty())
                script.then(ModalScript::press(QMessageBox::Ok));
            // Index 4 of the tools bar is "Next". It is clicked on its toolbar widget, as a user
            // would.
            QTest::mouseClick(w->toolsBar->widgetForAction(w->toolsBar->actions().at(4)), Qt::LeftButton);
            QTRY_VERIFY(script.done());
            QCOMPARE(script.unexpected, 0);
            if (!box.isEmpty())
                QVERIFY2(script.boxes.join("\n").contains(box), qPrintable(script.boxes.join("\n")));
            QCOMPARE(w->photoIndex, 1);
            // The field now shows the second picture's 2.000.
            QCOMPARE(field(w), QString("2.000"));
            // Closing the second picture leaves the first alone.
            QVERIFY(w->close());
            QCOMPARE(script.unexpected, 0);
        }
        // The first file is checked only once the gallery is gone. Either its bytes are untouched,
        // or only its header changed and it reopens with the typed value.
        const QByteArray after = readAll(paths[0]);
        if (stored == "as before") {
            QCOMPARE(after, before);
        } else {
            QCOMPARE(jpegScan(after), jpegScan(before));
            Gallery again({paths[0]});
            QCOMPARE(field(again.open(0)), stored);
        }
    }

    void closing_data()
    {
        QTest::addColumn<bool>("annotated");
        QTest::addColumn<QString>("typed");      // into the magnification field; empty: nothing
        // The answers queue the dialogs in the order they must appear during close().
        QTest::addColumn<QStringList>("answers"); // prompt answer, then "file:<name>", "file cancelled", "ok"
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("stored");      // what the picture file then says: "as before" or a field text
        QTest::addColumn<QString>("box");         // a message that must show
        QTest::newRow("unchanged") << false << "" << QStringList{} << true << "as before" << "";
        QTest::newRow("annotated, discard") << true << "" << QStringList{"Discard"} << true << "as before" << "";
        QTest::newRow("annotated, cancel") << true << "" << QStringList{"Cancel"} << false << "as before" << "";
        QTest::newRow("annotated, save") << true << "" << QStringList{"Save", "file:saved.png"} << true
                                         << "as before" << "";
        QTest::newRow("annotated, save dialog cancelled")
            << true << "" << QStringList{"Save", "file cancelled"} << false << "as before" << "";
        // A save that fails keeps the window open, and the message names saved.xyz.
        QTest::newRow("annotated, save fails")
            << true << "" << QStringList{"Save", "file:saved.xyz", "ok"} << false << "as before" << "saved.xyz";
        QTest::newRow("magnification changed") << false << "2.5" << QStringList{} << true << "2.500" << "";
        // The typed magnification is still written to the file, even though closing is then
        // cancelled at the prompt.
        QTest::newRow("magnification changed, then cancel")
            << true << "2.5" << QStringList{"Cancel"} << false << "2.500" << "";
        // 5000 cannot be stored: a message quoting 1733.946 shows, the window still closes and the
        // file keeps its bytes.
        QTest::newRow("magnification a JPEG cannot hold")
            << false << "5000" << QStringList{"ok"} << true << "as before" << "1733.946";
    }

    void closing()
    {
        QFETCH(bool, annotated);
        QFETCH(QString, typed);
        QFETCH(QStringList, answers);
        QFETCH(bool, closes);
        QFETCH(QString, stored);
        QFETCH(QString, box);
        writePicture(path("a.jpg"));
        const QByteArray before = readAll(path("a.jpg"));

        Gallery g({path("a.jpg")});
        // The QPointer becomes null once the window is deleted, so deletion can be checked without
        // touching a dangling pointer.
        QPointer<PreviewWindow> w = g.open(0);
        if (annotated)
            measure(w);
        // setText fills the field directly, without focus or keystrokes.
        if (!typed.isEmpty())
            w->magnificationEdit->setText(typed);

        ModalScript script;
        for (const QString &a : answers) {
            if (a.startsWith("file:"))
                script.then(saveAs(path(a.mid(5))));
            else if (a == "file cancelled")
                script.then(ModalScript::reject());
            else if (a == "ok")
                script.then(ModalScript::press(QMessageBox::Ok));
            else
                script.then(ModalScript::press(button(a)));
        }
        // close() must return whether this row expects the window to close; the queued answers
        // meet the prompts in order.
        QCOMPARE(w->close(), closes);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        if (!box.isEmpty())
            QVERIFY2(script.boxes.join("\n").contains(box), qPrintable(script.boxes.join("\n")));
        // A successful save at the prompt writes the full 400 by 300 picture.
        if (answers.contains("file:saved.png"))
            QCOMPARE(QImage(path("saved.png")).size(), QSize(400, 300));

        QCOMPARE(g.map.contains(path("a.jpg")), !closes);
        if (closes) {
            // A closed window is deleted in the deferred-delete pass, after which the guarded
            // pointer is null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(w.isNull());
        } else {
            // A refused close keeps the annotation in place.
            QCOMPARE(annotations(w), annotated ? 1 : 0);
        }

        const QByteArray after = readAll(path("a.jpg"));
        if (stored == "as before") {
            QCOMPARE(after, before);
        } else {
            // A stored magnification changes only the header: the compressed data stays as it was,
            // and reopening shows the stored field.
            QCOMPARE(jpegScan(after), jpegScan(before));
            Gallery again({path("a.jpg")});
            QCOMPARE(field(again.open(0)), stored);
        }
    }

    // A magnification set in the window is written back on closing and
    // comes back as itself, to the three decimals shown, when the picture
    // is opened again, in every format; a reset one comes back as "None".
    void magnificationRoundTrip_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("magnification"); // 0: reset
        // Five file kinds times ten values make 50 rows; 0 means a reset instead of a set.
        for (const QString &kind : {"jpg", "jpg without JFIF", "png", "bmp", "tif"}) {
            for (double m : {1.0, 1.5, 2.0, 4.0, 5.29, 10.0, 30.0, 100.0, 1733.0, 0.0})
                QTest::addRow("%s at %g", qPrintable(kind), m) << kind << m;
        }
        // A damaged Exif block is left alone: the JFIF density alone holds
        // the magnification, exactly where it is whole dots per inch.
        for (double m : {1.0, 1.5, 4.0, 100.0, 0.0})
            QTest::addRow("jpg with odd Exif at %g", m) << "jpg with odd Exif" << m;
    }

    void magnificationRoundTrip()
    {
        QFETCH(QString, kind);
        QFETCH(double, magnification);
        // All three JPEG kinds use a.jpg; the other kinds use their name as the suffix.
        const QString file = path(kind.startsWith("jpg") ? "a.jpg" : "a." + kind);
        // From none (72 dots per inch) to the magnification, or from 2x to a reset.
        writePicture(file, QSize(400, 300), magnification > 0 ? 2835 : 7560);
        // Drops the first segment after the two-byte start marker. Bytes 4 and 5 hold its
        // big-endian length, which counts those two bytes but not the two-byte marker, so the
        // segment ends at 4 + length. A length of 16 removes bytes 2 to 19.
        if (kind == "jpg without JFIF") {
            QByteArray jpeg = readAll(file);
            const int length = (quint8(jpeg[4]) << 8) | quint8(jpeg[5]);
            QVERIFY(writeAll(file, jpeg.left(2) + jpeg.mid(4 + length)));
        }
        if (kind == "jpg with odd Exif") {
            // An Exif block whose directory lies outside it: the picture is
            // fine, the block is left as it is.
            const QByteArray jpeg = readAll(file);
            const QByteArray exif("\xFF\xE1\x00\x16" "Exif\0\0II*\0\xF0\xFF\0\0\xFF\xFF\0\0\0\0", 24);
            // The 24-byte block goes in at byte 20, with the rest of the file following unchanged.
            QVERIFY(writeAll(file, jpeg.left(20) + exif + jpeg.mid(20)));
        }
        // The decoded pixels are taken before any change, to check that storing the magnification
        // never alters them.
        const QImage pixels = decoded(file);
        {
            Gallery g({file});
            PreviewWindow *w = g.open(0);
            ModalScript script;
            // Only a set needs the input dialog; a reset runs without one.
            if (magnification > 0)
                script.then(typeDouble(magnification));
            QAction *a = entry(calibrationButton(w)->menu(), magnification > 0 ? "Set Picture Magnification"
                                                                                : "Reset Picture Magnification");
            a->trigger();
            QTRY_VERIFY(script.done());
            QVERIFY(w->close());
            QCOMPARE(script.unexpected, 0);
            // No message may appear at all, not even for the odd Exif block.
            QVERIFY2(script.boxes.isEmpty(), qPrintable(script.boxes.join("\n")));
        }
        QVERIFY(decoded(file) == pixels);
        // The odd block's bytes must still be in the file after closing.
        if (kind == "jpg with odd Exif")
            QVERIFY(readAll(file).contains(QByteArray("Exif\0\0II*\0\xF0\xFF\0\0\xFF\xFF", 16)));
        Gallery again({file});
        PreviewWindow *w = again.open(0);
        // Reopened, the field shows the value to three decimals, for example "5.290", or "None"
        // after a reset.
        QCOMPARE(field(w), magnification > 0 ? QString::number(magnification, 'f', 3) : QString("None"));
        // Read back, the magnification is never below the value that was set.
        if (magnification > 0)
            QVERIFY(float(record(w)->magnification) >= float(magnification));
    }

    // The picture was replaced by a FIFO while its window was open: closing
    // tells that the magnification could not be stored, and does not hang
    // on opening the FIFO.
    void pictureReplacedByFifo()
    {
        // A JPEG at 1.000 is set to 2 in the field, so closing has a magnification to store.
        writePicture(path("a.jpg"));
        Gallery g({path("a.jpg")});
        QPointer<PreviewWindow> w = g.open(0);
        w->magnificationEdit->setText("2");
        QVERIFY(QFile::remove(path("a.jpg")));
        const QByteArray fifo = QFile::encodeName(path("a.jpg"));
        // mkfifo puts a named pipe where the picture was, readable and writable only by its owner.
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);

        // Should the window hang in open() anyway, a writer comes after a
        // while to set it free, and the test fails instead of hanging.
        std::mutex m;
        // These are shared by the watchdog and the test thread. done is set under the mutex when
        // close() returns, and rescued tells that the watchdog had to step in.
        std::condition_variable finished;
        bool done = false, rescued = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> lock(m);
            // With a predicate, wait_for returns true as soon as done is seen, even across
            // spurious wakeups, or false after 30 seconds.
            if (finished.wait_for(lock, std::chrono::seconds(30), [&] { return done; }))
                return;
            // A non-blocking open for writing succeeds only while some reader has the FIFO open.
            // So success means the window is stuck opening it for reading, and this open lets that
            // reader go on.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
        });

        ModalScript script;
        script.then(ModalScript::press(QMessageBox::Ok));
        // close() runs on the test thread while the watchdog waits.
        const bool closed = w->close();
        {
            std::lock_guard<std::mutex> lock(m);
            done = true;
        }
        finished.notify_all();
        // The watchdog is joined before any check, so a failing check cannot leave the thread
        // running.
        watchdog.join();
        // Not rescued means close() returned on its own.
        QVERIFY(!rescued);
        QVERIFY(closed);
        QTRY_VERIFY(script.done());
        QCOMPARE(script.unexpected, 0);
        QVERIFY2(script.boxes.join("\n").contains(QDir::toNativeSeparators(path("a.jpg"))),
                 qPrintable(script.boxes.join("\n")));
        // The path is still the FIFO, not a regular file, so nothing was written there.
        QVERIFY(!QFileInfo(path("a.jpg")).isFile());
    }

    // A picture that cannot be loaded opens a window that says so, and
    // closing it writes nothing.
    void unloadablePicture_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged JPEG") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
        QTest::newRow("not a picture") << QByteArray("just some notes");
    }

    void unloadablePicture()
    {
        QFETCH(QByteArray, contents);
        const QString file = path("bad.jpg");
        // With empty contents no file is created at all.
        if (!contents.isEmpty())
            QVERIFY(writeAll(file, contents));
        writePicture(path("good.png"));
        // The bad entry comes first and a good PNG second, so stepping on reaches a picture that
        // loads.
        Gallery g({file, path("good.png")});
        PreviewWindow *w = g.open(0);
        // The failure label names the file and takes the view's place; the edit tools and saving
        // are turned off.
        QVERIFY(w->failureLabel->isVisible());
        QVERIFY(w->failureLabel->text().contains(QDir::toNativeSeparators(file)));
        QVERIFY(!w->view->isVisible());
        QVERIFY(!w->editBar->isEnabled());
        QVERIFY(!w->saveAction->isEnabled());
        // The window is also saved as an image in the test output directory, one image per data
        // row.
        QVERIFY(w->grab().save(TestSupport::outputDir() + "/preview-unloadable-" + QTest::currentDataTag()
                               + ".png"));

        // Stepping on to a picture that loads shows it as usual.
        w->nextPic();
        QCOMPARE(w->photoIndex, 1);
        QVERIFY(w->view->isVisible());
        QVERIFY(!w->failureLabel->isVisible());
        QVERIFY(w->editBar->isEnabled());
        // Stepping back onto the unloadable entry does not move the window, which stays on index
        // 1.
        w->priorPic();
        QCOMPARE(w->photoIndex, 1);

        // With the first window now on good.png, the gallery opens the bad entry in a second
        // window.
        PreviewWindow *second = g.open(0);
        ModalScript script;
        QVERIFY(second->close());
        QCOMPARE(script.unexpected, 0);
        // Closing the second window writes nothing to the bad file, and a missing file stays
        // missing.
        QCOMPARE(readAll(file), contents);
        QCOMPARE(QFileInfo::exists(file), !contents.isEmpty());
    }

    void propertyMenus()
    {
        writePicture(path("a.png"));
        Gallery g({path("a.png")});
        PreviewWindow *w = g.open(0);
        QMenu *drawingMenu = w->drawingButton->menu();

        // A line drawn before a style change keeps its style.
        entry(drawingMenu, "Line")->trigger();
        // The first line is drawn with the default solid style.
        drag(w, {20, 20}, {200, 20});
        // Line Properties holds the style chooser at action 0 and the width spin box at action 1.
        auto *style = qobject_cast<PenStyleAction *>(entry(drawingMenu, "Line Properties")->menu()->actions().at(0));
        QVERIFY(style);
        style->styleCombo->setCurrentIndex(3);
        QCOMPARE(w->drawingProperty.pen.style(), Qt::DashDotLine);
        auto *width = qobject_cast<PenWidthAction *>(entry(drawingMenu, "Line Properties")->menu()->actions().at(1));
        QVERIFY(width);
        // The default pen width is 2; changing the drawing width leaves the measurement pen at 2.
        QCOMPARE(width->widthSpin->value(), 2);
        width->widthSpin->setValue(5);
        QCOMPARE(w->drawingProperty.pen.width(), 5);
        QCOMPARE(w->measureProperty.pen.width(), 2);
        drag(w, {20, 60}, {200, 60});
        QList<QGraphicsLineItem *> lines;
        // Ascending stacking order puts the earlier line first.
        for (QGraphicsItem *item : scene(w)->items(Qt::AscendingOrder)) {
            if (item->type() == QGraphicsLineItem::Type)
                lines << static_cast<QGraphicsLineItem *>(item);
        }
        QCOMPARE(lines.size(), 2);
        // The first line keeps its solid style, because a style change applies only to lines drawn
        // afterwards.
        QCOMPARE(lines[0]->pen().style(), Qt::SolidLine);
        QCOMPARE(lines[1]->pen().style(), Qt::DashDotLine);
        QCOMPARE(lines[1]->pen().width(), 5);

        // Colour: cancelled changes nothing, accepted changes the pen and the icon.
        QAction *lineColour = entry(drawingMenu, "Line Color");
        // The icon before any colour change is kept, to compare against after a cancelled dialog.
        const QImage oldIcon = lineColour->icon().pixmap(20).toImage();
        ModalScript script;
        // Rejecting the colour dialog leaves both the pen and the icon unchanged.
        script.then(ModalScript::reject());
        lineColour->trigger();
        QCOMPARE(w->drawingProperty.pen.color(), QColor(Qt::green));
        QCOMPARE(lineColour->icon().pixmap(20).toImage(), oldIcon);
        script.then(ModalScript::accept<QColorDialog>([](QColorDialog *d) { d->setCurrentColor(Qt::yellow); }));
        lineColour->trigger();
        QCOMPARE(w->drawingProperty.pen.color(), QColor(Qt::yellow));
        // The icon is redrawn in the chosen colour: 20 by 20, with its centre pixel yellow.
        const QImage icon = lineColour->icon().pixmap(20).toImage();
        QCOMPARE(icon.size(), QSize(20, 20));
        QCOMPARE(QColor(icon.pixel(10, 10)), QColor(Qt::yellow));

        // The note's text colour is separate from the measurement's, which stays blue.
        QAction *textColour = entry(w->noteButton->menu(), "Text Color");
        script.then(ModalScript::accept<QColorDialog>([](QColorDialog *d) { d->setCurrentColor(Qt::darkCyan); }));
        textColour->trigger();
        QCOMPARE(w->noteProperty.textColor, QColor(Qt::darkCyan));
        QCOMPARE(w->measureProperty.textColor, QColor(Qt::blue));

        // The measurement font leaves the note font alone.
        const QFont noteFont = w->noteProperty.font;
        QFont chosen("Courier", 23);
        QAction *font = entry(w->measureButton->menu(), "Choose Font");
        script.then(ModalScript::accept<QFontDialog>([chosen](QFontDialog *d) { d->setCurrentFont(chosen); }));
        font->trigger();
        QTRY_VERIFY(script.done());
        QCOMPARE(w->measureProperty.font.pointSize(), 23);
        // The menu entry itself shows the chosen font, and the note font is left as it was.
        QCOMPARE(font->font().pointSize(), 23);
        QCOMPARE(w->noteProperty.font, noteFont);
        QCOMPARE(script.unexpected, 0);

        // The drawing property has no text menu.
        QVERIFY(!entry(drawingMenu, "Text Properties"));

        // Inches relabel the measurement at its next paint.
        measure(w);
        entry(w->measureButton->menu(), "inch")->trigger();
        // Unit 3 is inch, in the order mm, cm, pixel and inch.
        QCOMPARE(w->measureProperty.unit, 3);
        // After a repaint the 300-pixel line reads 3.125 inch, which is 300 / 96 at 1.000.
        w->view->viewport()->repaint();
        for (QGraphicsItem *item : scene(w)->items()) {
            if (item->type() == MeasureLine::Type)
                QVERIFY(std::abs(static_cast<MeasureLine *>(item)->distance() - 300 / 96.0) < 2e-3);
        }
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
    }

    // What a user sees: a few measurements, an arrow and a note.
    void screenshot()
    {
        // A 640 by 420 picture at 18898 dots per metre.
        writePicture(path("slide.png"), QSize(640, 420), 18898);
        Gallery g({path("slide.png")});
        PreviewWindow *w = g.open(0);
        measure(w, {60, 80}, {420, 80});
        entry(w->measureButton->menu(), "Diameter Circle")->trigger();
        drag(w, {200, 220}, {330, 220});
        entry(w->measureButton->menu(), "Radius Circle")->trigger();
        drag(w, {500, 260}, {560, 300});
        entry(w->drawingButton->menu(), "Arrow")->trigger();
        drag(w, {560, 60}, {470, 150});
        clickMainPart(w->noteButton);
        // A click with the note tool places a note at (440, 40), and the keys sent to the viewport
        // type its text.
        QTest::mouseClick(w->view->viewport(), Qt::LeftButton, {}, w->view->mapFromScene(QPointF(440, 40)));
        QTest::keyClicks(w->view->viewport(), "Cell wall");
        // Clearing the focus item ends text editing, so the grab shows the finished note.
        scene(w)->setFocusItem(nullptr);
        // Five annotations, one undo entry each.
        QCOMPARE(w->undoStack->count(), 5);
        // The screenshot's file name takes a platform suffix from Flavour::Windows.
        QVERIFY(w->grab().save(TestSupport::outputDir() + "/preview-window-"
                               + (Flavour::Windows ? "win" : "mac") + ".png"));
        ModalScript script;
        script.then(ModalScript::press(QMessageBox::Discard));
        QVERIFY(w->close());
    }

    // The gallery opens one window per picture and leads a second double
    // click to it.
    void openFromGallery()
    {
        // A host widget holds the gallery list so that it can be shown, activated, minimised and
        // restored.
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *view = new PhotoView;
        view->setObjectName("PhotolistView");
        layout->addWidget(view);
        // loadData runs before new_file adds each picture.
        view->loadData();
        QStringList paths;
        for (const char *name : {"a.jpg", "b.jpg", "c.jpg"}) {
            paths << path(name);
            writePicture(paths.last(), QSize(320, 240));
            view->new_file(paths.last());
        }
        host.resize(500, 600);
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));

        // The first click makes the row current; the double click then lands 3 pixels in from the
        // viewport's bottom-right corner.
        auto doubleClick = [view](int row) {
            const QRect item = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
            // Anywhere in the list: the current entry opens.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().bottomRight()
                                                                        - QPoint(3, 3));
        };
        doubleClick(1);
        QCOMPARE(openWindows().size(), 1);
        PreviewWindow *w = openWindows().first();
        QCOMPARE(w->picturePath, paths[1]);
        QVERIFY(w->isVisible());
        // The first double click opens exactly one window, shown but not maximised.
        QVERIFY(!w->isMaximized());

        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // A second double click on the same row opens nothing new. It maximises the existing
        // window and minimises the host.
        doubleClick(1);
        QCOMPARE(openWindows().size(), 1);
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QVERIFY(host.windowState() & Qt::WindowMinimized);

        // After stepping on, the picture left behind opens a window of its own.
        host.showNormal();
        // After the step the window holds c.jpg, so row 1's b.jpg no longer maps to any window.
        w->nextPic();
        QCOMPARE(w->picturePath, paths[2]);
        doubleClick(1);
        // b.jpg gets a window of its own, while row 2's c.jpg leads to the window already showing
        // it.
        QCOMPARE(openWindows().size(), 2);
        doubleClick(2);
        QCOMPARE(openWindows().size(), 2);

        ModalScript script;
        for (PreviewWindow *p : openWindows())
            QVERIFY(p->close());
        QCOMPARE(script.unexpected, 0);
        // The deferred-delete pass removes every closed window, so none remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(openWindows().isEmpty());
        // The map is empty again: a double click opens a fresh window.
        doubleClick(0);
        // The map is empty again, so row 0 opens a fresh window.
        QCOMPARE(openWindows().size(), 1);
        QVERIFY(openWindows().first()->close());
    }
};

// Provides the program's main function, which runs this test object.
ZANTREL_TEST_MAIN(PreviewWindowTest)
#include "tst_previewwindow.moc"

// The numbers users read off their pictures: unit conversion, labels of the
// measurement items, arrow heads and the calibration dialog's result.

#include "tests/support/testmain.h"

#include "app/flavour.h"
#include "preview/arrow.h"
#include "preview/drawingproperty.h"
#include "preview/measureitems.h"
#include "preview/penactions.h"
#include "tests/preview/scenefixture.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <limits>

using namespace SceneFixture;

using Produce = std::function<QString()>;
// Registering the std::function type lets it serve as a QTest column, so each row of
// exactNumbers_data carries a recipe rather than a string; the Window, items and dialogs it needs
// are built only when exactNumbers runs that row.
Q_DECLARE_METATYPE(Produce)

namespace {

// The label of a length of `pixels` on a record with these values.
QString label(float ppm, double magnification, int unit, double pixels)
{
    DrawingProperty measure;
    measure.unit = unit;
    MeasureAbstract record(&measure);
    record.pixelsPerMetre = ppm;
    record.magnification = magnification;
    return record.distance2String(record.pixelsToUnit(pixels));
}

// Two decimals keep comparisons of floating point corners to a fixed precision, e.g. (81.00,
// -6.25).
QString point(QPointF p)
{
    return QString("(%1, %2)").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

// The picture is discarded; only what painting leaves behind in the item, such as an arrow's head
// polygon or refreshed label text, is of use to callers.
void paintOnce(QGraphicsItem *item)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item->paint(&painter, &option, nullptr);
}

// The two back corners of an arrow's head after a paint.
QString head(QLineF line)
{
    // The head polygon is read after paintOnce because the checks here take it as it stands after
    // a paint; value() gives a default point rather than failing if the polygon has fewer than
    // three corners.
    Arrow arrow;
    arrow.setLine(line);
    paintOnce(&arrow);
    const QPolygonF h = arrow.arrowHead();
    return point(h.value(1)) + " " + point(h.value(2));
}

// The label of a circle item in a scene measuring 1000 px/m.
QString circleLabel(bool radius, QLineF line)
{
    // A full Window is made because the circle takes its record from the scene; 1000 px/m makes
    // one pixel one millimetre, so the expected numbers are plain geometry.
    Window w;
    w.scene->record->pixelsPerMetre = 1000.0f;
    MeasureCircle *circle = radius ? new MeasureHalfCircle(nullptr, w.scene) : new MeasureCircle(nullptr, w.scene);
    circle->setLine(line);
    w.scene->addItem(circle);
    return circle->labelText();
}

// What the calibration dialog shows for a measured length and a typed size.
QString calibration(float ppm, double magnification, double measured, const QString &typed)
{
    DrawingProperty measure;
    MeasureAbstract record(&measure);
    record.pixelsPerMetre = ppm;
    record.magnification = magnification;
    float out = -1;
    bool useAsCapture = false;
    // out and useAsCapture are handed over as the places for the dialog's result on OK; this
    // helper only reads the text that the MagEdit field shows after typing.
    MagDialog dialog(nullptr, &record, measured, out, useAsCapture);
    // keyClicks types character by character, so MagEdit is refreshed as a user's typing would
    // refresh it.
    QTest::keyClicks(dialog.findChild<QLineEdit *>("AdjustEdit"), typed);
    return dialog.findChild<QLineEdit *>("MagEdit")->text();
}

} // namespace

class TestMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void exactNumbers_data();
    void exactNumbers();
    void drawingPropertyDefaults();
    void penStyle_data();
    void penStyle();
    void penActions();
    void unusableResolution_data();
    void unusableResolution();
    void unitOutsideList_data();
    void unitOutsideList();
    void unitChangeRelabels();
    void itemsCopyTheirLook();
    void angleArmsReachTheIndex();
    void degenerateShapes_data();
    void degenerateShapes();
    void calibrationWithoutValidSize_data();
    void calibrationWithoutValidSize();
    void calibrationClosedLeavesRecord();
    void calibrationOkWithoutMagnification();
    void calibrationDialogForm();
    void labelImagesDrawAsText_data();
    void labelImagesDrawAsText();
};

void TestMeasurement::exactNumbers_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<Produce>("produce");

    // At 3780 px/m, 100 px is 0.026455 m: 26.455 mm, 2.646 cm, or 0.026455 / 0.0254 = 1.042 inch.
    const float ppm = 3780.0f;
    QTest::newRow("100 px in mm") << "26.455 mm" << Produce([=] { return label(ppm, 2.0, 0, 100); });
    QTest::newRow("100 px in cm") << "2.646 cm" << Produce([=] { return label(ppm, 2.0, 1, 100); });
    QTest::newRow("100 px in pixel") << "100.000 pixel" << Produce([=] { return label(ppm, 2.0, 2, 100); });
    QTest::newRow("100 px in inch") << "1.042 inch" << Produce([=] { return label(ppm, 2.0, 3, 100); });
    // Magnification 2 and magnification 1 are expected to give the same 26.455 mm, while 0 and 0.9
    // both count as no magnification and give 0.882 mm, which is 26.455 / 30.
    QTest::newRow("magnification exactly 1") << "26.455 mm" << Produce([=] { return label(ppm, 1.0, 0, 100); });
    QTest::newRow("no magnification (0)") << "0.882 mm" << Produce([=] { return label(ppm, 0.0, 0, 100); });
    QTest::newRow("no magnification (0.9)") << "0.882 mm" << Produce([=] { return label(ppm, 0.9, 0, 100); });
    // Where single and double precision part: v and the factor 30 are single.
    QTest::newRow("inch, v in single precision") << "84.666 inch" << Produce([=] { return label(ppm, 2.0, 3, 8129); });
    // The expected text depends on the product u × 30 being formed in single precision; a double
    // computation would round differently in the last digit.
    QTest::newRow("no magnification, u x 30 in single precision") << "1163.734 mm" << Produce([] {
        return label(MeasureAbstract::base(96), 0.0, 0, 131951);
    });
    // Shows that distance2String rounds half up to three decimals and appends the default unit,
    // millimetres.
    QTest::newRow("rounding 12.3456") << "12.346 mm" << Produce([] {
        DrawingProperty measure;
        return MeasureAbstract(&measure).distance2String(12.3456);
    });
    QTest::newRow("zero in inch") << "0.000 inch" << Produce([=] { return label(ppm, 2.0, 3, 0); });

    // The scene's own record with no settings changed is expected to give the same 26.455 mm as a
    // record set to 3780 px/m with magnification 2.
    QTest::newRow("scene's own record, 100 px") << "26.455 mm" << Produce([] {
        Window w;
        return w.scene->record->distance2String(w.scene->record->pixelsToUnit(100));
    });
    // Seventeen significant digits catch any change in the scene's default magnification, down to
    // its last bit.
    QTest::newRow("scene's own record, magnification")
        << "1.0001249999999999 96 3780" << Produce([] {
               Window w;
               const MeasureAbstract *r = w.scene->record;
               return QString::number(r->magnification, 'g', 17) + " " + QString::number(r->dpi) + " "
                   + QString::number(r->pixelsPerMetre);
           });

    // 1000 px/m: one pixel is one millimetre.
    QTest::newRow("diameter circle") << "D=2.000 mm\nC=6.283 mm\nS=3.142 mm^2"
                                     << Produce([] { return circleLabel(false, QLineF(10, 10, 12, 10)); });
    // A radius line of length 1 gives R=1 and the same circumference 2π = 6.283 and area π = 3.142
    // as the diameter line of length 2.
    QTest::newRow("radius circle") << "R=1.000 mm\nC=6.283 mm\nS=3.142 mm^2"
                                   << Produce([] { return circleLabel(true, QLineF(10, 10, 10, 11)); });

    // Scene y grows downwards, so (50, -50) points up on screen; turning from the right arm to the
    // up arm gives 90 and to the down arm 270.
    QTest::newRow("angle right to up") << "90.000" << Produce([] {
        MeasureAngle angle(nullptr, nullptr);
        angle.setArms(QLineF(50, 50, 150, 50), QLineF(50, 50, 50, -50));
        return angle.labelText();
    });
    QTest::newRow("angle right to down") << "270.000" << Produce([] {
        MeasureAngle angle(nullptr, nullptr);
        angle.setArms(QLineF(50, 50, 150, 50), QLineF(50, 50, 50, 150));
        return angle.labelText();
    });

    // Only the two back corners of the head are compared; the tip is the line's end point.
    QTest::newRow("arrow to the right") << "(81.00, -6.25) (80.95, 6.10)"
                                        << Produce([] { return head(QLineF(0, 0, 100, 0)); });
    QTest::newRow("arrow downwards") << "(6.25, 81.00) (-6.10, 80.95)"
                                     << Produce([] { return head(QLineF(0, 0, 0, 100)); });
    // The line runs backwards, from (10, 10) to (0, 0), and the pen is widened to 2 before
    // boundingRect is read.
    QTest::newRow("arrow bounding rectangle") << "(-11.00, -11.00) (21.00, 21.00)" << Produce([] {
        Arrow arrow;
        arrow.setLine(QLineF(10, 10, 0, 0));
        QPen pen = arrow.pen();
        pen.setWidth(2);
        arrow.setPen(pen);
        const QRectF r = arrow.boundingRect();
        return point(r.topLeft()) + " " + point(r.bottomRight());
    });

    // 100 px at 3780 px/m with no magnification shows 0.882 mm; its true size
    // is 0.5: 100 px make 0.5 mm at 52.92 times 96 dots per inch.
    QTest::newRow("calibration, no magnification")
        << "52.92"
        << Produce([] { return calibration(3780.0f, 0.0, 100 * 1000.0 / 113400.0, "0.5"); });
    // Here the shown magnification is 2 and the typed size is half the measured one (6.6 against
    // 13.2), so the expected result doubles it: 2 × 13.2 / 6.6 = 4.00.
    QTest::newRow("calibration, magnification 2") << "4.00" << Produce([] {
        const float base = MeasureAbstract::base(96);
        return calibration(2 * base, 2.0, 13.2, "6.6");
    });
}

void TestMeasurement::exactNumbers()
{
    QFETCH(QString, expected);
    QFETCH(Produce, produce);
    QCOMPARE(produce(), expected);
}

void TestMeasurement::drawingPropertyDefaults()
{
    // These defaults are the ones the Window overrides for its drawing and note properties and
    // keeps for measurements, red pen and blue text, which later tests rely on.
    const DrawingProperty p;
    QCOMPARE(p.pen.color(), QColor(Qt::red));
    QCOMPARE(p.pen.brush().style(), Qt::SolidPattern);
    QCOMPARE(p.pen.widthF(), 2.0);
    QCOMPARE(p.pen.style(), Qt::SolidLine);
    QCOMPARE(p.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(p.pen.joinStyle(), Qt::RoundJoin);
    QCOMPARE(p.textColor, QColor(Qt::blue));
    QCOMPARE(p.font, QFont());
    QCOMPARE(p.unit, 0);
}

void TestMeasurement::penStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("expected");
    // Indices 6 and -1 are outside the list; the test first sets DotLine so it can show that such
    // an index leaves the earlier style in place.
    QTest::newRow("0 no pen") << 0 << int(Qt::NoPen);
    QTest::newRow("2 dash") << 2 << int(Qt::DashLine);
    QTest::newRow("4 dash dot") << 4 << int(Qt::DashDotLine);
    QTest::newRow("5 dash dot dot") << 5 << int(Qt::DashDotDotLine);
    QTest::newRow("6 ignored") << 6 << int(Qt::DotLine);
    QTest::newRow("-1 ignored") << -1 << int(Qt::DotLine);
}

void TestMeasurement::penStyle()
{
    QFETCH(int, style);
    QFETCH(int, expected);
    DrawingProperty p;
    // Setting a known style first is what lets the ignored rows tell "unchanged" apart from any
    // default.
    p.setPenStyle(Qt::DotLine);
    p.setPenStyle(style);
    QCOMPARE(int(p.pen.style()), expected);
}

// The actions call the given slot of their parent with the combo index and
// the spin box value; the spin box keeps to 1..8.
class ActionReceiver : public QWidget
{
    Q_OBJECT
public:
    // Each slot appends what it receives, so the order and count of emissions can be compared as
    // lists.
    QList<int> styles, widths;
public slots:
    void styleChosen(int i) { styles << i; }
    void widthChosen(int w) { widths << w; }
};

void TestMeasurement::penActions()
{
    ActionReceiver receiver;
    // The receiver is passed for the slot connection, yet the actions are expected to have no
    // QObject parent, so unique_ptr owns and deletes them.
    std::unique_ptr<PenStyleAction> style(new PenStyleAction(SLOT(styleChosen(int)), &receiver));
    std::unique_ptr<PenWidthAction> width(new PenWidthAction(2, SLOT(widthChosen(int)), &receiver));
    QVERIFY(!style->parent());
    QVERIFY(!width->parent());

    QCOMPARE(style->styleCombo->count(), 5);
    QCOMPARE(style->styleCombo->currentIndex(), 0);
    QCOMPARE(style->styleCombo->itemText(3), QString("Dash dot line"));
    QVERIFY(!style->styleCombo->itemIcon(3).isNull());
    // Choosing index 3 in the combo must call styleChosen with exactly that index, once.
    style->styleCombo->setCurrentIndex(3);
    QCOMPARE(receiver.styles, QList<int>{3});

    QCOMPARE(width->widthSpin->value(), 2);
    QCOMPARE(width->widthSpin->width(), 32);
    // Values 0 and 12 are clamped by the spin box to 1 and 8, which are what widthChosen receives.
    width->widthSpin->setValue(0);
    width->widthSpin->setValue(12);
    QCOMPARE(receiver.widths, (QList<int>{1, 8}));
}

void TestMeasurement::unusableResolution_data()
{
    QTest::addColumn<float>("ppm");
    QTest::addColumn<double>("magnification");
    QTest::newRow("zero") << 0.0f << 2.0;
    QTest::newRow("negative") << -3780.0f << 2.0;
    // Infinite and NaN values pass through the float column unchanged, so each one reaches the
    // record as it is.
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 2.0;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 2.0;
    QTest::newRow("zero, no magnification") << 0.0f << 0.0;
}

// A record without a usable pixels per metre measures as a 96 dpi picture
// (3780 px/m), never "inf" or "nan".
void TestMeasurement::unusableResolution()
{
    QFETCH(float, ppm);
    QFETCH(double, magnification);
    // Every listed unit, 0 to 3, is checked, because each one has its own conversion path.
    for (int unit = 0; unit < 4; ++unit) {
        const QString got = label(ppm, magnification, unit, 100);
        QCOMPARE(got, label(3780.0f, magnification, unit, 100));
        // A plain QCOMPARE against the 3780 label would already fail; this adds the offending text
        // to the message.
        QVERIFY2(!got.contains("inf") && !got.contains("nan"), qPrintable(got));
    }
}

void TestMeasurement::unitOutsideList_data()
{
    QTest::addColumn<int>("unit");
    QTest::newRow("4") << 4;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000000") << 1000000;
}

// An index outside the list gives a bare 0.000 and no unit name, in the
// labels and in the calibration dialog.
void TestMeasurement::unitOutsideList()
{
    QFETCH(int, unit);
    // The unit index goes straight into the record's DrawingProperty, and any value outside 0..3
    // must not crash or pick a neighbouring name.
    QCOMPARE(label(3780.0f, 2.0, unit, 100), QString("0.000"));

    DrawingProperty measure;
    measure.unit = unit;
    MeasureAbstract record(&measure);
    float out = 0;
    bool use = false;
    // A measured length of 1.0 is enough; only the unit label is read, and the dialog is never
    // shown.
    MagDialog dialog(nullptr, &record, 1.0, out, use);
    QCOMPARE(dialog.findChild<QLabel *>("UnitLabel")->text(), QString("Unit:()"));
}

// Labels follow the unit and the magnification at the next paint; the
// geometry stays, and the distance the line reports is in the current unit.
void TestMeasurement::unitChangeRelabels()
{
    Window w;
    auto *line = new MeasureLine(nullptr, w.scene);
    line->setLine(QLineF(10, 10, 110, 10));
    w.scene->addItem(line);
    // Magnification is changed on the scene's record, shared with the line, after the line is
    // added, so the next paint must pick it up.
    w.scene->record->magnification = 2.0;

    paintOnce(line);
    // With magnification 2, the 100 px line is 26.455 mm, the same as the exactNumbers rows.
    QCOMPARE(QString::number(line->distance(), 'f', 3), QString("26.455"));
    // Unit 2 is pixels, so the distance equals the raw length, 100.
    w.measureProperty.unit = 2;
    paintOnce(line);
    QCOMPARE(line->distance(), 100.0);
    // No magnification with millimetres gives 26.455 / 30 = 0.882 mm.
    w.scene->record->magnification = 0.0;
    w.measureProperty.unit = 0;
    paintOnce(line);
    QCOMPARE(QString::number(line->distance(), 'f', 3), QString("0.882"));
    // Relabelling must not move the line's end points.
    QCOMPARE(line->line(), QLineF(10, 10, 110, 10));
}

// Items keep the look they were made with; the measurement font still
// sizes their label boxes.
void TestMeasurement::itemsCopyTheirLook()
{
    Window w;
    auto *line = new MeasureLine(nullptr, w.scene);
    line->setLine(QLineF(10, 100, 40, 100));
    w.scene->addItem(line);
    // Taken before the font change, to compare against the label box afterwards.
    const QRectF before = line->boundingRect();

    w.measureProperty.pen.setColor(Qt::yellow);
    w.measureProperty.textColor = Qt::magenta;
    QFont big = w.measureProperty.font;
    big.setPointSize(big.pointSize() * 4);
    w.measureProperty.font = big;

    // The Window set red pen and blue text before the line was made; the item is expected to keep
    // those copies, not follow measureProperty.
    QCOMPARE(line->pen.color(), QColor(Qt::red));
    QCOMPARE(line->textColor, QColor(Qt::blue));
    QVERIFY(line->font != big);
    // The label box reads the shared measurement font when it is sized, so a font four times
    // larger must make the box taller even though the item's own font is unchanged.
    QVERIFY(line->boundingRect().height() > before.height());
}

// The angle announces its new shape, so the scene finds it where its
// second arm now reaches (and repaints there).
void TestMeasurement::angleArmsReachTheIndex()
{
    Window w;
    // The BSP index only finds an item where the scene was told its shape changed, so this makes a
    // stale bounding rectangle visible to items().
    w.scene->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    auto *angle = new MeasureAngle(nullptr, w.scene);
    // A second arm of length 0 keeps the angle's bounds near (50, 50), far from the probe square
    // at (480, 330).
    angle->setArms(QLineF(50, 50, 100, 50), QLineF(50, 50, 50, 50));
    w.scene->addItem(angle);
    QVERIFY(!w.scene->items(QRectF(480, 330, 10, 10)).contains(angle));
    // Querying items() makes the scene process pending index updates, so the later lookup tests
    // the change announced by setArms and not the first insertion.
    w.scene->items(); // let the index settle

    angle->setArms(QLineF(50, 50, 100, 50), QLineF(50, 50, 500, 350));
    // Found only if setArms told the scene its geometry was about to change before moving the arm.
    QVERIFY(w.scene->items(QRectF(480, 330, 10, 10)).contains(angle));
    QVERIFY(angle->boundingRect().contains(QPointF(500, 350)));
}

void TestMeasurement::degenerateShapes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("anyPaint");
    QTest::addColumn<bool>("anyLabel");
    QTest::newRow("circle, points together: nothing") << 0 << false << false;
    QTest::newRow("radius circle, points together: nothing") << 1 << false << false;
    QTest::newRow("angle, second arm of length 0: first arm only") << 2 << true << false;
    QTest::newRow("angle, both arms: arms and number") << 3 << true << true;
}

// Pixels painted by an item in the pen colour (red) and the label colour (blue).
void TestMeasurement::degenerateShapes()
{
    QFETCH(int, kind);
    QFETCH(bool, anyPaint);
    QFETCH(bool, anyLabel);
    Window w;
    QGraphicsItem *item = nullptr;
    // Kinds 0 and 1 are circles whose two points coincide; kinds 2 and 3 are angles whose second
    // arm has length 0 or 80.
    if (kind < 2) {
        auto *circle = kind == 0 ? new MeasureCircle(nullptr, w.scene) : new MeasureHalfCircle(nullptr, w.scene);
        circle->setLine(QLineF(100, 100, 100, 100));
        item = circle;
    } else {
        auto *angle = new MeasureAngle(nullptr, w.scene);
        angle->setArms(QLineF(50, 100, 150, 100), kind == 2 ? QLineF(50, 100, 50, 100) : QLineF(50, 100, 50, 20));
        item = angle;
    }
    w.scene->addItem(item);

    QImage image(200, 200, QImage::Format_ARGB32);
    // Filled transparent so that any pixel with alpha above 0 was painted by the item.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        item->paint(&painter, &option, nullptr);
    }
    // The label colour is blue and the pen red, so a blue-dominant opaque pixel counts as label
    // ink, and any opaque pixel counts as painted.
    bool painted = false, labelled = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            painted |= c.alpha() > 0;
            labelled |= c.alpha() > 0 && c.blue() > 128 && c.red() < 100;
        }
    }
    QCOMPARE(painted, anyPaint);
    QCOMPARE(labelled, anyLabel);
}

void TestMeasurement::calibrationWithoutValidSize_data()
{
    QTest::addColumn<double>("measured");
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << 0.882 << "";
    QTest::newRow("zero") << 0.882 << "0";
    QTest::newRow("zero point") << 0.882 << "0.";
    QTest::newRow("unparsable") << 0.882 << ".";
    QTest::newRow("nothing measured") << 0.0 << "0.5";
}

// No infinite or not-a-number magnification: "None" is shown and OK
// leaves everything as it was.
void TestMeasurement::calibrationWithoutValidSize()
{
    QFETCH(double, measured);
    QFETCH(QString, typed);
    DrawingProperty measure;
    MeasureAbstract record(&measure);
    record.magnification = 0.0;
    float out = -7.0f;
    bool use = false;
    MagDialog dialog(nullptr, &record, measured, out, use);
    auto *edit = dialog.findChild<QLineEdit *>("AdjustEdit");
    // Setting "1" first makes the typed text, even the empty string, a change that reaches the
    // dialog's update of MagEdit.
    edit->setText("1");
    edit->setText(typed);
    QCOMPARE(dialog.findChild<QLineEdit *>("MagEdit")->text(), QString("None"));

    // The click is queued to run inside exec, because exec blocks until the dialog ends.
    QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(dialog.findChild<QPushButton *>("okButton"), Qt::LeftButton); });
    // Without a valid size, OK is expected to end the dialog as rejected, which is what keeps out,
    // use and the record as they were.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(out, -7.0f);
    QCOMPARE(use, false);
    QCOMPARE(record.magnification, 0.0);
}

// Closed without OK, the record (and with it every label) is untouched,
// in the Windows build too.
void TestMeasurement::calibrationClosedLeavesRecord()
{
    DrawingProperty measure;
    MeasureAbstract record(&measure);
    record.magnification = 0.0;
    // The label before the dialog opens, so a change of magnification by the dialog would show as
    // different text.
    const QString before = record.distance2String(record.pixelsToUnit(100));
    float out = -7.0f;
    bool use = false;
    MagDialog dialog(nullptr, &record, 0.882, out, use);
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(dialog.findChild<QLineEdit *>("AdjustEdit"), "0.5");
        // reject ends exec after valid text was typed, so any early write by the dialog would be
        // caught.
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(record.magnification, 0.0);
    QCOMPARE(record.distance2String(record.pixelsToUnit(100)), before);
    QCOMPARE(out, -7.0f);
}

// OK on a picture without magnification hands back the full adjusted value
// (not the two decimals shown) and leaves the record to the window, in both
// programs.
void TestMeasurement::calibrationOkWithoutMagnification()
{
    DrawingProperty measure;
    MeasureAbstract record(&measure);
    record.magnification = 0.0;
    float out = -7.0f;
    bool use = false;
    // 100 px at 3780 px/m with no magnification, measured in millimetres: the 0.882 mm of the
    // exactNumbers rows.
    MagDialog dialog(nullptr, &record, 100 * 1000.0 / 113400.0, out, use);
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(dialog.findChild<QLineEdit *>("AdjustEdit"), "0.5");
        // Typing alone must not change the record; the check runs inside the queued lambda, while
        // the dialog is open.
        QCOMPARE(record.magnification, 0.0);
        QTest::mouseClick(dialog.findChild<QPushButton *>("okButton"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The expected value is the unrounded quotient, 100 × 1000 / 0.5 over base(96), rather than
    // the two-decimal text the field shows.
    QCOMPARE(out, float(100 * 1000.0 / 0.5 / double(MeasureAbstract::base(96))));
    // useMag starts checked, as calibrationDialogForm shows, so accepting without touching it
    // gives true.
    QCOMPARE(use, true);
    QCOMPARE(record.magnification, 0.0);
}

void TestMeasurement::calibrationDialogForm()
{
    DrawingProperty measure;
    measure.unit = 3;
    MeasureAbstract record(&measure);
    record.magnification = 2.5;
    float out = 0;
    bool use = false;
    // Unit 3 is inch and magnification 2.5 is what the field shows before anything is typed.
    MagDialog dialog(nullptr, &record, 1.0, out, use);
    QCOMPARE(dialog.objectName(), QString("MagnificationDlg"));
    QCOMPARE(dialog.windowTitle(), QString("Adjust magnification"));
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.findChild<QLabel *>("UnitLabel")->text(), QString("Unit:(inch)"));
    QCOMPARE(dialog.findChild<QLineEdit *>("MagEdit")->text(), QString("2.50"));
    QVERIFY(dialog.findChild<QLineEdit *>("MagEdit")->isReadOnly());
    QVERIFY(dialog.findChild<QCheckBox *>("useMag")->isChecked());
    QCOMPARE(dialog.findChild<QCheckBox *>("useMag")->text(), QString("Use adjusted mag. as measure mag."));

    // Typed 0.5 against a shown 1.0 at magnification 2.5 gives 5.00.
    QTest::keyClicks(dialog.findChild<QLineEdit *>("AdjustEdit"), "0.5");
    QCOMPARE(dialog.findChild<QLineEdit *>("MagEdit")->text(), QString("5.00"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The picture is only saved for a person to look at; nothing compares it.
    dialog.grab().save(TestSupport::outputDir() + "/calibration-dialog.png");

    // Unchecked before OK, so use must come back false while out still carries 5.
    dialog.findChild<QCheckBox *>("useMag")->setChecked(false);
    QTest::mouseClick(dialog.findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(out, 5.0f);
    QCOMPARE(use, false);
}

void TestMeasurement::labelImagesDrawAsText_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<int>("unit");
    QTest::newRow("100%, level") << 1.0 << 0.0 << 0;
    QTest::newRow("100%, turned 30 degrees") << 1.0 << 30.0 << 0;
    QTest::newRow("100%, turned 135 degrees, inch") << 1.0 << 135.0 << 3;
    QTest::newRow("50%, turned 250 degrees") << 0.5 << 250.0 << 1;
    QTest::newRow("37%, turned 10 degrees") << 0.37 << 10.0 << 0;
    QTest::newRow("200%, turned 300 degrees, pixel") << 2.0 << 300.0 << 2;
    QTest::newRow("300%, level") << 3.0 << 0.0 << 0;
}

// Labels drawn through their kept images look as labels drawn as text, at
// any zoom and angle, on screen and in a saved picture; only antialiased
// edges may differ.
void TestMeasurement::labelImagesDrawAsText()
{
    QFETCH(qreal, scale);
    QFETCH(qreal, angle);
    QFETCH(int, unit);
    Window w;
    w.measureProperty.unit = unit;
    w.scene->record->magnification = 2.0;
    // A white rectangle under everything gives the screen shot the same background as the white
    // saved picture, and keeps the text measure near zero away from ink.
    w.scene->addRect(w.scene->sceneRect(), Qt::NoPen, Qt::white);
    const QPointF centre(300, 200);
    // The line's end turns with the row's angle around the centre, so its label is drawn at that
    // slant.
    QLineF arm = QLineF::fromPolar(150, angle).translated(centre);
    auto *line = new MeasureLine(nullptr, w.scene);
    line->setLine(QLineF(centre, arm.p2()).translated(-80, -60));
    w.scene->addItem(line);
    auto *circle = new MeasureCircle(nullptr, w.scene);
    circle->setLine(QLineF(100, 300, 190, 330));
    w.scene->addItem(circle);
    auto *half = new MeasureHalfCircle(nullptr, w.scene);
    half->setLine(QLineF(470, 300, 520, 330));
    w.scene->addItem(half);
    auto *corner = new MeasureAngle(nullptr, w.scene);
    // The angle's first arm turns with the row while its second stays fixed, so the label position
    // changes from row to row.
    corner->setArms(QLineF(centre, arm.p2()).translated(60, 40), QLineF(centre, centre + QPointF(20, 120)).translated(60, 40));
    w.scene->addItem(corner);
    // Scaling the view makes the on-screen shot differ from the saved picture, which is always
    // rendered at scene size.
    w.view->scale(scale, scale);
    QVERIFY(w.show());

    auto shot = [&](bool kept) {
        // LabelImage::enabled is shared by all items; it is restored to true before the lambda
        // returns, so a failing check later cannot leave it off.
        LabelImage::enabled = kept;
        QImage onScreen = w.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Twice: the second paint draws from the images the first made.
        onScreen = w.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The scene is rendered at 600 by 400, as it would be saved, independent of the view's
        // zoom.
        QImage saved(600, 400, QImage::Format_ARGB32_Premultiplied);
        saved.fill(Qt::white);
        QPainter painter(&saved);
        w.scene->render(&painter, QRectF(saved.rect()), w.scene->sceneRect());
        painter.end();
        LabelImage::enabled = true;
        return QPair<QImage, QImage>(onScreen, saved.convertToFormat(QImage::Format_RGB32));
    };
    // Text-drawn pictures are taken first, then kept-image ones, with the same scene and zoom.
    const auto asText = shot(false);
    const auto kept = shot(true);

    // Pixels of one picture that no pixel of the other within one pixel
    // matches: what differs beyond an antialiased edge moved by a fraction.
    auto unmatched = [](const QImage &a, const QImage &b) {
        int count = 0;
        // The border row and column are skipped so every 3 by 3 neighbourhood stays inside the
        // image.
        for (int y = 1; y < a.height() - 1; ++y) {
            for (int x = 1; x < a.width() - 1; ++x) {
                const QRgb p = a.pixel(x, y);
                int best = 255;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QRgb q = b.pixel(x + dx, y + dy);
                        // The distance between two pixels is their largest channel difference;
                        // best keeps the closest neighbour.
                        best = qMin(best, qMax(qAbs(qRed(p) - qRed(q)),
                                               qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
                    }
                }
                // Above 96 of 255 counts as a real difference, e.g. blue text against white, not a
                // shifted antialiased edge.
                if (best > 96)
                    ++count;
            }
        }
        return count;
    };
    // How much blue text there is, in whole pixels: blurring keeps it.
    auto text = [](const QImage &a) {
        int sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                // White and grey pixels give 0 and red pen pixels are negative, clipped to 0, so
                // only blue label ink adds up; 255 of it counts as one pixel.
                sum += qMax(0, qBlue(p) - qRed(p));
            }
        }
        return sum / 255;
    };
    auto compare = [&](const QImage &a, const QImage &b, const QString &name) {
        QCOMPARE(a.size(), b.size());
        const int ink = text(a);
        const int off = unmatched(a, b) + unmatched(b, a);
        // Both pictures are saved whenever either check below would fail, so a failure leaves
        // files to inspect.
        if (off * 33 > ink || qAbs(text(b) - ink) * 10 > ink) {
            a.save(TestSupport::outputDir() + "/labels-as-text-" + name + ".png");
            b.save(TestSupport::outputDir() + "/labels-kept-" + name + ".png");
        }
        // More than 300 pixels of ink proves labels were drawn at all; otherwise the ratios below
        // would pass on empty pictures.
        QVERIFY(ink > 300);
        // The total of text ink may differ by at most a tenth between the two ways of drawing.
        QVERIFY2(qAbs(text(b) - ink) * 10 <= ink, qPrintable(QString("%1 against %2").arg(text(b)).arg(ink)));
        // Unmatched pixels in both directions may add up to at most one in 33 of the ink, about 3
        // percent.
        QVERIFY2(off * 33 <= ink, qPrintable(QString("%1 pixels off, of %2").arg(off).arg(ink)));
    };
    compare(asText.first, kept.first, "screen");
    compare(asText.second, kept.second, "saved");
}

// The moc include that follows is needed because TestMeasurement and ActionReceiver declare
// Q_OBJECT in this .cpp file.
ZANTREL_TEST_MAIN(TestMeasurement)
#include "tst_measurement.moc"

/*
 * Shows one picture from the gallery's photo list in a DiagramScene and lets the user draw,
 * measure, annotate and calibrate on it, then save or copy the result. The three DrawingProperty
 * members go to the scene and are edited through menus whose entries carry the property's address
 * as data, which propertyOf turns back into a pointer. The magnification lives in scene->record,
 * with pixelsPerMetre kept as magnification times base(). A snapshot taken after each load lets
 * writeBackMagnification write to the file only when something changed, and the gallery's map from
 * path to open window follows each change of picture and each close.
 */
#include "preview/previewwindow.h"

#include "app/flavour.h"
#include "app/globelsettings.h"
#include "app/pictureloader.h"
#include "app/screenfit.h"
#include "gallery/photo.h"
#include "preview/diagramscene.h"
#include "preview/measureabstract.h"
#include "preview/penactions.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <cmath>

// An index outside the list leaves the path empty, so the load fails and the window opens on its
// failure message.
PreviewWindow::PreviewWindow(QWidget *parent, const QList<Photo *> &photos, int index,
                             QMap<QString, PreviewWindow *> &openPreviews)
    : QMainWindow(nullptr)
    , photoList(&photos)
    , photoIndex(index)
    , previewMap(&openPreviews)
    , inMap(true) // the gallery enters every window it makes
{
    // The window is created without a parent; CommonInit sets the parent later and keeps the
    // window flags.
    QString path;
    if (index >= 0 && index < photos.size())
        path = photos.at(index)->fullPath;
    CommonInit(parent, path);
}

PreviewWindow::~PreviewWindow()
{
    // Closed windows have left the map already; this covers one deleted
    // while still open.
    removeFromMap();
}

// The error text is filled only when loading fails; a stored resolution of 0 or less leaves the
// Picture's default dots per metre in place.
PreviewWindow::Picture PreviewWindow::loadPicture(const QString &path)
{
    Picture picture;
    picture.image = PictureLoader::load(path, &picture.error);
    if (!picture.image.isNull()) {
        // The file's own statement, not the toolkit's screen-dependent
        // default for a file that makes none.
        const double stored = PictureResolution::storedInFile(path);
        if (stored > 0)
            picture.dotsPerMetre = stored;
    }
    return picture;
}

void PreviewWindow::CommonInit(QWidget *parent, const QString &path)
{
    // The undo stack and the property colours must exist before the scene and the menus, which
    // take the stack and read the pens and colours for their entries and icons.
    undoStack = new QUndoStack(this);

    drawingProperty.pen.setColor(Qt::green);
    measureProperty.pen.setColor(Qt::red);
    measureProperty.textColor = Qt::blue;
    noteProperty.textColor = Qt::black;

    setParent(parent, windowFlags());
    setAttribute(Qt::WA_DeleteOnClose);

    picturePath = path;
    Picture picture = loadPicture(path);
    const QString failure = picture.error;
    const bool loaded = !picture.image.isNull();

    scene = new DiagramScene(drawingProperty, noteProperty, measureProperty, this, undoStack);
    if (loaded)
        showPicture(std::move(picture));

    // The tool bars need the scene: they connect to it and fill the magnification field from
    // scene->record.
    createToolbars();

    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    view = new QGraphicsView(scene);
    layout->addWidget(view);
    failureLabel = new QLabel;
    failureLabel->setAlignment(Qt::AlignCenter);
    failureLabel->setWordWrap(true);
    failureLabel->hide();
    layout->addWidget(failureLabel);
    setCentralWidget(central);

    // retranslateUi sets a tooltip on the zoom slider, which createToolbars has only just made.
    retranslateUi();

    // The snapshot comes after createToolbars, because filling the magnification field there can
    // recompute pixelsPerMetre through doChangeMagnification.
    if (loaded)
        markMagnificationStored();
    else
        showLoadFailure(path, failure);

    // placeEditBar reads the window width, so it follows the resize to the screen.
    ScreenFit::fitToScreen(this);
    placeEditBar();
}

void PreviewWindow::placeEditBar()
{
    // Where both tool bars do not fit in one row, "Edit" starts a second
    // one, so its magnification field never goes behind the overflow.
    if (editBarWidth == 0) {
        editBarWidth = editBar->sizeHint().width();
        labelWidth = magnificationLabel->sizeHint().width() + editBar->layout()->spacing();
    }
    // For example, a Tools bar 400 wide and an Edit bar 500 wide in an 800-wide window need 900,
    // so Edit wraps to its own row.
    const bool wrap = toolsBar->sizeHint().width() + editBarWidth > width();
    if (wrap != editBarWrapped) {
        editBarWrapped = wrap;
        if (wrap)
            insertToolBarBreak(editBar);
        else
            removeToolBarBreak(editBar);
    }
    // Too narrow even for a row of its own: the label gives way to the
    // field, and the window goes no narrower than the field needs.
    magnificationLabelAction->setVisible(width() >= editBarWidth);
    // With an Edit bar 500 wide and a label 120 wide, the window can shrink to 380, or to the
    // screen's room if that is smaller.
    setMinimumWidth(qMin(editBarWidth - labelWidth, ScreenFit::room(this).width()));
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeEditBar();
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Once shown the window has its frame and its screen.
    ScreenFit::fitToScreen(this);
    placeEditBar();
}

void PreviewWindow::retranslateUi()
{
    setWindowTitle(tr("Image Preview"));
    zoomSlider->setToolTip(tr("Adjust Preview size"));
}

// pixelsPerMetre is derived as magnification times this value; a reset magnification sets it to
// this value alone.
double PreviewWindow::base() const
{
    return scene->record->base();
}

// The scene rectangle is the picture's pixel size, so renderScene produces images of that size,
// and pictureShown allows the magnification to be written back later.
void PreviewWindow::showPicture(Picture picture)
{
    const int width = picture.image.width();
    const int height = picture.image.height();
    // The picture item is the window's only copy of the decoded picture.
    const QPixmap pixmap = QPixmap::fromImage(std::move(picture.image));
    scene->record->fillFromPicture(MeasureAbstract::DefaultDpi, picture.dotsPerMetre, width, height);
    scene->setSceneRect(0, 0, width, height);
    scene->addPixmap(pixmap);
    pictureShown = true;

    // The guard lets this run before the window's widgets exist, for example during CommonInit,
    // while still enabling them when a later picture replaces a failed one.
    if (view && failureLabel) {
        failureLabel->hide();
        view->show();
        editBar->setEnabled(true);
        saveAction->setEnabled(true);
        copyAction->setEnabled(true);
        zoomSlider->setEnabled(true);
    }
}

void PreviewWindow::showLoadFailure(const QString &path, const QString &reason)
{
    // Clearing pictureShown keeps writeBackMagnification away from a file that was never shown.
    pictureShown = false;
    view->hide();
    failureLabel->setText(tr("The picture %1 cannot be shown:\n%2").arg(QDir::toNativeSeparators(path), reason));
    failureLabel->show();
    editBar->setEnabled(false);
    saveAction->setEnabled(false);
    copyAction->setEnabled(false);
    zoomSlider->setEnabled(false);
}

void PreviewWindow::markMagnificationStored()
{
    // Records what writeBackMagnification compares against when the picture is left or the window
    // closes.
    loadedPixelsPerMetre = scene->record->pixelsPerMetre;
    loadedWithoutMagnification = scene->record->magnification < 1.0;
}

// ---- tool bars and menus

void PreviewWindow::createToolbars()
{
    toolsBar = new QToolBar(tr("Tools"), this);
    toolsBar->setIconSize(QSize(32, 32));
    saveAction = toolsBar->addAction(QIcon(":/new/res/32/save.png"), tr("Save"), this, SLOT(saveJPG()));
    copyAction = toolsBar->addAction(QIcon(":/new/res/32/file_copy.png"), tr("Copy to clipboard"), this,
                                     SLOT(copyToClip()));
    toolsBar->addAction(QIcon(":/new/res/32/restore.png"), tr("Copy file"), this, SLOT(copyFileUrl()));
    toolsBar->addAction(QIcon(":/new/res/32/back.png"), tr("Previous"), this, SLOT(priorPic()));
    toolsBar->addAction(QIcon(":/new/res/32/forward.png"), tr("Next"), this, SLOT(nextPic()));
    QAction *undo = undoStack->createUndoAction(this, tr("Undo"));
    undo->setIcon(QIcon(":/new/res/32/undo.png"));
    toolsBar->addAction(undo);
    QAction *redo = undoStack->createRedoAction(this, tr("Redo"));
    redo->setIcon(QIcon(":/new/res/32/redo.png"));
    toolsBar->addAction(redo);

    // Each tool button's default action carries the scene mode of the entry last chosen in its
    // menu as data, which editToolsGroupClicked reads.
    QMenu *drawingMenu = createDrawingToolMenu(SLOT(DrawToolChanged(QAction *)));
    drawingMenu->addSeparator();
    drawingMenu->addMenu(createLineMenu(&drawingProperty));
    drawingButton = new QToolButton;
    drawingButton->setPopupMode(QToolButton::MenuButtonPopup);
    drawingButton->setMenu(drawingMenu);
    drawingButton->setDefaultAction(new QAction(QIcon(":/new/res/32/pencil.png"), tr("Drawing"), this));

    QMenu *measureMenu = createMeasureToolMenu(SLOT(MeasureToolChanged(QAction *)));
    measureMenu->addSeparator();
    measureMenu->addMenu(createLineMenu(&measureProperty));
    measureMenu->addMenu(createTextMenu(&measureProperty));
    measureMenu->addMenu(createUnitMenu(SLOT(unitChanged(QAction *))));
    measureButton = new QToolButton;
    measureButton->setPopupMode(QToolButton::MenuButtonPopup);
    measureButton->setMenu(measureMenu);
    measureButton->setDefaultAction(new QAction(QIcon(":/new/res/32/kruler.png"), tr("Measurement"), this));

    noteButton = new QToolButton;
    noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    noteButton->setMenu(createTextMenu(&noteProperty));
    noteButton->setIcon(QIcon(":/images/text.png"));
    noteButton->setText(tr("Note"));
    noteButton->setToolTip(tr("Note"));

    QMenu *rulerMenu = createRulerMenue(SLOT(AdjustMag()));
    auto *calibrationButton = new QToolButton;
    calibrationButton->setPopupMode(QToolButton::MenuButtonPopup);
    calibrationButton->setMenu(rulerMenu);
    // The calibration entry is the menu's first action, so clicking the button itself starts
    // calibration.
    calibrationButton->setDefaultAction(rulerMenu->actions().first());

    editBar = new QToolBar(tr("Edit"), this);
    editBar->setIconSize(QSize(32, 32));
    editBar->addWidget(drawingButton);
    editBar->addWidget(noteButton);
    editBar->addWidget(measureButton);
    editBar->addWidget(calibrationButton);
    editBar->addSeparator();
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    editBar->addWidget(spacer);
    magnificationLabel = new QLabel(tr("Magnification: "));
    magnificationEdit = new QLineEdit;
    magnificationEdit->setFixedWidth(88);
    magnificationLabel->setBuddy(magnificationEdit);
    magnificationLabelAction = editBar->addWidget(magnificationLabel);
    editBar->addWidget(magnificationEdit);

    addToolBar(Qt::TopToolBarArea, toolsBar);
    addToolBar(Qt::TopToolBarArea, editBar);

    // Both defaults run their handlers, each of which sets the scene mode, so the scene starts in
    // the first measurement mode because it is set last.
    QAction *firstDrawing = drawToolGroup->actions().first();
    firstDrawing->setChecked(true);
    drawingButton->defaultAction()->setData(firstDrawing->data());
    DrawToolChanged(firstDrawing);
    QAction *firstMeasure = measureToolGroup->actions().first();
    firstMeasure->setChecked(true);
    measureButton->defaultAction()->setData(firstMeasure->data());
    MeasureToolChanged(firstMeasure);

    // The ids 0 to 3 are the ones editToolsGroupClicked maps to modes.
    editToolsGroup = new QButtonGroup(this);
    editToolsGroup->addButton(drawingButton, 0);
    editToolsGroup->addButton(measureButton, 1);
    editToolsGroup->addButton(noteButton, 2);
    editToolsGroup->addButton(calibrationButton, 3);
    connect(editToolsGroup, SIGNAL(idClicked(int)), this, SLOT(editToolsGroupClicked(int)));

    connect(magnificationEdit, SIGNAL(textChanged(QString)), this, SLOT(doChangeMagnification(QString)));
    connect(magnificationEdit, SIGNAL(editingFinished()), this, SLOT(showMagnificationInForce()));
    connect(scene, SIGNAL(localMagnificationChanged(float)), this, SLOT(calibrated(float)));
    // Setting the field's text emits textChanged, which runs doChangeMagnification with the value
    // just shown.
    MagnificationChanged(float(scene->record->magnification));

    zoomSlider = new QSlider(Qt::Horizontal);
    zoomSlider->setFixedWidth(150);
    // The slider counts percent, so 100 is actual size and 300 is three times larger.
    zoomSlider->setRange(1, 300);
    zoomSlider->setValue(100);
    zoomSlider->setToolTip(tr("Adjust Preview size"));
    connect(zoomSlider, SIGNAL(valueChanged(int)), this, SLOT(setScaleValue(int)));
    zoomLabel = new QLabel(QStringLiteral(" 100% "));
    zoomLabel->setBuddy(zoomSlider);
    auto *filler = new QWidget;
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statusBar()->addWidget(filler, 0);
    statusBar()->addWidget(zoomSlider, 0);
    statusBar()->addWidget(zoomLabel, 0);
}

// Without a slot, the entry is handled by its group's triggered signal instead.
QAction *PreviewWindow::insertActiontoMenu(int id, const QString &text, QActionGroup *group, QMenu *menu,
                                           bool checkable, const char *slot)
{
    QAction *action = menu->addAction(text);
    if (group)
        group->addAction(action);
    action->setCheckable(checkable);
    action->setData(id);
    if (slot)
        connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

namespace {

struct ToolEntry
{
    const char *icon;
    QString text;
    int mode;
};

// A tool menu: one checkable entry per tool, its scene mode as data, all in
// one exclusive group.
QMenu *toolMenu(QWidget *window, QActionGroup *group, const QList<ToolEntry> &entries)
{
    // The menu belongs to the window, so it lives as long as the window does.
    auto *menu = new QMenu(window);
    for (const ToolEntry &e : entries) {
        QAction *action = menu->addAction(QIcon(e.icon), e.text);
        action->setCheckable(true);
        action->setData(e.mode);
        group->addAction(action);
    }
    return menu;
}

} // namespace

QMenu *PreviewWindow::createDrawingToolMenu(const char *slot)
{
    drawToolGroup = new QActionGroup(this);
    QMenu *menu = toolMenu(this, drawToolGroup,
                           {{":/images/linepointer.png", tr("Line"), DiagramScene::LineMode},
                            {":/images/arrow.png", tr("Arrow"), DiagramScene::ArrowMode},
                            {":/images/curve.png", tr("Freehand"), DiagramScene::FreehandMode},
                            {":/images/rect.png", tr("Rectangle"), DiagramScene::RectangleMode}});
    // A single connection on the group handles every entry; the slot reads the mode from the
    // chosen action's data.
    connect(drawToolGroup, SIGNAL(triggered(QAction *)), this, slot);
    return menu;
}

QMenu *PreviewWindow::createMeasureToolMenu(const char *slot)
{
    measureToolGroup = new QActionGroup(this);
    QMenu *menu = toolMenu(this, measureToolGroup,
                           {{":/images/ruler.png", tr("Any Angle Line"), DiagramScene::DistanceMode},
                            {":/images/lines.png", tr("Continuous Line"), DiagramScene::ContinuousLineMode},
                            {":/images/halfcircle.png", tr("Radius Circle"), DiagramScene::RadiusCircleMode},
                            {":/images/circle.png", tr("Diameter Circle"), DiagramScene::DiameterCircleMode},
                            {":/images/angle.png", tr("Three Points Angle"), DiagramScene::AngleMode}});
    connect(measureToolGroup, SIGNAL(triggered(QAction *)), this, slot);
    return menu;
}

QMenu *PreviewWindow::createUnitMenu(const char *slot)
{
    auto *menu = new QMenu(tr("Set Units"), this);
    auto *group = new QActionGroup(this);
    const QString names[] = {tr("mm"), tr("cm"), tr("pixel"), tr("inch")};
    // Each unit's index is stored as the entry's data, which unitChanged reads back as the unit
    // number.
    for (int unit = 0; unit < 4; ++unit)
        insertActiontoMenu(unit, names[unit], group, menu, true, nullptr);
    group->actions().first()->setChecked(true);
    connect(group, SIGNAL(triggered(QAction *)), this, slot);
    return menu;
}

QMenu *PreviewWindow::createRulerMenue(const char *slot)
{
    auto *menu = new QMenu(this);
    QAction *calibration = menu->addAction(QIcon(":/new/res/32/kruler2.png"), tr("Calibration"));
    // The ids 0 to 3 and 5 are the cases that AdjustMag switches on.
    calibration->setData(5);
    connect(calibration, SIGNAL(triggered()), this, slot);
    menu->addSeparator();
    QMenu *set = menu->addMenu(tr("Set Magnification"));
    insertActiontoMenu(0, tr("Set Picture Magnification"), nullptr, set, false, slot);
    insertActiontoMenu(1, tr("Set Capture Magnification"), nullptr, set, false, slot);
    QMenu *reset = menu->addMenu(tr("Reset Magnification"));
    insertActiontoMenu(2, tr("Reset Picture Magnification"), nullptr, reset, false, slot);
    insertActiontoMenu(3, tr("Reset Capture Magnification"), nullptr, reset, false, slot);
    return menu;
}

QMenu *PreviewWindow::createLineMenu(DrawingProperty *property)
{
    // The property's address is stored as data on each entry so that the shared slots can tell,
    // through propertyOf, which of the three properties to change.
    const qlonglong address = qlonglong(reinterpret_cast<quintptr>(property));
    auto *menu = new QMenu(tr("Line Properties"), this);

    // The action is built with the window as parent so that its signal reaches the window's slot,
    // then moved under the menu, which owns it from then on; sender() in the slot is this action,
    // which carries the address.
    auto *style = new PenStyleAction(SLOT(penStyleChanged(int)), this);
    style->setParent(menu);
    style->setData(address);
    // Qt's SolidLine is 1, so a DashLine pen (2) selects entry 1.
    style->styleCombo->setCurrentIndex(int(property->pen.style()) - 1);
    menu->addAction(style);

    auto *width = new PenWidthAction(property->pen.width(), SLOT(penWidthChanged(int)), this);
    width->setParent(menu);
    width->setData(address);
    menu->addAction(width);

    QAction *colour = menu->addAction(createColorIcon(property->pen.color()), tr("Line Color"));
    colour->setData(address);
    connect(colour, SIGNAL(triggered()), this, SLOT(lineColorChange()));
    return menu;
}

QMenu *PreviewWindow::createTextMenu(DrawingProperty *property)
{
    const qlonglong address = qlonglong(reinterpret_cast<quintptr>(property));
    auto *menu = new QMenu(tr("Text Properties"), this);
    QAction *font = menu->addAction(QIcon(":/images/text_size.png"), tr("Choose Font"));
    font->setData(address);
    connect(font, SIGNAL(triggered()), this, SLOT(handleFontChange()));
    QAction *colour = menu->addAction(createColorIcon(property->textColor), tr("Text Color"));
    colour->setData(address);
    connect(colour, SIGNAL(triggered()), this, SLOT(textColorChange()));
    return menu;
}

// A plain 20 by 20 square of the colour, used as a swatch on the colour entries.
QIcon PreviewWindow::createColorIcon(QColor colour)
{
    QPixmap pixmap(20, 20);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, 20, 20), colour);
    painter.end();
    return QIcon(pixmap);
}

DrawingProperty *PreviewWindow::propertyOf(QObject *entry)
{
    auto *action = qobject_cast<QAction *>(entry);
    if (!action)
        return nullptr;
    // An entry without such data, or with any other address, yields null and the caller does
    // nothing.
    const qlonglong address = action->data().toLongLong();
    // Only ever one of this window's own three.
    for (DrawingProperty *p : {&drawingProperty, &measureProperty, &noteProperty}) {
        if (qlonglong(reinterpret_cast<quintptr>(p)) == address)
            return p;
    }
    return nullptr;
}

// ---- tool choice and zoom

void PreviewWindow::editToolsGroupClicked(int id)
{
    // Drawing and measurement use the mode last chosen in their menus; notes and calibration each
    // have a fixed mode.
    int mode;
    if (id == 0)
        mode = drawingButton->defaultAction()->data().toInt();
    else if (id == 1)
        mode = measureButton->defaultAction()->data().toInt();
    else if (id == 2)
        mode = DiagramScene::NoteMode;
    else
        mode = DiagramScene::CalibrationMode;
    scene->setMode(DiagramScene::Mode(mode));
}

// Shows the checked entry of a tool menu in a heavier font and every other entry in a normal one.
static void markChecked(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        QFont font = action->font();
        font.setWeight(action->isChecked() ? 75 : 50);
        action->setFont(font);
    }
}

void PreviewWindow::DrawToolChanged(QAction *action)
{
    drawingButton->defaultAction()->setData(action->data());
    markChecked(drawingButton->menu());
    editToolsGroupClicked(0);
}

void PreviewWindow::MeasureToolChanged(QAction *action)
{
    measureButton->defaultAction()->setData(action->data());
    markChecked(measureButton->menu());
    editToolsGroupClicked(1);
}

void PreviewWindow::setScaleValue(int value)
{
    // The zoom is absolute: the old scale is dropped and only the scroll offset is kept, so 150
    // gives a scale of 1.5 whatever came before.
    const QTransform old = view->transform();
    view->resetTransform();
    view->translate(old.dx(), old.dy());
    view->scale(value / 100.0, value / 100.0);
    zoomLabel->setText(QStringLiteral(" %1% ").arg(value));
}

// ---- drawing properties

void PreviewWindow::unitChanged(QAction *entry)
{
    // A null entry or a unit outside 0 to UnitCount - 1 falls back to unit 0.
    const int unit = entry ? entry->data().toInt() : 0;
    measureProperty.unit = unit >= 0 && unit < UnitCount ? unit : 0;
    // Every label at once, not when something next repaints it.
    scene->relabel();
}

void PreviewWindow::lineColorChange()
{
    auto *entry = qobject_cast<QAction *>(sender());
    DrawingProperty *property = propertyOf(entry);
    if (!property)
        return;
    // A cancelled dialog returns an invalid colour, which leaves the pen and the swatch unchanged.
    const QColor colour = QColorDialog::getColor(property->pen.color(), this, QString());
    if (!colour.isValid())
        return;
    property->pen.setColor(colour);
    entry->setIcon(createColorIcon(colour));
}

void PreviewWindow::textColorChange()
{
    auto *entry = qobject_cast<QAction *>(sender());
    DrawingProperty *property = propertyOf(entry);
    if (!property)
        return;
    const QColor colour = QColorDialog::getColor(property->textColor, this, QString());
    if (!colour.isValid())
        return;
    property->textColor = colour;
    entry->setIcon(createColorIcon(colour));
}

void PreviewWindow::handleFontChange()
{
    auto *entry = qobject_cast<QAction *>(sender());
    DrawingProperty *property = propertyOf(entry);
    if (!property)
        return;
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, property->font, this, QString());
    if (!accepted)
        return;
    property->font = font;
    // The entry then shows the chosen font itself as a preview.
    entry->setFont(font);
}

void PreviewWindow::penWidthChanged(int width)
{
    if (DrawingProperty *property = propertyOf(sender()))
        property->pen.setWidth(width);
}

void PreviewWindow::penStyleChanged(int index)
{
    // This undoes the minus one used when the combo was filled: entry 0 is style 1, SolidLine.
    if (DrawingProperty *property = propertyOf(sender()))
        property->setPenStyle(index + 1);
}

// ---- magnification

void PreviewWindow::doChangeMagnification(const QString &text)
{
    // toFloat gives 0 for text it cannot read, and NaN fails the comparison, so only values of 1
    // or more change anything. For example, "2.5" sets magnification 2.5 and pixelsPerMetre 2.5
    // times base(), while "0.5" leaves the record as it was.
    const float m = text.toFloat();
    if (!(m >= 1.0f) || !std::isfinite(m))
        return;
    scene->record->magnification = m;
    scene->record->pixelsPerMetre = m * base();
    scene->relabel();
}

void PreviewWindow::MagnificationChanged(float mag)
{
    // Through textChanged this also writes the shown value into the record, except for "None",
    // which reads as 0 and is ignored.
    magnificationEdit->setText(magnificationText(mag));
    scene->relabel();
}

QString PreviewWindow::magnificationText(double magnification) const
{
    const float m = float(magnification);
    // 2.5 shows as "2.500"; anything below 1 means no magnification.
    return m < 1.0f ? tr("None") : QString::number(m, 'f', 3);
}

void PreviewWindow::showMagnificationInForce()
{
    // What was typed and not taken (0.5, a comma, letters) gives way to the
    // value the measurements use.
    const QString shown = magnificationText(scene->record->magnification);
    if (magnificationEdit->text() != shown) {
        // Blocking signals keeps the restored text from running doChangeMagnification again.
        const QSignalBlocker blocker(magnificationEdit);
        magnificationEdit->setText(shown);
    }
}

void PreviewWindow::calibrated(float mag)
{
    // Filling the field first writes its three-decimal value into the record, so 2.34567 briefly
    // becomes 2.346; the lines below then overwrite it with the exact value.
    MagnificationChanged(mag);
    if (!(mag >= 1.0f) || !std::isfinite(mag))
        return;
    // The field shows three decimals; the record keeps the calibrated value
    // itself, so the calibration line reads the size that was typed.
    scene->record->magnification = mag;
    // The product is formed in double and narrowed to float only once.
    scene->record->pixelsPerMetre = float(double(base()) * double(mag));
    scene->relabel();
}

void PreviewWindow::AdjustMag()
{
    auto *entry = qobject_cast<QAction *>(sender());
    const int id = entry ? entry->data().toInt() : 0;
    const QString label =
        tr("Input accurate magnification; otherwise measurement value will not be correct!\n\n Set magnification:(1.00~9999.99)");
    MeasureAbstract *record = scene->record;
    GlobelSettings *settings = GlobelSettings::instance();
    bool ok = false;
    // Cases 0 and 2 change this picture's record, cases 1 and 3 change the capture magnification
    // in the global settings, and case 5 starts calibration on the scene.
    switch (id) {
    case 0: {
        // The dialog allows values from 1 to 9999.99 with two decimals and starts at 1.
        const double e = QInputDialog::getDouble(this, tr("Set Picture Maginification"), label, 1, 1, 9999.99, 2, &ok);
        if (!ok)
            return;
        record->magnification = e;
        record->pixelsPerMetre = e < 1 ? base() : float(double(base()) * e);
        // The field again writes the value it shows back into the record, so the record holds e
        // rounded to three decimals.
        MagnificationChanged(float(e));
        break;
    }
    case 1: {
        const double e = QInputDialog::getDouble(this, tr("Set Capture Maginification"), label, 1, 1, 9999.99, 2, &ok);
        if (!ok)
            return;
        settings->sysMagnification = float(e);
        emit settings->MagnificationChanged(float(e));
        break;
    }
    case 2:
        // After a reset, pixelsPerMetre equals base() alone, as for a picture with no
        // magnification.
        record->magnification = Flavour::ResetPictureMagnification;
        record->pixelsPerMetre = base();
        MagnificationChanged(float(Flavour::ResetPictureMagnification));
        break;
    case 3:
        settings->sysMagnification = Flavour::ResetCaptureMagnification;
        emit settings->MagnificationChanged(Flavour::ResetCaptureMagnification);
        break;
    case 5:
        scene->setMode(DiagramScene::CalibrationMode);
        break;
    default:
        break;
    }
}

// ---- saving, copying, stepping, closing

bool PreviewWindow::isModified() const
{
    // The picture's pixmap is one scene item, so any second item counts as a change.
    return scene->items().size() >= 2;
}

int PreviewWindow::askToSave()
{
    // Returns the button pressed; Save is the default and Escape or closing the box counts as
    // Cancel.
    return QMessageBox::warning(nullptr, QObject::tr("Omvika Pro"),
                                QObject::tr("The Image has been modified.\nDo you want to save the changes?"),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                QMessageBox::Save);
}

QImage PreviewWindow::renderScene() const
{
    const QRectF area = scene->sceneRect();
    // The image has the scene rectangle's pixel size, so annotations are rendered over the picture
    // at one scene unit per pixel.
    QImage image(int(area.width()), int(area.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), area, Qt::KeepAspectRatio);
    painter.end();
    return image;
}

PreviewWindow::SaveResult PreviewWindow::saveRendered()
{
    QFileDialog dialog(this, "Save image...", QString(), "*.jpg;;*.bmp;;*.png;;*.tif");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix takes the chosen filter's, so the
    // dialog's own question about an existing file asks about the right one.
    auto suffixOf = [](const QString &filter) { return filter.section('.', -1); };
    // The suffix is the text after the last dot of the filter, so "*.png" gives "png".
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, suffixOf](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return SaveResult::Cancelled;
    QString name = dialog.selectedFiles().first();
    if (name.isEmpty())
        return SaveResult::Cancelled;
    // The suffix is added here as well, for a name that the dialog returned without one.
    if (QFileInfo(name).suffix().isEmpty())
        name += '.' + suffixOf(dialog.selectedNameFilter());
    QString error;
    // The copy has the picture's own pixel size, so it keeps the picture's
    // resolution and measures the same when opened.
    if (!PictureResolution::saveImage(renderScene(), name, nullptr, -1, scene->record->pixelsPerMetre, &error,
                                      base(), storeRounding())) {
        QMessageBox::warning(this, tr("Save"),
                             tr("The picture could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(name), error));
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

void PreviewWindow::saveJPG()
{
    // The result matters only to callers that must know whether the save happened; a toolbar save
    // needs no follow-up.
    saveRendered();
}

void PreviewWindow::copyToClip()
{
    QApplication::clipboard()->setImage(renderScene(), QClipboard::Clipboard);
}

void PreviewWindow::copyFileUrl()
{
    // The clipboard takes ownership of the mime data.
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(picturePath)});
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void PreviewWindow::priorPic()
{
    // The index moves only when the new picture loads, so a missing or unreadable neighbour stops
    // the step there; at index 0 nothing happens.
    if (photoIndex < 1 || photoIndex >= photoList->size())
        return;
    if (NewPicture(photoList->at(photoIndex - 1)->fullPath))
        --photoIndex;
}

void PreviewWindow::nextPic()
{
    // The last valid index is size - 1, so on the last picture nothing happens.
    if (photoIndex < 0 || photoIndex >= photoList->size() - 1)
        return;
    if (NewPicture(photoList->at(photoIndex + 1)->fullPath))
        ++photoIndex;
}

void PreviewWindow::removeFromMap()
{
    // Another window may hold the entry for the same path, so only this window's own entry is
    // removed; clearing inMap makes a second call do nothing.
    if (inMap && previewMap->value(picturePath) == this)
        previewMap->remove(picturePath);
    inMap = false;
}

bool PreviewWindow::NewPicture(QString path)
{
    // The picture is checked and loaded before the save question, so a failing step never asks
    // about or discards anything.
    if (!QFile::exists(path))
        return false;
    // A picture that cannot be loaded is passed over like a missing one.
    Picture picture = loadPicture(path);
    if (picture.image.isNull())
        return false;

    if (isModified()) {
        const int answer = askToSave();
        if (answer == QMessageBox::Save) {
            // The user sees what was saved before moving on: stay.
            saveRendered();
            return false;
        }
        if (answer != QMessageBox::Discard)
            return false;
    }

    // Leaving a picture stores its changed magnification as closing does.
    writeBackMagnification();

    // A note still being typed is finished first, so no command outlives
    // the items that go with the old picture.
    scene->setFocusItem(nullptr);
    // The active tool may point at items of the old picture, so it goes before the scene is
    // cleared.
    scene->ResetTool();
    undoStack->clear();

    // The map entry moves to the new path, so the gallery finds this window under the picture it
    // now shows.
    removeFromMap();
    picturePath = path;
    previewMap->insert(path, this);
    inMap = true;

    // Clearing deletes every item, the old pixmap included, before the new picture's pixmap is
    // added.
    scene->clear();
    showPicture(std::move(picture));
    MagnificationChanged(float(scene->record->magnification));
    // The snapshot comes after the field write-through in MagnificationChanged, so comparing
    // against it finds no change for a picture that was only viewed.
    markMagnificationStored();
    return true;
}

PictureResolution::Rounding PreviewWindow::storeRounding() const
{
    // A magnification must not come back below itself (1 as "None"), a
    // reset one not as a magnification.
    return scene->record->magnification >= 1.0 ? PictureResolution::Rounding::Up
                                                : PictureResolution::Rounding::Down;
}

void PreviewWindow::writeBackMagnification()
{
    // Without a shown picture there is no file to write to.
    if (!pictureShown)
        return;
    const MeasureAbstract *record = scene->record;
    const bool without = record->magnification < 1.0;
    // Only what the user changed is written: a picture that was merely
    // looked at keeps its file as it was.
    if (record->pixelsPerMetre == loadedPixelsPerMetre && without == loadedWithoutMagnification)
        return;
    QString error;
    if (!PictureResolution::writeResolution(picturePath, record->pixelsPerMetre, &error, base(), storeRounding())) {
        QMessageBox::warning(this, tr("Image Preview"),
                             tr("The magnification could not be stored in %1:\n%2")
                                 .arg(QDir::toNativeSeparators(picturePath), error));
        // The snapshot stays as it was, so the next change of picture or close tries to write
        // again.
        return;
    }
    markMagnificationStored();
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    // The magnification is written before the save question, so it is stored whatever is answered,
    // even Cancel.
    writeBackMagnification();

    if (isModified()) {
        const int answer = askToSave();
        if (answer == QMessageBox::Save) {
            // A save that failed or was cancelled keeps the window, so the
            // annotations are not lost.
            if (saveRendered() != SaveResult::Saved) {
                event->ignore();
                return;
            }
        } else if (answer != QMessageBox::Discard) {
            event->ignore();
            return;
        }
    }

    // The window leaves the map only when the close goes through; an ignored close keeps the
    // window and its entry.
    removeFromMap();
    event->accept();
}

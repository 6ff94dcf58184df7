#pragma once

#include "app/pictureresolution.h"
#include "preview/drawingproperty.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>

class DiagramScene;
class Photo;
class QAction;
class QActionGroup;
class QButtonGroup;
class QGraphicsPixmapItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;

// One picture of the picture gallery, to draw on, measure and calibrate.
// Made by the gallery, which keeps it in its map of open previews; deletes
// itself when closed.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

    friend class PreviewWindowTest;

public:
    PreviewWindow(QWidget *parent, const QList<Photo *> &photos, int index,
                  QMap<QString, PreviewWindow *> &openPreviews);
    ~PreviewWindow() override;

    // Shows another picture; false (nothing changed) when it is missing or
    // cannot be loaded, or the user keeps the annotations.
    bool NewPicture(QString path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void editToolsGroupClicked(int id);
    void DrawToolChanged(QAction *action);
    void MeasureToolChanged(QAction *action);
    void setScaleValue(int value);

    void unitChanged(QAction *entry);
    void lineColorChange();
    void textColorChange();
    void handleFontChange();
    void penWidthChanged(int width);
    void penStyleChanged(int index);

    void doChangeMagnification(const QString &text);
    void MagnificationChanged(float mag);
    void AdjustMag();
    void calibrated(float mag);
    void showMagnificationInForce();

    void saveJPG();
    void copyToClip();
    void copyFileUrl();
    void priorPic();
    void nextPic();

private:
    // A picture decoded once, with the resolution its file states.
    struct Picture
    {
        QImage image;
        double dotsPerMetre = PictureResolution::DefaultDotsPerMetre;
        QString error;
    };
    static Picture loadPicture(const QString &path);

    enum class SaveResult { Saved, Cancelled, Failed };

    void CommonInit(QWidget *parent, const QString &path);
    void createToolbars();
    void retranslateUi();
    QMenu *createDrawingToolMenu(const char *slot);
    QMenu *createMeasureToolMenu(const char *slot);
    QMenu *createUnitMenu(const char *slot);
    QMenu *createRulerMenue(const char *slot);
    QMenu *createLineMenu(DrawingProperty *property);
    QMenu *createTextMenu(DrawingProperty *property);
    QIcon createColorIcon(QColor colour);
    QAction *insertActiontoMenu(int id, const QString &text, QActionGroup *group, QMenu *menu,
                                bool checkable, const char *slot);

    // Puts a loaded picture into the scene and its record.
    void showPicture(Picture picture);
    // Remembers the record as the picture's unchanged magnification.
    void markMagnificationStored();
    // Says why the picture could not be shown, in place of the picture.
    void showLoadFailure(const QString &path, const QString &reason);
    bool isModified() const;
    // What the modified-picture prompt answered.
    int askToSave();
    QImage renderScene() const;
    SaveResult saveRendered();
    double base() const;
    // "None" below 1, else three decimals.
    QString magnificationText(double magnification) const;
    // How a file stores the magnification in force: a magnification reads
    // back as at least itself, none as none.
    PictureResolution::Rounding storeRounding() const;
    // Stores a changed magnification in the picture file; tells the user
    // when it cannot.
    void writeBackMagnification();
    void removeFromMap();
    // Puts "Edit" in a row of its own when the window is too narrow for both tool bars.
    void placeEditBar();
    bool editBarWrapped = false;
    int editBarWidth = 0;
    int labelWidth = 0;
    QAction *magnificationLabelAction = nullptr;

    QString picturePath;
    const QList<Photo *> *photoList;
    int photoIndex;
    QMap<QString, PreviewWindow *> *previewMap;
    QUndoStack *undoStack = nullptr;
    DiagramScene *scene = nullptr;
    QGraphicsView *view = nullptr;
    QLabel *failureLabel = nullptr;
    DrawingProperty drawingProperty;
    DrawingProperty measureProperty;
    DrawingProperty noteProperty;
    QToolBar *toolsBar = nullptr;
    QToolBar *editBar = nullptr;
    QToolButton *drawingButton = nullptr;
    QToolButton *measureButton = nullptr;
    QToolButton *noteButton = nullptr;
    QButtonGroup *editToolsGroup = nullptr;
    QActionGroup *drawToolGroup = nullptr;
    QActionGroup *measureToolGroup = nullptr;
    QLabel *magnificationLabel = nullptr;
    QLineEdit *magnificationEdit = nullptr;
    QSlider *zoomSlider = nullptr;
    QLabel *zoomLabel = nullptr;
    QAction *saveAction = nullptr;
    QAction *copyAction = nullptr;

    // DrawingProperty behind a line or text entry's data; null for any other.
    DrawingProperty *propertyOf(QObject *entry);

    // Whether a picture is shown, and its magnification as loaded (or as
    // last written): what closing compares with to see a change.
    bool pictureShown = false;
    float loadedPixelsPerMetre = 0.0f;
    bool loadedWithoutMagnification = false;
    // Whether the gallery's map holds this window under picturePath.
    bool inMap = false;
};

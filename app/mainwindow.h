#pragma once

#include "capture/camera.h"
#include "capture/processingtypes.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QActionGroup;
class QLabel;
class QTimer;
class QTranslator;
template <typename T>
class QFutureWatcher;
class MagLineEdit;
class Controller;
class ToolkitTranslation;
class MyTimer;

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

    friend class MainWindowTest;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setLanguage(bool loaded, QTranslator *translator);

signals:
    void newProcessingFlags(ProcessingFlags p_flags);
    void newTaskData(TaskData taskData);
    void startCapture(QString filename);
    void stopCapture();

public slots:
    void videoSizeChanged(int width, int height);
    void updateSizeInfo();

private slots:
    void doCameraTimer();
    void updateFrame(QImage frame);

    void about();
    void ShowCrossing();
    void doFullScreen(bool on);
    void doEscapeEvent();
    void doFrameDbClik();

    void doMagnificationClicked(bool hasFocus);
    void doChangeSysMagnification(const QString &text);
    void SysMagnificationChanged(float);

    void doCapturePhoto();
    void doCaptureVideo(bool on);
    void VideoCaptureStatus(QString aviFilename, int Status);
    void VideoCaptureCutShort(QString aviFilename, QString reason);
    void VideoCaptureFailed(QString aviFilename, QString reason);
    void doCameraLost();
    void doIconTimer();
    void doShowDateTime(bool on);

    void doPreviewSize(QAction *action);

    // Handled by the language, hover, timed-capture and folder commands.
    void doLang(QAction *action);
    void doMouseInItem(const QString &fullpath);
    void doMouseOutItem();
    void doTimer();
    void doSelPhotoDir();
    void doSelVideoDir();
    void doImport();
    void hoverPictureDecoded();
    void galleryEntriesRemoved(const QStringList &fullPaths);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Keeps the window inside the screen's available area.
    void fitToScreen();
    QSize liveViewMinimum;

    void initGui();
    void connectMySlots();
    void connectToCamera(int width, int height);
    void disconnectCamera();
    // Ends a recording under way now, as at Stop, and handles its reports;
    // waits up to waitMs for the engine to write its next frame.
    void finishRecording(int waitMs);
    int deviceTypeCode();
    void showNoDeviceMessage();
    // The Video button no longer blinks: no recording under way.
    void stopBlinking();
    // A microscope there that would not open: why, over the live view.
    void showOpenFailureMessage(CameraOpenError why);
    // Centres the message label (w x h) over the live view and disables capturing.
    void showMessageOverLiveView(int w, int h);
    // Tells the user a capture could not be written.
    void reportCaptureFailure(const QString &fileName, const QString &reason);
    // A capture the timed series asked for and did not get.
    void seriesCaptureMissed();
    // Copies one chosen picture into the photo folder and lists the copy;
    // returns why it was not imported, empty when it was.
    QString importPicture(const QString &file);
    // Shows the hover label over the whole live view once its picture is there.
    void showHoverPicture();
    // Decodes the picture at hoverPath for the hover label, on a worker thread.
    void decodeHoverPicture();
    void reportSettingsNotSaved();

    Ui::MainWindow *ui = nullptr;
    QLabel *sizeLabel = nullptr;
    QLabel *magLabel = nullptr;
    MagLineEdit *magLineEdit = nullptr;
    QLabel *hoverLabel = nullptr;
    QString hoverPath;
    QFutureWatcher<QImage> *hoverWatcher = nullptr;
    QString hoverDecoding; // path being decoded, empty when none
    QLabel *messageLabel = nullptr;
    QAction *importAction = nullptr;
    QActionGroup *resolutionGroup = nullptr;
    QActionGroup *languageGroup = nullptr;
    QActionGroup *dateTimeGroup = nullptr;
    bool showCrossing = true;
    bool hovering = false;
    QTranslator *translator = nullptr;
    ToolkitTranslation *toolkitTranslation = nullptr;

    Controller *controller = nullptr;
    QTimer *cameraTimer = nullptr;
    QTimer *iconTimer = nullptr;
    ProcessingFlags processingFlags;
    int cameraIndex = -1;

    // The open timed-series dialog, told about the captures it misses.
    QPointer<MyTimer> timerDialog;
    // Recordings asked of the engine that it has not answered yet: a stop
    // in that time must still reach it.
    int startsPending = 0;
    // Video file -> the still made for it, while its start is unanswered.
    QHash<QString, QString> pendingStills;
    // The file the engine reported open; it closes it unreported when it
    // opens the next one.
    QString recordingFile;
};

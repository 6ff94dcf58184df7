#include "app/mainwindow.h"

#include "app/screenfit.h"
#include "ui_mainwindow.h"

#include "app/flavour.h"
#include "app/framelabel.h"
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/startup.h"
#include "app/toolkittranslation.h"
#include "app/translationfile.h"
#include "app/mytimer.h"
#include "app/pictureloader.h"
#include "app/pictureresolution.h"
#include "app/recordingjournal.h"
#include "app/safewriter.h"
#include "app/userdialogs.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/processingthread.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "platform/discovery.h"
#include "platform/videodevices.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QImageWriter>
#include <QLabel>
#include <QMessageBox>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QtConcurrent>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

QString timeStamp(const QDateTime &t = QDateTime::currentDateTime())
{
    return t.toString("yyMMddhhmmsszzz");
}

// dir followed by a time stamp under which no file with any of the suffixes
// exists yet: two captures in one millisecond get consecutive stamps instead
// of one replacing the other.
QString freeCaptureName(const QString &dir, const QStringList &suffixes)
{
    QDateTime t = QDateTime::currentDateTime();
    for (;;) {
        const QString base = dir + timeStamp(t);
        bool taken = false;
        for (const QString &suffix : suffixes) {
            const QFileInfo info(base + suffix);
            taken = taken || info.exists() || info.isSymLink();
        }
        if (!taken)
            return base;
        t = t.addMSecs(1);
    }
}

// How the stored capture magnification is shown: "None" while none is known.
QString magnificationText(float value)
{
    if (!GlobelSettings::isMagnification(value))
        return QCoreApplication::translate("GlobelSettings", "None");
    return QString::number(value, 'f', 3);
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    GlobelSettings *settings = GlobelSettings::instance();
    showCrossing = settings->showCrossing;

    ui = new Ui::MainWindow;
    ui->setupUi(this);
    initGui();
    ui->PhotolistView->loadData();
    ui->VideolistView->loadData();
    RecordingJournal::takeUp(ui->VideolistView);
    connectMySlots();

    sizeLabel = new QLabel(this);
    sizeLabel->setAlignment(Qt::AlignHCenter);
    sizeLabel->setMinimumSize(sizeLabel->sizeHint());
    statusBar()->addWidget(sizeLabel, 0);
    statusBar()->setStyleSheet("QStatusBar::item{border:0px}");
    statusBar()->setSizeGripEnabled(false);

    connect(cameraTimer, SIGNAL(timeout()), this, SLOT(doCameraTimer()));
    cameraTimer->start(1500);

    if constexpr (!Flavour::Windows)
        adjustSize();

    liveViewMinimum = ui->frameLabel->minimumSize();
    fitToScreen();
    // Again once shown, when the window's frame is known.
    QTimer::singleShot(0, this, &MainWindow::fitToScreen);
}

void MainWindow::fitToScreen()
{
    // On a small screen, or a large one at a high scale, the live view
    // gives up what the screen lacks, so menus, tool bar and status bar
    // stay in sight.
    const QSize room = ScreenFit::room(this);
    // What the window needs with the live view at its full minimum.
    const QSize need = minimumSizeHint() + (liveViewMinimum - ui->frameLabel->minimumSize());
    const QSize excess(qMax(0, need.width() - room.width()), qMax(0, need.height() - room.height()));
    ui->frameLabel->setMinimumSize((liveViewMinimum - excess).expandedTo(liveViewMinimum / 4));
    // Never smaller than what the window holds, where the screen has room.
    resize(size().expandedTo(minimumSizeHint()));
    ScreenFit::fitToScreen(this);
}

MainWindow::~MainWindow()
{
    delete toolkitTranslation;
    delete iconTimer;
    delete cameraTimer;
    delete messageLabel;
    disconnectCamera();
    delete resolutionGroup;
    delete languageGroup;
    delete dateTimeGroup;
    delete ui;
    delete hoverLabel;
}

void MainWindow::initGui()
{
    GlobelSettings *settings = GlobelSettings::instance();

    setWindowTitle(settings->appName.isEmpty() ? QString(Flavour::DefaultTitle) : settings->appName);

    cameraTimer = new QTimer(this);
    iconTimer = new QTimer(this);

    messageLabel = new QLabel;
    messageLabel->setAutoFillBackground(true);
    messageLabel->setStyleSheet("background-color: rgba(255, 255, 255, 200);");
    messageLabel->setStyleSheet("border-width:4px");
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont messageFont = messageLabel->font();
    messageFont.setWeight(75);
    messageFont.setPointSize(14);
    messageLabel->setFont(messageFont);
    messageLabel->setWordWrap(true);
    QPalette messagePalette = messageLabel->palette();
    messagePalette.setColor(QPalette::All, QPalette::Window, Qt::white);
    messagePalette.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    messageLabel->setPalette(messagePalette);
    messageLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    messageLabel->hide();

    resolutionGroup = new QActionGroup(this);
    languageGroup = new QActionGroup(this);
    dateTimeGroup = new QActionGroup(this);
    dateTimeGroup->addAction(ui->actionON);
    dateTimeGroup->addAction(ui->actionOff);
    ui->mainToolBar->addSeparator();
    QActionGroup *crossingGroup = new QActionGroup(this);
    crossingGroup->addAction(ui->actionDisplay_crossing);
    crossingGroup->addAction(ui->actionOff_2);
    ui->mainToolBar->setIconSize(QSize(32, 32));

    magLabel = new QLabel(tr("Magnification: "));
    magLineEdit = new MagLineEdit(this);
    magLabel->setBuddy(magLineEdit);
    connect(magLineEdit, SIGNAL(focussed(bool)), this, SLOT(doMagnificationClicked(bool)));
    magLineEdit->setFixedWidth(88);
    magLineEdit->setText(tr("None"));

    QWidget *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const QString iconName = settings->iconFile;
    QIcon icon;
    if constexpr (Flavour::Windows) {
        icon = iconName.isEmpty() ? QIcon(":/new/res/microscope.png") : QIcon(iconName);
    } else {
        const QString path = QCoreApplication::applicationDirPath() + "/"
                             + (iconName.isEmpty() ? QStringLiteral("mainicon.png") : iconName);
        icon = QIcon(path);
        if (icon.isNull())
            icon = QIcon(":/new/res/microscope.png");
    }
    setWindowIcon(icon);

    importAction = new QAction(QIcon(":/new/res/32/import.png"), tr("Import"), this);
    ui->menuFile->insertSeparator(ui->actionExit);
    ui->menuFile->insertAction(ui->actionExit, importAction);
    ui->menuFile->insertSeparator(ui->actionExit);
    ui->mainToolBar->addAction(importAction);
    ui->mainToolBar->addSeparator();
    connect(importAction, SIGNAL(triggered()), this, SLOT(doImport()));

    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addWidget(magLabel);
    ui->mainToolBar->addWidget(magLineEdit);

    if (showCrossing)
        ui->actionDisplay_crossing->setChecked(true);
    else
        ui->actionOff_2->setChecked(true);
    ui->frameLabel->setCrossing(showCrossing);

    for (QAction *a : ui->menuPreview_Size->actions()) {
        a->setCheckable(true);
        resolutionGroup->addAction(a);
        a->setVisible(false);
    }

    for (QAction *a : ui->menuLanguage->actions())
        languageGroup->addAction(a);

    hoverLabel = new QLabel;
    hoverLabel->hide();
    hoverLabel->setScaledContents(true);
}

void MainWindow::connectMySlots()
{
    connect(ui->actionAbout_us, SIGNAL(triggered()), this, SLOT(about()));
    connect(ui->menuPreview_Size, SIGNAL(triggered(QAction *)), this, SLOT(doPreviewSize(QAction *)));
    connect(ui->menuLanguage, SIGNAL(triggered(QAction *)), this, SLOT(doLang(QAction *)));
    connect(ui->frameLabel, SIGNAL(onMouseDoubleClickE()), this, SLOT(doFrameDbClik()));
    connect(ui->actionTimer, SIGNAL(triggered()), this, SLOT(doTimer()));
    connect(ui->actionPhotos_Directory, SIGNAL(triggered()), this, SLOT(doSelPhotoDir()));
    connect(ui->actionVideos_Directory, SIGNAL(triggered()), this, SLOT(doSelVideoDir()));
    connect(ui->PhotolistView, SIGNAL(mouseInItem(const QString &)), this, SLOT(doMouseInItem(const QString &)));
    connect(ui->PhotolistView, SIGNAL(mouseOutItem()), this, SLOT(doMouseOutItem()));
    connect(ui->PhotolistView, &PhotoView::entriesRemoved, this, &MainWindow::galleryEntriesRemoved);
    connect(GlobelSettings::instance(), SIGNAL(MagnificationChanged(float)), this, SLOT(SysMagnificationChanged(float)));
    connect(ui->actionDisplay_crossing, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->actionOff_2, SIGNAL(triggered()), this, SLOT(ShowCrossing()));
    connect(ui->frameLabel, SIGNAL(onExitFullScreen()), this, SLOT(doEscapeEvent()));
}

void MainWindow::setLanguage(bool loaded, QTranslator *t)
{
    Q_UNUSED(loaded);
    translator = t;
    GlobelSettings *settings = GlobelSettings::instance();
    const QString dir = QCoreApplication::applicationDirPath();

    // Only finds out which files are there; never installed.
    QTranslator probe;
    bool matched = false;
    for (QAction *a : ui->menuLanguage->actions()) {
        a->setCheckable(true);
        const QString code = a->statusTip();
        if (TranslationFile::load(&probe, dir, code)) {
            a->setEnabled(true);
            a->setVisible(true);
            if (settings->language.compare(code, Qt::CaseInsensitive) == 0) {
                a->setChecked(true);
                matched = true;
                doLang(a);
            }
        } else {
            a->setEnabled(false);
            a->setChecked(false);
            a->setVisible(false);
        }
    }
    if (!matched) {
        ui->actionEnglish->setChecked(true);
        settings->language = "None";
    }
    // English needs no file: its texts are built in.
    ui->actionEnglish->setEnabled(true);
    ui->actionEnglish->setVisible(true);
}

void MainWindow::doLang(QAction *action)
{
    GlobelSettings *settings = GlobelSettings::instance();
    if (!translator)
        translator = new QTranslator(this);
    if (!toolkitTranslation)
        toolkitTranslation = new ToolkitTranslation(this);

    // Out while it loads, so it is installed once and a refused code
    // leaves no earlier language behind.
    QCoreApplication::removeTranslator(translator);
    const QString code = action->statusTip();
    if (TranslationFile::load(translator, QCoreApplication::applicationDirPath(), code)) {
        QCoreApplication::installTranslator(translator);
        settings->language = code;
    } else {
        settings->language = "en_US";
    }
    toolkitTranslation->switchTo(settings->language);

    magLabel->setText(tr("Magnification") + ": ");
    ui->retranslateUi(this);
    ui->PhotolistView->retranslateUi();
    ui->VideolistView->retranslateUi();
    importAction->setText(tr("Import"));
    setWindowTitle(settings->appName.isEmpty() ? QString(Flavour::DefaultTitle) : settings->appName);
    doChangeSysMagnification(magLineEdit->text());
}

void MainWindow::about()
{
    GlobelSettings *settings = GlobelSettings::instance();
    const QString name = settings->appName.isEmpty() ? QString(Flavour::DefaultTitle) : settings->appName;
    const QString version = settings->version.isEmpty()
                                ? QString(Flavour::DefaultVersion)
                                : settings->version;
    const QString text = "<h4>" + name + "</h4><p>" + "Version " + version + "</p>" + settings->copyright;
    QMessageBox::about(this, tr("About us..."), text);
}

void MainWindow::ShowCrossing()
{
    const bool on = ui->actionDisplay_crossing->isChecked();
    showCrossing = on;
    GlobelSettings::instance()->showCrossing = on;
    ui->frameLabel->setCrossing(on);
}

void MainWindow::doFullScreen(bool on)
{
    if (on) {
        ui->frameLabel->enterFullScreen();
    } else {
        ui->frameLabel->setText("");
        ui->frameLabel->exitFullScreen();
        update();
        repaint();
    }
}

void MainWindow::doFrameDbClik()
{
    ui->actionFullscreen_mode->toggle();
}

void MainWindow::doEscapeEvent()
{
    if (ui->frameLabel->isFullScreen())
        ui->actionFullscreen_mode->toggle();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    event->accept();
}

// ---- magnification field

void MainWindow::doMagnificationClicked(bool hasFocus)
{
    if (!hasFocus) {
        doChangeSysMagnification(magLineEdit->text());
        return;
    }
    if (magLineEdit->text() != tr("None"))
        return;

    QMessageBox::information(nullptr, tr("Magnification"),
                             tr("To do measurement, please execute\ncalibration firstly, or confirm\n"
                                "that the current display magnification is suitable\nfor pictures to be taken!"),
                             QMessageBox::Ok);
    const float stored = GlobelSettings::instance()->sysMagnification;
    if (!GlobelSettings::isMagnification(stored)) {
        QMessageBox::information(nullptr, tr("Magnification"),
                                 tr("No history magnification detected,\nplease execute calibration firstly!"),
                                 QMessageBox::Ok);
        magLineEdit->setText("");
    } else {
        magLineEdit->setText(magnificationText(stored));
    }
}

void MainWindow::doChangeSysMagnification(const QString &text)
{
    if (text.isEmpty() || text == tr("None"))
        return;
    bool ok = false;
    const float value = text.toFloat(&ok);
    // "inf" and "nan" parse too, but are no magnification.
    if (ok && GlobelSettings::isMagnification(value))
        GlobelSettings::instance()->setSysMagnification(value);
    else
        magLineEdit->setText(tr("None"));
}

void MainWindow::SysMagnificationChanged(float)
{
    magLineEdit->setText(magnificationText(GlobelSettings::instance()->sysMagnification));
}

// ---- camera polling and connection

void MainWindow::doCameraTimer()
{
    if (controller) {
        cameraTimer->stop();
        return;
    }
    const QSize saved = GlobelSettings::instance()->videoSize;
    if constexpr (Flavour::Windows) {
        connectToCamera(saved.width(), saved.height());
    } else {
        if (saved.height() <= 480)
            connectToCamera(saved.width(), saved.height());
        else
            connectToCamera(320, 240);
    }
}

int MainWindow::deviceTypeCode()
{
#if ZANTREL_WINDOWS
    if (findDevice(0x0C45, 0x6353, nullptr))
        return 6;
    if (findDevice(0x0C45, 0x6366, nullptr))
        return 1;
    std::vector<std::pair<int, int>> sizes;
    if (findDeviceSizes(0x0C45, 0x62C0, sizes)) {
        for (const auto &size : sizes) {
            if (size.first == 1280 && size.second == 1024)
                return 3;
        }
        return 2;
    }
    if (findDevice(0x735F, 0x2205, nullptr))
        return 4;
    if (findDevice(0x0C45, 0x6368, nullptr))
        return 5;
    if (findDevice(0x0603, 0x8612, nullptr))
        return 8;
    return 2;
#else
    char name[512];
    if (findDevice(0x0C45, 0x6353, name))
        return 6;
    if (findDevice(0x0C45, 0x6366, name))
        return 1;
    return 2;
#endif
}

void MainWindow::connectToCamera(int width, int height)
{
    GlobelSettings *settings = GlobelSettings::instance();

    for (QAction *a : ui->menuPreview_Size->actions()) {
        a->setCheckable(true);
        a->setVisible(false);
    }

    const int code = deviceTypeCode();

    char name[512];
    std::memset(name, 0, sizeof name);
    std::strcpy(name, "None");
    QString unused;
    cameraIndex = foundId(unused, name);
    qDebug() << name;

    const bool sameModel = code == settings->lastDeviceType && width >= 1280;
    int frameWidth = 640;
    int frameHeight = 480;
    if constexpr (Flavour::Windows) {
        frameWidth = 1280;
        frameHeight = 1024;
        if (sameModel) {
            // This model misreports its large sizes; it only runs well at VGA.
            if (code == 8) {
                frameWidth = 640;
                frameHeight = 480;
            } else {
                frameWidth = width;
                frameHeight = height;
            }
        }
    } else if (sameModel) {
        frameWidth = width;
        frameHeight = height;
    }

    ui->action320_240->setVisible(true);
    ui->action640_480->setVisible(true);
    ui->action320_240->setEnabled(true);
    if constexpr (Flavour::Windows) {
        if (sameModel && code == 6) {
            ui->action800_600->setVisible(true);
            ui->action800_600->setEnabled(true);
            ui->action1600_1200->setVisible(true);
        }
    }

    settings->lastDeviceType = code;

    if (cameraIndex == -1) {
        showNoDeviceMessage();
        return;
    }

    messageLabel->setParent(nullptr);
    messageLabel->hide();
    sizeLabel->setText("");
    menuBar()->show();
    menuBar()->setEnabled(true);
    for (QAction *a : {ui->actionPhoto, ui->actionVideo, ui->actionTimer}) {
        a->setVisible(true);
        a->setEnabled(true);
    }

    controller = new Controller(cameraIndex, 5, frameWidth, frameHeight, 0, 0);
    if (!controller->captureThread->isCameraConnected()) {
        // Say why, and drop the engine so the next tick tries again: a busy
        // camera, or one the user may not open yet, often becomes free.
        const CameraOpenError why = controller->captureThread->openError();
        disconnectCamera();
        showOpenFailureMessage(why);
        return;
    }

    ProcessingThread *pt = controller->processingThread;
    connect(pt, SIGNAL(newFrame(QImage)), this, SLOT(updateFrame(QImage)), Qt::QueuedConnection);
    connect(pt, SIGNAL(captureStatus(QString, int)), this, SLOT(VideoCaptureStatus(QString, int)),
            Qt::QueuedConnection);
    connect(pt, SIGNAL(captureCutShort(QString, QString)), this, SLOT(VideoCaptureCutShort(QString, QString)),
            Qt::QueuedConnection);
    connect(pt, SIGNAL(captureFailed(QString, QString)), this, SLOT(VideoCaptureFailed(QString, QString)),
            Qt::QueuedConnection);
    connect(pt, SIGNAL(cameraLost()), this, SLOT(doCameraLost()), Qt::QueuedConnection);
    connect(this, SIGNAL(startCapture(QString)), pt, SLOT(startAvi(QString)), Qt::QueuedConnection);
    connect(this, SIGNAL(stopCapture()), pt, SLOT(stopAvi()), Qt::QueuedConnection);
    qRegisterMetaType<ProcessingFlags>("ProcessingFlags");
    connect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), pt, SLOT(updateProcessingFlags(ProcessingFlags)),
            Qt::QueuedConnection);
    qRegisterMetaType<ProcessingSettings>("ProcessingSettings");
    qRegisterMetaType<TaskData>("TaskData");
    connect(this, SIGNAL(newTaskData(TaskData)), pt, SLOT(updateTaskData(TaskData)), Qt::QueuedConnection);

    if (settings->showDateTime) {
        // Switched on before the engine existed: checking again would not
        // toggle, and the new engine starts with the overlay off.
        if (ui->actionON->isChecked())
            emit newProcessingFlags(processingFlags);
        else
            ui->actionON->setChecked(true);
    }

    updateSizeInfo();

    // Lowest, not idle: Linux runs an idle thread only while nothing else
    // wants the processor, so any busy program would freeze the picture and
    // leave recordings without frames.
    controller->captureThread->start(QThread::LowestPriority);
    pt->start(QThread::InheritPriority);
}

void MainWindow::showNoDeviceMessage()
{
    messageLabel->setText(tr("No device detected, please connect your Microscope directly to your PC USB port!"));
    int w = 288;
    int h = 112;
    if constexpr (Flavour::Windows) {
        messageLabel->adjustSize();
        w = messageLabel->width();
        h = messageLabel->height();
    } else {
        messageLabel->setFixedSize(w, h);
    }
    showMessageOverLiveView(w, h);
}

void MainWindow::showOpenFailureMessage(CameraOpenError why)
{
    const QString node = VideoDevices::nodePath(cameraIndex);
    const QString name = VideoDevices::cameraName(cameraIndex);
    const QString device = name.isEmpty() ? node : QStringLiteral("%1 (%2)").arg(name, node);
    QString text;
    switch (why) {
    case CameraOpenError::Busy:
        text = tr("The microscope %1 is in use by another program. "
                  "It connects here as soon as that program lets it go.").arg(device);
        break;
    case CameraOpenError::PermissionDenied:
        text = tr("No permission to open the microscope %1. Add your user to the \"video\" group "
                  "(sudo usermod -aG video $USER), then log out and in again.").arg(device);
        break;
    default:
        text = tr("The microscope %1 could not be opened. It is tried again.").arg(device);
        break;
    }
    qDebug().noquote() << text;
    messageLabel->setText(text);
    // Sized to its text: these messages are longer than the no-device one.
    const int w = qBound(288, ui->frameLabel->width() - 16, 480);
    const int h = qMax(messageLabel->heightForWidth(w), 112);
    messageLabel->setMinimumSize(0, 0);
    messageLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    messageLabel->resize(w, h);
    showMessageOverLiveView(w, h);
}

void MainWindow::showMessageOverLiveView(int w, int h)
{
    FrameLabel *live = ui->frameLabel;
    messageLabel->setParent(live);
    QPalette pal = messageLabel->palette();
    pal.setColor(QPalette::All, QPalette::Window, Qt::white);
    pal.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    messageLabel->setPalette(pal);
    messageLabel->move((live->width() - w) / 2, (live->height() - h) / 2);
    messageLabel->show();
    messageLabel->repaint();
    live->update();

    menuBar()->show();
    ui->actionPhoto->setEnabled(false);
    ui->actionVideo->setEnabled(false);
    ui->actionTimer->setEnabled(false);
    update();
    repaint();
}

void MainWindow::updateFrame(QImage frame)
{
    if (frame.isNull())
        return;
    ui->frameLabel->setPixmap(QPixmap::fromImage(std::move(frame), Qt::NoFormatConversion));
    const QPixmap pm = ui->frameLabel->pixmap(Qt::ReturnByValue);
    videoSizeChanged(pm.width(), pm.height());
}

void MainWindow::disconnectCamera()
{
    if (!controller)
        return;
    ProcessingThread *pt = controller->processingThread;
    CaptureThread *ct = controller->captureThread;

    if (pt) {
        disconnect(pt, SIGNAL(newFrame(QImage)), this, SLOT(updateFrame(QImage)));
        disconnect(this, SIGNAL(newProcessingFlags(ProcessingFlags)), pt, SLOT(updateProcessingFlags(ProcessingFlags)));
        disconnect(this, SIGNAL(newTaskData(TaskData)), pt, SLOT(updateTaskData(TaskData)));
        if (pt->isRunning())
            controller->stopProcessingThread();
    }
    if (ct && ct->isRunning())
        controller->stopCaptureThread();
    controller->clearImageBuffer();

    // Threads that never ran (a camera that did not open) are not finished:
    // the controller frees them when it goes.
    if ((!pt || pt->isFinished()) && (!ct || ct->isFinished())) {
        if (ct && ct->isCameraConnected())
            controller->disconnectCamera();
        controller->deleteProcessingThread();
        controller->deleteCaptureThread();
    }
    delete controller;
    controller = nullptr;
}

void MainWindow::finishRecording(int waitMs)
{
    if (!controller || !controller->processingThread)
        return;
    ProcessingThread *pt = controller->processingThread;
    // Start and stop requests still on their way reach the engine first.
    QCoreApplication::sendPostedEvents(pt, QEvent::MetaCall);
    pt->finishRecording(waitMs);
    // The reports are handled now, so the video is listed.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void MainWindow::doCameraLost()
{
    // Only the engine in use: a report of one already taken apart is stale.
    if (!controller || (sender() && sender() != controller->processingThread))
        return;
    // The engine ended the recording under way. One started since gets no
    // frame either: it is closed here, and starts still on their way to the
    // engine go with it.
    if (controller->processingThread)
        controller->processingThread->finishRecording(0);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!controller)
        return;
    disconnectCamera();
    // Their stills are not left behind.
    for (const QString &still : qAsConst(pendingStills))
        QFile::remove(still);
    pendingStills.clear();
    startsPending = 0;
    recordingFile.clear();
    stopBlinking();
    // No live picture: the capture commands, a timed series too, take nothing.
    ui->frameLabel->setPixmap(QPixmap());
    ui->actionVideo->setChecked(false);
    showNoDeviceMessage();
    cameraTimer->start(1500);
}

// ---- resolution menu

void MainWindow::doPreviewSize(QAction *action)
{
    if (!controller)
        return;
    const QString text = action->text();
    const int star = text.indexOf('*');
    if (star <= 0)
        return;
    const int width = text.left(star).toInt();
    const QString rest = text.mid(star + 1);
    const int space = rest.indexOf(' ');
    const int height = (space < 0 ? rest : rest.left(space)).toInt();
    controller->captureThread->changeSize(width, height, 0, 0);
    updateSizeInfo();
}

void MainWindow::videoSizeChanged(int width, int height)
{
    const QString s = QString::number(width) + "*" + QString::number(height);
    for (QAction *a : ui->menuPreview_Size->actions()) {
        if (a->text().contains(s))
            a->setChecked(true);
    }
    if (!hovering)
        sizeLabel->setText(s);
}

void MainWindow::updateSizeInfo()
{
    if (!controller)
        return;
    if constexpr (Flavour::Windows) {
        const int w = controller->getInputSourceWidth();
        const int h = controller->getInputSourceHeight();
        videoSizeChanged(w, h);
        GlobelSettings::instance()->videoSize = QSize(w, h);
    } else {
        if (QAction *checked = resolutionGroup->checkedAction())
            sizeLabel->setText(checked->text());
    }
}

// ---- photo and video

void MainWindow::reportCaptureFailure(const QString &fileName, const QString &reason)
{
    const QString text = tr("Could not write %1:\n%2").arg(QDir::toNativeSeparators(fileName), reason);
    if (timerDialog && timerDialog->seriesRunning()) {
        timerDialog->captureMissed();
        // Once per series, and without waiting for an answer: the series
        // goes on, and a box per tick would pile up.
        if (timerDialog->takeFailureWarning()) {
            auto *box = new QMessageBox(QMessageBox::Warning, tr("Capture"), text, QMessageBox::Ok, this);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
        return;
    }
    QMessageBox::warning(this, tr("Capture"), text);
}

void MainWindow::seriesCaptureMissed()
{
    if (timerDialog)
        timerDialog->captureMissed();
}

void MainWindow::doCapturePhoto()
{
    const QPixmap pm = ui->frameLabel->pixmap(Qt::ReturnByValue);
    if (pm.isNull()) {
        seriesCaptureMissed();
        return;
    }

    const QString dir = GlobelSettings::instance()->photoDir + "/";
    const QString fileName = freeCaptureName(dir, {".jpg"}) + ".jpg";
    qDebug() << fileName;
    if (!QDir().mkpath(dir)) {
        reportCaptureFailure(fileName, tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(dir)));
        return;
    }

    // 96 dots per inch whatever the screen says, times the magnification,
    // on the same base the preview reads it with, so the photo reopens at
    // the magnification it was taken at; the writer refuses what a JPEG
    // cannot hold instead of wrapping it.
    const QImage image = pm.toImage();
    const float magnification = magLineEdit->text().toFloat();
    const double base = PictureResolution::DefaultBase;
    const bool magnified = magnification >= 1.0f;
    const double dpm = magnified ? base * double(magnification) : base * 0.5;
    QString error;
    if (!PictureResolution::saveImage(image, fileName, "jpg", 95, dpm, &error, base,
                                      magnified ? PictureResolution::Rounding::Up
                                                : PictureResolution::Rounding::Down)) {
        reportCaptureFailure(fileName, error);
        return;
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ui->PhotolistView->new_file(fileName, image);
    QGuiApplication::restoreOverrideCursor();
}

void MainWindow::doCaptureVideo(bool on)
{
    const QPixmap pm = ui->frameLabel->pixmap(Qt::ReturnByValue);
    if (pm.isNull()) {
        if (on)
            seriesCaptureMissed();
        return;
    }

    if (!on) {
        // A stop right after the start (a short timed clip) is queued behind it.
        if (iconTimer->isActive() || startsPending > 0)
            emit stopCapture();
        return;
    }

    const QString dir = GlobelSettings::instance()->videoDir + "/";
    const QString base = freeCaptureName(dir, {".jpg", g_ext});
    const QString still = base + ".jpg";
    QString reason;
    if (!QDir().mkpath(dir)) {
        reason = tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(dir));
    } else {
        PictureResolution::saveImage(pm.toImage(), still, "jpg", -1, PictureResolution::DefaultBase, &reason);
    }
    if (!reason.isEmpty()) {
        // Without its still the video would have no picture in the gallery.
        ui->actionVideo->setChecked(false);
        reportCaptureFailure(still, reason);
        return;
    }
    ++startsPending;
    pendingStills.insert(base + g_ext, still);
    emit startCapture(base + g_ext);
}

void MainWindow::VideoCaptureStatus(QString aviFilename, int Status)
{
    if (Status != CaptureStopped && startsPending > 0)
        --startsPending;
    if (Status == CaptureStarted)
        pendingStills.remove(aviFilename);
    if (Status != CaptureStopped && !recordingFile.isEmpty() && recordingFile != aviFilename) {
        // The engine closed the previous file, complete, before opening
        // (or failing to open) this one; it reports no stop for it.
        ui->VideolistView->new_file(recordingFile);
        RecordingJournal::note(recordingFile, false);
        if (Status == CaptureFailed) {
            iconTimer->stop();
            ui->actionVideo->setIcon(QIcon(":/new/res/32/video-camera.png"));
        }
    }
    recordingFile = Status == CaptureStarted ? aviFilename : QString();
    if (Status == CaptureFailed) {
        // Told, with the reason, by the report that follows.
        ui->actionVideo->setChecked(false);
        return;
    }
    if (Status != CaptureStopped) {
        RecordingJournal::note(aviFilename, true);
        iconTimer->start(500);
        // Unique: a second start report must not make the icon step twice per tick.
        connect(iconTimer, SIGNAL(timeout()), this, SLOT(doIconTimer()), Qt::UniqueConnection);
        return;
    }
    stopBlinking();
    if (!aviFilename.isEmpty()) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        ui->VideolistView->new_file(aviFilename);
        RecordingJournal::note(aviFilename, false);
        QGuiApplication::restoreOverrideCursor();
    }
}

void MainWindow::VideoCaptureCutShort(QString aviFilename, QString reason)
{
    // The stop report before this one listed what was written. The action
    // is left alone when a new recording is already on its way.
    const bool ended = recordingFile.isEmpty() && startsPending == 0;
    if (ui->actionVideo->isChecked() && ended)
        ui->actionVideo->setChecked(false);
    reportCaptureFailure(aviFilename, tr("The recording was cut short: %1").arg(reason));
    // A timed clip under way has ended with it.
    if (ended && timerDialog)
        timerDialog->clipCutShort();
}

void MainWindow::VideoCaptureFailed(QString aviFilename, QString reason)
{
    // The still made for it would be listed with no video.
    const QString still = pendingStills.take(aviFilename);
    if (!still.isEmpty() && !QFile::remove(still) && QFileInfo::exists(still))
        qDebug() << "ERROR: Still" << still << "could not be removed.";
    QString text = tr("The video file could not be created.");
    if (!reason.isEmpty())
        text += "\n" + reason;
    reportCaptureFailure(aviFilename, text);
}

void MainWindow::stopBlinking()
{
    disconnect(iconTimer, SIGNAL(timeout()), this, SLOT(doIconTimer()));
    iconTimer->stop();
    ui->actionVideo->setIcon(QIcon(":/new/res/32/video-camera.png"));
}

void MainWindow::doIconTimer()
{
    static int flag = 0;
    if (flag != 0)
        ui->actionVideo->setIcon(QIcon(":/new/res/32/video-camera.png"));
    else
        ui->actionVideo->setIcon(QIcon(":/new/res/32/video-camera1.png"));
    flag = flag == 0 ? 1 : 0;
}

void MainWindow::doShowDateTime(bool on)
{
    GlobelSettings::instance()->showDateTime = on;
    processingFlags.dateTimeOverlay = on;
    emit newProcessingFlags(processingFlags);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!GlobelSettings::instance()->saveSettings())
        reportSettingsNotSaved();
    const QPixmap pm = ui->frameLabel->pixmap(Qt::ReturnByValue);
    if (ui->actionVideo->isChecked() && !pm.isNull() && iconTimer->isActive())
        emit stopCapture();
    event->accept();
    // A timed series ends its clip as its dialog closes.
    QApplication::closeAllWindows();
    // The recording ends here, listed, not when the engine is taken apart.
    finishRecording(ProcessingThread::CameraLossMs);
}

void MainWindow::reportSettingsNotSaved()
{
    // Said once, when the window closes: the changes of this run are lost.
    QMessageBox::warning(this, tr("Settings"),
                         tr("The settings could not be saved to %1.")
                             .arg(QDir::toNativeSeparators(GlobelSettings::settingsFilePath())));
}

// ---- timed capture

void MainWindow::doTimer()
{
    auto *dialog = new MyTimer(this);
    connect(dialog, SIGNAL(doCapture()), this, SLOT(doCapturePhoto()));
    connect(dialog, SIGNAL(doRecord(bool)), this, SLOT(doCaptureVideo(bool)));
#if ZANTREL_WINDOWS
    if (controller)
        connect(controller->processingThread, SIGNAL(videoTime(double)), dialog, SLOT(videoTime(double)),
                Qt::QueuedConnection);
#endif
    timerDialog = dialog;
    dialog->setModal(true);
    dialog->show();
}

// ---- hover preview

void MainWindow::doMouseInItem(const QString &fullpath)
{
    hovering = true;

    // Nothing to show for this entry: the picture of another one must not
    // stay up, and the size label waits for the pointer to leave.
    auto nothingToShow = [this] {
        doMouseOutItem();
        hovering = true;
    };
    if (!QFile::exists(fullpath)) {
        nothingToShow();
        return;
    }

    if (fullpath != hoverPath) {
        // The size needs only the header; the picture is decoded off the GUI
        // thread, at the size it is shown at, and appears when it is ready.
        const QSize size = PictureLoader::pictureSize(fullpath);
        if (!size.isValid()) {
            nothingToShow();
            return;
        }
        hoverLabel->setPixmap(QPixmap());
        hoverLabel->hide();
        hoverPath = fullpath;
        hoverLabel->setToolTip(QString::number(size.width()) + "*" + QString::number(size.height()));
        decodeHoverPicture();
    }
    sizeLabel->setText(hoverLabel->toolTip());
    showHoverPicture();
}

void MainWindow::doMouseOutItem()
{
    hovering = false;
    if (hoverPath.isEmpty())
        return;
    hoverPath.clear();
    hoverLabel->setPixmap(QPixmap());
    hoverLabel->hide();
    hoverLabel->setFixedSize(0, 0);
    if (controller)
        updateSizeInfo();
    else
        sizeLabel->clear(); // no frames, no frame size; not the picture's either
}

void MainWindow::galleryEntriesRemoved(const QStringList &fullPaths)
{
    // The picture of an entry that is gone must not stay up until the
    // pointer happens to move.
    if (!hoverPath.isEmpty() && fullPaths.contains(hoverPath))
        doMouseOutItem();
}

void MainWindow::showHoverPicture()
{
    if (hoverLabel->pixmap(Qt::ReturnByValue).isNull())
        return;
    FrameLabel *live = ui->frameLabel;
    // A new parent hides a widget, so only the first time.
    if (hoverLabel->parentWidget() != live)
        hoverLabel->setParent(live);
    hoverLabel->setFixedSize(live->width(), live->height());
    hoverLabel->move(0, 0);
    hoverLabel->raise();
    hoverLabel->show();
}

void MainWindow::decodeHoverPicture()
{
    if (!hoverWatcher) {
        hoverWatcher = new QFutureWatcher<QImage>(this);
        connect(hoverWatcher, &QFutureWatcher<QImage>::finished, this, &MainWindow::hoverPictureDecoded);
    }
    // One decode at a time: a pointer sweeping over the list gets the
    // picture of the entry it stops on, not of every entry it crossed.
    if (!hoverDecoding.isEmpty())
        return;
    hoverDecoding = hoverPath;
    const QString path = hoverPath;
    const QSize size = ui->frameLabel->size() * ui->frameLabel->devicePixelRatioF();
    hoverWatcher->setFuture(QtConcurrent::run([path, size] { return PictureLoader::loadScaled(path, size); }));
}

void MainWindow::hoverPictureDecoded()
{
    const QString decoded = hoverDecoding;
    hoverDecoding.clear();
    if (decoded != hoverPath) {
        if (!hoverPath.isEmpty())
            decodeHoverPicture();
        return;
    }
    // A picture damaged past its header shows nothing.
    const QImage picture = hoverWatcher->result();
    if (picture.isNull())
        return;
    hoverLabel->setPixmap(QPixmap::fromImage(picture));
    showHoverPicture();
}

// ---- photo and video folders, import

void MainWindow::doSelPhotoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qDebug().noquote() << "Photo dir = " + settings->photoDir;
    settings->setPhotoDir(UserDialogs::existingDirectory(this, "Photo", settings->photoDir, QFileDialog::ShowDirsOnly));
}

void MainWindow::doSelVideoDir()
{
    GlobelSettings *settings = GlobelSettings::instance();
    qDebug().noquote() << "Video dir = " + settings->videoDir;
    settings->setVideoDir(UserDialogs::existingDirectory(this, "Video", settings->videoDir, QFileDialog::ShowDirsOnly));
}

void MainWindow::doImport()
{
    const QStringList files = UserDialogs::openFileNames(this, tr("Select Image Files"), "",
                                                         tr("Jpeg Files (*.jpg);;PNG file(*.png)"));
    if (files.isEmpty())
        return;

    QStringList notImported;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &file : files) {
        const QString why = importPicture(file);
        if (!why.isEmpty())
            notImported << QDir::toNativeSeparators(file) + "\n" + why;
    }
    QGuiApplication::restoreOverrideCursor();

    if (!notImported.isEmpty())
        UserDialogs::warning(this, tr("Import"),
                             tr("These files were not imported:") + "\n\n" + notImported.join("\n\n"));
}

QString MainWindow::importPicture(const QString &file)
{
    const QString folder = GlobelSettings::instance()->photoDir;
    const QString name = QFileInfo(file).fileName();
    const QString target = folder + "/" + name;
    PhotoView *gallery = ui->PhotolistView;

    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (!canonical.isEmpty() && canonical == QFileInfo(target).canonicalFilePath()) {
        // Already in the photo folder: listed once, never copied onto itself.
        for (const Photo *photo : gallery->photos()) {
            if (QFileInfo(photo->fullPath).fileName() == name
                && QFileInfo(photo->fullPath).canonicalFilePath() == canonical)
                return QString();
        }
        gallery->new_file(target);
        return QString();
    }

    const QString nativeFolder = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return tr("The photo folder %1 does not exist.").arg(nativeFolder);
    const QString taken = tr("The photo folder already holds a file named %1.").arg(name);
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return taken;

    QString reason;
    if (!PictureLoader::pictureSize(file, &reason).isValid())
        return reason;

    // A copy never replaces a file already in the folder.
    SafeWriter::Rules keep;
    keep.existing = SafeWriter::KeepExisting;
    switch (SafeWriter::copy(file, target, keep, &reason)) {
    case SafeWriter::Written:
        break;
    case SafeWriter::Taken:
    case SafeWriter::LinkLeadsOut:
        return taken;
    case SafeWriter::SourceUnreadable:
        return tr("The file cannot be read: %1.").arg(reason);
    case SafeWriter::FolderUnwritable:
        return tr("The photo folder %1 cannot be written: %2.").arg(nativeFolder, reason);
    case SafeWriter::NotAFile:
    case SafeWriter::WriteFailed:
        return tr("The copy could not be written: %1.").arg(reason);
    }
    gallery->new_file(target);
    return QString();
}

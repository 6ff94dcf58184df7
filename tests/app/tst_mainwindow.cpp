/*
 * Qt Test cases that drive the microscope application's main window through a fake sysfs tree and
 * a scripted camera, checking the live view, photos, recordings, timed series, the hover preview
 * over the gallery, folder choice, import and the settings store. QtTest runs init before each
 * test function; it resets the shared GlobelSettings singleton and makes a fresh temporary folder.
 * liveRig then activates the fixture, plugs in a device, installs the camera script and builds the
 * window, in that order, and one tick connects it. Helper classes stand in for the user:
 * BoxAnswerer and ModalWatch poll for modal message boxes, DialogStandIn answers folder and file
 * requests through UserDialogs, and chooseFromMenu picks context-menu entries. Waits on the engine
 * go through TimedWait with a 30 s limit, and progress is measured by counting the processing
 * thread's newFrame signals.
 */
#include "app/framelabel.h"
#include "app/globelsettings.h"
#include "app/maglineedit.h"
#include "app/mainwindow.h"
#include "app/mytimer.h"
#include "app/userdialogs.h"
#include "app/pictureresolution.h"
#include "preview/magdialog.h"
#include "preview/previewwindow.h"
#include "capture/capturethread.h"
#include "capture/controller.h"
#include "capture/imagebuffer.h"
#include "capture/processingthread.h"
#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "gallery/thumbnailicon.h"
#include "tests/capture/logcapture.h"
#include "tests/support/scriptedcamera.h"
#include "tests/support/sysfsfixture.h"
#include "tests/support/testmain.h"
#include "tests/support/timedwait.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>

#include <atomic>
#include <csignal>
#include <memory>

#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>

// Registers CameraOpenError with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before the enum can be carried in the data rows of cameraThatDoesNotOpen.
Q_DECLARE_METATYPE(CameraOpenError)


// Answers every message box that comes up while it lives and keeps
// "title|text" of each.
class BoxAnswerer : public QObject
{
public:
    // A message box opened with exec() runs its own event loop, so this timer keeps firing while
    // the call that opened the box is still blocked. Each tick looks at the active modal widget,
    // records it, and dismisses it with Ok, else Yes, else reject, so the blocked call returns.
    // Ticks that find no modal message box do nothing, so one answerer can handle several boxes in
    // a row.
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The format "title|text" lets tests compare a whole box with one string, e.g.
            // "Warning|The start time must be later than the current system time!".
            seen << box->windowTitle() + "|" + box->text();
            buttons << int(box->standardButtons());
            // Records 0 when the box has no default button, otherwise the standard-button value of
            // the default, so a test can compare it with int(QMessageBox::Yes).
            defaults << (box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0);
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
            else if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->reject();
        });
        // A 20 ms period keeps a blocked trigger() from stalling the test for long; the timer is a
        // member, so it stops with the object and only boxes shown while the answerer lives are
        // handled.
        m_timer.start(20);
    }
    // seen, buttons and defaults grow in step: entry i of each list belongs to the i-th box
    // answered.
    QStringList seen;
    QList<int> buttons;   // the standard buttons of each
    QList<int> defaults;  // the default button of each

private:
    QTimer m_timer;
};

// Stands in for the user at the folder, file and message dialogs while it
// lives, and keeps what each was asked.
class DialogStandIn
{
public:
    QString folder;        // answer of a folder dialog; empty: cancelled
    QStringList files;     // answer of the file dialog; empty: cancelled
    QStringList asked;     // "caption|start folder|filter or options" of each dialog
    QStringList warnings;  // "title|text" of each message
    QWidget *parent = nullptr;

    // Installs three callbacks that UserDialogs calls instead of opening real dialogs. Each
    // records its parent and what was asked, and the two file dialogs answer with folder or files
    // as they stand at the moment of the call, so a test may change them between commands, as
    // capturesGoToChosenFolders does.
    DialogStandIn()
    {
        UserDialogs::Answers a;
        a.existingDirectory = [this](QWidget *p, const QString &caption, const QString &dir,
                                     QFileDialog::Options options) {
            parent = p;
            // Only an options value exactly equal to ShowDirsOnly records "dirs only"; any added
            // flag records "other", so folderChoice also proves no other option is passed.
            asked << caption + "|" + dir + "|" + (options == QFileDialog::ShowDirsOnly ? "dirs only" : "other");
            return folder;
        };
        a.openFileNames = [this](QWidget *p, const QString &caption, const QString &dir, const QString &filter) {
            parent = p;
            asked << caption + "|" + dir + "|" + filter;
            return files;
        };
        // Warnings are recorded as "title|text" and never block, unlike the message boxes
        // BoxAnswerer handles.
        a.warning = [this](QWidget *, const QString &title, const QString &text) { warnings << title + "|" + text; };
        UserDialogs::setAnswers(a);
    }
    ~DialogStandIn() { UserDialogs::setAnswers({}); }
};

namespace {

// Returns the path when saving succeeds and an empty string otherwise; the image format follows
// the file's suffix, which is how the tests make both .jpg and .png files.
QString writePicture(const QString &path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path) ? path : QString();
}

// A file that cannot be opened, including one that does not exist, reads as an empty array, so two
// missing files compare equal; importRefused relies on that for a dangling link.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every name in a folder, hidden ones too.
QStringList namesIn(const QString &folder)
{
    // Hidden and system entries are included so that any leftover hidden partial file shows up;
    // sorting makes the result comparable with a literal list.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// The pointer moves onto an entry of a gallery list (nudged within it).
void pointAt(PhotoView *view, int row, QPoint nudge = QPoint())
{
    // doItemsLayout forces the layout so visualRect is valid even before the view has painted, and
    // scrollTo brings the entry into the viewport. A move with no button held is what hover
    // tracking reacts to; a nudge moves within the same entry, which hoverPreview uses to show the
    // entry is not read again.
    const QModelIndex index = view->model()->index(row, 0);
    view->doItemsLayout();
    view->scrollTo(index);
    const QPoint pos = view->visualRect(index).center() + nudge;
    QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}

void pointerLeaves(PhotoView *view)
{
    // The Leave goes to the view itself rather than its viewport.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
}

// Message boxes up that do not wait for an answer.
QList<QMessageBox *> boxesUp()
{
    // Modal boxes are left to BoxAnswerer or ModalWatch; this collects visible, non-modal
    // QMessageBox top-levels, the kind that warn without holding up a series or an import.
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (box && box->isVisible() && !box->isModal())
            boxes << box;
    }
    return boxes;
}

// Records and closes every box that waits for an answer, so that one that
// should not wait fails the test instead of stalling it.
class ModalWatch : public QObject
{
public:
    // Polls every 20 ms like BoxAnswerer, but records only the text and rejects the box, so a test
    // can assert that waited stays empty.
    ModalWatch()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                waited << box->text();
                box->reject();
            }
        });
        m_timer.start(20);
    }
    QStringList waited;

private:
    QTimer m_timer;
};

// Picks the entry named choice from the gallery's context menu at row.
void chooseFromMenu(PhotoView *view, int row, const QString &choice)
{
    // The context menu runs inside sendEvent and blocks until closed, so the choice is made by a
    // 10 ms timer that finds the active popup, stops itself, highlights the action with the given
    // text and presses Return. When no action has that text the menu is closed so the call still
    // returns and the test's later checks fail instead of hanging.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        picker.stop();
        for (QAction *a : menu->actions()) {
            if (a->text() == choice) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    picker.start(10);
    const QModelIndex index = view->model()->index(row, 0);
    // The row is made current before the event, so the entry under the pointer and the current
    // entry agree.
    view->setCurrentIndex(index);
    const QPoint pos = view->visualRect(index).center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(view->viewport(), &e);
}

// True when each channel is within 39 of the wanted one; the slack absorbs JPEG rounding and
// scaling when a solid picture is grabbed back from the hover label.
bool mostly(const QColor &c, const QColor &want)
{
    return qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40
           && qAbs(c.blue() - want.blue()) < 40;
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

    // Limit for waits on the engine: frames come slowly on a loaded machine.
    static constexpr int engineWait = 30000;

    // Suffix of screenshot names, so each flavour's screenshots land side by side in the output
    // folder.
    QString flavourName() const { return Flavour::Windows ? "win" : "mac"; }
    // What a first connection with an empty store asks the camera for.
    static QSize firstSize() { return Flavour::Windows ? QSize(1280, 1024) : QSize(640, 480); }
    // Formats a size as the size label shows it: QSize(640, 480) becomes "640*480".
    static QString sizeText(QSize s) { return QString("%1*%2").arg(s.width()).arg(s.height()); }

    // The live microscope: a supported model in sysfs at video0 and a
    // scripted camera behind the camera interface.
    struct Rig
    {
        // Declared first, so it is destroyed last, after the window and the camera state.
        SysfsFixture sys;
        std::shared_ptr<CameraScriptState> camera;
        // Held by unique_ptr so closeDuringRecording can destroy the window mid-test and then
        // check it is gone.
        std::unique_ptr<MainWindow> window;
        // The window goes before the scripted camera is uninstalled, while the camera hook and the
        // sysfs fixture still exist, so its shutdown runs against the same devices it used; the
        // members then go in reverse order, sys last.
        ~Rig()
        {
            window.reset();
            ScriptedCamera::uninstall();
        }
    };

    // Replaced in init for each test; destroying the previous QTemporaryDir removes that test's
    // photo and video folders with it.
    std::unique_ptr<QTemporaryDir> m_folders;

    // The singleton is shared by every window the tests create, which is why init rewrites its
    // fields before each test.
    static GlobelSettings *settings() { return GlobelSettings::instance(); }

    template <typename T>
    static T *child(MainWindow &w, const char *name)
    {
        // Looks up by object name anywhere below the window; a name that is not found yields null.
        return w.findChild<T *>(QString::fromLatin1(name));
    }
    static QAction *action(MainWindow &w, const char *name) { return child<QAction>(w, name); }
    static FrameLabel *live(MainWindow &w) { return child<FrameLabel>(w, "frameLabel"); }
    static PhotoView *gallery(MainWindow &w, const char *name) { return child<PhotoView>(w, name); }
    // Row count of the gallery's model, compared with before + 1 and the like after each capture.
    static int rows(PhotoView *v) { return v->model()->rowCount(); }

    // Runs one polling step at once instead of waiting for cameraTimer, whose interval
    // noMicroscope checks to be 1500 ms.
    void tick(MainWindow &w) { w.doCameraTimer(); }

    // Adds a device on USB port "1-2" named "USB Camera" at index 0, which the window reports as
    // "USB Camera (/dev/video0)"; the defaults are vendor 0x0C45 and product 0x6366, and formats,
    // when given, list the sizes the device offers.
    void plugIn(Rig &rig, quint16 vendor = 0x0C45, quint16 product = 0x6366,
                const QList<SysfsFixture::Format> &formats = {})
    {
        rig.sys.addCamera("1-2", vendor, product, "USB Camera", 0, formats);
    }

    // Something to look at in the screenshots: a slide with a moving cell,
    // in blues and greys only (the overlay test looks for red).
    static void paintSlide(cv::Mat &frame, int n)
    {
        // Each Scalar has its largest value first and smallest last; in OpenCV's blue-green-red
        // channel order that keeps red the weakest channel everywhere, so showsDateTime finds no
        // red except the overlay.
        frame.setTo(cv::Scalar(170, 150, 140));
        const int r = frame.rows / 5;
        // The disc's centre moves 4 px per frame across the middle third and wraps: on 640 columns
        // it is 213 + (n*4) % 213, so frame 60 puts it at 213 + 27 = 240. On 480 rows the radius
        // is 96 and the dark core 32.
        const cv::Point c(frame.cols / 3 + (n * 4) % (frame.cols / 3), frame.rows / 2);
        cv::circle(frame, c, r, cv::Scalar(200, 90, 60), cv::FILLED);
        cv::circle(frame, c, r / 3, cv::Scalar(110, 40, 30), cv::FILLED);
    }

    // A window with the microscope connected and frames arriving.
    std::unique_ptr<Rig> liveRig(CameraScript script = CameraScript())
    {
        // The order matters: the fixture is activated and the device plugged in before the camera
        // is installed and the window built, and one tick then connects at once instead of after
        // the polling interval. A script without a painter gets paintSlide. The Rig is returned
        // through a unique_ptr so it stays at one address, which lambdas in cameraLost and
        // closeDuringRecording capture.
        auto rig = std::make_unique<Rig>();
        rig->sys.activate();
        plugIn(*rig);
        if (!script.paint)
            script.paint = paintSlide;
        rig->camera = ScriptedCamera::install(script);
        rig->window = std::make_unique<MainWindow>();
        rig->window->show();
        tick(*rig->window);
        return rig;
    }

    // A camera whose frames become 320 x 240 once shrink is set.
    static CameraScript shrinkingCamera(std::shared_ptr<std::atomic<bool>> shrink)
    {
        // frame.create reallocates only when size or type differ, so once the flag is set every
        // frame becomes 240 rows by 320 columns before the slide is painted on it. The flag is
        // shared so the test keeps a handle after the script is copied into the camera, and atomic
        // because it is read wherever frames are painted.
        CameraScript script;
        script.paint = [shrink](cv::Mat &frame, int n) {
            if (*shrink)
                frame.create(240, 320, CV_8UC3);
            paintSlide(frame, n);
        };
        return script;
    }

    using Waited = TimedWait::Waited;
    // Gives every engine wait the same 30 s default limit; the returned Waited carries a message
    // naming what was awaited, which waitForMoreFrames extends on failure.
    template <typename Condition>
    static Waited waitUntil(Condition done, const QString &what, int limit = engineWait)
    {
        return TimedWait::until(done, what, limit);
    }

    Waited waitForFrame(MainWindow &w)
    {
        // A live picture exists once the label's pixmap is non-null; cameraLost relies on it
        // becoming null again when the engine goes.
        return waitUntil([&] { return !live(w)->pixmap(Qt::ReturnByValue).isNull(); }, "a live picture");
    }

    void shot(MainWindow &w, const QString &name)
    {
        // A failing QVERIFY inside this helper returns only from the helper; the test function
        // runs on but is marked failed.
        QVERIFY(w.grab().save(TestSupport::outputDir() + "/" + name + "-" + flavourName() + ".png"));
    }

    // Waits until the processing loop has handed on a few more frames; each
    // pass writes its frame before the next one is handed on, so a recording
    // then holds frames whatever the machine's pace.
    static Waited waitForMoreFrames(MainWindow &w, int count = 3)
    {
        // The counter is bumped by queued calls to the context object on this thread, so it
        // advances only while the wait processes events here. The context object ends the
        // connection when the function returns, so no later frame touches the dead local. On
        // failure the message tells how many came, e.g. "3 more frames, 1 came".
        int seen = 0;
        QObject context;
        QObject::connect(w.controller->processingThread, &ProcessingThread::newFrame, &context,
                         [&seen] { ++seen; }, Qt::QueuedConnection);
        Waited waited = waitUntil([&] { return seen >= count; }, QString("%1 more frames").arg(count));
        if (!waited)
            waited.message += QString(", %1 came").arg(seen);
        return waited;
    }

    // Same rule as contents: an unreadable file reads as empty.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool decodable(const QString &file)
    {
        // Forces the FFmpeg backend and asks for one non-empty frame, so a file whose container
        // opens but holds no readable frame counts as not decodable.
        cv::VideoCapture cap(file.toStdString(), cv::CAP_FFMPEG);
        cv::Mat frame;
        return cap.isOpened() && cap.read(frame) && !frame.empty();
    }

    // ---- timed series

    template <typename T>
    static T *part(MyTimer *d, const char *name)
    {
        // Finds a child of the timer dialog by object name; null if there is none.
        return d->findChild<T *>(QString::fromLatin1(name));
    }
    static MyTimer *openTimer(MainWindow &w)
    {
        // Triggers the menu command and returns whatever w.timerDialog then holds, null if the
        // command did not open a dialog.
        action(w, "actionTimer")->trigger();
        return w.timerDialog;
    }
    // Sets up a series; the start lies startMs ahead (the editor keeps whole seconds).
    static void plan(MyTimer *d, bool video, int startMs, int interval, int clip, int total)
    {
        // The start is now plus startMs, then cut to whole seconds by the editor: at 12:00:00.700
        // plus 2500 ms the edit holds 12:00:03, 2.3 s ahead. The clip length is set even for photo
        // series, where its box is disabled.
        part<QRadioButton>(d, video ? "radioVideo" : "radioPhoto")->setChecked(true);
        part<QDateTimeEdit>(d, "dateTimeEdit")->setDateTime(QDateTime::currentDateTime().addMSecs(startMs));
        part<QSpinBox>(d, "spinInterval")->setValue(interval);
        part<QSpinBox>(d, "spinVideoTime")->setValue(clip);
        part<QSpinBox>(d, "spinTotalNumber")->setValue(total);
    }
    static void press(MyTimer *d, const char *button)
    {
        // A real mouse click, so a disabled button ignores it as it would for a user.
        QTest::mouseClick(part<QPushButton>(d, button), Qt::LeftButton);
    }
    static bool idle(MyTimer *d)
    {
        // True when the form looks as it does before any series: Start usable, Stop not, mode and
        // total editable, and the count back at 0.
        return part<QPushButton>(d, "startButton")->isEnabled() && !part<QPushButton>(d, "cancelButton")->isEnabled()
               && part<QRadioButton>(d, "radioPhoto")->isEnabled() && part<QSpinBox>(d, "spinTotalNumber")->isEnabled()
               && part<QLCDNumber>(d, "lcdNumber")->intValue() == 0;
    }
    static QStringList filesIn(const QString &dir, const QString &pattern)
    {
        // Sorted by name; for the 15-digit timestamp names used here that is also capture order.
        return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
    }

    // Every value the count display was painted with, repeats folded; the
    // last count of a series is painted just before the dialog resets it.
    class CountWatcher : public QObject
    {
    public:
        // Watches the count display's paint events, so only values that reached the screen are
        // recorded, with repeats folded; counts() drops the zeros. Example: paints showing 0, 0,
        // 1, 1, 2, 3, 0 give shown = 0, 1, 2, 3, 0 and counts() = 1, 2, 3.
        explicit CountWatcher(MyTimer *d) { part<QLCDNumber>(d, "lcdNumber")->installEventFilter(this); }
        QList<int> shown;
        QList<int> counts() const
        {
            QList<int> c;
            for (int v : shown)
                if (v != 0)
                    c << v;
            return c;
        }

    protected:
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) {
                // The value is read at paint time, not when it is set, so two changes between
                // paints show as one.
                const int v = static_cast<QLCDNumber *>(o)->intValue();
                if (shown.isEmpty() || shown.last() != v)
                    shown << v;
            }
            // Returning false lets the display paint as usual; the filter only observes.
            return false;
        }
    };

    // Stays at zero frames, zero rate and an empty code for a file that cannot be opened.
    struct VideoFacts
    {
        int frames = 0;
        double fps = 0;
        QString fourcc;
    };
    static VideoFacts videoFacts(const QString &file)
    {
        VideoFacts f;
        cv::VideoCapture in(file.toStdString(), cv::CAP_FFMPEG);
        if (!in.isOpened())
            return f;
        // The rate is what the container reports; the frame count comes from decoding to the end,
        // not from a header field.
        f.fps = in.get(cv::CAP_PROP_FPS);
        const int code = int(in.get(cv::CAP_PROP_FOURCC));
        // The four-character code is packed lowest byte first, so byte 0 becomes the first
        // character.
        for (int i = 0; i < 4; ++i)
            f.fourcc += QChar(char((code >> (8 * i)) & 0xff));
        cv::Mat m;
        while (in.read(m))
            ++f.frames;
        return f;
    }

private slots:
    void init()
    {
        // Clears the application's native settings store so no value from an earlier test or run
        // reaches the next window; the photo and video folders are set below the fresh temporary
        // directory but not created, which videoWithoutLivePicture and the import tests rely on.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings").clear();
        m_folders = std::make_unique<QTemporaryDir>();
        GlobelSettings *s = settings();
        s->photoDir = m_folders->path() + "/photos";
        s->videoDir = m_folders->path() + "/videos";
        // 0 shows as "None" in the magnification field, since values below 1 are shown that way
        // (magnificationFollowsStore).
        s->sysMagnification = 0.0f;
        s->showCrossing = true;
        s->showDateTime = false;
        // Code 0 is the empty store: frameSizeChoice's "empty store" row expects firstSize and
        // code 1 after connecting from it.
        s->lastDeviceType = 0;
        s->videoSize = QSize(320, 240);
        s->appName.clear();
        s->version.clear();
        s->copyright.clear();
    }

    void formAndCommands()
    {
        MainWindow w;
        w.show();
        QCOMPARE(w.windowTitle(), QString(Flavour::Windows ? "Omvika Zuzo" : "Omvikka Zuzo"));

        QMenu *sizes = child<QMenu>(w, "menuPreview_Size");
        const QList<QAction *> entries = sizes->actions();
        QCOMPARE(entries.size(), 17); // sixteen sizes and the trailing separator
        QVERIFY(entries.last()->isSeparator());
        for (QAction *a : entries)
            QVERIFY2(!a->isVisible() && a->isCheckable(), qPrintable(a->text()));
        QVERIFY(action(w, "action640_480")->isChecked());
        // Twelve language entries; each carries its locale code as status tip, e.g. "zh_CN" for
        // Chinese.
        QCOMPARE(child<QMenu>(w, "menuLanguage")->actions().size(), 12);
        QCOMPARE(action(w, "actionChinese")->statusTip(), QString("zh_CN"));

        QStringList file;
        for (QAction *a : child<QMenu>(w, "menuFile")->actions())
            file << (a->isSeparator() ? "-" : a->text());
        QCOMPARE(file, QStringList({"Photos Directory", "Videos Directory", "-", "Import", "-", "Exit"}));

        // About box with no branding.
        BoxAnswerer boxes;
        // The About box is modal; boxes answers it with Ok from inside its loop, so trigger()
        // returns and seen holds exactly one entry.
        action(w, "actionAbout_us")->trigger();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first(),
                 QString(Flavour::Windows ? "About us...|<h4>Omvika Zuzo</h4><p>Version 3.1</p>"
                                          : "About us...|<h4>Omvikka Zuzo</h4><p>Version 3.1.2</p>"));

        // Crossing off reaches the live view and the settings.
        action(w, "actionOff_2")->trigger();
        // actionOff_2 turns the crossing off both in the live label and in the stored settings;
        // actionDisplay_crossing turns it back on.
        QVERIFY(!live(w)->crossing());
        QVERIFY(!settings()->showCrossing);
        action(w, "actionDisplay_crossing")->trigger();
        QVERIFY(live(w)->crossing());
    }

    void fullScreen()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        FrameLabel *label = live(w);
        QAction *full = action(w, "actionFullscreen_mode");

        // Escape on a label that is not full screen changes nothing.
        QTest::keyClick(label, Qt::Key_Escape);
        QVERIFY(!full->isChecked());
        QVERIFY(!label->isWindow());

        // A double-click makes the label its own full-screen window and checks the menu entry;
        // Escape or a second double-click puts it back into the central widget.
        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY(full->isChecked());
        QVERIFY(label->isFullScreen());
        QTest::keyClick(label, Qt::Key_Escape);
        QVERIFY(!full->isChecked());
        QVERIFY(!label->isWindow());
        QCOMPARE(label->parentWidget(), w.centralWidget());

        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY(label->isFullScreen());
        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY(!full->isChecked());
        QVERIFY(!label->isWindow());
    }

    // A busy machine slows the live picture down but never stops it: no
    // thread of the engine may wait until the processor has nothing else
    // to do.
    void engineThreadsRunOnABusyMachine()
    {
        // Each entry in /proc/self/task is the id of one thread of this process; on Linux
        // sched_getscheduler accepts such an id and reports SCHED_IDLE for threads that run only
        // when nothing else wants the processor.
        auto rig = liveRig();
        QVERIFY_WAIT(waitForFrame(*rig->window));
        QStringList idle;
        const QDir tasks("/proc/self/task");
        for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (::sched_getscheduler(tid.toInt()) != SCHED_IDLE)
                continue;
            QFile comm(tasks.filePath(tid + "/comm"));
            comm.open(QIODevice::ReadOnly);
            // The thread's name from its comm file goes into the failure message next to its id.
            idle << tid + " " + QString::fromLocal8Bit(comm.readAll()).trimmed();
        }
        QVERIFY2(idle.isEmpty(), qPrintable("idle threads: " + idle.join(", ")));
    }

    void liveViewBox()
    {
        // Registration lets QSignalSpy store MouseData arguments so they can be read back with
        // value<MouseData>().
        qRegisterMetaType<MouseData>();
        FrameLabel label;
        label.resize(200, 100);
        label.show();
        QSignalSpy spy(&label, &FrameLabel::newMouseData);

        // A click without a drag reports a zero-size box at the click point.
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(30, 40));
        QCOMPARE(spy.size(), 1);
        MouseData d = spy.takeFirst().first().value<MouseData>();
        QCOMPARE(d.selectionBox, QRect(QPoint(30, 40), QSize(0, 0)));
        QVERIFY(d.leftButtonRelease);
        QVERIFY(!d.rightButtonRelease);

        // A right click while drawing drops the box silently.
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(&label, QPoint(50, 60));
        QTest::mouseRelease(&label, Qt::RightButton, {}, QPoint(50, 60));
        QCOMPARE(spy.size(), 0);

        // Otherwise it reports the last finished box.
        QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(spy.size(), 1);
        d = spy.takeFirst().first().value<MouseData>();
        QVERIFY(d.rightButtonRelease);
        QCOMPARE(d.selectionBox, QRect(QPoint(30, 40), QSize(0, 0)));
    }

    // The live view paints the frame itself: stretched over the whole label,
    // the crossing on the exact middle on top of it.
    void liveViewPaint()
    {
        // A 2 x 1 frame stretched to 201 x 101 gives a red left half and a green right half;
        // columns 95 and 105 are checked because the middle column may blend the two.
        FrameLabel label;
        label.setScaledContents(true);
        label.resize(201, 101);
        QImage frame(2, 1, QImage::Format_RGB888);
        frame.setPixelColor(0, 0, Qt::red);
        frame.setPixelColor(1, 0, Qt::green);
        label.setPixmap(QPixmap::fromImage(frame));

        // "Blue" means a strong blue with little red and green, which neither half of the frame
        // has, so any hit is the crossing.
        auto blueIn = [](const QImage &img, const QRect &area) {
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
                        return true;
                }
            return false;
        };
        // Bands five pixels wide around the middle: columns 98 to 102 and rows 48 to 52, for a
        // centre at 201/2 = 100 and 101/2 = 50 rounded down.
        const QRect vertical(98, 0, 5, 101);
        const QRect horizontal(0, 48, 201, 5);

        QImage shown = label.grab().toImage();
        QCOMPARE(shown.size(), QSize(201, 101));
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(95, 100), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(105, 0), QColor(Qt::green));
        QCOMPARE(shown.pixelColor(200, 100), QColor(Qt::green));
        QVERIFY(!blueIn(shown, shown.rect()));

        label.setCrossing(true);
        shown = label.grab().toImage();
        // Only the far ends of each band and the corners away from the centre are checked, so the
        // exact line width does not matter.
        QVERIFY(blueIn(shown, vertical.intersected(QRect(0, 0, 201, 10))));
        QVERIFY(blueIn(shown, horizontal.intersected(QRect(190, 0, 11, 101))));
        QVERIFY(!blueIn(shown, QRect(0, 0, 90, 40)));
        QVERIFY(!blueIn(shown, QRect(110, 60, 91, 41)));
    }

    void noMicroscope()
    {
        // The fixture is active but holds no device, so every poll finds nothing.
        SysfsFixture sys;
        sys.activate();
        MainWindow w;
        w.show();
        QCOMPARE(w.cameraTimer->interval(), 1500);
        QVERIFY(w.cameraTimer->isActive());
        // The first look is a tick away, not at once.
        QVERIFY(!w.messageLabel->isVisible());
        QCOMPARE(settings()->lastDeviceType, 0);
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // The message appears on the first timer tick, at most 1500 ms after show, well within the
        // 30 s limit.
        QTRY_VERIFY_WITH_TIMEOUT(w.messageLabel->isVisible(), engineWait);
        QCOMPARE(w.messageLabel->text(),
                 QString("No device detected, please connect your Microscope directly to your PC USB port!"));
        FrameLabel *label = live(w);
        QCOMPARE(w.messageLabel->parentWidget(), label);
        const QRect g = w.messageLabel->geometry();
        // Centred on the live label within one pixel each way; the failure message gives the box's
        // geometry and the label's size.
        QVERIFY2(qAbs(g.center().x() - label->rect().center().x()) <= 1
                     && qAbs(g.center().y() - label->rect().center().y()) <= 1,
                 qPrintable(QString("message at %1,%2 %3x%4 over %5x%6")
                                .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                                .arg(label->width()).arg(label->height())));
        // A fixed 288 x 112 box only when Flavour::Windows is off.
        if constexpr (!Flavour::Windows)
            QCOMPARE(g.size(), QSize(288, 112));
        for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
            QVERIFY2(!action(w, name)->isEnabled(), name);
        // Code 2 is stored once a poll finds no device; microscopeAppears depends on it.
        QCOMPARE(settings()->lastDeviceType, 2);
        QVERIFY(w.cameraTimer->isActive());
        QVERIFY(!w.controller);
        shot(w, "no-device");
    }

    void microscopeAppears()
    {
        // The last run used this model at a wide size, but the ticks without a
        // microscope store code 2, so the model is new again: default size.
        settings()->videoSize = QSize(1280, 480);
        settings()->lastDeviceType = 1;
        Rig rig;
        rig.sys.activate();
        CameraScript script;
        script.paint = paintSlide;
        rig.camera = ScriptedCamera::install(script);
        rig.window = std::make_unique<MainWindow>();
        MainWindow &w = *rig.window;
        w.show();
        // The first tick finds no device yet, so it overwrites the stored code 1 with 2 before the
        // device is plugged in.
        tick(w);
        QVERIFY(w.messageLabel->isVisible());
        QCOMPARE(settings()->lastDeviceType, 2);

        plugIn(rig);
        // Plugging in takes another tick: the poll then opens index 0 at firstSize and stores code
        // 1.
        tick(w);
        QCOMPARE(settings()->lastDeviceType, 1);
        QVERIFY(w.controller);
        QCOMPARE(QSize(w.controller->getInputSourceWidth(), w.controller->getInputSourceHeight()), firstSize());
        QVERIFY(!w.messageLabel->isVisible());
        // The message label is detached from the live view, not just hidden.
        QVERIFY(!w.messageLabel->parentWidget());
        QCOMPARE(w.sizeLabel->text(), sizeText(firstSize()));
        for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
            QVERIFY2(action(w, name)->isEnabled() && action(w, name)->isVisible(), name);
        QVERIFY(w.controller);
        QCOMPARE(rig.camera->openIndex.load(), 0);
        // Of the size entries only 320*240 and 640*480 are shown here; 1280*1024 stays hidden.
        QVERIFY(action(w, "action320_240")->isVisible());
        QVERIFY(action(w, "action640_480")->isVisible());
        QVERIFY(!action(w, "action1280_1024")->isVisible());
        QVERIFY(w.cameraTimer->isActive());

        QVERIFY_WAIT(waitForFrame(w));
        QCOMPARE(w.sizeLabel->text(), sizeText(firstSize()));
        // Once frames arrive, the next tick stops the polling timer.
        tick(w);
        QVERIFY(!w.cameraTimer->isActive());
        shot(w, "live-view");
    }

    void cameraThatDoesNotOpen_data()
    {
        // Each row pairs an open error with phrases the message on the live view must contain.
        QTest::addColumn<CameraOpenError>("why");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("busy") << CameraOpenError::Busy
                              << QStringList{"in use by another program"};
        QTest::newRow("permission denied")
            << CameraOpenError::PermissionDenied
            << QStringList{"No permission", "\"video\" group", "log out and in again"};
        QTest::newRow("other") << CameraOpenError::Failed << QStringList{"could not be opened"};
    }

    // A microscope that is there but will not open: the user hears which one
    // and why, polling goes on, and it connects once it is free.
    void cameraThatDoesNotOpen()
    {
        QFETCH(CameraOpenError, why);
        QFETCH(QStringList, told);
        CameraScript script;
        script.opens = false;
        script.openError = why;
        auto rig = liveRig(script);
        MainWindow &w = *rig->window;
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.controller);
        QVERIFY(w.messageLabel->isVisible());
        const QString text = w.messageLabel->text();
        // The message names the device from plugIn together with its node.
        QVERIFY2(text.contains("USB Camera (/dev/video0)"), qPrintable(text));
        for (const QString &part : told)
            QVERIFY2(text.contains(part), qPrintable(text));
        // The whole text fits in the box.
        QVERIFY(w.messageLabel->height() >= w.messageLabel->heightForWidth(w.messageLabel->width()));
        QVERIFY(live(w)->rect().contains(w.messageLabel->geometry()));
        for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
            QVERIFY2(!action(w, name)->isEnabled(), name);
        shot(w, QString("camera-not-opened-") + QTest::currentDataTag());

        // Nothing to take a photo of: nothing happens.
        BoxAnswerer boxes;
        // With no controller the photo command neither saves nor warns.
        action(w, "actionPhoto")->trigger();
        QVERIFY(boxes.seen.isEmpty());
        QVERIFY(!QDir(settings()->photoDir).exists() || QDir(settings()->photoDir).isEmpty());

        // Still polling, and trying again.
        QVERIFY(w.cameraTimer->isActive());
        // created counts the camera objects the window has made; each tick without a controller
        // makes exactly one more.
        const int tried = rig->camera->created;
        tick(w);
        QCOMPARE(rig->camera->created.load(), tried + 1);
        QVERIFY(!w.controller);
        QVERIFY(w.messageLabel->isVisible());

        // Free again: it connects.
        CameraScript free;
        free.paint = paintSlide;
        // A new script replaces the refusing camera; the next tick opens it as on a first
        // connection.
        rig->camera = ScriptedCamera::install(free);
        tick(w);
        QVERIFY(w.controller);
        QVERIFY(!w.messageLabel->isVisible());
        for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
            QVERIFY2(action(w, name)->isEnabled(), name);
        QVERIFY_WAIT(waitForFrame(w));
    }

    void frameSizeChoice_data()
    {
        // Each row gives the device ids, the size and code stored before the start, the size the
        // window must ask for and the code stored after. For instance the non-Windows "other
        // model" row stores 1280 x 480 with code 1, yet product 0x6353 gets 640 x 480 and code 6.
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("vendor");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("lastType");
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("code");

        if constexpr (!Flavour::Windows) {
            QTest::newRow("empty store") << 0x6366 << 0x0C45 << QSize(320, 240) << 0 << QSize(640, 480) << 1;
            QTest::newRow("same model, stored wide size")
                << 0x6366 << 0x0C45 << QSize(1280, 480) << 1 << QSize(1280, 480) << 1;
            QTest::newRow("other model, stored wide size")
                << 0x6353 << 0x0C45 << QSize(1280, 480) << 1 << QSize(640, 480) << 6;
            QTest::newRow("stored height above 480")
                << 0x6366 << 0x0C45 << QSize(1280, 1024) << 1 << QSize(640, 480) << 1;
        } else {
            QTest::newRow("empty store") << 0x6366 << 0x0C45 << QSize(320, 240) << 0 << QSize(1280, 1024) << 1;
            QTest::newRow("same model, stored size")
                << 0x6366 << 0x0C45 << QSize(1600, 1200) << 1 << QSize(1600, 1200) << 1;
            QTest::newRow("same model, stored narrow size")
                << 0x6366 << 0x0C45 << QSize(800, 600) << 1 << QSize(1280, 1024) << 1;
            QTest::newRow("code 8 keeps to 640 x 480")
                << 0x8612 << 0x0603 << QSize(1600, 1200) << 8 << QSize(640, 480) << 8;
            QTest::newRow("62C0 offering 1280 x 1024 is code 3")
                << 0x62C0 << 0x0C45 << QSize(2048, 1536) << 3 << QSize(2048, 1536) << 3;
            QTest::newRow("62C0 without 1280 x 1024 is code 2")
                << 0x62C0 << 0x0C45 << QSize(320, 240) << 0 << QSize(1280, 1024) << 2;
        }
    }

    void frameSizeChoice()
    {
        QFETCH(int, product);
        QFETCH(int, vendor);
        QFETCH(QSize, stored);
        QFETCH(int, lastType);
        QFETCH(QSize, asked);
        QFETCH(int, code);

        settings()->videoSize = stored;
        settings()->lastDeviceType = lastType;
        Rig rig;
        rig.sys.activate();
        QList<SysfsFixture::Format> formats;
        // Only rows whose tag contains "offering" list 1280 x 1024 among the YUYV sizes; all
        // others offer 640 x 480 alone.
        if (QByteArray(QTest::currentDataTag()).contains("offering"))
            formats << SysfsFixture::Format{"YUYV", {QSize(640, 480), QSize(1280, 1024)}};
        else
            formats << SysfsFixture::Format{"YUYV", {QSize(640, 480)}};
        plugIn(rig, quint16(vendor), quint16(product), formats);
        rig.camera = ScriptedCamera::install();
        rig.window = std::make_unique<MainWindow>();
        MainWindow &w = *rig.window;
        tick(w);

        QVERIFY(w.controller);
        QCOMPARE(QSize(w.controller->getInputSourceWidth(), w.controller->getInputSourceHeight()), asked);
        QCOMPARE(settings()->lastDeviceType, code);
        if constexpr (Flavour::Windows) {
            // The size the camera really gives is what the next start asks for.
            QCOMPARE(settings()->videoSize, asked);
        }
        QVERIFY_WAIT(waitForFrame(w));
        // The live picture has exactly the asked size, so the request reached the camera.
        QCOMPARE(live(w)->pixmap(Qt::ReturnByValue).size(), asked);
    }

    void windowsResolutionEntriesForCode6()
    {
        if constexpr (!Flavour::Windows)
            QSKIP("ZantrelPlus only");
        // A stored code 6 with 1600 x 1200 and product 0x6353, as that device type would leave
        // behind.
        settings()->videoSize = QSize(1600, 1200);
        settings()->lastDeviceType = 6;
        Rig rig;
        rig.sys.activate();
        plugIn(rig, 0x0C45, 0x6353);
        rig.camera = ScriptedCamera::install();
        rig.window = std::make_unique<MainWindow>();
        tick(*rig.window);
        QStringList visible;
        for (QAction *a : child<QMenu>(*rig.window, "menuPreview_Size")->actions()) {
            if (a->isVisible())
                visible << a->text();
        }
        // The visible entries in menu order; the other twelve size entries stay hidden.
        QCOMPARE(visible, QStringList({"320*240", "640*480", "800*600", "1600*1200"}));
        QVERIFY(action(*rig.window, "action800_600")->isEnabled());
    }

    void photo_data()
    {
        // factor is the magnification the saved photo must reopen at; "None" must reopen at 0.5,
        // which is checked only as under 1 and within 0.001 of it.
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<double>("factor");
        QTest::newRow("None") << "None" << 0.5;
        QTest::newRow("1") << "1" << 1.0;
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("4") << "4" << 4.0;
        QTest::newRow("5.29") << "5.29" << 5.29;
        QTest::newRow("30") << "30" << 30.0;
        QTest::newRow("100") << "100" << 100.0;
        // Past 65535 dots per inch: kept as dots per centimetre, not wrapped.
        QTest::newRow("1000") << "1000" << 1000.0;
    }

    void photo()
    {
        QFETCH(QString, magnification);
        QFETCH(double, factor);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);

        w.magLineEdit->setText(magnification);
        action(w, "actionPhoto")->trigger();

        const QFileInfoList files = QDir(settings()->photoDir).entryInfoList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QFileInfo file = files.first();
        // Fifteen digits are the capture time as yyMMddhhmmsszzz (2+2+2+2+2+2+3), the format
        // captureNamesAreFree builds names with.
        QVERIFY(QRegularExpression("^\\d{15}\\.jpg$").match(file.fileName()).hasMatch());
        QImageReader reader(file.filePath());
        // The photo is a JPEG at the camera's full frame size, not at the label's size.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), firstSize());

        // 96 dots per inch times the magnification, whatever the screen
        // says, on the base the preview reads it with: the photo reopens at
        // the magnification it was taken at (none below 1). The toolkit
        // reads it as near as JPEG's density holds it.
        const QByteArray bytes = readAll(file.filePath());
        // Dividing the stored density by DefaultBase gives the magnification the photo reopens at.
        const double base = PictureResolution::DefaultBase;
        const double reopened = PictureResolution::stored(bytes) / base;
        if (factor >= 1)
            QCOMPARE(QString::number(reopened, 'f', 3), QString::number(factor, 'f', 3));
        else
            QVERIFY(reopened < 1 && std::abs(reopened - factor) < 0.001);
        // One dot-per-inch step is about 39.4 dots per metre and one dot-per-centimetre step is
        // 100. 682 × 96 = 65472 still fits under 65535 dots per inch, while 683 gives 65568, which
        // must be held per centimetre, so the tolerance widens from 40 to 100.
        const double step = factor > 682 ? 100 : 40;
        QVERIFY(std::abs(saved.dotsPerMeterX() - base * factor) <= step);
        QVERIFY(std::abs(saved.dotsPerMeterY() - base * factor) <= step);

        // The new photo is appended at row before, with its full path as tooltip.
        QCOMPARE(rows(photos), before + 1);
        QCOMPARE(photos->model()->index(before, 0).data(Qt::ToolTipRole).toString(), file.filePath());
        if (factor == 2.0)
            shot(w, "photo-in-gallery");
    }

    // A photo taken at 2x opens from the gallery, is calibrated there (the
    // main window's field follows), and keeps every pixel through it.
    void photoCalibratedInPreview()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        w.magLineEdit->setText("2");
        action(w, "actionPhoto")->trigger();
        PhotoView *photos = gallery(w, "PhotolistView");
        const QModelIndex index = photos->model()->index(rows(photos) - 1, 0);
        const QString file = index.data(Qt::ToolTipRole).toString();
        const QByteArray before = readAll(file);
        // The entry is made current and double-clicked in the viewport; the first visible
        // PreviewWindow among the top-levels is taken as the one opened.
        auto openPreview = [&]() -> PreviewWindow * {
            photos->setCurrentIndex(index);
            QTest::mouseDClick(photos->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *p = qobject_cast<PreviewWindow *>(top); p && p->isVisible())
                    return p;
            }
            return nullptr;
        };

        // The magnification field: the buddy of its label.
        auto field = [](PreviewWindow *p) {
            for (QLabel *label : p->findChildren<QLabel *>()) {
                if (label->text() == "Magnification: ")
                    return qobject_cast<QLineEdit *>(label->buddy());
            }
            return static_cast<QLineEdit *>(nullptr);
        };
        PreviewWindow *preview = openPreview();
        QVERIFY(preview);
        // "2.000": the density written at capture reopens at the 2x it was taken at.
        QCOMPARE(field(preview)->text(), QString("2.000"));
        for (QAction *a : preview->findChildren<QAction *>()) {
            if (a->text() == "Calibration")
                a->trigger();
        }
        // 200 pixels at 2x show 26.458 mm; they are 10 mm: 5.292x.
        QTimer answer;
        // MagDialog is modal; a 10 ms timer enters 10 in "AdjustEdit" and presses OK from inside
        // its loop, then stops so it answers only once. Worked out: 200 px at 96 dpi are 200 / 96
        // × 25.4 = 52.917 mm, at 2x 26.458 mm; being really 10 mm, the new magnification is 2 ×
        // 26.458 / 10 = 5.292.
        connect(&answer, &QTimer::timeout, [&answer] {
            auto *dialog = qobject_cast<MagDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            QTest::keyClicks(dialog->findChild<QLineEdit *>("AdjustEdit"), "10");
            QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        });
        answer.start(10);
        auto *view = preview->findChild<QGraphicsView *>();
        QWidget *vp = view->viewport();
        // Two scene points 200 apart on one row, mapped to the viewport for the drag.
        const QPoint from = view->mapFromScene(QPointF(50, 100)), to = view->mapFromScene(QPointF(250, 100));
        QTest::mousePress(vp, Qt::LeftButton, {}, from);
        // The move is built by hand so that its buttons field carries the held left button.
        QMouseEvent move(QEvent::MouseMove, to, vp->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
        // QTRY_COMPARE, since the main window's field may follow only after queued events.
        QTRY_COMPARE(w.magLineEdit->text(), QString("5.292"));
        QCOMPARE(field(preview)->text(), QString("5.292"));
        shot(w, "calibrated-from-gallery");

        QVERIFY(preview->close());
        // Deferred deletions are flushed so everything the close scheduled for deletion is gone
        // before the file is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QByteArray after = readAll(file);
        QVERIFY(after != before);
        // The bytes before the first \xFF\xDA may change; from there to the end they must be
        // identical, and the decoded images must match pixel for pixel.
        QCOMPARE(after.mid(after.indexOf("\xFF\xDA")), before.mid(before.indexOf("\xFF\xDA")));
        QVERIFY(QImage::fromData(after) == QImage::fromData(before));

        preview = openPreview();
        QVERIFY(preview);
        QCOMPARE(field(preview)->text(), QString("5.292"));
        QVERIFY(preview->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing a second preview with nothing changed leaves the file byte for byte as it was.
        QCOMPARE(readAll(file), after);
    }

    void photoNotWritten_data()
    {
        // "{file}" becomes a plain file made by the test, so "{file}/sub" asks for a folder inside
        // a file; "/proc/self" takes no new files; the third row keeps the test's own folder but
        // asks for a magnification whose density cannot be stored.
        QTest::addColumn<QString>("folder"); // empty: the test's own
        QTest::addColumn<QString>("magnification");
        QTest::addColumn<QString>("said");
        QTest::newRow("folder cannot be made") << "{file}/sub" << "None" << "{folder}";
        QTest::newRow("file cannot be written") << "/proc/self" << "None" << "{folder}";
        // Refused with the largest magnification a JPEG holds, instead of a
        // wrapped resolution.
        QTest::newRow("magnification a JPEG cannot hold") << "" << "1e30" << "1733.946";
    }

    void photoNotWritten()
    {
        QFETCH(QString, folder);
        QFETCH(QString, magnification);
        QFETCH(QString, said);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QFile blocker(m_folders->path() + "/plain-file");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // QString::replace works in place, so folder itself now holds the real path, and the
        // replace below puts it into said with native separators.
        if (!folder.isEmpty())
            settings()->photoDir = folder.replace("{file}", blocker.fileName());
        said.replace("{folder}", QDir::toNativeSeparators(folder));
        w.magLineEdit->setText(magnification);
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);

        BoxAnswerer boxes;
        action(w, "actionPhoto")->trigger();
        // Exactly one box, naming the folder or the largest magnification, and a .jpg name.
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY2(boxes.seen.first().contains(said), qPrintable(boxes.seen.first()));
        QVERIFY(boxes.seen.first().contains(".jpg"));
        QCOMPARE(rows(photos), before);
        // Only the test's own folder can be inspected: nothing, hidden files included, may remain
        // from the refused photo.
        if (folder.isEmpty())
            QVERIFY(QDir(settings()->photoDir).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void video()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QAction *video = action(w, "actionVideo");
        PhotoView *videos = gallery(w, "VideolistView");
        const int before = rows(videos);
        // The icon at 32 px as an image, to tell the blinking recording icon from the normal one.
        const QImage normalIcon = video->icon().pixmap(32).toImage();

        video->setChecked(true);
        // iconTimer running marks an active recording; the icon must then change from the normal
        // one.
        QTRY_VERIFY_WITH_TIMEOUT(w.iconTimer->isActive(), engineWait);
        QTRY_VERIFY_WITH_TIMEOUT(video->icon().pixmap(32).toImage() != normalIcon, engineWait);
        shot(w, "recording");
        QVERIFY_WAIT(waitForMoreFrames(w));
        // A recording is listed only when it ends.
        QCOMPARE(rows(videos), before);

        video->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w.iconTimer->isActive(), engineWait);
        QCOMPARE(video->icon().pixmap(32).toImage(), normalIcon);
        QCOMPARE(rows(videos), before + 1);

        const QString videoFile = videos->model()->index(before, 0).data(Qt::ToolTipRole).toString();
        const QFileInfo info(videoFile);
        // g_ext includes its dot, hence the added ".".
        QCOMPARE("." + info.suffix(), g_ext);
        QCOMPARE(info.absolutePath(), QFileInfo(settings()->videoDir).absoluteFilePath());
        // The still shares the video's base name. The check after this one wants 3780 dots per
        // metre: 96 dpi / 0.0254 m = 3779.5, rounded.
        QVERIFY(QFileInfo::exists(info.path() + "/" + info.completeBaseName() + ".jpg"));
        // The still says 96 dots per inch, not the screen's resolution.
        QCOMPARE(PictureResolution::stored(readAll(info.path() + "/" + info.completeBaseName() + ".jpg")),
                 3780.0);
        QVERIFY(decodable(videoFile));

        // Toggling off without a recording does nothing.
        QSignalSpy stops(&w, &MainWindow::stopCapture);
        // With no recording running, switching off emits no stopCapture.
        w.doCaptureVideo(false);
        QCOMPARE(stops.size(), 0);
    }

    void videoWithoutLivePicture()
    {
        // The fixture is active but empty, so the window never gets a controller or a frame.
        SysfsFixture sys;
        sys.activate();
        MainWindow w;
        QSignalSpy starts(&w, &MainWindow::startCapture);
        w.doCaptureVideo(true);
        w.doCaptureVideo(false);
        QCOMPARE(starts.size(), 0);
        // Not even the video folder is created.
        QVERIFY(!QDir(settings()->videoDir).exists());
    }

    void videoCannotStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");   // what the warning must say besides the file
        // reason is what the warning must say besides the file name; the still row has none
        // because no video is asked for.
        QTest::newRow("still cannot be written") << "still" << "";
        QTest::newRow("no writer knows the extension") << "extension" << "no video container for this file name";
        // H.264 wants even sizes; MPEG-4 part 2 at most 13 bits.
        const QSize refused = Flavour::Windows ? QSize(8200, 16) : QSize(641, 480);
        // 8200 is above 8191, the largest value 13 bits hold, and 641 is odd, so each flavour's
        // encoder meets a size it refuses.
        QTest::newRow("a frame size the encoder refuses")
            << "size" << QString("the encoder refused %1 x %2").arg(refused.width()).arg(refused.height());
    }

    // The user hears why, and the still made for the recording goes again:
    // each retry would leave another.
    void videoCannotStart()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        CameraScript script;
        if (how == "size") {
            script.size = Flavour::Windows ? QSize(8200, 16) : QSize(641, 480);
            // honoursSizeRequests false keeps the frames at script.size whatever the window asks
            // for.
            script.honoursSizeRequests = false;
        }
        auto rig = liveRig(script);
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QAction *video = action(w, "actionVideo");
        PhotoView *videos = gallery(w, "VideolistView");
        const int before = rows(videos);
        QSignalSpy starts(&w, &MainWindow::startCapture);
        // RestoreExt puts g_ext back when the test leaves by any path, including a failing
        // QVERIFY, so later tests see the usual extension.
        struct RestoreExt
        {
            QString ext;
            ~RestoreExt() { g_ext = ext; }
        } restore{g_ext};
        // "/proc/self" as the video folder makes the still unwritable before recording is asked
        // for; an unknown extension leaves no writer for the file.
        if (how == "still")
            settings()->videoDir = "/proc/self";
        else if (how == "extension")
            g_ext = ".no-such-format";

        BoxAnswerer boxes;
        // Two attempts: the second must fail the same way and leave nothing more behind.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            video->setChecked(true);
            QVERIFY_WAIT(waitUntil([&] { return boxes.seen.size() == attempt; }, "the warning"));
            // With the still failing, startCapture is never emitted; otherwise once per attempt.
            QCOMPARE(starts.size(), how == "still" ? 0 : attempt);
            const QString said = boxes.seen.last();
            QVERIFY2(said.contains(how == "still" ? ".jpg" : g_ext), qPrintable(said));
            if (how != "still") {
                QVERIFY2(said.contains("The video file could not be created.") && said.contains(reason),
                         qPrintable(said));
            }
            QVERIFY(!video->isChecked());
            // A few more frames pass with no second box, no blinking and no list entry.
            QVERIFY_WAIT(waitForMoreFrames(w));
            QVERIFY(!w.iconTimer->isActive());
            QCOMPARE(boxes.seen.size(), attempt);
            QCOMPARE(rows(videos), before);
            // The video folder ends empty: the still made for the attempt is removed again.
            if (how != "still")
                QCOMPARE(namesIn(settings()->videoDir), QStringList());
        }
    }

    // A recording the engine must end early (here the camera's frames change
    // size) keeps what was written and is listed, and the user hears which
    // file was cut short and why.
    void videoCutShort()
    {
        auto shrink = std::make_shared<std::atomic<bool>>(false);
        auto rig = liveRig(shrinkingCamera(shrink));
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QAction *video = action(w, "actionVideo");
        PhotoView *videos = gallery(w, "VideolistView");
        const int before = rows(videos);

        BoxAnswerer boxes;
        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(w.iconTimer->isActive(), engineWait);
        QVERIFY_WAIT(waitForMoreFrames(w));
        // Exactly one file with the video extension exists while recording runs.
        const QStringList names = filesIn(settings()->videoDir, "*" + g_ext);
        QCOMPARE(names.size(), 1);
        const QString file = QDir(settings()->videoDir).filePath(names.first());
        // Nothing is said while frames keep their size.
        QVERIFY(boxes.seen.isEmpty());

        *shrink = true;
        // Shrinking the frames mid-recording brings exactly one box, naming the file, "cut short"
        // and the new 320 x 240 size.
        QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, engineWait);
        QVERIFY2(boxes.seen.first().contains(QDir::toNativeSeparators(file))
                     && boxes.seen.first().contains("cut short")
                     && boxes.seen.first().contains("frame of 320 x 240"),
                 qPrintable(boxes.seen.first()));
        // The recording is switched off and listed with the file that was cut short, which still
        // decodes.
        QVERIFY(!video->isChecked());
        QVERIFY(!w.iconTimer->isActive());
        QCOMPARE(rows(videos), before + 1);
        QCOMPARE(videos->model()->index(before, 0).data(Qt::ToolTipRole).toString(), file);
        QVERIFY(decodable(file));

        // Said once; the live view goes on at the new size.
        QVERIFY_WAIT(waitForMoreFrames(w));
        // More frames bring no second box and no second entry, and the live view continues at 320
        // x 240.
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(rows(videos), before + 1);
        QCOMPARE(live(w)->pixmap(Qt::ReturnByValue).size(), QSize(320, 240));
    }

    // ---- timed series

    void timerForm_data()
    {
        // Each tag is a child's object name; the columns give its class, text, font size and
        // whether it starts enabled.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("radioPhoto") << "QRadioButton" << "Photo" << 13 << true;
        QTest::newRow("radioVideo") << "QRadioButton" << "Video" << 13 << true;
        QTest::newRow("label") << "QLabel" << "StartTime" << 9 << true;
        QTest::newRow("dateTimeEdit") << "QDateTimeEdit" << "" << 10 << true;
        QTest::newRow("label_3") << "QLabel" << "Interval(sec):" << 9 << true;
        QTest::newRow("spinInterval") << "QSpinBox" << "" << 10 << true;
        QTest::newRow("label_2") << "QLabel" << "Video time(sec):" << 9 << true;
        QTest::newRow("spinVideoTime") << "QSpinBox" << "" << 10 << false;
        QTest::newRow("label_6") << "QLabel" << "Total Number:" << 9 << true;
        QTest::newRow("spinTotalNumber") << "QSpinBox" << "" << 10 << true;
        QTest::newRow("label_8") << "QLabel" << "Captured Number:" << 9 << true;
        QTest::newRow("lcdNumber") << "QLCDNumber" << "" << 8 << false;
        QTest::newRow("startButton") << "QPushButton" << "Start" << 13 << true;
        QTest::newRow("cancelButton") << "QPushButton" << "Stop" << 13 << false;
    }

    void timerForm()
    {
        QFETCH(QString, className);
        QFETCH(QString, text);
        MainWindow w;
        // doTimer creates the dialog without the main window being shown; QPointer turns null once
        // the dialog is destroyed.
        w.doTimer();
        QPointer<MyTimer> d = w.timerDialog;
        QVERIFY(d);
        QWidget *widget = part<QWidget>(d, QTest::currentDataTag());
        QVERIFY(widget);
        QCOMPARE(widget->metaObject()->className(), className);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);
        QTEST(widget->font().pointSize(), "pointSize");
        QCOMPARE(widget->font().family(), QString("Arial"));
        QTEST(widget->isEnabled(), "enabled");
        // Every spin box starts at 10 within 0 to 99.
        if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            QCOMPARE(spin->value(), 10);
            QCOMPARE(spin->minimum(), 0);
            QCOMPARE(spin->maximum(), 99);
        }
        // Closing destroys the dialog, which the QPointer observes.
        d->close();
        QTRY_VERIFY(d.isNull());
    }

    void timerDialog()
    {
        MainWindow w;
        w.show();
        w.doTimer();
        QPointer<MyTimer> d = w.timerDialog;
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QCOMPARE(d->objectName(), QString("MyTimer"));
        QCOMPARE(d->windowTitle(), QString("Timer"));
        // The Close button widens the button row past the form's width.
        QCOMPARE(d->height(), 310);
        // Under Flavour::Windows a fixed width; otherwise the width its minimum size hint asks
        // for, widened by the Close button.
        QCOMPARE(d->width(), Flavour::Windows ? 282 : d->minimumSizeHint().width());
        QCOMPARE(d->font().family(), QString("Arial"));
        QCOMPARE(d->font().pointSize(), 9);
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(d->isModal());
        QCOMPARE(d->parentWidget(), &w);

        auto *edit = part<QDateTimeEdit>(d, "dateTimeEdit");
        // The start time defaults to the present, within 5 s.
        QVERIFY(qAbs(edit->dateTime().secsTo(QDateTime::currentDateTime())) <= 5);
        QCOMPARE(edit->displayFormat(), QString("yyyy/MM/dd hh:mm:ss"));
        QVERIFY(edit->calendarPopup());
        QVERIFY(part<QRadioButton>(d, "radioPhoto")->isChecked());

        auto *lcd = part<QLCDNumber>(d, "lcdNumber");
        QCOMPARE(lcd->intValue(), 0);
        QVERIFY(lcd->font().bold());
        QCOMPARE(lcd->frameShape(), QFrame::Box);
        QCOMPARE(lcd->frameShadow(), QFrame::Plain);
        QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
        QVERIFY(!lcd->smallDecimalPoint());

        auto *start = part<QPushButton>(d, "startButton");
        auto *stop = part<QPushButton>(d, "cancelButton");
        QVERIFY(start->isCheckable() && !start->isChecked());
        QVERIFY(!start->isDefault() && !start->autoDefault() && !start->isFlat());
        // Start and Stop have fixed 88 x 38 sizes.
        for (QPushButton *b : {start, stop}) {
            QCOMPARE(b->minimumSize(), QSize(88, 38));
            QCOMPARE(b->maximumSize(), QSize(88, 38));
        }
        QPushButton *closeButton = nullptr;
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->text() == "Close")
                closeButton = b;
        // Under Flavour::Windows the button row has only Start and Stop; otherwise Close follows
        // Stop, with the same font and size.
        auto *row = part<QHBoxLayout>(d, "horizontalLayout_button");
        if constexpr (Flavour::Windows) {
            QVERIFY(!closeButton);
            QCOMPARE(row->count(), 2);
        } else {
            QVERIFY(closeButton);
            QCOMPARE(row->indexOf(closeButton), row->indexOf(stop) + 1);
            QCOMPARE(closeButton->font().toString(), stop->font().toString());
            QCOMPARE(closeButton->minimumSize(), QSize(88, 38));
            QCOMPARE(closeButton->maximumSize(), QSize(88, 38));
        }

        // Video mode enables the clip length, photo mode disables it again.
        auto *clip = part<QSpinBox>(d, "spinVideoTime");
        // Clicking video mode enables the clip length; the screenshot is taken in that state.
        QTest::mouseClick(part<QRadioButton>(d, "radioVideo"), Qt::LeftButton);
        QVERIFY(clip->isEnabled());
        QVERIFY(d->grab().save(TestSupport::outputDir() + "/timer-" + flavourName() + ".png"));
        QTest::mouseClick(part<QRadioButton>(d, "radioPhoto"), Qt::LeftButton);
        QVERIFY(!clip->isEnabled());

        // Escape removes the dialog as closing does; so does the Close button.
        QTest::keyClick(d, Qt::Key_Escape);
        // Escape destroys the dialog, as closing does.
        QTRY_VERIFY(d.isNull());
        // A fresh dialog is needed for the Close button, because Escape destroyed the last one.
        if constexpr (!Flavour::Windows) {
            w.doTimer();
            d = w.timerDialog;
            for (QPushButton *b : d->findChildren<QPushButton *>())
                if (b->text() == "Close")
                    QTest::mouseClick(b, Qt::LeftButton);
            QTRY_VERIFY(d.isNull());
        }
    }

    void timerStartRefused_data()
    {
        // Both start times must be refused: half a second ahead rounds down to the current second,
        // and the past is never later.
        QTest::addColumn<int>("startMs");
        QTest::newRow("half a second ahead") << 500;
        QTest::newRow("in the past") << -60000;
    }

    void timerStartRefused()
    {
        QFETCH(int, startMs);
        MainWindow w;
        w.show();
        w.doTimer();
        QPointer<MyTimer> d = w.timerDialog;
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Whole seconds: set the start after the current second's boundary
        // is known, so "half a second ahead" stays under one second.
        QTRY_VERIFY(QTime::currentTime().msec() < 400);
        // Worked out: at 12:00:00.300 plus 500 ms the edit keeps 12:00:00, not later than now, and
        // is refused; starting at .700 would give 12:00:01 and be accepted, hence the wait for a
        // low millisecond.
        plan(d, false, startMs, 3, 10, 4);

        BoxAnswerer boxes;
        press(d, "startButton");
        QCOMPARE(boxes.seen, QStringList("Warning|The start time must be later than the current system time!"));
        // The warning offers only Yes, which is also the default.
        QCOMPARE(boxes.buttons, QList<int>({int(QMessageBox::Yes)}));
        QCOMPARE(boxes.defaults, QList<int>({int(QMessageBox::Yes)}));
        QVERIFY(!part<QPushButton>(d, "startButton")->isChecked());
        QVERIFY(idle(d));
        // A refused start keeps the values entered.
        QCOMPARE(part<QSpinBox>(d, "spinInterval")->value(), 3);
        QCOMPARE(part<QSpinBox>(d, "spinTotalNumber")->value(), 4);
        d->close();
    }

    void photoSeries()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);
        QPointer<MyTimer> d = openTimer(w);
        QVERIFY(d);
        CountWatcher counts(d);
        // Photo mode, 2.5 s ahead, one per second, three in all.
        plan(d, false, 2500, 1, 10, 3);
        press(d, "startButton");
        // Waiting: only Stop (and Close) may be used.
        QVERIFY(!part<QPushButton>(d, "startButton")->isEnabled());
        // While the series waits or runs only Stop (and Close) may be used.
        QVERIFY(part<QPushButton>(d, "cancelButton")->isEnabled());
        for (const char *name : {"radioPhoto", "radioVideo", "dateTimeEdit", "spinInterval", "spinTotalNumber",
                                 "spinVideoTime"})
            QVERIFY2(!part<QWidget>(d, name)->isEnabled(), name);

        // The screenshot is taken after the first photo, while the series still runs.
        QTRY_VERIFY_WITH_TIMEOUT(rows(photos) == before + 1, engineWait);
        QVERIFY(d->grab().save(TestSupport::outputDir() + "/timer-running-" + flavourName() + ".png"));
        // A finished series closes and destroys its dialog by itself.
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), engineWait);

        const QStringList files = filesIn(settings()->photoDir, "*.jpg");
        QCOMPARE(files.size(), 3);
        for (const QString &f : files)
            QVERIFY2(QRegularExpression("^\\d{15}\\.jpg$").match(f).hasMatch(), qPrintable(f));
        QCOMPARE(rows(photos), before + 3);
        // Each count from 1 to 3 reached the screen once.
        QCOMPARE(counts.counts(), QList<int>({1, 2, 3}));
    }

    // A picture list that cannot be written is said once, without waiting:
    // the series keeps its pace.
    void photoSeriesWithUnwritableList()
    {
        // A directory is made where the photo list's .db file goes, so writing the list fails.
        const QString db = PhotoView::dataDir() + "/PhotolistView.db";
        QFile::remove(db);
        QVERIFY(QDir().mkpath(db));
        // The watch outlives the window, so any waiting box during the series or while the window
        // closes is recorded.
        ModalWatch watch;
        {
            auto rig = liveRig();
            MainWindow &w = *rig->window;
            QVERIFY(waitForFrame(w));
            PhotoView *photos = gallery(w, "PhotolistView");
            QPointer<MyTimer> d = openTimer(w);
            QVERIFY(d);
            plan(d, false, 2500, 1, 10, 4);
            press(d, "startButton");
            QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), engineWait);
            QVERIFY2(watch.waited.isEmpty(), qPrintable(watch.waited.join("\n")));
            QCOMPARE(filesIn(settings()->photoDir, "*.jpg").size(), 4);
            QCOMPARE(rows(photos), 4);
            // Exactly one non-modal box, naming the list file.
            const QList<QMessageBox *> up = boxesUp();
            QCOMPARE(up.size(), 1);
            QVERIFY2(up.first()->text().startsWith("Cannot write file " + db + ": "), qPrintable(up.first()->text()));
            shot(w, "unwritable-list");
        }
        // Checked again after the inner scope has destroyed the window, which may try the list
        // once more.
        QVERIFY2(watch.waited.isEmpty(), qPrintable(watch.waited.join("\n")));
        // The directory is removed so later tests can write the list.
        QVERIFY(QDir(db).removeRecursively());
    }

    // A busy machine delivers the poll tick of the start second late.
    void timerLateStartTick()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QPointer<MyTimer> d = openTimer(w);
        plan(d, false, 2500, 1, 10, 1);
        press(d, "startButton");
        // Blocking the test thread for 4 s, past the start 2.5 s ahead, keeps every timer of this
        // thread from firing, so the start second's tick comes late; the series must still take
        // its one photo.
        QThread::msleep(4000); // no tick can come meanwhile
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), engineWait);
        QCOMPARE(filesIn(settings()->photoDir, "*.jpg").size(), 1);
    }

    // Captures in the same millisecond (an interval of 0) must not replace
    // one another: the placeholders stand for earlier captures.
    void captureNamesAreFree_data()
    {
        // taken is the suffix of the placeholders: ".jpg" for photos and video stills, g_ext for
        // video files.
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("taken");
        QTest::newRow("photo") << false << ".jpg";
        QTest::newRow("video still") << true << ".jpg";
        QTest::newRow("video file") << true << "{ext}";
    }

    void captureNamesAreFree()
    {
        QFETCH(bool, video);
        QFETCH(QString, taken);
        taken.replace("{ext}", g_ext);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        const QString dir = video ? settings()->videoDir : settings()->photoDir;
        QVERIFY(QDir().mkpath(dir));
        // The names of the next three seconds are taken.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList placeholders;
        // 3100 empty files, one per millisecond from 100 ms before now to 2999 ms after, named in
        // the capture format, so every name the capture might pick in that span is already in use.
        for (int ms = -100; ms < 3000; ++ms) {
            const QString name = now.addMSecs(ms).toString("yyMMddhhmmsszzz") + taken;
            QFile f(dir + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            placeholders << name;
        }

        if (video) {
            action(w, "actionVideo")->setChecked(true);
            QTRY_VERIFY_WITH_TIMEOUT(w.iconTimer->isActive(), engineWait);
            QVERIFY_WAIT(waitForMoreFrames(w));
            action(w, "actionVideo")->setChecked(false);
            QTRY_VERIFY_WITH_TIMEOUT(!w.iconTimer->isActive(), engineWait);
        } else {
            action(w, "actionPhoto")->trigger();
        }

        // Each placeholder still has size 0, so none was overwritten.
        for (const QString &name : placeholders)
            QVERIFY2(QFileInfo(dir + "/" + name).size() == 0, qPrintable(name + " was overwritten"));
        // The new file is found as the one name of its kind that is not a placeholder.
        const QString wanted = video ? "*" + g_ext : "*.jpg";
        QStringList fresh;
        for (const QString &name : filesIn(dir, wanted))
            if (!placeholders.contains(name))
                fresh << name;
        QCOMPARE(fresh.size(), 1);
        QVERIFY2(QRegularExpression("^\\d{15}\\.").match(fresh.first()).hasMatch(), qPrintable(fresh.first()));
        // The fifteen digits compare as text in time order, so the new name lies after the last
        // placeholder.
        QVERIFY(fresh.first().left(15) > placeholders.last().left(15));
        // For video, the still of the new file is not empty and the file decodes.
        if (video) {
            const QString still = dir + "/" + fresh.first().left(15) + ".jpg";
            QVERIFY(QFileInfo(still).size() > 0);
            QVERIFY(decodable(dir + "/" + fresh.first()));
        }
    }

    void timerSingleCapture_data()
    {
        // A total of 1 takes one capture; a clip of 0 ends before the engine has reported its
        // start; "clip, total 0" is added only under Flavour::Windows.
        QTest::addColumn<bool>("video");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("clip");
        QTest::newRow("photo, total 1") << false << 1 << 1;
        QTest::newRow("clip, total 1") << true << 1 << 1;
        // Ended before the engine has reported the start.
        QTest::newRow("clip of length 0") << true << 1 << 0;
        if constexpr (Flavour::Windows)
            QTest::newRow("clip, total 0") << true << 0 << 1;
    }

    void timerSingleCapture()
    {
        QFETCH(bool, video);
        QFETCH(int, total);
        QFETCH(int, clip);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QPointer<MyTimer> d = openTimer(w);
        CountWatcher counts(d);
        // Interval 0, start 2.5 s ahead.
        plan(d, video, 2500, 0, clip, total);
        press(d, "startButton");
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), engineWait);
        // Only the count 1 reached the screen.
        QCOMPARE(counts.counts(), QList<int>({1}));
        if (video) {
            // The clip's reports may still be on their way after the dialog is gone.
            QTRY_COMPARE_WITH_TIMEOUT(rows(gallery(w, "VideolistView")), 1, engineWait);
            QTRY_VERIFY_WITH_TIMEOUT(!w.iconTimer->isActive(), engineWait);
            const QStringList files = filesIn(settings()->videoDir, "*" + g_ext);
            QCOMPARE(files.size(), 1);
            QVERIFY(decodable(settings()->videoDir + "/" + files.first()));
        } else {
            QCOMPARE(rows(gallery(w, "PhotolistView")), 1);
        }
    }

    // A total of 0 never ends by itself; with an interval of 0 the shots
    // follow as fast as they can be taken, each in its own file.
    void timerEndlessFastPhotos()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        PhotoView *photos = gallery(w, "PhotolistView");
        QPointer<MyTimer> d = openTimer(w);
        CountWatcher counts(d);
        // Start 1.5 s ahead, interval 0, total 0: photos follow until Stop.
        plan(d, false, 1500, 0, 10, 0);
        press(d, "startButton");
        QTRY_VERIFY_WITH_TIMEOUT(rows(photos) >= 6, engineWait);
        // Stop leaves the dialog open and idle.
        press(d, "cancelButton");
        QVERIFY(d);
        QVERIFY(idle(d));
        // The last count shown equals both the photos listed and the files on disk, and counting
        // started at 1.
        const int taken = counts.counts().last();
        QVERIFY(taken >= 6);
        QCOMPARE(counts.counts().first(), 1);
        QCOMPARE(rows(photos), taken);
        QCOMPARE(filesIn(settings()->photoDir, "*.jpg").size(), taken);
        // More frames bring no further photo after Stop.
        QVERIFY_WAIT(waitForMoreFrames(w));
        QCOMPARE(rows(photos), taken);
        d->close();
    }

    void clipSeries_data()
    {
        // interval is the gap between clips; with 0 the next clip begins at once.
        QTest::addColumn<int>("interval");
        QTest::newRow("interval 1") << 1;
        // The next clip asks for a file before the last one is closed.
        QTest::newRow("interval 0") << 0;
    }

    void clipSeries()
    {
        QFETCH(int, interval);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        PhotoView *videos = gallery(w, "VideolistView");
        QPointer<MyTimer> d = openTimer(w);
        CountWatcher counts(d);
        // Wall-clock length of each clip, from its start request to its end.
        QList<qint64> clipMs;
        QElapsedTimer clock;
        // doRecord(true) starts the clock and doRecord(false) records the time since; a false
        // before any true is skipped because the clock is still invalid.
        QObject::connect(d.data(), &MyTimer::doRecord, &w, [&](bool on) {
            if (on)
                clock.start();
            else if (clock.isValid())
                clipMs << clock.elapsed();
        });
        // Video mode, 2.5 s ahead, clips of 1 s, two in all.
        plan(d, true, 2500, interval, 1, 2);
        press(d, "startButton");
        // Twice the usual limit, for two clips and their gaps.
        QTRY_VERIFY_WITH_TIMEOUT(d.isNull(), 2 * engineWait);
        QTRY_COMPARE_WITH_TIMEOUT(rows(videos), 2, engineWait);
        QTRY_VERIFY_WITH_TIMEOUT(!w.iconTimer->isActive(), engineWait);
        QCOMPARE(counts.counts(), QList<int>({1, 2}));

        const QStringList files = filesIn(settings()->videoDir, "*" + g_ext);
        QCOMPARE(files.size(), 2);
        for (const QString &name : files) {
            const QString file = settings()->videoDir + "/" + name;
            const VideoFacts facts = videoFacts(file);
            QVERIFY2(facts.frames > 0, qPrintable(name));
            // The container reports the flavour's expected codec.
            QCOMPARE(facts.fourcc, QString(Flavour::VideoFourcc));
            QVERIFY(QFileInfo::exists(settings()->videoDir + "/" + name.left(15) + ".jpg"));
            // Under Flavour::Windows a clip ends by written video, so it holds at least fps
            // frames, one second's worth.
            if constexpr (Flavour::Windows) {
                // Ended by written video: at least a second of it.
                QVERIFY2(facts.frames >= int(facts.fps),
                         qPrintable(QString("%1: %2 frames at %3 fps").arg(name).arg(facts.frames).arg(facts.fps)));
            }
        }
        // Otherwise each clip is ended by the clock, at least 1000 ms after it was asked for.
        if constexpr (!Flavour::Windows) {
            QCOMPARE(clipMs.size(), 2);
            for (qint64 ms : clipMs)
                QVERIFY2(ms >= 1000, qPrintable(QString::number(ms)));
        }
    }

    // ZantrelPlus ends a clip at the first report of written video that
    // reaches its length; reports that are not the clip's change nothing.
    void clipEndedByWrittenVideo()
    {
        if constexpr (!Flavour::Windows)
            QSKIP("ZantrelPlus only");
        MainWindow w; // no camera: the reports are sent by hand
        w.show();
        w.doTimer();
        QPointer<MyTimer> d = w.timerDialog;
        CountWatcher counts(d);
        QSignalSpy records(d.data(), &MyTimer::doRecord);
        // The report reaches the dialog's videoTime slot by name, as the engine's report would;
        // QVERIFY fails if no such slot is invokable.
        auto report = [&](double seconds) {
            QVERIFY(QMetaObject::invokeMethod(d, "videoTime", Q_ARG(double, seconds)));
        };
        // The on and off arguments of every doRecord so far, in order.
        auto recorded = [&] {
            QList<bool> r;
            for (const QList<QVariant> &args : records)
                r << args.first().toBool();
            return r;
        };

        // Clips of 2 s, interval 0, two in all.
        plan(d, true, 2500, 0, 2, 2);
        report(5.0); // no series yet
        press(d, "startButton");
        QTRY_COMPARE_WITH_TIMEOUT(records.size(), 1, engineWait);
        // 3.0 before the clip's own 0.0 does not end it, and 1.9 is short of the 2 s length.
        report(3.0); // the last frames of an earlier file
        report(0.0);
        report(1.9);
        QCOMPARE(recorded(), QList<bool>({true}));
        // 2.0 reaches the length, so the clip ends at once.
        report(2.0);
        QCOMPARE(recorded(), QList<bool>({true, false}));
        // The second clip starts an interval of 0 later; again 2.5 before its 0.0 changes nothing
        // and 2.0 ends it.
        QTRY_COMPARE_WITH_TIMEOUT(records.size(), 3, engineWait); // clip 2, an interval of 0 later
        report(2.5);
        report(0.0);
        report(2.0);
        QCOMPARE(recorded(), QList<bool>({true, false, true, false}));
        QTRY_VERIFY(d.isNull());
        QCOMPARE(counts.counts(), QList<int>({1, 2}));

        // Stop during a clip: it ends at once, later reports change nothing.
        w.doTimer();
        // A fresh dialog for the second part, with its own spy, three clips of 2 s.
        d = w.timerDialog;
        QSignalSpy records2(d.data(), &MyTimer::doRecord);
        plan(d, true, 2500, 0, 2, 3);
        press(d, "startButton");
        QTRY_COMPARE_WITH_TIMEOUT(records2.size(), 1, engineWait);
        report(0.0);
        // Stop emits doRecord(false) at once, before any report reaches the length.
        press(d, "cancelButton");
        QCOMPARE(records2.size(), 2);
        QVERIFY(!records2.last().first().toBool());
        report(2.0);
        report(0.0);
        report(3.0);
        // Reports after Stop, even past the length, emit nothing more.
        QCOMPARE(records2.size(), 2);
        QVERIFY(idle(d));
        d->close();
    }

    void clipCutShort_data()
    {
        // The four ways a user can end a timed clip early.
        QTest::addColumn<QString>("how");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("close") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("main window closed") << "main";
    }

    // The clip ends at once and nothing follows.
    void clipCutShort()
    {
        QFETCH(QString, how);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QPointer<MyTimer> d = openTimer(w);
        // Clips of 30 s, so within the test only a cut can end the first.
        plan(d, true, 2500, 1, 30, 3);
        QSignalSpy starts(&w, &MainWindow::startCapture);
        QSignalSpy stops(&w, &MainWindow::stopCapture);
        int stopsRightAfter = -1;
        bool idleRightAfter = false;
        // Acts from inside the clip: zantrel_plus waits out a clip inside the tick.
        QObject context;
        // Queued, so the action runs on the test thread once CaptureStarted is delivered; once the
        // dialog is gone the slot returns at once.
        QObject::connect(
            w.controller->processingThread, &ProcessingThread::captureStatus, &context,
            [&](QString, int state) {
                if (state != CaptureStarted || !d)
                    return;
                if (how == "stop")
                    press(d, "cancelButton");
                else if (how == "close")
                    d->close();
                else if (how == "escape")
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    w.close();
                // The stop count is taken right after the action, to prove the clip ended then and
                // there.
                stopsRightAfter = stops.size();
                // d is checked first because closing or Escape may already have destroyed the
                // dialog.
                idleRightAfter = d && idle(d);
            },
            Qt::QueuedConnection);
        press(d, "startButton");
        QVERIFY_WAIT(waitUntil([&] { return stopsRightAfter == 1; }, "the clip's end, once"));
        QVERIFY_WAIT(waitUntil([&] { return rows(gallery(w, "VideolistView")) == 1; }, "the clip listed"));
        QVERIFY_WAIT(waitUntil([&] { return !w.iconTimer->isActive(); }, "the stop report"));
        // Stop leaves the dialog open and idle, with none of its direct child timers running, so
        // nothing can start another clip.
        if (how == "stop") {
            QVERIFY(idleRightAfter);
            QVERIFY(d);
            // Nothing left to start a further clip.
            for (QTimer *t : d->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY(!t->isActive());
        } else {
            QVERIFY_WAIT(waitUntil([&] { return d.isNull(); }, "the dialog gone"));
        }
        // No further clip one interval on. The clock decides when it would
        // come, not the frame rate, which a loaded machine can bring down to
        // a few frames a second.
        QTest::qWait(2 * 1000);
        // One start and one stop after waiting more than one interval.
        QCOMPARE(starts.size(), 1);
        QCOMPARE(stops.size(), 1);
        if (d)
            d->close();
    }

    // During a timed series the warning does not wait for an answer: the
    // series counts the clip as missed and goes on.
    void seriesClipCutShort()
    {
        auto shrink = std::make_shared<std::atomic<bool>>(false);
        auto rig = liveRig(shrinkingCamera(shrink));
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QPointer<MyTimer> d = openTimer(w);
        // Video mode, 1.5 s ahead, interval 0, clips of 2 s, two in all.
        plan(d, true, 1500, 0, 2, 2);
        QSignalSpy starts(&w, &MainWindow::startCapture);
        // The frames change size as soon as the first clip has begun (the
        // report comes from this thread, inside the tick that waits out a
        // zantrel_plus clip). The frames still queued at the old size go, or
        // a slow camera could leave the change to the second clip.
        QString file;
        QObject context;
        QObject::connect(
            w.controller->processingThread, &ProcessingThread::captureStatus, &context,
            [&](QString name, int state) {
                // Only the first CaptureStarted acts, since file is empty only until then.
                if (state == CaptureStarted && file.isEmpty()) {
                    file = name;
                    *shrink = true;
                    // Clearing the image buffer drops frames already queued at the old size.
                    w.controller->imageBuffer->clearBuffer();
                }
            },
            Qt::DirectConnection);
        press(d, "startButton");

        QPointer<QMessageBox> box;
        // The warning is a child of the window, found by findChild rather than as the active modal
        // widget.
        QVERIFY_WAIT(waitUntil([&] { return (box = w.findChild<QMessageBox *>()) && box->isVisible(); },
                               "the warning"));
        QVERIFY2(box->text().contains(QDir::toNativeSeparators(file)) && box->text().contains("cut short"),
                 qPrintable(box->text()));
        QVERIFY(d);
        // The cut clip counts as one missed.
        QCOMPARE(part<QLabel>(d, "missedLabel")->text(), QString("1 missed"));
        QVERIFY_WAIT(waitUntil([&] { return rows(gallery(w, "VideolistView")) == 1; }, "the first clip listed"));
        // The second clip is taken, at the new size, with the box still up;
        // ZantrelPlus, which waits for written video, ended the first clip
        // with its recording.
        QVERIFY_WAIT(waitUntil([&] { return starts.size() == 2; }, "the second clip"));
        // The box stays up while the second clip is taken, so it did not hold up the series.
        QVERIFY(box && box->isVisible());
        QVERIFY_WAIT(waitUntil([&] { return d.isNull(); }, "the series' end"));
        QVERIFY_WAIT(waitUntil([&] { return rows(gallery(w, "VideolistView")) == 2; }, "the second clip listed"));
        // Still only one box after the whole series.
        QCOMPARE(w.findChildren<QMessageBox *>().size(), 1);
        box->close();
    }

    void missedCaptures_data()
    {
        // livePicture false makes the camera never open, so every capture of the series is missed
        // for lack of a picture.
        QTest::addColumn<bool>("livePicture");
        QTest::newRow("photos not written") << true;
        QTest::newRow("no live picture") << false;
    }

    // The series keeps its count, but the dialog says what it missed, and a
    // write failure is told once per series.
    void missedCaptures()
    {
        QFETCH(bool, livePicture);
        CameraScript script;
        script.opens = livePicture;
        auto rig = liveRig(script);
        MainWindow &w = *rig->window;
        if (livePicture) {
            QVERIFY_WAIT(waitForFrame(w));
            // "/proc/self" takes no files, so each photo fails to be written.
            settings()->photoDir = "/proc/self";
        }
        QPointer<MyTimer> d = openTimer(w);
        auto *missed = part<QLabel>(d, "missedLabel");
        QVERIFY(!missed->isVisible());
        CountWatcher counts(d);
        // Photo mode, 1.5 s ahead, interval 0, total 0: the series goes on until Stop.
        plan(d, false, 1500, 0, 10, 0);

        BoxAnswerer boxes;
        press(d, "startButton");
        // Four counts shown, with the missed label visible by then.
        QTRY_VERIFY_WITH_TIMEOUT(counts.counts().size() >= 4, engineWait);
        QVERIFY(missed->isVisible());
        QVERIFY2(QRegularExpression("^\\d+ missed$").match(missed->text()).hasMatch(), qPrintable(missed->text()));
        // At least three missed, as "N missed".
        QVERIFY(missed->text().split(' ').first().toInt() >= 3);
        QVERIFY(d->grab().save(TestSupport::outputDir() + "/timer-missed-" + flavourName() + ".png"));
        if (livePicture) {
            QTRY_COMPARE_WITH_TIMEOUT(boxes.seen.size(), 1, engineWait);
            QVERIFY2(boxes.seen.first().contains("/proc/self"), qPrintable(boxes.seen.first()));
            // Counting must go on by more than three after the box: the write failure is told once
            // and does not stop the series.
            const int count = counts.counts().size();
            QTRY_VERIFY_WITH_TIMEOUT(counts.counts().size() > count + 3, engineWait);
        }
        press(d, "cancelButton");
        // One box only when photos could not be written; nothing is listed either way.
        QCOMPARE(boxes.seen.size(), livePicture ? 1 : 0);
        QCOMPARE(rows(gallery(w, "PhotolistView")), 0);
        d->close();
    }

    // The overlay writes red text at the top left; the slide has no red.
    static bool showsDateTime(MainWindow &w)
    {
        // Scans the top-left 200 x 25 pixels for strong red; false when there is no picture.
        const QImage img = live(w)->pixmap(Qt::ReturnByValue).toImage();
        if (img.isNull())
            return false;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 200; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    }

    void dateTimeAtConnection_data()
    {
        QTest::addColumn<bool>("switchedBefore");
        QTest::newRow("saved on") << false;
        QTest::newRow("switched on before the microscope came") << true;
    }

    // Either way the engine gets the switch without the user touching the menu again.
    void dateTimeAtConnection()
    {
        QFETCH(bool, switchedBefore);
        // "saved on" starts with the setting on; the other row starts off and switches it on after
        // a poll found no device.
        settings()->showDateTime = !switchedBefore;
        Rig rig;
        rig.sys.activate();
        CameraScript script;
        script.paint = paintSlide;
        rig.camera = ScriptedCamera::install(script);
        rig.window = std::make_unique<MainWindow>();
        MainWindow &w = *rig.window;
        w.show();
        if (switchedBefore) {
            tick(w);
            action(w, "actionON")->trigger();
            QVERIFY(settings()->showDateTime);
        }
        plugIn(rig);
        tick(w);
        QVERIFY(w.controller);

        QVERIFY(action(w, "actionON")->isChecked());
        // The window's processing flags carry the overlay from the connection on.
        QVERIFY(w.processingFlags.dateTimeOverlay);
        QTRY_VERIFY_WITH_TIMEOUT(showsDateTime(w), engineWait);
        if (!switchedBefore)
            shot(w, "date-time");

        // Switching off reaches the settings, the flags and, a few frames later, the picture.
        action(w, "actionOff")->trigger();
        QVERIFY(!settings()->showDateTime);
        QVERIFY(!w.processingFlags.dateTimeOverlay);
        QTRY_VERIFY_WITH_TIMEOUT(!showsDateTime(w), engineWait);
    }

    void closeDuringRecording_data()
    {
        QTest::addColumn<bool>("timed");
        QTest::newRow("recording") << false;
        QTest::newRow("timed clip") << true;
    }

    // The recording ends as at Stop before the program ends: the file is
    // complete and listed, with its still, in the video gallery's list file.
    void closeDuringRecording()
    {
        QFETCH(bool, timed);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        // A changed language, so the saved keys include Language, with de_DE.
        settings()->language = "de_DE";
        QString file;
        // As the program ends: the event loop is left and the window
        // destroyed, without handling another event.
        auto closeAndEnd = [&rig] {
            // QVERIFY inside the lambda returns only from the lambda; the window is then destroyed
            // without another event being handled.
            QVERIFY(rig->window->close());
            rig->window.reset();
        };
        QObject context;
        if (timed) {
            QPointer<MyTimer> d = openTimer(w);
            plan(d, true, 1500, 1, 30, 3);
            // After a few frames of the first clip; zantrel_plus records it
            // inside the dialog's tick, so this closes from within the clip.
            int frames = -1;
            // frames stays -1 until the first clip's CaptureStarted is delivered, then counts from
            // 0.
            QObject::connect(w.controller->processingThread, &ProcessingThread::captureStatus, &context,
                             [&](QString name, int state) {
                                 if (state == CaptureStarted && file.isEmpty()) {
                                     file = name;
                                     frames = 0;
                                 }
                             },
                             Qt::QueuedConnection);
            QObject::connect(w.controller->processingThread, &ProcessingThread::newFrame, &context,
                             [&] {
                                 // After three frames of the clip the window is closed; the
                                 // rig->window check keeps this from running twice.
                                 if (frames >= 0 && ++frames == 3 && rig->window)
                                     closeAndEnd();
                             },
                             Qt::QueuedConnection);
            press(d, "startButton");
            QVERIFY_WAIT(waitUntil([&] { return !rig->window; }, "the window closed during the clip"));
        } else {
            action(w, "actionVideo")->setChecked(true);
            QVERIFY_WAIT(waitUntil([&] { return w.iconTimer->isActive(); }, "the start report"));
            const QStringList names = filesIn(settings()->videoDir, "*" + g_ext);
            QCOMPARE(names.size(), 1);
            file = QDir(settings()->videoDir).filePath(names.first());
            QVERIFY_WAIT(waitForMoreFrames(w));
            closeAndEnd();
        }

        // The cut file holds at least the three frames seen.
        QVERIFY(videoFacts(file).frames >= 3);
        // The still's path is the file's with g_ext replaced by .jpg.
        const QString still = file.left(file.size() - g_ext.size()) + ".jpg";
        QVERIFY(QFileInfo::exists(still));
        // The next start finds it in the gallery.
        MainWindow next;
        // A fresh window reads the video list written at close, so the recording is listed there.
        PhotoView *videos = gallery(next, "VideolistView");
        QCOMPARE(rows(videos), 1);
        QCOMPARE(videos->model()->index(0, 0).data(Qt::ToolTipRole).toString(), file);

        QSettings store(QSettings::NativeFormat, QSettings::UserScope, Flavour::AppName, "Settings");
        QStringList keys = store.allKeys();
        keys.sort();
        // Exactly these nine keys are saved.
        QCOMPARE(keys, QStringList({"Directorys/Photo", "Directorys/Video", "Language", "LastDeviceType",
                                    "ShowCrossing", "ShowDateTimeString", "StillSize", "SystemMagnification",
                                    "VideoSize"}));
        QCOMPARE(store.value("Language").toString(), QString("de_DE"));
    }

    void cameraLost_data()
    {
        // Where the device is lost: live view only, a recording, or a timed clip.
        QTest::addColumn<QString>("during");
        QTest::newRow("live view") << "live";
        QTest::newRow("recording") << "recording";
        QTest::newRow("timed clip") << "clip";
    }

    // The microscope is unplugged. After about a second without pictures a
    // recording ends, complete and listed, and the user hears why; the
    // engine goes, the window says there is no microscope and looks for it
    // again, and takes it up when it is back.
    void cameraLost()
    {
        QFETCH(QString, during);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        QAction *video = action(w, "actionVideo");
        PhotoView *videos = gallery(w, "VideolistView");
        // LogCapture counts log lines, so the lost-camera errors can be checked to appear once.
        LogCapture log;

        // Unplugged once the recording holds a frame (at once for the live
        // view): few frames, since a loaded machine starves the capture
        // thread. zantrel_plus records a timed clip inside the dialog's
        // tick, so this acts from within it.
        QString file;
        int frames = -1;
        // Removes the USB device from the fixture and tells the scripted camera it is unplugged.
        auto unplug = [&rig] {
            rig->sys.removeUsbDevice("1-2");
            rig->camera->unplugged = true;
        };
        QObject context;
        QObject::connect(w.controller->processingThread, &ProcessingThread::captureStatus, &context,
                         [&](QString name, int state) {
                             if (state == CaptureStarted && file.isEmpty()) {
                                 file = name;
                                 frames = 0;
                             }
                         },
                         Qt::QueuedConnection);
        QObject::connect(w.controller->processingThread, &ProcessingThread::newFrame, &context,
                         [&] {
                             // Unplugged after the first frame of the recording.
                             if (frames >= 0 && ++frames == 1)
                                 unplug();
                         },
                         Qt::QueuedConnection);
        // For the live view the device goes at once.
        if (during == "live")
            unplug();

        BoxAnswerer boxes;
        QPointer<MyTimer> d;
        std::unique_ptr<CountWatcher> counts;
        if (during == "recording") {
            video->setChecked(true);
        } else if (during == "clip") {
            d = openTimer(w);
            counts = std::make_unique<CountWatcher>(d);
            // Clips of 3 s, 2 s apart: zantrel_plus hands control back between them.
            plan(d, true, 1500, 2, 3, 3);
            // Clips of 3 s, 2 s apart, 1.5 s ahead, three in all.
            press(d, "startButton");
        }

        // The engine is dropped: the controller pointer becomes null.
        QVERIFY_WAIT(waitUntil([&] { return !w.controller; }, "the engine dropped"));
        QVERIFY(w.cameraTimer->isActive());
        QVERIFY(w.messageLabel->isVisible());
        QVERIFY(w.messageLabel->text().startsWith("No device detected"));
        // The live picture is cleared as well.
        QVERIFY(live(w)->pixmap(Qt::ReturnByValue).isNull());
        for (const char *name : {"actionPhoto", "actionVideo", "actionTimer"})
            QVERIFY2(!action(w, name)->isEnabled(), name);
        QVERIFY(!video->isChecked());
        QVERIFY(!w.iconTimer->isActive());
        shot(w, "camera-lost-" + during);

        if (during == "live") {
            QCOMPARE(rows(videos), 0);
        } else {
            // The recording is listed, holds at least one frame and has its still.
            QVERIFY_WAIT(waitUntil([&] { return rows(videos) == 1; }, "the recording listed"));
            QCOMPARE(videos->model()->index(0, 0).data(Qt::ToolTipRole).toString(), file);
            QVERIFY(videoFacts(file).frames >= 1);
            QVERIFY(QFileInfo::exists(file.left(file.size() - g_ext.size()) + ".jpg"));
            QString said;
            // The warning may have been modal, answered by boxes, or a non-modal child box of the
            // window; either is accepted.
            QVERIFY_WAIT(waitUntil(
                [&] {
                    if (!boxes.seen.isEmpty())
                        said = boxes.seen.first();
                    else if (QMessageBox *box = w.findChild<QMessageBox *>())
                        said = box->windowTitle() + "|" + box->text();
                    return !said.isEmpty();
                },
                "the warning"));
            QVERIFY2(said.contains(QDir::toNativeSeparators(file)) && said.contains("cut short")
                         && said.contains("the microscope stopped sending pictures"),
                     qPrintable(said));
        }
        if (during == "clip") {
            // The clip ended with the recording and counts as missed; the
            // series goes on to its next clip, which has no live picture.
            QVERIFY(d);
            // Count 2 reaching the screen shows the series went on to its next clip.
            QVERIFY_WAIT(waitUntil([&] { return counts->counts().contains(2); }, "the second clip"));
            QVERIFY(part<QLabel>(d, "missedLabel")->text().endsWith(" missed"));
            QVERIFY(part<QLabel>(d, "missedLabel")->text().split(' ').first().toInt() >= 1);
            d->close();
            QVERIFY_WAIT(waitUntil([&] { return d.isNull(); }, "the dialog gone"));
        }
        // Said once, not with every grab that failed.
        QCOMPARE(log.count("ERROR: The camera stopped delivering frames."), 1);
        // At most one null-image error.
        QVERIFY(log.count("ERROR: Processing thread received a NULL image.") <= 1);

        // Plugged in again: the next polling tick takes it up.
        plugIn(*rig);
        // The next poll takes the device up again; for the recording rows the one listed file
        // stays listed.
        rig->camera->unplugged = false;
        QVERIFY_WAIT(waitUntil([&] { return w.controller != nullptr; }, "the microscope taken up again"));
        QVERIFY_WAIT(waitForFrame(w));
        QVERIFY(!w.messageLabel->isVisible());
        QVERIFY(video->isEnabled());
        QCOMPARE(rows(videos), during == "live" ? 0 : 1);
    }

    void resolutionMenu()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        // Picking 1280*720 checks it and updates the size label at once; frames follow at the new
        // size.
        QAction *hd = action(w, "action1280_720");
        hd->trigger();
        QVERIFY(hd->isChecked());
        QCOMPARE(w.sizeLabel->text(), QString("1280*720"));
        QTRY_COMPARE_WITH_TIMEOUT(live(w)->pixmap(Qt::ReturnByValue).size(), QSize(1280, 720), engineWait);
        QVERIFY(hd->isChecked());

        action(w, "action2816_2112_6M")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(live(w)->pixmap(Qt::ReturnByValue).size(), QSize(2816, 2112), engineWait);
        QCOMPARE(w.sizeLabel->text(), QString("2816*2112"));
        QVERIFY(action(w, "action2816_2112_6M")->isChecked());

        // A size no entry names: the size label follows, the checked entry stays.
        w.updateFrame(QImage(1000, 700, QImage::Format_RGB888));
        // updateFrame directly with 1000 x 700, a size no entry has.
        QCOMPARE(w.sizeLabel->text(), QString("1000*700"));
        QVERIFY(action(w, "action2816_2112_6M")->isChecked());
    }

    void resolutionRefusedByCamera()
    {
        CameraScript script;
        // The camera keeps its own size whatever is asked.
        script.honoursSizeRequests = false;
        auto rig = liveRig(script);
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        action(w, "action1280_720")->trigger();
        // Under Flavour::Windows the camera's answer shows and is stored at once; otherwise the
        // label first shows the request.
        if constexpr (Flavour::Windows) {
            // The camera's own answer is shown and kept at once.
            QCOMPARE(w.sizeLabel->text(), QString("640*480"));
            QCOMPARE(settings()->videoSize, QSize(640, 480));
        } else {
            QCOMPARE(w.sizeLabel->text(), QString("1280*720"));
        }
        // Either way the label and the checked entry end at 640 x 480.
        QTRY_COMPARE_WITH_TIMEOUT(w.sizeLabel->text(), QString("640*480"), engineWait);
        QTRY_VERIFY_WITH_TIMEOUT(action(w, "action640_480")->isChecked(), engineWait);
    }

    void magnificationTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<bool>("signalled");
        // Each row gives what is typed, what the field then shows, what is stored and whether
        // MagnificationChanged is emitted.
        QTest::newRow("2") << "2" << "2.000" << 2.0f << true;
        QTest::newRow("1 is accepted") << "1" << "1.000" << 1.0f << true;
        QTest::newRow("spaces around") << " 2.5 " << "2.500" << 2.5f << true;
        // Values below 1, non-numbers, a decimal comma, infinities, NaN and values beyond a float
        // (about 3.4e38) are refused: "None" is shown, the stored 3.2 stays and nothing is
        // emitted.
        QTest::newRow("0.999") << "0.999" << "None" << 3.2f << false;
        QTest::newRow("0.5") << "0.5" << "None" << 3.2f << false;
        QTest::newRow("abc") << "abc" << "None" << 3.2f << false;
        QTest::newRow("decimal comma") << "2,5" << "None" << 3.2f << false;
        QTest::newRow("inf") << "inf" << "None" << 3.2f << false;
        QTest::newRow("-inf") << "-inf" << "None" << 3.2f << false;
        QTest::newRow("nan") << "nan" << "None" << 3.2f << false;
        QTest::newRow("beyond a float") << "1e39" << "None" << 3.2f << false;
        // 1e30 fits in a float and is accepted, shown as that float's value with three decimals.
        QTest::newRow("1e30") << "1e30" << QString::number(1e30f, 'f', 3) << 1e30f << true;
        // Empty text stays empty and changes nothing.
        QTest::newRow("empty") << "" << "" << 3.2f << false;
        QTest::newRow("None") << "None" << "None" << 3.2f << false;
    }

    void magnificationTyped()
    {
        QFETCH(QString, typed);
        settings()->sysMagnification = 3.2f;
        MainWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The spy counts MagnificationChanged from the shared settings object.
        QSignalSpy changed(settings(), &GlobelSettings::MagnificationChanged);

        w.magLineEdit->setFocus();
        w.magLineEdit->setText(typed);
        // Losing focus is what finishes the edit here.
        w.magLineEdit->clearFocus(); // leaving the field

        QTEST(w.magLineEdit->text(), "shown");
        QTEST(settings()->sysMagnification, "stored");
        QFETCH(bool, signalled);
        // At most one emission per accepted edit.
        QCOMPARE(changed.size(), signalled ? 1 : 0);
    }

    void magnificationPressed_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("stored");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("after");
        // boxes is how many message boxes one click on the field brings up; after is the text left
        // in the field.
        QTest::newRow("None, nothing stored") << "None" << 0.0f << 2 << "";
        QTest::newRow("None, 3.2 stored") << "None" << 3.2f << 1 << "3.200";
        QTest::newRow("None, nan stored") << "None" << float(qQNaN()) << 2 << "";
        QTest::newRow("None, inf stored") << "None" << float(qInf()) << 2 << "";
        QTest::newRow("a number") << "2.000" << 2.0f << 0 << "2.000";
    }

    void magnificationPressed()
    {
        QFETCH(QString, shown);
        QFETCH(float, stored);
        settings()->sysMagnification = stored;
        MainWindow w;
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.magLineEdit->setText(shown);

        BoxAnswerer boxes;
        QTest::mouseClick(w.magLineEdit, Qt::LeftButton);
        QTEST(int(boxes.seen.size()), "boxes");
        // With two boxes, the second says no magnification is stored.
        if (boxes.seen.size() == 2)
            QCOMPARE(boxes.seen.at(1), QString("Magnification|No history magnification detected,\n"
                                               "please execute calibration firstly!"));
        QTEST(w.magLineEdit->text(), "after");
        // A click never changes the stored value.
        QCOMPARE(settings()->sysMagnification, stored);
    }

    void magnificationFollowsStore()
    {
        // Starts at "None" because init stores 0.
        MainWindow w;
        QCOMPARE(w.magLineEdit->text(), QString("None"));
        settings()->sysMagnification = 4.0f;
        emit settings()->MagnificationChanged(4.0f);
        QCOMPARE(w.magLineEdit->text(), QString("4.000"));
        settings()->sysMagnification = 0.5f;
        emit settings()->MagnificationChanged(0.5f);
        QCOMPARE(w.magLineEdit->text(), QString("None"));
        // NaN and infinity also show "None".
        for (float bad : {float(qQNaN()), float(qInf())}) {
            settings()->sysMagnification = bad;
            emit settings()->MagnificationChanged(bad);
            QCOMPARE(w.magLineEdit->text(), QString("None"));
        }
    }

    // ---- hover preview

    void hoverPreview()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        const QString frameSize = sizeText(firstSize());
        QCOMPARE(w.sizeLabel->text(), frameSize);
        QVERIFY(QDir().mkpath(settings()->photoDir));
        // A red 2000 x 1500 JPEG and a blue 300 x 200 PNG.
        const QString big = writePicture(settings()->photoDir + "/big.jpg", QSize(2000, 1500), Qt::red);
        const QString small = writePicture(settings()->photoDir + "/small.png", QSize(300, 200), Qt::blue);
        PhotoView *photos = gallery(w, "PhotolistView");
        // Each new file is appended, so the big picture is at first and the small one after it.
        photos->new_file(big);
        photos->new_file(small);
        const int first = rows(photos) - 2;
        QLabel *hover = w.hoverLabel;
        FrameLabel *view = live(w);

        pointAt(photos, first);
        // The size is known at once, from the header.
        QCOMPARE(w.sizeLabel->text(), QString("2000*1500"));
        QTRY_VERIFY_WITH_TIMEOUT(hover->isVisible(), engineWait);
        QCOMPARE(hover->parentWidget(), view);
        // The hover label covers the whole live view and lies on top of it.
        QCOMPARE(hover->geometry(), view->rect());
        QCOMPARE(view->childAt(view->rect().center()), hover);
        // Decoded at the size it is shown at, not at the photo's.
        QCOMPARE(hover->pixmap(Qt::ReturnByValue).size(), view->size());
        // Pixel 20,20 mostly red.
        QVERIFY(mostly(hover->grab().toImage().pixelColor(20, 20), Qt::red));
        // cacheKey identifies the pixmap; the same key later means nothing was decoded again.
        const qint64 shown = hover->pixmap(Qt::ReturnByValue).cacheKey();

        // Moving across the same entry reads nothing again, whatever the file now holds.
        writePicture(big, QSize(100, 100), Qt::green);
        // The file now holds a different, smaller picture; a move within the entry must not reread
        // it.
        pointAt(photos, first, QPoint(2, 1));
        QVERIFY(w.hoverDecoding.isEmpty());
        QCOMPARE(hover->pixmap(Qt::ReturnByValue).cacheKey(), shown);
        QCOMPARE(w.sizeLabel->text(), QString("2000*1500"));
        // Frames go on; the size label keeps the picture's size.
        QVERIFY_WAIT(waitForMoreFrames(w));
        QCOMPARE(w.sizeLabel->text(), QString("2000*1500"));
        shot(w, "hover");

        // The next entry: its size at once, the last picture gone until the new one is there.
        pointAt(photos, first + 1);
        // The next entry's size shows at once and the old picture is hidden until the new one is
        // decoded.
        QCOMPARE(w.sizeLabel->text(), QString("300*200"));
        QVERIFY(!hover->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(hover->isVisible(), engineWait);
        QVERIFY(mostly(hover->grab().toImage().pixelColor(20, 20), Qt::blue));

        // Leaving hides the picture and puts the frame size back.
        pointerLeaves(photos);
        QVERIFY(!hover->isVisible());
        QCOMPARE(w.sizeLabel->text(), frameSize);
        QVERIFY_WAIT(waitForMoreFrames(w));
        QCOMPARE(w.sizeLabel->text(), frameSize);

        // Back on the first entry after leaving: read afresh.
        pointAt(photos, first);
        // After leaving, the first entry is read anew: 100 x 100 and green.
        QCOMPARE(w.sizeLabel->text(), QString("100*100"));
        QTRY_VERIFY_WITH_TIMEOUT(hover->isVisible(), engineWait);
        QVERIFY(mostly(hover->grab().toImage().pixelColor(20, 20), Qt::green));
    }

    // Pictures still being decoded when the pointer has moved on never show.
    void hoverSweep()
    {
        SysfsFixture sys;
        sys.activate();
        MainWindow w;
        w.show();
        QVERIFY(QDir().mkpath(settings()->photoDir));
        PhotoView *photos = gallery(w, "PhotolistView");
        // Widths 1600, 1608 and 1616 tell the three pictures apart in the size label.
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < colours.size(); ++i)
            photos->new_file(writePicture(settings()->photoDir + QString("/%1.jpg").arg(i),
                                          QSize(1600 + i * 8, 1200), colours.at(i)));
        const int first = rows(photos) - colours.size();
        // Settled means no decode is running for the window.
        auto settled = [&] { return QTest::qWaitFor([&] { return w.hoverDecoding.isEmpty(); }, engineWait); };

        // The pointer crosses all three without waiting; only the last, blue and 1616 wide, may
        // show.
        for (int i = 0; i < colours.size(); ++i)
            pointAt(photos, first + i);
        QVERIFY(settled());
        QVERIFY(w.hoverLabel->isVisible());
        QVERIFY(mostly(w.hoverLabel->grab().toImage().pixelColor(20, 20), Qt::blue));
        // The label shows the last entry's size.
        QCOMPARE(w.sizeLabel->text(), QString("1616*1200"));

        pointAt(photos, first);
        pointerLeaves(photos);
        QVERIFY(settled());
        QVERIFY(!w.hoverLabel->isVisible());
        // No camera, so no frame size: the label ends empty.
        QCOMPARE(w.sizeLabel->text(), QString());

        // A window closed while a decode runs gets nothing delivered later.
        auto other = std::make_unique<MainWindow>();
        other->show();
        pointAt(gallery(*other, "PhotolistView"), first);
        // A decode is running for the second window when it is destroyed.
        QVERIFY(!other->hoverDecoding.isEmpty());
        other.reset();
        // Waits for every decode in the global pool, then processEvents delivers anything they
        // queued; the destroyed window must get nothing.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(engineWait));
        QCoreApplication::processEvents();
    }

    void hoverWithoutPicture_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("file deleted") << true;
        QTest::newRow("not a picture") << false;
    }

    // Nothing shown, and the size label waits for the pointer to leave.
    void hoverWithoutPicture()
    {
        QFETCH(bool, deleted);
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        const QString frameSize = sizeText(firstSize());
        QVERIFY(QDir().mkpath(settings()->photoDir));
        const QString good = writePicture(settings()->photoDir + "/good.jpg", QSize(64, 48), Qt::red);
        const QString bad = writePicture(settings()->photoDir + "/bad.jpg", QSize(64, 48), Qt::red);
        PhotoView *photos = gallery(w, "PhotolistView");
        photos->new_file(good);
        photos->new_file(bad);
        // The last of the two new entries is the one spoiled below.
        const int badRow = rows(photos) - 1;
        // Either the file is gone or it holds text instead of a picture.
        if (deleted) {
            QVERIFY(QFile::remove(bad));
        } else {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("no picture here");
        }

        pointAt(photos, badRow);
        QVERIFY(!w.hoverLabel->isVisible());
        // No picture, so the frame size stays.
        QCOMPARE(w.sizeLabel->text(), frameSize);
        // A frame arriving while the pointer is on the entry does not change the label either.
        w.updateFrame(QImage(1000, 700, QImage::Format_RGB888));
        QCOMPARE(w.sizeLabel->text(), frameSize);

        // Straight from a shown picture: that picture and its size go.
        pointAt(photos, badRow - 1);
        // From a shown picture to the bad entry: the picture and its size must go.
        QTRY_VERIFY_WITH_TIMEOUT(w.hoverLabel->isVisible(), engineWait);
        QCOMPARE(w.sizeLabel->text(), QString("64*48"));
        pointAt(photos, badRow);
        QVERIFY(!w.hoverLabel->isVisible());
        // Neither the old picture's size nor a new frame's size shows while the pointer is on the
        // bad entry.
        QVERIFY(w.sizeLabel->text() != QString("64*48"));
        w.updateFrame(QImage(1000, 700, QImage::Format_RGB888));
        QVERIFY(w.sizeLabel->text() != QString("1000*700"));

        pointerLeaves(photos);
        // After leaving, frames update the size label again.
        w.updateFrame(QImage(1000, 700, QImage::Format_RGB888));
        QCOMPARE(w.sizeLabel->text(), QString("1000*700"));
    }

    // A previewed picture whose entry goes does not stay over the live view.
    void hoverEndsWithItsEntry_data()
    {
        // hoveredGoes says whether the previewed entry itself is removed.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("hoveredGoes");
        QTest::newRow("Delete") << "Delete" << true;
        QTest::newRow("Delete All") << "Delete All" << true;
        QTest::newRow("removed by key") << "key" << true;
        QTest::newRow("another entry deleted") << "Delete other" << false;
    }

    void hoverEndsWithItsEntry()
    {
        QFETCH(QString, how);
        QFETCH(bool, hoveredGoes);
        SysfsFixture sys;
        sys.activate();
        MainWindow w;
        w.show();
        // One tick without a device leaves no camera and no frame size.
        tick(w);
        QVERIFY(QDir().mkpath(settings()->photoDir));
        PhotoView *photos = gallery(w, "PhotolistView");
        for (const char *name : {"a.png", "b.png"})
            photos->new_file(writePicture(settings()->photoDir + "/" + name, QSize(120, 90), Qt::blue));
        const int row = rows(photos) - 1;
        // The full path of the previewed entry, the last one.
        const QString hovered = photos->photos().at(row)->fullPath;

        pointAt(photos, row);
        QTRY_VERIFY_WITH_TIMEOUT(w.hoverLabel->isVisible(), engineWait);
        QCOMPARE(w.sizeLabel->text(), QString("120*90"));

        BoxAnswerer boxes;
        if (how == "key") {
            // Selecting the entry and pressing Delete removes it from the list while the file
            // stays.
            photos->selectionModel()->select(photos->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
            QTest::keyClick(photos, Qt::Key_Delete);
            QVERIFY(QFile::exists(hovered));
        } else {
            // The menu's Delete removes the file too; "Delete other" deletes the entry before it.
            chooseFromMenu(photos, how == "Delete other" ? row - 1 : row, how == "Delete All" ? how : "Delete");
            QCOMPARE(QFile::exists(hovered), !hoveredGoes);
        }
        // All rows go with Delete All, one otherwise.
        QCOMPARE(photos->photos().size(), how == "Delete All" ? 0 : row);
        QCOMPARE(w.hoverLabel->isVisible(), !hoveredGoes);
        QCOMPARE(w.hovering, !hoveredGoes);
        // The size label is cleared when the previewed entry goes, else it keeps 120*90.
        QCOMPARE(w.sizeLabel->text(), hoveredGoes ? QString() : QString("120*90"));
    }

    void hoverWithoutMicroscope()
    {
        SysfsFixture sys;
        sys.activate();
        MainWindow w;
        w.show();
        // One tick puts up the no-device message.
        tick(w);
        QVERIFY(w.messageLabel->isVisible());
        QVERIFY(QDir().mkpath(settings()->photoDir));
        const QString picture = writePicture(settings()->photoDir + "/p.png", QSize(120, 90), Qt::blue);
        PhotoView *photos = gallery(w, "PhotolistView");
        photos->new_file(picture);
        FrameLabel *view = live(w);

        pointAt(photos, rows(photos) - 1);
        QCOMPARE(w.sizeLabel->text(), QString("120*90"));
        // Over the no-device message, not under it.
        QTRY_COMPARE_WITH_TIMEOUT(view->childAt(view->rect().center()), w.hoverLabel, engineWait);
        // The message is put up again while polling goes on.
        tick(w); // the message is put up again while the polling goes on
        QCOMPARE(view->childAt(view->rect().center()), w.hoverLabel);
        pointerLeaves(photos);
        // Leaving shows the message again on top.
        QCOMPARE(view->childAt(view->rect().center()), w.messageLabel);
        // No frame size to go back to: not the picture's size either.
        QCOMPARE(w.sizeLabel->text(), QString());

        // The video list has no preview.
        emit gallery(w, "VideolistView")->mouseInItem(picture);
        // mouseInItem from the video list starts no preview or decode.
        QVERIFY(!w.hovering);
        QVERIFY(w.hoverDecoding.isEmpty());
        QVERIFY(!w.hoverLabel->isVisible());
    }

    // ---- photo and video folders

    void folderChoice_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("answered");
        QTest::newRow("photos, chosen") << "actionPhotos_Directory" << true << true;
        QTest::newRow("photos, cancelled") << "actionPhotos_Directory" << true << false;
        QTest::newRow("videos, chosen") << "actionVideos_Directory" << false << true;
        QTest::newRow("videos, cancelled") << "actionVideos_Directory" << false << false;
    }

    void folderChoice()
    {
        QFETCH(QString, command);
        QFETCH(bool, photo);
        QFETCH(bool, answered);
        MainWindow w;
        const QString photoDir = settings()->photoDir;
        const QString videoDir = settings()->videoDir;
        DialogStandIn user;
        if (answered)
            user.folder = m_folders->path() + "/chosen";

        action(w, qPrintable(command))->trigger();

        // One folder dialog, captioned by kind, starting at the current folder, asking for folders
        // only.
        QCOMPARE(user.asked, QStringList((photo ? "Photo|" + photoDir : "Video|" + videoDir) + "|dirs only"));
        QCOMPARE(user.parent, &w);
        // Only the chosen kind changes, and only when the dialog was answered.
        QCOMPARE(settings()->photoDir, photo && answered ? user.folder : photoDir);
        QCOMPARE(settings()->videoDir, !photo && answered ? user.folder : videoDir);
    }

    void capturesGoToChosenFolders()
    {
        auto rig = liveRig();
        MainWindow &w = *rig->window;
        QVERIFY_WAIT(waitForFrame(w));
        PhotoView *photos = gallery(w, "PhotolistView");
        PhotoView *videos = gallery(w, "VideolistView");
        // A first photo in the old folder, to show it stays listed after the folder changes.
        action(w, "actionPhoto")->trigger();
        QCOMPARE(QDir(settings()->photoDir).entryList(QDir::Files).size(), 1);
        const QString older = photos->photos().last()->fullPath;

        DialogStandIn user;
        user.folder = m_folders->path() + "/new photos";
        action(w, "actionPhotos_Directory")->trigger();
        user.folder = m_folders->path() + "/new videos";
        action(w, "actionVideos_Directory")->trigger();

        action(w, "actionPhoto")->trigger();
        const QStringList taken = QDir(m_folders->path() + "/new photos").entryList(QDir::Files);
        QCOMPARE(taken.size(), 1);
        QCOMPARE(photos->photos().last()->fullPath, m_folders->path() + "/new photos/" + taken.first());
        // The older photo stays listed at its old path, and its file still exists.
        QCOMPARE(photos->photos().at(photos->photos().size() - 2)->fullPath, older);
        QVERIFY(QFileInfo::exists(older));

        QAction *video = action(w, "actionVideo");
        video->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(w.iconTimer->isActive(), engineWait);
        QVERIFY_WAIT(waitForMoreFrames(w));
        video->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w.iconTimer->isActive(), engineWait);
        const QFileInfo recorded(videos->photos().last()->fullPath);
        // The recording lands in the new video folder with no warnings.
        QCOMPARE(recorded.absolutePath(), m_folders->path() + "/new videos");
        QVERIFY(recorded.exists());
        QVERIFY(user.warnings.isEmpty());
    }

    // ---- import

    void importPictures()
    {
        MainWindow w;
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);
        const QString photoDir = settings()->photoDir;
        QVERIFY(QDir().mkpath(photoDir));
        const QString from = m_folders->path() + "/card";
        QVERIFY(QDir().mkpath(from));
        DialogStandIn user;
        // Chosen in this order, not the alphabet's.
        user.files << writePicture(from + "/z-first.png", QSize(40, 30), Qt::blue)
                   << writePicture(from + "/a-second.jpg", QSize(50, 20), Qt::red);
        // Records the override cursor when each row is inserted, or the arrow when there is none.
        QList<Qt::CursorShape> cursors;
        connect(photos->model(), &QAbstractItemModel::rowsInserted, this, [&] {
            cursors << (QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                          : Qt::ArrowCursor);
        });

        w.importAction->trigger();

        // One dialog: caption, empty start folder, and the two filters.
        QCOMPARE(user.asked, QStringList("Select Image Files||Jpeg Files (*.jpg);;PNG file(*.png)"));
        QCOMPARE(user.parent, &w);
        QVERIFY2(user.warnings.isEmpty(), qPrintable(user.warnings.join("\n")));
        QCOMPARE(rows(photos), before + 2);
        // The copies keep the order chosen and their names.
        QCOMPARE(photos->photos().at(before)->fullPath, photoDir + "/z-first.png");
        QCOMPARE(photos->photos().at(before + 1)->fullPath, photoDir + "/a-second.jpg");
        for (const QString &name : {"z-first.png", "a-second.jpg"})
            QCOMPARE(contents(photoDir + "/" + name), contents(from + "/" + name));
        // Nothing else in the folder: no piece of a copy left behind.
        QCOMPARE(namesIn(photoDir), QStringList({"a-second.jpg", "z-first.png"}));
        // A wait cursor during each insertion, none once the import is done.
        QCOMPARE(cursors, QList<Qt::CursorShape>({Qt::WaitCursor, Qt::WaitCursor}));
        QVERIFY(!QGuiApplication::overrideCursor());

        // Cancelled: nothing.
        user.files.clear();
        w.importAction->trigger();
        QCOMPARE(rows(photos), before + 2);
        QVERIFY(user.warnings.isEmpty());
    }

    // Five pictures into a list that cannot be written: one warning, and
    // none that waits.
    void importIntoUnwritableList()
    {
        const QString db = PhotoView::dataDir() + "/PhotolistView.db";
        QFile::remove(db);
        QVERIFY(QDir().mkpath(db));
        QVERIFY(QDir().mkpath(settings()->photoDir));
        const QString from = m_folders->path() + "/card";
        QVERIFY(QDir().mkpath(from));
        // ModalWatch records any box that waits, so a warning per picture would fail the test.
        ModalWatch watch;
        {
            MainWindow w;
            w.show();
            PhotoView *photos = gallery(w, "PhotolistView");
            DialogStandIn user;
            for (int i = 1; i <= 5; ++i)
                user.files << writePicture(from + QString("/p%1.jpg").arg(i), QSize(40, 30), Qt::blue);
            w.importAction->trigger();
            QCOMPARE(rows(photos), 5);
            QVERIFY2(user.warnings.isEmpty(), qPrintable(user.warnings.join("\n")));
            QVERIFY2(watch.waited.isEmpty(), qPrintable(watch.waited.join("\n")));
            // One non-modal box for five pictures, and all five are listed anyway.
            QCOMPARE(boxesUp().size(), 1);
            QVERIFY(w.close());
        }
        // Checked again once the window is gone, then the blocking directory is removed.
        QVERIFY2(watch.waited.isEmpty(), qPrintable(watch.waited.join("\n")));
        QVERIFY(QDir(db).removeRecursively());
    }

    void importRefused_data()
    {
        // problem selects how odd.jpg is spoiled; reason is what the warning must say about it.
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("reason");
        QTest::newRow("name taken") << "taken" << "already holds a file named odd.jpg";
        QTest::newRow("name taken by a dangling link") << "link" << "already holds a file named odd.jpg";
        QTest::newRow("not a picture") << "text" << "not a picture";
        QTest::newRow("removed after it was chosen") << "gone" << "does not exist";
        QTest::newRow("a FIFO in its place") << "fifo" << "It is not a regular file.";
        QTest::newRow("photo folder missing") << "no folder" << "does not exist";
        QTest::newRow("photo folder unwritable") << "unwritable" << "cannot be written";
    }

    // The file beside it still comes in; one message names the one that did not, and why.
    void importRefused()
    {
        QFETCH(QString, problem);
        QFETCH(QString, reason);
        const QString from = m_folders->path() + "/card";
        QVERIFY(QDir().mkpath(from));
        const QString good = writePicture(from + "/good.jpg", QSize(30, 20), Qt::red);
        const QString odd = writePicture(from + "/odd.jpg", QSize(30, 20), Qt::blue);
        // A reference into the settings, so the assignment below changes the stored photo folder
        // itself.
        QString &photoDir = settings()->photoDir;
        // With a folder problem neither file can come in.
        const bool folderProblem = problem == "no folder" || problem == "unwritable";
        if (problem == "unwritable")
            photoDir = "/proc/self";
        else if (problem != "no folder")
            QVERIFY(QDir().mkpath(photoDir));
        const QString there = photoDir + "/odd.jpg";
        const QString linkTarget = m_folders->path() + "/outside.jpg";
        // "taken" puts a small green picture where odd.jpg would go; "link" makes that name a link
        // to a file that does not exist; "text" overwrites odd.jpg with text; "gone" removes it;
        // "fifo" replaces it with a FIFO of mode 0600, mkfifo returning 0 on success.
        if (problem == "taken")
            writePicture(there, QSize(8, 8), Qt::green);
        else if (problem == "link")
            QVERIFY(QFile::link(linkTarget, there));
        else if (problem == "text") {
            QFile f(odd);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("shopping list");
        }
        else if (problem == "gone")
            QVERIFY(QFile::remove(odd));
        else if (problem == "fifo")
            QVERIFY(QFile::remove(odd) && ::mkfifo(QFile::encodeName(odd).constData(), 0600) == 0);
        // What stands at the target name before the import, empty when nothing is readable there.
        const QByteArray thereBefore = contents(there);

        MainWindow w;
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);
        DialogStandIn user;
        // odd is chosen before good.
        user.files << odd << good;
        w.importAction->trigger();

        // One warning for the whole import.
        QCOMPARE(user.warnings.size(), 1);
        const QString message = user.warnings.first();
        QVERIFY2(message.startsWith("Import|") && message.contains(odd) && message.contains(reason),
                 qPrintable(message));
        // The warning names good too exactly when the folder is at fault.
        QCOMPARE(message.contains(good), folderProblem);
        QCOMPARE(rows(photos), before + (folderProblem ? 0 : 1));
        if (!folderProblem)
            QCOMPARE(photos->photos().last()->fullPath, photoDir + "/good.jpg");
        // What was there stays as it was; nothing is written through a link.
        QCOMPARE(contents(there), thereBefore);
        // The link's target was never created, so nothing was written through the link.
        QVERIFY(!QFileInfo::exists(linkTarget));
        if (!folderProblem) {
            // Only "taken" and "link" leave odd.jpg in the folder, and it is the one that was
            // there before.
            const bool stays = problem == "taken" || problem == "link";
            QCOMPARE(namesIn(photoDir), stays ? QStringList({"good.jpg", "odd.jpg"}) : QStringList("good.jpg"));
        }
    }

    // A picture that is already in the photo folder is listed once, never copied onto itself.
    void importFromPhotoFolder()
    {
        QVERIFY(QDir().mkpath(settings()->photoDir));
        const QString inPlace = writePicture(settings()->photoDir + "/here.jpg", QSize(30, 20), Qt::red);
        const QByteArray bytes = contents(inPlace);
        MainWindow w;
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);
        DialogStandIn user;
        user.files << inPlace;

        // A picture already in the photo folder is listed where it is.
        w.importAction->trigger();
        QCOMPARE(rows(photos), before + 1);
        QCOMPARE(photos->photos().last()->fullPath, inPlace);
        // Importing it again adds no second row.
        w.importAction->trigger();
        QCOMPARE(rows(photos), before + 1);

        QVERIFY(user.warnings.isEmpty());
        // The file is untouched and nothing else appears beside it.
        QCOMPARE(contents(inPlace), bytes);
        QCOMPARE(namesIn(settings()->photoDir), QStringList("here.jpg"));
    }

    // A disk that fills during the copy leaves no cut file under the picture's name.
    void importOntoFullDisk()
    {
        QVERIFY(QDir().mkpath(settings()->photoDir));
        const QString from = m_folders->path() + "/card";
        QVERIFY(QDir().mkpath(from));
        // The noise makes a JPEG too large to compress under the 64 KiB limit set below, checked
        // to exceed 200 KiB.
        QImage noise(600, 600, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x + y * 31) % 255));
        const QString big = from + "/big.jpg";
        QVERIFY(noise.save(big, "JPG", 100));
        QVERIFY(QFileInfo(big).size() > 200 * 1024);

        MainWindow w;
        PhotoView *photos = gallery(w, "PhotolistView");
        const int before = rows(photos);
        DialogStandIn user;
        user.files << big;

        // Writes past 64 KiB fail as on a full disk.
        rlimit old{};
        // The current limits are saved so they can be restored.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        // A process that writes past its soft file-size limit is sent SIGXFSZ, which ends it by
        // default; ignored, the write fails with EFBIG instead.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cap = old;
        cap.rlim_cur = 64 * 1024;
        // Soft limit of 64 KiB for this process.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &cap), 0);
        w.importAction->trigger();
        // Restored right after the import, which runs within trigger().
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        // One warning, naming the file, "could not be written" and the system's text for EFBIG.
        QCOMPARE(user.warnings.size(), 1);
        // The system's own reason, not "Unknown error".
        QVERIFY2(user.warnings.first().contains(big) && user.warnings.first().contains("could not be written")
                     && user.warnings.first().contains(qt_error_string(EFBIG)),
                 qPrintable(user.warnings.first()));
        // Not listed, and no part of the copy is left in the folder.
        QCOMPARE(rows(photos), before);
        QCOMPARE(namesIn(settings()->photoDir), QStringList());
    }

    // The longest name a folder takes comes in with its thumbnail.
    void importLongName()
    {
        QVERIFY(QDir().mkpath(settings()->photoDir));
        const QString from = m_folders->path() + "/card";
        QVERIFY(QDir().mkpath(from));
        const QString name = QString(81, QChar(0x663E)) + ".jpg";
        // Each of the 81 characters takes three bytes in the file-name encoding: 81 × 3 + 4 = 247.
        QCOMPARE(QFile::encodeName(name).size(), 247);
        const QString picture = writePicture(from + "/" + name, QSize(30, 20), Qt::red);
        MainWindow w;
        PhotoView *photos = gallery(w, "PhotolistView");
        DialogStandIn user;
        user.files << picture;
        w.importAction->trigger();
        QVERIFY2(user.warnings.isEmpty(), qPrintable(user.warnings.join("\n")));
        QCOMPARE(photos->photos().last()->fullPath, settings()->photoDir + "/" + name);
        QCOMPARE(contents(settings()->photoDir + "/" + name), contents(picture));
        // Made when the icon is first drawn.
        const int row = rows(photos) - 1;
        // The entry's icon as the view would get it.
        const QIcon icon = photos->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        // Asking the icon for its size is what starts the thumbnail; waitForDone lets it finish.
        icon.actualSize(QSize(144, 144));
        ThumbnailMaker::instance()->waitForDone();
        QVERIFY(QFileInfo::exists(PhotoView::thumbnailPath(photos->photos().last()->fullPath)));
    }

    void unwritableSettingsSaidOnce()
    {
        // A folder where the store's file goes: nothing can be saved.
        const QString store = GlobelSettings::settingsFilePath();
        // A directory where the settings file goes, so nothing can be saved there.
        QFile::remove(store);
        QVERIFY(QDir().mkpath(store));
        {
            SysfsFixture sys;
            sys.activate();
            // The answerer outlives the window, so every box up to its destruction is recorded.
            BoxAnswerer boxes;
            {
                MainWindow w;
                w.show();
                // Closing the window is where the settings are saved, and where the failure is
                // told.
                QVERIFY(w.close());
            }
            // The two unchanged, empty gallery lists are not written, so they
            // add no warning of their own.
            QCOMPARE(boxes.seen, QStringList("Settings|The settings could not be saved to "
                                             + QDir::toNativeSeparators(store) + "."));
        }
        // The directory is removed so later tests can save settings.
        QVERIFY(QDir(store).removeRecursively());
    }
};

ZANTREL_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"

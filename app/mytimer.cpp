/*
 * Runs a dialog that, from a chosen start time, drives a series of photos or video clips by
 * emitting doCapture and doRecord. Start moves the phase from Idle to Waiting and polls once a
 * second; the first tick at or after the start time moves it to Running and switches the timer to
 * the chosen interval; Stop returns to Idle from any phase. Stop also changes seriesNumber, which
 * is how a clip wait inside recordClip learns that its series ended. inTick and deleteAfterTick
 * let closeEvent put off the dialog's deletion until a running tick has returned.
 */
#include "app/mytimer.h"
#include "ui_mytimer.h"

#include "app/flavour.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

MyTimer::MyTimer(QWidget *parent)
    : QDialog(parent, Qt::WindowCloseButtonHint)
{
    ui = new Ui::MyTimer;
    ui->setupUi(this);
    ui->startButton->setCheckable(true);
    ui->dateTimeEdit->setDateTime(QDateTime::currentDateTime());

    timer = new QTimer(this);
    connect(timer, SIGNAL(timeout()), this, SLOT(timeoutslot()));
    connect(ui->radioPhoto, SIGNAL(toggled(bool)), this, SLOT(setPhotoRadio(bool)));
    connect(ui->startButton, SIGNAL(pressed()), this, SLOT(Start()));
    connect(ui->cancelButton, SIGNAL(released()), this, SLOT(Stop()));
    ui->radioPhoto->setChecked(true);
    ui->lcdNumber->setEnabled(false);
    ui->cancelButton->setEnabled(false);

    // Without Flavour::Windows the dialog gets its own Close button, with Cancel's font and size,
    // placed in the same button row.
    if constexpr (!Flavour::Windows) {
        auto *closeButton = new QPushButton(tr("Close"), this);
        closeButton->setFont(ui->cancelButton->font());
        closeButton->setFixedSize(ui->cancelButton->size());
        ui->horizontalLayout_button->addWidget(closeButton);
        connect(closeButton, SIGNAL(pressed()), this, SLOT(close()));
    }

    // Captures the series asked for but did not get.
    missedLabel = new QLabel(this);
    missedLabel->setObjectName("missedLabel");
    missedLabel->setStyleSheet("color: #c00000;");
    missedLabel->hide();
    ui->horizontalLayout_9->addWidget(missedLabel);

#if ZANTREL_WINDOWS
    connect(this, SIGNAL(endAviWrite()), this, SLOT(endAvi()));
#endif
}

MyTimer::~MyTimer()
{
    timer->stop();
    delete timer;
    delete ui;
}

void MyTimer::showCount(int n)
{
    ui->lcdNumber->display(n);
    // repaint draws the number at once rather than on a later event pass, so the count is current
    // before the capture or clip wait that follows it in the same tick.
    ui->lcdNumber->repaint();
}

int MyTimer::clipSeconds() const
{
    return ui->spinVideoTime->value();
}

int MyTimer::totalNumber() const
{
    return ui->spinTotalNumber->value();
}

int MyTimer::intervalMs() const
{
    // The spin box holds whole seconds: 5 gives 5000 ms.
    return ui->spinInterval->value() * 1000;
}

void MyTimer::Start()
{
    // secsTo counts whole seconds from now to the chosen time, so a time in the current second or
    // earlier gives 0 or less and is refused.
    const qint64 secs = QDateTime::currentDateTime().secsTo(ui->dateTimeEdit->dateTime());
    if (secs <= 0) {
        QMessageBox::warning(nullptr, tr("Warning"), tr("The start time must be later than the current system time!"),
                             QMessageBox::Yes, QMessageBox::Yes);
        // The press that brought the warning must not check the button on release.
        ui->startButton->setDown(false);
        ui->startButton->setChecked(false);
        return;
    }

    // Per-series state is reset here. takeFailureWarning and captureMissed rely on it starting
    // from zero.
    missed = 0;
    failureWarned = false;
    missedLabel->hide();
    phase = Phase::Waiting;
    timer->start(1000);
    enableInputs(false);
}

// Changing seriesNumber first makes any recordClip wait still running in an outer tick return
// false. A clip under way is switched off with doRecord(false) so recording does not go on after
// the series.
void MyTimer::Stop()
{
    timer->stop();
    ++seriesNumber;
    if (clipUnderWay) {
        clipUnderWay = false;
        emit doRecord(false);
    }
    phase = Phase::Idle;
    captureCount = 0;
    showCount(0);
    ui->startButton->setChecked(false);
    enableInputs(true);
}

// Idle: everything but Stop; during a series: only Stop.
void MyTimer::enableInputs(bool idle)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->startButton, ui->dateTimeEdit, ui->spinInterval,
                                                       ui->spinTotalNumber, ui->radioPhoto, ui->radioVideo})
        w->setEnabled(idle);
    // The clip length stays disabled in photo mode even when idle.
    ui->spinVideoTime->setEnabled(idle && ui->radioVideo->isChecked());
    ui->cancelButton->setEnabled(!idle);
}

void MyTimer::setPhotoRadio(bool checked)
{
    ui->spinVideoTime->setEnabled(!checked);
}

void MyTimer::timeoutslot()
{
    // A tick that falls due while a clip is recorded is dropped.
    if (inTick || phase == Phase::Idle)
        return;
    inTick = true;
    // The destructor runs on every return path below, including the early returns and the ones
    // after Stop and close.
    struct TickEnd
    {
        MyTimer *dialog;
        ~TickEnd()
        {
            dialog->inTick = false;
            // Closed during the tick: go only now that the tick is over.
            if (dialog->deleteAfterTick)
                dialog->deleteLater();
        }
    } tickEnd{this};

    // The settings are read on every tick. enableInputs(false) keeps them fixed while a series
    // runs.
    const bool photo = ui->radioPhoto->isChecked();
    const int total = totalNumber();
    const int interval = intervalMs();

    if (phase == Phase::Waiting) {
        // The first poll at or after the start second starts the series, so a
        // late tick on a busy machine does not miss it.
        if (QDateTime::currentDateTime().secsTo(ui->dateTimeEdit->dateTime()) > 0)
            return;
        // The one-second poll is stopped before the first capture. It is restarted at the interval
        // only when more captures remain.
        timer->stop();
        phase = Phase::Running;
        if (photo) {
            // captureCount holds the captures still to come. With a total of 3, the first capture
            // leaves 2 and shows 1; later ticks show 2, then 3, reaching 0 and ending the series.
            captureCount = total - 1;
            emit doCapture();
            showCount(1);
            if (captureCount == 0) {
                Stop();
                close();
                return;
            }
            timer->start(interval);
        } else if constexpr (Flavour::Windows) {
            startClip();
        } else {
            captureCount = total - 1;
            showCount(1);
            // False means Stop or a close ran during the clip. The series is then already idle, so
            // the tick ends without touching the counters.
            if (!recordClip())
                return;
            if (captureCount == 0) {
                Stop();
                close();
                return;
            }
            timer->start(interval);
        }
        return;
    }

    if (photo) {
        emit doCapture();
        --captureCount;
        showCount(total - captureCount);
        if (captureCount == 0) {
            Stop();
            close();
        }
    } else if constexpr (Flavour::Windows) {
        timer->stop();
        startClip();
    } else {
        // The number of the clip about to be recorded: with a total of 3 and captureCount 2, this
        // shows 2.
        showCount(total - captureCount + 1);
        if (!recordClip())
            return;
        --captureCount;
        if (captureCount == 0) {
            Stop();
            close();
        }
    }
}

void MyTimer::startClip()
{
#if ZANTREL_WINDOWS
    showCount(captureCount + 1);
    videoSeconds = 0.0;
    clipFileSeen = false;
    clipUnderWay = true;
    emit doRecord(true);
#endif
}

bool MyTimer::recordClip()
{
    // The series is noted before the emit, because a slot on doRecord may process events and run
    // Stop.
    const int series = seriesNumber;
    clipUnderWay = true;
    emit doRecord(true);
    if (series != seriesNumber)
        return false;

    // The product is taken in 64 bits before the milliseconds are counted.
    const qint64 length = qint64(clipSeconds()) * 1000;
    QElapsedTimer clock;
    clock.start();
    // Events go on during the clip: the live view, the recording, Stop and
    // Close. The wake-up makes sure the wait ends on time when nothing else
    // happens, without spinning.
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(int(length));
    while (clock.elapsed() < length) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (series != seriesNumber)
            return false;
        // If the wake-up has fired but the clock is still short of the length, it is re-armed for
        // the remainder, so the wait keeps blocking instead of looping.
        if (!wake.isActive() && clock.elapsed() < length)
            wake.start(int(length - clock.elapsed()));
    }
    clipUnderWay = false;
    emit doRecord(false);
    return series == seriesNumber;
}

void MyTimer::captureMissed()
{
    // Misses reported while waiting or idle are not counted.
    if (phase != Phase::Running)
        return;
    ++missed;
    missedLabel->setText(tr("%1 missed").arg(missed));
    missedLabel->show();
}

bool MyTimer::takeFailureWarning()
{
    if (failureWarned)
        return false;
    failureWarned = true;
    return true;
}

#if !ZANTREL_WINDOWS
// zantrel_plus waits out the clip's length on the clock.
void MyTimer::clipCutShort() {}
#endif

// Escape goes through close(), so closeEvent stops the series and schedules deletion instead of
// the dialog only being hidden.
void MyTimer::reject()
{
    close();
}

void MyTimer::closeEvent(QCloseEvent *event)
{
    if (phase != Phase::Idle)
        Stop();
    event->accept();
    // A later close event is only accepted; the deletion was already arranged.
    if (closed)
        return;
    closed = true;
    // Once detached from its parent, the dialog's lifetime ends only through the deleteLater
    // below.
    setParent(nullptr);
    // Never destroyed under a running tick: a clip wait processes events.
    if (inTick)
        deleteAfterTick = true;
    else
        deleteLater();
}

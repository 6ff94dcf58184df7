#pragma once

#include <QDialog>

class QCloseEvent;
class QLabel;
class QTimer;

namespace Ui {
class MyTimer;
}

// Timed series of photos or video clips. Drives the main window's capture
// commands through doCapture and doRecord; destroys itself when closed.
class MyTimer : public QDialog
{
    Q_OBJECT

public:
    explicit MyTimer(QWidget *parent = nullptr);
    ~MyTimer() override;

    // The main window tells a running series about a capture it asked for
    // that was not taken or not written; the dialog shows the count.
    void captureMissed();
    // True once per series: the first failure of a series is shown to the
    // user, the ones after it only counted.
    bool takeFailureWarning();
    // The recording of the clip under way ended early (cut short): no more
    // written video will be reported for it, so ZantrelPlus ends the clip.
    void clipCutShort();
    // From the first capture on until the series ends.
    bool seriesRunning() const { return phase == Phase::Running; }

signals:
    void doCapture();
    void doRecord(bool on);
#if ZANTREL_WINDOWS
    void endAviWrite();
#endif

private slots:
    void Start();
    void Stop();
    void timeoutslot();
    void setPhotoRadio(bool checked);
#if ZANTREL_WINDOWS
    void videoTime(double times);
    void endAvi();
#endif

protected:
    void closeEvent(QCloseEvent *event) override;

public slots:
    // Escape ends the series and removes the dialog, as closing does.
    void reject() override;

private:
    enum class Phase { Idle, Waiting, Running };

    // Records one clip inside the tick (zantrel_plus); false when the series
    // was stopped or the dialog closed during it.
    bool recordClip();
    void startClip();
    void showCount(int n);
    void enableInputs(bool idle);
    int clipSeconds() const;
    int totalNumber() const;
    int intervalMs() const;

    Ui::MyTimer *ui = nullptr;
    QTimer *timer = nullptr;
    int captureCount = 0;
#if ZANTREL_WINDOWS
    double videoSeconds = 0.0;
    // Reports before the new file's first frame (0.0) belong to the file
    // recorded before it.
    bool clipFileSeen = false;
#endif

    QLabel *missedLabel = nullptr;
    Phase phase = Phase::Idle;
    bool clipUnderWay = false;
    int missed = 0;
    bool failureWarned = false;
    // Changes with every Stop, so a clip wait knows its series has ended.
    int seriesNumber = 0;
    bool inTick = false;
    bool closed = false;
    bool deleteAfterTick = false;
};

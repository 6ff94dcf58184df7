#pragma once
// The window that plays one recorded video, its control bar and its video
// surface.

#include <QMainWindow>
#include <QMediaPlayer>
#include <QString>
#include <QVideoWidget>
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

// Stop, previous, play/pause, next and the playback rate; mirrors the media
// player's state.
class PlayerControls : public QWidget
{
    Q_OBJECT

public:
    explicit PlayerControls(QWidget *parent = nullptr);

    qreal playbackRate() const;

public slots:
    void setState(QMediaPlayer::State state);

signals:
    void play();
    void pause();
    void stop();
    void next();
    void previous();
    void changeRate(qreal rate);

private slots:
    void playClicked();
    void updateRate();

private:
    QMediaPlayer::State playerState = QMediaPlayer::StoppedState;
    QToolButton *playButton = nullptr;
    QToolButton *stopButton = nullptr;
    QToolButton *nextButton = nullptr;
    QToolButton *previousButton = nullptr;
    QComboBox *rateBox = nullptr;
};

// Black surface the media player draws into; double click and Alt+Enter
// switch full screen, Esc leaves it.
class VideoWidget : public QVideoWidget
{
    Q_OBJECT

public:
    explicit VideoWidget(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void toggleFullScreen();
};

// Plays one local video file. Closing only hides the window; it lives as
// long as its parent, the video gallery.
class Player : public QMainWindow
{
    Q_OBJECT

public:
    Player(QWidget *parent, const QString &fileName);
    ~Player() override;

    QSize sizeHint() const override;

    // "mm:ss / mm:ss", or "hh:mm:ss / hh:mm:ss" from one hour on; empty
    // while both are 0.
    static QString durationText(qint64 positionSeconds, qint64 durationSeconds);

private slots:
    void durationChanged(qint64 duration);
    void positionChanged(qint64 progress);
    void metaDataChanged();
    void play();
    void seek(int seconds);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void bufferingProgress(int progress);
    void videoAvailableChanged(bool available);
    void displayErrorMessage();

private:
    void setTrackInfo(const QString &info);
    void setStatusInfo(const QString &info);
    void updateTitle();
    void updateDurationInfo(qint64 currentInfo);
    void handleCursor(QMediaPlayer::MediaStatus status);

    QMediaPlayer *player = nullptr;
    VideoWidget *videoWidget = nullptr;
    QSlider *slider = nullptr;
    QLabel *labelDuration = nullptr;
    QPushButton *fullScreenButton = nullptr;
    QString trackInfo;
    QString statusInfo;
    qint64 duration = 0;
    // Played to its end; a slider move then is kept for the next play.
    bool ended = false;
    qint64 positionAfterEnd = -1;
    QString fileName;
};

/*
 * A video player window: PlayerControls turns button clicks into play, pause, stop, next, previous
 * and rate signals and follows the player's state through setState; VideoWidget shows the frames
 * and enters or leaves full screen on a double click, Alt with the keypad Enter, or Escape. Player
 * owns the QMediaPlayer, wires its signals to the slider, the time label and the window title, and
 * sends play through its own slot. That slot reopens a video that has ended. Slider and label work
 * in whole seconds, the player in milliseconds.
 */
#include "gallery/aviplayer.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaContent>
#include <QMediaMetaData>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

// ---------------------------------------------------------------- controls

PlayerControls::PlayerControls(QWidget *parent)
    : QWidget(parent)
{
    // The icon follows setState, and clicks go through playClicked, which picks the signal to emit
    // from the last state seen.
    playButton = new QToolButton(this);
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    connect(playButton, SIGNAL(clicked()), this, SLOT(playClicked()));

    stopButton = new QToolButton(this);
    stopButton->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    // Enabled only while setState reports playing or paused.
    stopButton->setEnabled(false);
    connect(stopButton, SIGNAL(clicked()), this, SIGNAL(stop()));

    nextButton = new QToolButton(this);
    nextButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    connect(nextButton, SIGNAL(clicked()), this, SIGNAL(next()));

    previousButton = new QToolButton(this);
    previousButton->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    connect(previousButton, SIGNAL(clicked()), this, SIGNAL(previous()));

    rateBox = new QComboBox(this);
    // Each item carries its rate as item data, which playbackRate reads back.
    rateBox->addItem(QIcon(), QStringLiteral("0.5x"), QVariant(0.5));
    rateBox->addItem(QIcon(), QStringLiteral("1.0x"), QVariant(1.0));
    rateBox->addItem(QIcon(), QStringLiteral("2.0x"), QVariant(2.0));
    rateBox->setCurrentIndex(1);
    // activated fires only on a user's choice, not on the setCurrentIndex above, so no rate is
    // sent until one is picked.
    connect(rateBox, SIGNAL(activated(int)), this, SLOT(updateRate()));

    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stopButton);
    layout->addWidget(previousButton);
    layout->addWidget(playButton);
    layout->addWidget(nextButton);
    layout->addWidget(rateBox);
    setLayout(layout);
}

qreal PlayerControls::playbackRate() const
{
    return rateBox->itemData(rateBox->currentIndex()).toDouble();
}

void PlayerControls::setState(QMediaPlayer::State state)
{
    // A repeated state returns early and leaves the icons as they are.
    if (state == playerState)
        return;
    playerState = state;
    switch (state) {
    case QMediaPlayer::StoppedState:
        stopButton->setEnabled(false);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    case QMediaPlayer::PlayingState:
        stopButton->setEnabled(true);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
        break;
    case QMediaPlayer::PausedState:
        stopButton->setEnabled(true);
        playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        break;
    }
}

void PlayerControls::playClicked()
{
    // This is the state last passed to setState, not one asked of the player.
    switch (playerState) {
    case QMediaPlayer::StoppedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    case QMediaPlayer::PausedState:
        // Play after pause starts the video again from its beginning.
        emit stop();
        // Stop goes first, so the player is back at the start when play arrives.
        emit play();
        break;
    }
}

void PlayerControls::updateRate()
{
    // For example, choosing "0.5x" reads 0.5 from the item and sends it on to the player's
    // setPlaybackRate.
    emit changeRate(playbackRate());
}

// ------------------------------------------------------------ video widget

VideoWidget::VideoWidget(QWidget *parent)
    : QVideoWidget(parent)
{
    // Ignored lets the grid size the widget from its row stretch, whatever the video's own size
    // hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    QPalette p = palette();
    p.setBrush(QPalette::Window, QBrush(Qt::black));
    setPalette(p);

    // The widget paints its whole area itself, so Qt skips erasing it; the black window brush
    // fills what the video leaves uncovered.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Takes the keyboard when the window opens, so Alt+Enter reaches it.
    setFocusPolicy(Qt::StrongFocus);
}

void VideoWidget::toggleFullScreen()
{
    // An embedded widget shows nothing in full-screen state by itself: it
    // leaves the window as its own full-screen window and comes back on leaving.
    setFullScreen(!isFullScreen());
}

void VideoWidget::keyPressEvent(QKeyEvent *event)
{
    // Escape only leaves full screen; in windowed mode it goes to the base class. Qt::Key_Enter is
    // the keypad's Enter key.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        event->accept();
    } else if (event->key() == Qt::Key_Enter && (event->modifiers() & Qt::AltModifier)) {
        toggleFullScreen();
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void VideoWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    toggleFullScreen();
    event->accept();
}

void VideoWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
}

// ------------------------------------------------------------------ window

Player::Player(QWidget *parent, const QString &fileName)
    : QMainWindow(parent)
    , fileName(fileName)
{
    player = new QMediaPlayer(this);
    connect(player, SIGNAL(durationChanged(qint64)), this, SLOT(durationChanged(qint64)));
    connect(player, SIGNAL(positionChanged(qint64)), this, SLOT(positionChanged(qint64)));
    connect(player, SIGNAL(metaDataChanged()), this, SLOT(metaDataChanged()));
    connect(player, SIGNAL(mediaStatusChanged(QMediaPlayer::MediaStatus)),
            this, SLOT(statusChanged(QMediaPlayer::MediaStatus)));
    connect(player, SIGNAL(bufferStatusChanged(int)), this, SLOT(bufferingProgress(int)));
    connect(player, SIGNAL(videoAvailableChanged(bool)), this, SLOT(videoAvailableChanged(bool)));
    connect(player, SIGNAL(error(QMediaPlayer::Error)), this, SLOT(displayErrorMessage()));

    videoWidget = new VideoWidget(this);
    player->setVideoOutput(videoWidget);

    slider = new QSlider(Qt::Horizontal, this);
    // No media is set yet, so the range starts at 0 to 0; durationChanged widens it once the
    // file's length is known.
    slider->setRange(0, int(player->duration() / 1000));
    labelDuration = new QLabel(this);
    // sliderMoved fires only while the user drags, so the setValue calls in positionChanged do not
    // seek.
    connect(slider, SIGNAL(sliderMoved(int)), this, SLOT(seek(int)));

    auto *controls = new PlayerControls(this);
    // The initial state comes from the player; afterwards its stateChanged signal keeps the
    // controls in step.
    controls->setState(player->state());
    // Play goes through Player::play, which can reopen an ended video; pause, stop and rate go
    // straight to the player.
    connect(controls, SIGNAL(play()), this, SLOT(play()));
    connect(controls, SIGNAL(pause()), player, SLOT(pause()));
    connect(controls, SIGNAL(stop()), player, SLOT(stop()));
    connect(controls, SIGNAL(changeRate(qreal)), player, SLOT(setPlaybackRate(qreal)));
    // Stop also repaints the video widget.
    connect(controls, SIGNAL(stop()), videoWidget, SLOT(update()));
    connect(player, SIGNAL(stateChanged(QMediaPlayer::State)),
            controls, SLOT(setState(QMediaPlayer::State)));

    fullScreenButton = new QPushButton(tr("FullScreen mode"), this);
    fullScreenButton->setCheckable(true);
    fullScreenButton->setIcon(QIcon(":/new/res/32/fullscreen.png"));
    // Hidden; its links to the video widget are made and dropped in videoAvailableChanged.
    fullScreenButton->setVisible(false);

    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *layout = new QGridLayout(central);
    layout->addWidget(videoWidget, 0, 0);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(slider);
    timeRow->addWidget(labelDuration);
    layout->addLayout(timeRow, 1, 0);
    auto *controlRow = new QHBoxLayout;
    controlRow->addWidget(controls);
    controlRow->addWidget(fullScreenButton);
    layout->addLayout(controlRow, 2, 0);
    // The video row takes 30 parts of the spare height to 1 for the slider row.
    layout->setRowStretch(0, 30);
    layout->setRowStretch(1, 1);

    setWindowTitle(fileName);
    setWindowIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    // Without a service the controls are disabled, but the media below is still set and played.
    if (!player->isAvailable()) {
        QMessageBox::warning(this, tr("Service not available"),
                             tr("The QMediaPlayer object does not have a valid service.\n"
                                "Please check the media service plugins are installed."),
                             QMessageBox::Ok, QMessageBox::NoButton);
        controls->setEnabled(false);
        fullScreenButton->setEnabled(false);
    }

    // Once the status text changes, updateTitle replaces the file name in the title with the track
    // info, which stays empty when there is no metadata.
    metaDataChanged();
    player->stop();
    player->setMedia(QMediaContent(QUrl::fromLocalFile(fileName)));
    player->play();
}

Player::~Player() = default;

QSize Player::sizeHint() const
{
    return QSize(640, 480);
}

void Player::durationChanged(qint64 duration)
{
    // Whole seconds, truncated: 95 999 ms gives 95.
    this->duration = duration / 1000;
    slider->setMaximum(int(this->duration));
}

void Player::positionChanged(qint64 progress)
{
    const qint64 seconds = progress / 1000;
    // While the user holds the slider it is not moved under them, but the label still follows
    // playback.
    if (!slider->isSliderDown())
        slider->setValue(int(seconds));
    updateDurationInfo(seconds);
}

void Player::metaDataChanged()
{
    if (player->isMetaDataAvailable()) {
        setTrackInfo(QString("%1 - %2").arg(player->metaData(QMediaMetaData::AlbumArtist).toString(),
                                            player->metaData(QMediaMetaData::Title).toString()));
    }
}

void Player::play()
{
    // At the end of a video Qt's GStreamer backend stops the video surface and
    // starts it again only for a new stream: played or sought again, the next
    // frame failed the pipeline with "Internal data stream error". An ended
    // video is opened afresh, at the second the slider was moved to.
    if (ended) {
        // ended is cleared before setMedia, so the reopened video plays as a new stream.
        ended = false;
        player->setMedia(QMediaContent(QUrl::fromLocalFile(fileName)));
        // -1 means the slider was not moved after the end, so the reopened video starts from its
        // beginning.
        if (positionAfterEnd >= 0)
            player->setPosition(positionAfterEnd);
        positionAfterEnd = -1;
    }
    player->play();
}

void Player::seek(int seconds)
{
    if (ended) {
        // Taken up when the video plays again.
        positionAfterEnd = qint64(seconds) * 1000;
        updateDurationInfo(seconds);
        return;
    }
    player->setPosition(qint64(seconds) * 1000);
}

void Player::statusChanged(QMediaPlayer::MediaStatus status)
{
    handleCursor(status);
    switch (status) {
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::NoMedia:
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        // An empty status makes the title show only the track info.
        setStatusInfo(QString());
        break;
    case QMediaPlayer::LoadingMedia:
        setStatusInfo(tr("Loading..."));
        break;
    case QMediaPlayer::StalledMedia:
        setStatusInfo(tr("Media Stalled"));
        break;
    case QMediaPlayer::EndOfMedia:
        // Marks the video for reopening on the next play or seek; an alert of 0 ms lasts until the
        // window is activated.
        ended = true;
        QApplication::alert(this, 0);
        break;
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    }
}

void Player::handleCursor(QMediaPlayer::MediaStatus status)
{
    // A busy cursor only while loading, stalled or buffering; any other status restores the normal
    // one.
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia
        || status == QMediaPlayer::BufferingMedia)
        setCursor(QCursor(Qt::BusyCursor));
    else
        unsetCursor();
}

void Player::bufferingProgress(int progress)
{
    setStatusInfo(tr("Buffering %4%").arg(progress));
}

void Player::videoAvailableChanged(bool available)
{
    if (available) {
        connect(fullScreenButton, SIGNAL(clicked(bool)), videoWidget, SLOT(setFullScreen(bool)));
        connect(videoWidget, SIGNAL(fullScreenChanged(bool)), fullScreenButton, SLOT(setChecked(bool)));
        // A full screen chosen earlier with the button is restored when video comes back.
        if (fullScreenButton->isChecked())
            videoWidget->setFullScreen(true);
    } else {
        disconnect(fullScreenButton, SIGNAL(clicked(bool)), videoWidget, SLOT(setFullScreen(bool)));
        disconnect(videoWidget, SIGNAL(fullScreenChanged(bool)), fullScreenButton, SLOT(setChecked(bool)));
        // Without video, full screen would show only black, so it is left.
        videoWidget->setFullScreen(false);
    }
}

void Player::displayErrorMessage()
{
    setStatusInfo(player->errorString());
}

void Player::setTrackInfo(const QString &info)
{
    trackInfo = info;
    updateTitle();
}

void Player::setStatusInfo(const QString &info)
{
    statusInfo = info;
    updateTitle();
}

void Player::updateTitle()
{
    // With status text the title reads "track | status".
    if (statusInfo.isEmpty())
        setWindowTitle(trackInfo);
    else
        setWindowTitle(QString("%1 | %2").arg(trackInfo, statusInfo));
}

QString Player::durationText(qint64 positionSeconds, qint64 durationSeconds)
{
    // Both zero, as before a file's length is known, gives an empty label.
    if (positionSeconds == 0 && durationSeconds == 0)
        return QString();
    // An hour-long video needs its hours.
    const bool hours = durationSeconds >= 3600;
    auto clock = [hours](qint64 s) {
        const QString minSec = QString("%1:%2")
                                   .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                                   .arg(s % 60, 2, 10, QLatin1Char('0'));
        if (!hours)
            return minSec;
        return QString("%1:").arg(s / 3600, 2, 10, QLatin1Char('0')) + minSec;
    };
    return clock(positionSeconds) + " / " + clock(durationSeconds);
}

void Player::updateDurationInfo(qint64 currentInfo)
{
    // duration is the length in whole seconds that durationChanged stored.
    labelDuration->setText(durationText(currentInfo, duration));
}

// The video player on a recording the capture engine wrote: time, slider,
// rate, controls, full screen, errors.

#include "tests/support/testmain.h"

#include "app/flavour.h"
#include "gallery/aviplayer.h"
#include "tests/gallery/recording.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace {

// Timeout in milliseconds for each polling wait; media back ends can take seconds to load, seek
// and play.
const int Wait = 30000;

// Buttons of a control bar by layout place: 0 stop, 1 previous, 2 play, 3 next.
QToolButton *controlButton(PlayerControls *controls, int place)
{
    // The button is found by its place in the layout, so reordering the bar changes what each
    // place means; a widget that is not a QToolButton gives null.
    return qobject_cast<QToolButton *>(controls->layout()->itemAt(place)->widget());
}

// The parts of a player window a user sees and touches.
struct PlayerParts
{
    // Each part is the first child of its type that findChild returns. The rate box is searched
    // for only inside the control bar and is null when there is no bar.
    explicit PlayerParts(Player *w)
        : window(w)
        , media(w->findChild<QMediaPlayer *>())
        , video(w->findChild<VideoWidget *>())
        , slider(w->findChild<QSlider *>())
        , label(w->findChild<QLabel *>())
        , controls(w->findChild<PlayerControls *>())
        , rate(controls ? controls->findChild<QComboBox *>() : nullptr)
    {
    }
    // Tests check this before touching any part, so a missing widget fails the test instead of
    // causing a null dereference.
    bool complete() const { return media && video && slider && label && controls && rate; }
    QToolButton *stopButton() const { return controlButton(controls, 0); }
    QToolButton *playButton() const { return controlButton(controls, 2); }

    // Borrowed pointers; the Player owns these widgets, and the test owns the Player.
    Player *window;
    QMediaPlayer *media;
    VideoWidget *video;
    QSlider *slider;
    QLabel *label;
    PlayerControls *controls;
    QComboBox *rate;
};

// The position at the player's first Playing report: where a play began,
// before a loaded machine moves it on.
struct PlayStart : QObject
{
    // Only the first Playing report is recorded: once at is set, the guard ignores later ones. The
    // connection uses this object as its context, so it ends when the object is destroyed.
    explicit PlayStart(QMediaPlayer *media)
    {
        connect(media, &QMediaPlayer::stateChanged, this, [this, media](QMediaPlayer::State state) {
            if (state == QMediaPlayer::PlayingState && at < 0)
                at = media->position();
        });
    }
    // -1 until a Playing state has been seen; positions are in milliseconds.
    qint64 at = -1;
};

// Icons are compared by rendering both at 16 pixels, because the button's icon and the style's
// standard icon are separate QIcon objects.
bool iconIs(QToolButton *button, QStyle::StandardPixmap pixmap)
{
    const QImage shown = button->icon().pixmap(16).toImage();
    const QImage wanted = button->style()->standardIcon(pixmap).pixmap(16).toImage();
    return shown == wanted;
}

} // namespace

class TestPlayer : public QObject
{
    Q_OBJECT

private:
    // Holds the recording and the broken files; all of them are removed with the test object.
    QTemporaryDir m_dir;
    // 5 s recording, 1280 x 720 at 15 frames a second.
    QString m_video;
    // Set to 5 once the recording exists and used as the duration in expected label texts.
    qint64 m_seconds = 0;

    // The Player has no parent, so it is a top-level window owned by the caller. The tests expect
    // playback to begin without any play call; rateBoxSetsRate waits for Playing straight after
    // opening.
    std::unique_ptr<Player> open(const QString &path)
    {
        std::unique_ptr<Player> p(new Player(nullptr, path));
        p->show();
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_video = m_dir.filePath(QString("clip") + Flavour::VideoExtension);
        // 75 frames at 15 frames a second make the 5-second clip recorded in m_seconds.
        QVERIFY(Recording::record(m_video, QSize(1280, 720), 75));
        m_seconds = 5;
    }

    // Positions and durations are in seconds. Both zero give an empty text, and durations under an
    // hour give mm:ss for both values.
    void durationText_data()
    {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing reported yet") << qint64(0) << qint64(0) << QString();
        QTest::newRow("start of a short video") << qint64(0) << qint64(5) << "00:00 / 00:05";
        QTest::newRow("position before duration") << qint64(3) << qint64(0) << "00:03 / 00:00";
        QTest::newRow("minutes") << qint64(75) << qint64(599) << "01:15 / 09:59";
        QTest::newRow("just under an hour") << qint64(75) << qint64(3599) << "01:15 / 59:59";
        // From a duration of 3600 on, both values gain an hours field, so position 75 becomes
        // 00:01:15.
        QTest::newRow("exactly an hour") << qint64(75) << qint64(3600) << "00:01:15 / 01:00:00";
        QTest::newRow("end of an hour and a second") << qint64(3601) << qint64(3601)
                                                     << "01:00:01 / 01:00:01";
        // Hours do not wrap at a day: 90061 is 25 x 3600 + 61, shown as 25:01:01.
        QTest::newRow("a day and more") << qint64(90000) << qint64(90061) << "25:00:00 / 25:01:01";
    }

    void durationText()
    {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, text);
        QCOMPARE(Player::durationText(position, duration), text);
    }

    void playsRecording()
    {
        auto w = open(m_video);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        // The window asks for 640 x 480 whatever the size of the video, here 1280 x 720.
        QCOMPARE(w->sizeHint(), QSize(640, 480));
        QVERIFY(!w->findChild<QPushButton *>()->isVisible());
        // The spy is created before playback continues, so it catches every position report up to
        // the end.
        QSignalSpy reports(parts.media, &QMediaPlayer::positionChanged);

        // The frame shown is the recording, not a black surface. Paused at
        // once, while it plays: a loaded machine could otherwise reach the
        // end first, and pausing an ended video restarts it, which GStreamer
        // fails with "Internal data stream error".
        parts.media->pause();
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::PausedState, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(Recording::colours(parts.video->grab().toImage()) > 0.5, Wait);
        QVERIFY(w->grab().save(TestSupport::outputDir() + "/player-"
                               + (Flavour::Windows ? "ZantrelPlus" : "zantrel_plus") + ".png"));

        // Duration in whole seconds: the slider's range and the label.
        QTRY_VERIFY_WITH_TIMEOUT(parts.media->duration() > 0, Wait);
        // The slider counts whole seconds, with the duration in milliseconds divided and
        // truncated: 5000 ms gives a maximum of 5.
        QTRY_COMPARE_WITH_TIMEOUT(parts.slider->maximum(), int(parts.media->duration() / 1000), Wait);
        QCOMPARE(parts.slider->maximum(), int(m_seconds));
        QCOMPARE(parts.slider->minimum(), 0);

        // Played to the end: the title stays, the window asks for attention.
        QSignalSpy slid(parts.slider, &QSlider::valueChanged);
        parts.media->play();
        // The title is taken while playing and compared at the end, so reaching the end must not
        // change it.
        const QString title = w->windowTitle();
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->mediaStatus(), QMediaPlayer::EndOfMedia, Wait);
        QCOMPARE(w->windowTitle(), title);

        // Position reports moved the slider on the way, and the slider and
        // the label show the last one: the live position may already be in
        // the next second.
        QVERIFY(std::any_of(slid.begin(), slid.end(), [](const QList<QVariant> &v) { return v.at(0).toInt() >= 2; }));
        QVERIFY(!reports.isEmpty());
        // The last report in milliseconds is turned into whole seconds, for example 4967 gives 4,
        // as the slider and label use.
        const qint64 reported = reports.last().at(0).toLongLong() / 1000;
        QCOMPARE(parts.slider->value(), int(reported));
        // For example, a last report of 4 s gives "00:04 / 00:05".
        QCOMPARE(parts.label->text(), Player::durationText(reported, m_seconds));
        QVERIFY(parts.label->text().endsWith(" / 00:05"));
    }

    void sliderAndSeeking()
    {
        auto w = open(m_video);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        // Paused at once, so a loaded machine cannot reach the end first.
        parts.media->pause();
        QTRY_COMPARE_WITH_TIMEOUT(parts.slider->maximum(), int(m_seconds), Wait);

        // Moving the handle seeks: to second 3.
        QSignalSpy positions(parts.media, &QMediaPlayer::positionChanged);
        // While the slider is held down, setSliderPosition emits sliderMoved as a user drag would;
        // the test expects that to seek the player to second 3.
        parts.slider->setSliderDown(true);
        parts.slider->setSliderPosition(3);
        QTRY_VERIFY_WITH_TIMEOUT(!positions.isEmpty() && parts.media->position() / 1000 == 3, Wait);

        // Held by the user: the label follows the video, the slider does not.
        parts.media->play();
        // A later second, whichever a loaded machine shows first.
        const QStringList later{Player::durationText(4, m_seconds), Player::durationText(5, m_seconds)};
        // The label keeps following playback to second 4 or 5 while the slider is still held.
        QTRY_VERIFY_WITH_TIMEOUT(later.contains(parts.label->text()), Wait);
        // The held slider stays where the user put it and ignores position reports.
        QCOMPARE(parts.slider->value(), 3);
        // The slider is released so the Player is not left in the held state when it is destroyed.
        parts.slider->setSliderDown(false);
    }

    void rateBoxSetsRate()
    {
        auto w = open(m_video);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        // No play call is made here; the Player reaches Playing on its own after opening.
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::PlayingState, Wait);
        QCOMPARE(parts.media->playbackRate(), 1.0);
        // setCurrentIndex alone does not emit activated, so the user's choice is imitated by
        // emitting it. Index 2 gives 2.0 and index 0 gives 0.5.
        parts.rate->setCurrentIndex(2);
        emit parts.rate->activated(2);
        QCOMPARE(parts.media->playbackRate(), 2.0);
        parts.rate->setCurrentIndex(0);
        emit parts.rate->activated(0);
        QCOMPARE(parts.media->playbackRate(), 0.5);
    }

    void controlsDriveThePlayer()
    {
        auto w = open(m_video);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::PlayingState, Wait);
        QVERIFY(parts.stopButton()->isEnabled());
        // While playing, the play button shows the pause icon.
        QVERIFY(iconIs(parts.playButton(), QStyle::SP_MediaPause));

        // Play while playing pauses; at once, so a loaded machine cannot
        // reach the end first.
        QTest::mouseClick(parts.playButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::PausedState, Wait);
        QVERIFY(iconIs(parts.playButton(), QStyle::SP_MediaPlay));
        QVERIFY(parts.stopButton()->isEnabled());
        // Moving to second 3 before pressing play again lets the restart from zero be told apart
        // from resuming.
        parts.media->setPosition(3000);
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->position() / 1000, qint64(3), Wait);

        // Play after pause restarts from the beginning: stop, then play.
        QSignalSpy states(parts.media, &QMediaPlayer::stateChanged);
        PlayStart started(parts.media);
        QTest::mouseClick(parts.playButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::PlayingState, Wait);
        // Exactly two changes, Stopped and then Playing: play after a pause goes through stop
        // instead of resuming.
        QCOMPARE(states.size(), 2);
        QCOMPARE(states[0][0].value<QMediaPlayer::State>(), QMediaPlayer::StoppedState);
        QCOMPARE(states[1][0].value<QMediaPlayer::State>(), QMediaPlayer::PlayingState);
        // The first Playing position must fall within the first second, 0 to 999 ms.
        QVERIFY2(started.at >= 0 && started.at < 1000, qPrintable(QString::number(started.at)));

        // Stop.
        QTest::mouseClick(parts.stopButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::StoppedState, Wait);
        // Stop is disabled once stopped, and the button shows the play icon again.
        QVERIFY(!parts.stopButton()->isEnabled());
        QVERIFY(iconIs(parts.playButton(), QStyle::SP_MediaPlay));
    }

    // -1 means play straight after the end; 3 means the slider is dragged to second 3 first.
    void playsAgainAfterTheEnd_data()
    {
        QTest::addColumn<int>("seekTo");
        QTest::newRow("play button") << -1;
        QTest::newRow("slider moved, then play") << 3;
    }

    // Qt stops the video surface when a video ends, and the first frame of a
    // second play used to stop it with "Internal data stream error".
    void playsAgainAfterTheEnd()
    {
        QFETCH(int, seekTo);
        auto w = open(m_video);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        // To the end from second 4.
        parts.media->pause();
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->state(), QMediaPlayer::PausedState, Wait);
        // Playing from second 4 reaches the end in about a second.
        parts.media->setPosition(4000);
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->position() / 1000, qint64(4), Wait);
        parts.media->play();
        QTRY_COMPARE_WITH_TIMEOUT(parts.media->mediaStatus(), QMediaPlayer::EndOfMedia, Wait);
        // Once the end is reached the player reports Stopped, the state the second play must start
        // from.
        QCOMPARE(parts.media->state(), QMediaPlayer::StoppedState);

        if (seekTo >= 0) {
            // Dragged on the way; the label follows the handle.
            parts.slider->setSliderDown(true);
            // The handle passes through second 1 before settling, so the final value is a real
            // change from an intermediate one.
            parts.slider->setSliderPosition(1);
            parts.slider->setSliderPosition(seekTo);
            parts.slider->setSliderDown(false);
            // For example, seekTo 3 gives "00:03 / 00:05" even though the player is stopped.
            QCOMPARE(parts.label->text(), Player::durationText(seekTo, m_seconds));
        }
        PlayStart started(parts.media);
        QSignalSpy reports(parts.media, &QMediaPlayer::positionChanged);
        QTest::mouseClick(parts.playButton(), Qt::LeftButton);

        // It plays from the start, or from where the slider was put, to the
        // end again.
        QTRY_VERIFY_WITH_TIMEOUT(started.at >= 0, Wait);
        // from is 0 for the button row and 3000 for the slider row, and play must begin within
        // that second.
        const qint64 from = std::max(seekTo, 0) * 1000;
        QVERIFY2(started.at >= from && started.at < from + 1000, qPrintable(QString::number(started.at)));
        // The wait also ends on an error, so a failed second play is reported by the next check
        // instead of running out the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(parts.media->mediaStatus() == QMediaPlayer::EndOfMedia
                                     || parts.media->error() != QMediaPlayer::NoError,
                                 Wait);
        QCOMPARE(parts.media->errorString(), QString());
        // Some report at 4000 ms or later shows that the second play actually ran into the last
        // second.
        QVERIFY(std::any_of(reports.begin(), reports.end(), [](const QList<QVariant> &v) { return v.at(0).toLongLong() >= 4000; }));
        // Errors are shown after " | " in the title, as unplayableFileShowsError expects, so the
        // title must not contain it.
        QVERIFY(!w->windowTitle().contains(" | "));
    }

    void fullScreenKeys()
    {
        auto w = open(m_video);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        VideoWidget *video = parts.video;
        // The video's parent before full screen; leaving full screen must put the video back under
        // this widget.
        QWidget *home = video->parentWidget();
        auto inWindow = [&] { return !video->isFullScreen() && !video->isWindow() && video->parentWidget() == home; };
        auto fullScreen = [&] { return video->isFullScreen() && video->isWindow() && video->isVisible(); };

        // Not special: Esc outside full screen, Alt+Return.
        QTest::keyClick(video, Qt::Key_Escape);
        QVERIFY(inWindow());
        QTest::keyClick(video, Qt::Key_Return, Qt::AltModifier);
        QVERIFY(inWindow());

        QTest::keyClick(video, Qt::Key_Enter, Qt::AltModifier);
        QVERIFY(fullScreen());
        // Esc leaves full screen, and the video stays visible back in the window.
        QTest::keyClick(video, Qt::Key_Escape);
        QVERIFY(inWindow());
        QVERIFY(video->isVisible());

        // A double-click toggles in both directions, and Alt+Enter also leaves full screen.
        QTest::mouseDClick(video, Qt::LeftButton);
        QVERIFY(fullScreen());
        QTest::keyClick(video, Qt::Key_Enter, Qt::AltModifier);
        QVERIFY(inWindow());
        QTest::mouseDClick(video, Qt::LeftButton);
        QVERIFY(fullScreen());
        QTest::mouseDClick(video, Qt::LeftButton);
        QVERIFY(inWindow());
    }

    void unplayableFileShowsError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        // A file of 4096 'x' bytes exists but cannot be played; the missing row writes no file at
        // all.
        QTest::newRow("not a video") << QByteArray(4096, 'x') << true;
    }

    void unplayableFileShowsError()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        // The data tag in the name gives each row its own file.
        const QString path = m_dir.filePath(QString("broken") + QTest::currentDataTag()
                                            + Flavour::VideoExtension);
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        auto w = open(path);
        PlayerParts parts(w.get());
        QVERIFY(parts.complete());
        QTRY_VERIFY_WITH_TIMEOUT(!parts.media->errorString().isEmpty(), Wait);
        // The title is only " | " followed by the error text, with nothing in front of it.
        QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), " | " + parts.media->errorString(), Wait);
        // After an error the cursor must not stay busy.
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void statusTexts()
    {
        auto w = open(m_video);
        // Waiting for the end first means status changes from real playback cannot overwrite the
        // texts set below.
        QTRY_COMPARE_WITH_TIMEOUT(w->findChild<QMediaPlayer *>()->mediaStatus(),
                                  QMediaPlayer::EndOfMedia, Wait);
        const QString title = w->windowTitle();
        // Slots are called by name; invokeMethod returns false if no such invokable member exists,
        // which QVERIFY catches.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "bufferingProgress", Q_ARG(int, 40)));
        QCOMPARE(w->windowTitle(), title + " | Buffering 40%");
        QVERIFY(QMetaObject::invokeMethod(w.get(), "statusChanged",
                                          Q_ARG(QMediaPlayer::MediaStatus, QMediaPlayer::StalledMedia)));
        QCOMPARE(w->windowTitle(), title + " | Media Stalled");
        // A stalled status both adds its text to the title and shows a busy cursor.
        QCOMPARE(w->cursor().shape(), Qt::BusyCursor);
        QVERIFY(QMetaObject::invokeMethod(w.get(), "statusChanged",
                                          Q_ARG(QMediaPlayer::MediaStatus, QMediaPlayer::BufferedMedia)));
        // Buffered media removes the extra text and restores the arrow cursor.
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    void closingOnlyHides()
    {
        QWidget gallery;
        // QPointer becomes null if the Player is deleted, which the last check relies on.
        QPointer<Player> w = new Player(&gallery, m_video);
        w->show();
        QVERIFY(w->isWindow());
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        // Pending deleteLater requests run here, so a close that deleted the window would null the
        // pointer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w);
    }

    // The control bar alone.

    void controlsAtStart()
    {
        PlayerControls c;
        QList<QToolButton *> b;
        for (int i = 0; i < 4; ++i)
            b << controlButton(&c, i);
        // At start stop is disabled, previous and next are enabled, the play icon is shown and the
        // rate is 1.0x.
        QVERIFY(!b[0]->isEnabled());
        QVERIFY(b[1]->isEnabled() && b[3]->isEnabled());
        QVERIFY(iconIs(b[2], QStyle::SP_MediaPlay));
        auto *rate = c.findChild<QComboBox *>();
        QCOMPARE(rate->currentText(), QString("1.0x"));
        QCOMPARE(c.playbackRate(), 1.0);
    }

    void playButtonByState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("emitted");
        QTest::newRow("stopped") << int(QMediaPlayer::StoppedState) << QStringList{"play"};
        QTest::newRow("playing") << int(QMediaPlayer::PlayingState) << QStringList{"pause"};
        // When paused, the play button emits stop and then play, the restart from the beginning
        // seen in controlsDriveThePlayer.
        QTest::newRow("paused") << int(QMediaPlayer::PausedState) << QStringList{"stop", "play"};
    }

    void playButtonByState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, emitted);
        PlayerControls c;
        // The state is set before the connections exist, so nothing setState emits is recorded.
        c.setState(QMediaPlayer::State(state));
        QStringList seen;
        connect(&c, &PlayerControls::play, this, [&] { seen << "play"; });
        connect(&c, &PlayerControls::pause, this, [&] { seen << "pause"; });
        connect(&c, &PlayerControls::stop, this, [&] { seen << "stop"; });
        connect(&c, &PlayerControls::next, this, [&] { seen << "next"; });
        connect(&c, &PlayerControls::previous, this, [&] { seen << "previous"; });
        QTest::mouseClick(controlButton(&c, 2), Qt::LeftButton);
        QCOMPARE(seen, emitted);

        seen.clear();
        // Next and previous each emit their own signal whatever the state.
        QTest::mouseClick(controlButton(&c, 3), Qt::LeftButton);
        QTest::mouseClick(controlButton(&c, 1), Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"next", "previous"}));
    }

    void rateChoices()
    {
        PlayerControls c;
        auto *rate = c.findChild<QComboBox *>();
        QSignalSpy spy(&c, &PlayerControls::changeRate);
        rate->setCurrentIndex(2);
        emit rate->activated(2);
        rate->setCurrentIndex(1);
        emit rate->activated(1);
        // Choosing the same entry again still emits changeRate, which gives three signals in all.
        emit rate->activated(1);
        QCOMPARE(spy.size(), 3);
        QCOMPARE(spy[0][0].toReal(), 2.0);
        QCOMPARE(spy[1][0].toReal(), 1.0);
        QCOMPARE(spy[2][0].toReal(), 1.0);
        // Chosen in code, not by the user: no signal.
        rate->setCurrentIndex(0);
        QCOMPARE(spy.size(), 3);
        // playbackRate reads the box's current entry even when the change emitted no signal.
        QCOMPARE(c.playbackRate(), 0.5);
    }
};

ZANTREL_TEST_MAIN(TestPlayer)
#include "tst_player.moc"

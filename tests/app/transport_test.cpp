// Play, pause, stop and record, the mode switch, the steps and the buffer commands, on the real window
// and engine.
#include <QDir>
#include <QFile>

#include "context_menu.h"
#include "desktop_launcher.h"
#include "display_timer.h"
#include "menu_items.h"
#include "transport.h"
#include "window_fixture.h"

namespace {

// Drives the real window through its controls and reads back the program state and the engine's
// answers; recordSomething leaves the record buffer holding events for the cases that need them.
class TransportTest : public WindowTest {
  protected:
    // Puts the engine into recording, then hands sME1 key 60 at velocity 100 and the same key at
    // velocity 0, so the buffer ends up holding events.
    void recordSomething() {
        engine(MDRV_START_RECORDING);
        program().engine.sME1(0x90, 60, 100);
        program().engine.sME1(0x90, 60, 0);
    }
    // Commands the engine saw, told apart by their effect on its song and buffer states.
    int songState() { return engine(MDRV_GET_SONG_STATE); }
    int bufferState() { return engine(MDRV_GET_BUFFER_STATE); }
};

// Each case sets a starting mode, play state and buffer content by hand and clicks one button. It
// then checks the resulting mode, the play state, whether the song list is enabled and whether the
// empty-buffer warning appeared.
TEST_F(TransportTest, ButtonsMoveTheTransportState) {
    enum Button { Play, Pause, StopOrRecord, Mode };
    struct Case {
        const char *name;
        uint8_t mode;
        int16_t play;
        bool buffered;
        Button button;
        uint8_t expectMode;
        int16_t expectPlay;
        bool listEnabled;
    };
    // Buffer content matters in record mode: with events, Play starts buffer playback and pauses
    // the song; with none, nothing changes and a warning box is expected.
    const Case cases[] = {
        {"play when stopped", RecordPlay, PlayStopped, false, Play, RecordPlay, PlayPlaying, true},
        {"play when paused resumes", RecordPlay, PlayPaused, false, Play, RecordPlay, PlayPlaying, true},
        {"play while playing", RecordPlay, PlayPlaying, false, Play, RecordPlay, PlayPlaying, true},
        {"play when idle", RecordPlay, PlayIdle, false, Play, RecordPlay, PlayIdle, true},
        {"pause", RecordPlay, PlayPlaying, false, Pause, RecordPlay, PlayPaused, true},
        {"pause again resumes", RecordPlay, PlayPaused, false, Pause, RecordPlay, PlayPlaying, true},
        {"pause when stopped", RecordPlay, PlayStopped, false, Pause, RecordPlay, PlayStopped, true},
        {"stop", RecordPlay, PlayPlaying, false, StopOrRecord, RecordPlay, PlayStopped, true},
        {"buffer play pauses the song", RecordRecord, PlayPlaying, true, Play, RecordPlayback, PlayPaused,
         false},
        {"buffer play, empty buffer", RecordRecord, PlayPlaying, false, Play, RecordRecord, PlayPlaying,
         true},
        {"buffer pause resumes the song", RecordPlayback, PlayPaused, true, Pause, RecordRecord, PlayPlaying,
         true},
        {"record resumes the song", RecordPlayback, PlayPaused, true, StopOrRecord, RecordRecord, PlayPlaying,
         true},
        {"record from record mode", RecordRecord, PlayStopped, false, StopOrRecord, RecordRecord, PlayStopped,
         true},
        {"to record mode", RecordPlay, PlayPlaying, false, Mode, RecordRecord, PlayPlaying, true},
        {"to play mode", RecordRecord, PlayPlaying, false, Mode, RecordPlay, PlayPlaying, true},
        {"no switch during buffer playback", RecordPlayback, PlayPaused, true, Mode, RecordPlayback,
         PlayPaused, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a cleared buffer that is stopped afterwards, so a recording or
        // buffer playback left by the previous case cannot affect this one's click.
        engine(MDRV_CLEAR_BUFFER);
        if (c.buffered) recordSomething();
        engine(MDRV_STOP_BUFFER);
        state().recordMode = c.mode;
        state().playState = c.play;
        // The song list is disabled only in buffer playback mode, so each case can see whether its
        // click enables the list again or leaves it disabled.
        controls().songList->setEnabled(c.mode != RecordPlayback);
        // Cleared per case so the warning count below sees only the boxes raised by this click.
        dialogs.boxes.clear();
        SpeedButton *buttons[] = {controls().playButton, controls().pauseButton, controls().stopRecordButton,
                                  controls().modeSwitchButton};
        // The Button enum indexes this array, so the enum and the array must keep the same order.
        buttons[c.button]->click();
        EXPECT_EQ(state().recordMode, c.expectMode);
        EXPECT_EQ(state().playState, c.expectPlay);
        EXPECT_EQ(controls().songList->isEnabled(), c.listEnabled);
        // Only Play in record mode with an empty buffer should warn; every other case expects no
        // box with that caption and text.
        const bool warned = c.button == Play && c.mode == RecordRecord && !c.buffered;
        const auto noRecording =
            std::count_if(dialogs.boxes.begin(), dialogs.boxes.end(), [](const auto &box) {
                // Matched on the exact caption and text, so any change to the program's wording
                // must be made here too.
                return box.caption == "没有录音" && box.text == "没有发现一个事件请检查是否录音,或录音为零!";
            });
        EXPECT_EQ(noRecording, warned ? 1 : 0);
    }
}

// Moving to the temporary folder first makes the restore observable; the expected value is the
// canonical form of the install folder.
TEST_F(TransportTest, ModeSwitchRestoresTheInstallFolder) {
    QDir::setCurrent(QDir::tempPath());
    controls().modeSwitchButton->click();
    EXPECT_EQ(QDir::currentPath(), QDir(installDir).canonicalPath());
}

// The speed is read once. In any non-playing state the up, down, up sequence would net one step if
// the clicks acted, so an unchanged speed shows that all three were ignored.
TEST_F(TransportTest, StepsActOnlyWhileASongPlays) {
    const int speed = engine(MDRV_GET_SPEED);
    for (int16_t play : {PlayIdle, PlayStopped, PlayPaused, PlayFilesChosen}) {
        state().playState = play;
        controls().captionButton(kSpeedUpButton)->click();
        controls().captionButton(kSpeedDownButton)->click();
        controls().captionButton(kSpeedUpButton)->click();
        EXPECT_EQ(engine(MDRV_GET_SPEED), speed) << play;
    }
    // While playing, every click counts: two ups give speed + 2, then one down brings it back to
    // speed + 1.
    state().playState = PlayPlaying;
    controls().captionButton(kSpeedUpButton)->click();
    controls().captionButton(kSpeedUpButton)->click();
    EXPECT_EQ(engine(MDRV_GET_SPEED), speed + 2);
    controls().captionButton(kSpeedDownButton)->click();
    EXPECT_EQ(engine(MDRV_GET_SPEED), speed + 1);
}

TEST_F(TransportTest, ControllerRefreshFollowsPlayPauseAndStop) {
    // The controller buttons are live playing's: their numbers and values are set there.
    piano::Performance &live = composition->performance();
    // Buttons 1 to 4 get controllers 21 to 24, which are the only controller numbers the filter
    // below keeps.
    for (int n = 1; n <= 4; ++n)
        live.state.buttonController(n) = uint8_t(20 + n);
    live.buttons.value = {0, 1, 2, 3, 16};
    // Pausing from the playing state is the transition whose controller refresh is checked.
    state().playState = PlayPlaying;
    controls().pauseButton->click();
    std::vector<uint32_t> sent;
    // Keeps control change messages on any channel whose controller byte lies in 21..24, and masks
    // off the channel nibble so the expectation does not depend on the channel.
    for (const Sent &s : capturedMessages())
        if ((s.packed & 0xF0) == 0xB0 && ((s.packed >> 8) & 0xFF) >= 21 && ((s.packed >> 8) & 0xFF) <= 24)
            sent.push_back(s.packed & 0xFFFFF0);
    // Packed with the status byte lowest, so 0x0715B0 is status 0xB0, controller 0x15 = 21 and
    // value 7. The four expected values 7, 14, 21 and 112 are seven times entries 1 to 4 of
    // buttons.value, in controller order.
    EXPECT_EQ(sent, (std::vector<uint32_t>{0x0715B0, 0x0E16B0, 0x1517B0, 0x7018B0}));
}

TEST_F(TransportTest, LoopCaptionAndSeek) {
    controls().captionButton(kLoopButton)->click();
    EXPECT_TRUE(state().loopPlay);
    EXPECT_EQ(controls().captionButton(kLoopButton)->text(), "U");
    controls().captionButton(kLoopButton)->click();
    EXPECT_FALSE(state().loopPlay);
    EXPECT_EQ(controls().captionButton(kLoopButton)->text(), "I");

    // Seeking at x = 10 in a panel 143 wide is expected to land the tick count on 95.
    Transport::seek(program(), 10, 143);
    EXPECT_EQ(state().tickCount, 95);
}

TEST_F(TransportTest, SeekGoesToTheClickedPlaceEvenInASongShorterThanThePanel) {
    // A 50-note song is loaded by path, and the test expects the engine to report a length of 102
    // for it.
    engine(MDRV_LOAD_SONG, -1, writeSong("short.mid", 50).toUtf8().constData());
    const int length = engine(MDRV_GET_SONG_LENGTH);
    ASSERT_EQ(length, 102);
    // The expected positions fit x × 102 / 143 rounded down. For example, 71 gives 50.6, so 50,
    // and 142 gives 101.3, so 101. The right edge, 143, reaches the full 102, so even the short
    // song spans the whole panel.
    for (const auto &[x, position] : {std::pair{0, 0}, {71, 50}, {142, 101}, {143, 102}}) {
        Transport::seek(program(), x, 143);
        EXPECT_EQ(engine(MDRV_GET_SONG_POS), position) << x;
    }
}

TEST_F(TransportTest, NewBufferAsksOnlyWithEventsAndHonoursTheAnswer) {
    const std::vector<Opened> nothing;
    const std::vector<Opened> savePage{{"Form3", 1, true}};
    // With an empty buffer the button asks nothing: no dialog opens and no message box appears.
    EXPECT_EQ(dialogsOpenedBy([&] { controls().newBufferButton->click(); }), nothing);
    EXPECT_TRUE(dialogs.boxes.empty());

    recordSomething();
    const int count = engine(MDRV_GET_BUFFER_COUNT);
    // The answers are used one per question, in order. Cancel keeps the buffer. Yes opens the save
    // page modally and still keeps the count. No, given through the menu item, discards the buffer
    // down to zero.
    dialogs.answers = {DialogService::kCancel, NW_IDYES, NW_IDNO};
    EXPECT_EQ(dialogsOpenedBy([&] { controls().newBufferButton->click(); }), nothing);
    EXPECT_EQ(engine(MDRV_GET_BUFFER_COUNT), count);
    EXPECT_EQ(dialogsOpenedBy([&] { controls().newBufferButton->click(); }), savePage);
    EXPECT_EQ(engine(MDRV_GET_BUFFER_COUNT), count);
    controls().menuItems.at(MenuItem::kNewBuffer)->trigger();
    EXPECT_EQ(engine(MDRV_GET_BUFFER_COUNT), 0);
    // Three questions were asked, one per attempt, and the first is checked for its wording.
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[0].text, "录音缓冲包含MIDI事件，是否保存!");
    EXPECT_EQ(dialogs.boxes[0].caption, "新建");

    // Saving opens the save page whatever the buffer holds.
    EXPECT_EQ(dialogsOpenedBy([&] { controls().saveBufferButton->click(); }), savePage);
}

// Triggers each page item in turn and collects what it opened. The expectations follow the same
// order: the Form3 entries are non-modal with their page, and the two settings items are modal, on
// tabs 0 and 1.
TEST_F(TransportTest, MenuOpensPagesAndHelp) {
    std::vector<Opened> opened;
    for (const char *item : {MenuItem::kVoices, MenuItem::kScale, MenuItem::kAccompaniment,
                             MenuItem::kChannels, MenuItem::kControllers, MenuItem::kKeyMap,
                             MenuItem::kAccompController, MenuItem::kSequencer, MenuItem::kInterface}) {
        for (const Opened &o : dialogsOpenedBy([&] { controls().menuItems.at(item)->trigger(); }))
            opened.push_back(o);
    }
    EXPECT_EQ(opened, (std::vector<Opened>{{"Form3", 300, false},
                                           {"Form3", 30, false},
                                           {"Form3", 0, false},
                                           {"Form3", 5, false},
                                           {"Form3", 6, false},
                                           {"Form3", 2, false},
                                           {"Form3", 6, false},
                                           {"Form4", 0, true},
                                           {"Form4", 1, true}}));
    // After all nine items have run, the function dialog's controller target is left at 5.
    EXPECT_EQ(composition->performance().state.controllerTarget(), 5);

    // At first there is no help page, so one message box appears and nothing is launched. Once an
    // empty file exists at state().paths.helpPage, the same item hands that path to the launcher.
    controls().menuItems.at(MenuItem::kHelp)->trigger();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "没有找到文件Pianohlp.htm,请检查文件是否在Help目录下");
    EXPECT_TRUE(launcher.opened.isEmpty());
    QDir(installDir).mkpath("Help");
    QFile page(state().paths.helpPage);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    controls().menuItems.at(MenuItem::kHelp)->trigger();
    EXPECT_EQ(launcher.opened, QStringList{state().paths.helpPage});
}

// Each case sets which mixers the scripted launcher has and which of them refuse to start. It then
// expects exactly one started command line or, when none starts, exactly one message box.
TEST_F(TransportTest, SystemVolumeTriesEachMixerAndSaysWhenNoneStarts) {
    struct Case {
        // installed lists the programs the launcher reports as present; refusing lists those whose
        // start fails.
        QStringList installed, refusing;
        QString started;  // empty: a message instead
    } cases[] = {
        {{"pavucontrol", "gnome-control-center"}, {}, "pavucontrol"},
        {{"gnome-control-center"}, {}, "gnome-control-center sound"},
        {{"pavucontrol", "systemsettings"}, {"pavucontrol"}, "systemsettings kcm_pulseaudio"},
        {{"x-terminal-emulator", "alsamixer"}, {}, "x-terminal-emulator -e alsamixer"},
        {{"x-terminal-emulator"}, {}, ""},
        {{}, {}, ""},
    };
    // The third case shows that a refusal moves on: pavucontrol is present but refuses, so
    // systemsettings is started. A terminal alone, without alsamixer, starts nothing.
    for (const Case &c : cases) {
        launcher.installed = c.installed;
        launcher.refusing = c.refusing;
        launcher.started.clear();
        dialogs.boxes.clear();
        controls().menuItems.at(MenuItem::kSystemVolume)->trigger();
        EXPECT_EQ(launcher.started, c.started.isEmpty() ? QStringList{} : QStringList{c.started})
            << c.installed.join(',').toStdString();
        EXPECT_EQ(dialogs.boxes.size(), c.started.isEmpty() ? 1u : 0u) << c.installed.join(',').toStdString();
    }
}

}  // namespace

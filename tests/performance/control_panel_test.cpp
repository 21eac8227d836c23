/*
 * Tests the control panel's cells, markers and lamps, the controller buttons with their value bar,
 * the dialog buttons and the song buttons, all against a RecordingPerformance. The fixture swaps
 * the performance's peer hooks for lambdas that record dialog requests and messages, and that
 * answer file lookups from a set the test fills. Each test drives the panel functions and then
 * checks the panel state and the list from calls(). Tests clear calls() between steps so that each
 * check sees only the calls of the step before it.
 */
#include "control_panel.h"
#include "controller_buttons.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "dialog_buttons.h"
#include "key_map.h"
#include "recording_engine.h"
#include "song_buttons.h"

namespace piano::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// One request to open the function dialog; the defaulted == lets ElementsAre compare whole
// records.
struct Opened {
    int page;
    bool modal;
    bool operator==(const Opened &) const = default;
};

// A fresh fixture, with its own performance and empty records, is built for each test. Files added
// to `files` are the only paths onFileExists reports as present.
class ControlPanelTest : public ::testing::Test {
  protected:
    RecordingPerformance p;
    std::vector<Opened> opened;
    std::vector<std::string> messages;
    std::set<std::string> files;
    void SetUp() override {
        // The hooks capture `this`, so they write into this test's own vectors and set.
        p.peers.onOpenFunctionDialog = [this](int page, bool modal) { opened.push_back({page, modal}); };
        p.peers.onShowMessage = [this](const std::string &t) { messages.push_back(t); };
        p.peers.onFileExists = [this](const std::string &f) { return files.count(f) > 0; };
    }
};

// Cells are 18 px wide in rows of six, and the marker moves 18 px per column from 142. For
// example, (107, 21) is column 5 of row 1, so it selects cell 6 + 5 = 11 and puts the marker at
// 142 + 5 * 18 = 232, top 112.
TEST_F(ControlPanelTest, ClickSelectsTheCellUnderTheMouseAndMovesTheMarker) {
    struct Case {
        int x, y, cell, left, top;
    } cases[] = {{20, 15, 7, 160, 112}, {20, 5, 1, 160, 101}, {0, 0, 0, 142, 101}, {107, 21, 11, 232, 112}};
    for (const Case &c : cases) {
        ClickPanel(p, c.x, c.y);
        EXPECT_EQ(p.panel.cell[1], c.cell);
        EXPECT_EQ(p.panel.cellMarker.left, c.left);
        EXPECT_EQ(p.panel.cellMarker.top, c.top);
    }
    EXPECT_TRUE(calls().empty());  // mode 1 waits for the double-click
}

// The click at 4 * 18 + 1 lands on cell 4 of the effects mode. The later press of slot 1 shows
// that the chosen effect now turns one key into a program change and three notes.
TEST_F(ControlPanelTest, EffectCellSilencesAtOnceAndChangesTheFollowingPresses) {
    SetPanelMode(p, kPanelModeEffects);
    ClickPanel(p, 4 * 18 + 1, 1);  // cell 4: chords
    EXPECT_EQ(p.harmonyEffect, 4);
    EXPECT_EQ(p.panel.cell[2], 4);
    EXPECT_THAT(p.recordingCanvas.drawn, ElementsAre(Drawn{0, 0}));
    EXPECT_EQ(calls().size(), 120u);
    EXPECT_EQ(calls().front().via, '5');
    calls().clear();
    TriggerSlot(p, 1, TriggerMode::Play);
    EXPECT_THAT(calls(),
                ElementsAre(sent(0xC0, 0, 0), sent(0x90, 40, 127), sent(0x90, 43, 127), sent(0x90, 36, 127)));
}

// Each mode keeps its own cell in cell[mode]. Mode 1 reads cell 2, which gives left 142 + 2 * 18 =
// 178. Mode 2 reads cell 9, the fourth column of row 1, which gives 196 and 112. The mode marker
// steps 15 px down per mode (81, 96, 111). Mode 5 parks both markers at -20 without changing the
// mode, and mode 4 leaves the mode at 3.
TEST_F(ControlPanelTest, SetPanelModeMovesBothMarkersAndChoosesTheDialogPage) {
    p.panel.cell = {0, 2, 9, 13};
    SetPanelMode(p, 1);
    EXPECT_EQ(p.panel.functionPage, 3);
    EXPECT_EQ(p.panel.cellMarker.left, 178);
    EXPECT_EQ(p.panel.modeMarker.left, 113);
    EXPECT_EQ(p.panel.modeMarker.top, 81);
    SetPanelMode(p, 2);
    EXPECT_EQ(p.panel.functionPage, 3);
    EXPECT_EQ(p.panel.cellMarker.left, 196);
    EXPECT_EQ(p.panel.cellMarker.top, 112);
    EXPECT_EQ(p.panel.modeMarker.top, 96);
    SetPanelMode(p, 3);  // cell 13 is no cell: the marker stays
    EXPECT_EQ(p.panel.functionPage, 0);
    EXPECT_EQ(p.panel.cellMarker.left, 196);
    EXPECT_EQ(p.panel.modeMarker.top, 111);
    SetPanelMode(p, 5);
    EXPECT_EQ(p.panel.cellMarker.left, -20);
    EXPECT_EQ(p.panel.modeMarker.left, -20);
    EXPECT_EQ(p.panel.mode, 3);
    SetPanelMode(p, 4);
    EXPECT_EQ(p.panel.mode, 3);
}

// A stored path is tried as it is first. If it is not found, its file name is tried in the shipped
// folder. The second entry shows that a Windows path yields just its file name there.
TEST_F(ControlPanelTest, AccompanimentCellsStopLoadAndStart) {
    p.panel.accompFolder = "/opt/piano/伴奏/";
    p.panel.accompFiles[0] = "/home/u/groove.tkb";
    p.panel.accompFiles[1] = "C:\\old\\waltz.tkb";
    p.panel.accompFiles[2] = "/gone/march.tkb";
    files = {"/home/u/groove.tkb", "/opt/piano/伴奏/waltz.tkb"};
    SetPanelMode(p, kPanelModeAccomp);

    ClickPanel(p, 20, 5);  // cell 1: the file exists
    EXPECT_THAT(calls(),
                ElementsAre(command(MDRV_STOP_ACCOMP), command(MDRV_LOAD_ACCOMP, 0, "/home/u/groove.tkb"),
                            command(MDRV_START_ACCOMP)));
    calls().clear();
    ClickPanel(p, 40, 5);  // cell 2: found among the shipped patterns and remembered there
    EXPECT_THAT(calls(), ElementsAre(command(MDRV_STOP_ACCOMP),
                                     command(MDRV_LOAD_ACCOMP, 0, "/opt/piano/伴奏/waltz.tkb"),
                                     command(MDRV_START_ACCOMP)));
    EXPECT_EQ(p.panel.accompFiles[1], "/opt/piano/伴奏/waltz.tkb");
    calls().clear();
    ClickPanel(p, 60, 5);  // cell 3: nowhere; the running pattern keeps playing
    EXPECT_TRUE(calls().empty());
    EXPECT_THAT(messages, ElementsAre("/opt/piano/伴奏/march.tkb  文件没有找到。"));
    // cell 4: an empty entry; the shipped folder exists but is no pattern, and is not remembered
    files.insert("/opt/piano/伴奏/");
    ClickPanel(p, 80, 5);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(messages.back(), "/opt/piano/伴奏/  文件没有找到。");
    EXPECT_EQ(p.panel.accompFiles[3], "");
    ClickPanel(p, 1, 1);  // cell 0 stops and darkens the beat lamps
    EXPECT_THAT(calls(), ElementsAre(command(MDRV_STOP_ACCOMP)));
    EXPECT_THAT(p.panel.beatLamp, Each("B23"));
}

// The page opened depends on the mode, and in mode 2 on the selected effect. The click at (36, 12)
// is column 2 of row 1, which is cell 8. Effect 4 asks for page 111 as modal; effect 8 asks for
// page 112 as not modal.
TEST_F(ControlPanelTest, DoubleClickOpensThePageOfTheMode) {
    SetPanelMode(p, 1);
    DoubleClickPanel(p);
    SetPanelMode(p, 3);
    DoubleClickPanel(p);
    SetPanelMode(p, 2);
    ClickPanel(p, 4 * 18, 0);  // effect 4: no layer voices to choose
    DoubleClickPanel(p);
    ClickPanel(p, 2 * 18, 12);  // effect 8
    DoubleClickPanel(p);
    EXPECT_THAT(opened,
                ElementsAre(Opened{3, false}, Opened{0, false}, Opened{111, true}, Opened{112, false}));
}

// Beat 7 lights the same lamp as beat 2, and beat 5 lights none. After the tables are scaled, the
// lamps take the other layout's images.
TEST_F(ControlPanelTest, BeatLampsFollowTheBeatInEitherLayout) {
    ShowBeat(p, 2);
    EXPECT_THAT(p.panel.beatLamp, ElementsAre("B23", "B20", "B23", "B23"));
    ShowBeat(p, 7);
    EXPECT_THAT(p.panel.beatLamp, ElementsAre("B23", "B20", "B23", "B23"));
    ShowBeat(p, 5);
    EXPECT_THAT(p.panel.beatLamp, ElementsAre("B23", "B23", "B23", "B23"));
    ScaleKeyboardTables(p.layout, true);
    ShowBeat(p, 4);
    EXPECT_THAT(p.panel.beatLamp, ElementsAre("BEIFENB36", "BEIFENB36", "BEIFENB36", "BEIFENB35"));
}

// Button 4 becomes selection 5 and the gauge index 4. Its value 9 puts the bar at 54.
TEST_F(ControlPanelTest, ControllerButtonsAndValueBar) {
    p.buttons.value = {0, 3, 5, 7, 9};
    p.buttons.lastSent = {0, 3, 5, 7, 9};
    p.state.buttonController(4) = 64;
    SelectControllerButton(p, 4);
    EXPECT_EQ(p.buttons.selected, 5);
    EXPECT_EQ(p.state.controllerTarget(), 4);
    EXPECT_EQ(p.buttons.navyGauge, 4);
    EXPECT_EQ(p.buttons.valueBarPosition, 54);
    EXPECT_TRUE(calls().empty());  // nothing changed

    // Each value reaches the synthesizer when the bar is let go, a value already sent not again.
    const struct { int x, value; } drags[] = {{100, 16}, {40, 6}, {-10, 0}, {250, 16}, {250, 16}};
    // Drags map x to a value of 0 to 16, clamped at both ends (-10 gives 0, 250 gives 16). The
    // value is sent as controller 64 at value times 7: 16 gives 112 and 6 gives 42. The repeated
    // 250 sends nothing, because 16 is already the last value sent.
    for (const auto &d : drags) {
        ValueBarPress(p, 0);
        ValueBarMove(p, d.x);
        ValueBarRelease(p);
        EXPECT_EQ(p.buttons.value[4], d.value) << d.x;
    }
    ValueBarMove(p, 30);  // not dragging
    EXPECT_EQ(p.buttons.valueBarPosition, 100);
    EXPECT_THAT(calls(),
                ElementsAre(sent(0xB0, 64, 112), sent(0xB0, 64, 42), sent(0xB0, 64, 0), sent(0xB0, 64, 112)));

    // With selection 4, the bar is tied to no button, so applying it leaves every value as it was.
    p.buttons.selected = 4;  // no button
    p.buttons.valueBarPosition = 12;
    ApplyValueBar(p);
    EXPECT_THAT(p.buttons.value, ElementsAre(0, 3, 5, 7, 16));
}

// Restoring selection 5 acts like selecting button 4. Its value 4 puts the bar at 24.
TEST_F(ControlPanelTest, SavedSelectionChoosesTheButtonAtStartUp) {
    p.buttons.value = {0, 1, 2, 3, 4};
    RestoreControllerSelection(p, 5);
    EXPECT_EQ(p.buttons.navyGauge, 4);
    EXPECT_EQ(p.buttons.selected, 5);
    EXPECT_EQ(p.state.controllerTarget(), 4);
    EXPECT_EQ(p.buttons.valueBarPosition, 24);
    RestoreControllerSelection(p, 4);  // selects nothing: the value bar drives no button
    EXPECT_EQ(p.buttons.navyGauge, 4);
    p.buttons.valueBarPosition = 60;
    ApplyValueBar(p);
    EXPECT_THAT(p.buttons.value, ElementsAre(0, 1, 2, 3, 4));
}

// The release is inside only strictly within the 13 by 14 area. An x of 14 and a y of 0 both count
// as outside. The one call after the two outside releases is the flag set to 0.
TEST_F(ControlPanelTest, DialogButtonsActOnlyOnAReleaseInside) {
    DialogButtonPress(p, DialogButton::Voices);
    DialogButtonRelease(p, DialogButton::Voices, 14, 5, 13, 14);  // outside
    DialogButtonPress(p, DialogButton::AccompVoices);
    DialogButtonRelease(p, DialogButton::AccompVoices, 5, 0, 13, 14);  // on the edge: outside
    EXPECT_TRUE(opened.empty());
    EXPECT_THAT(calls(), ElementsAre(command(MDRV_SET_ACCOMP_PROGRAM_FLAG, 0)));
    calls().clear();

    for (DialogButton b : {DialogButton::Voices, DialogButton::ChannelVoices, DialogButton::Controllers,
                           DialogButton::AccompVoices}) {
        DialogButtonPress(p, b);
        DialogButtonRelease(p, b, 6, 7, 13, 14);
    }
    EXPECT_THAT(opened, ElementsAre(Opened{4, false}, Opened{5, false}, Opened{6, false}, Opened{40, false}));
    EXPECT_THAT(calls(), ElementsAre(command(MDRV_USER_PROGRAMS), command(MDRV_USER_PROGRAMS),
                                     command(MDRV_SET_ACCOMP_PROGRAM_FLAG, 0),
                                     command(MDRV_SET_ACCOMP_PROGRAM_FLAG, 1)));
}

// Only the program buttons schedule a channel refresh, 3 ticks ahead. Restoring programs refills
// the channel page only while the function dialog exists, which gives one refill out of two
// clicks.
TEST_F(ControlPanelTest, SongButtonsSendTheirCommands) {
    int tick = 0, refills = 0;
    bool dialog = false;
    p.peers.onRefreshChannelsSoon = [&](int t) { tick = t; };
    p.peers.onFunctionDialogExists = [&] { return dialog; };
    p.peers.onRefillChannelPage = [&] { ++refills; };
    for (SongButton b :
         {SongButton::BendDown, SongButton::BendUp, SongButton::ResetBend, SongButton::ResetSpeed})
        ClickSongButton(p, b);
    EXPECT_EQ(tick, 0);
    ClickSongButton(p, SongButton::ProgramUp);
    EXPECT_EQ(tick, 3);
    tick = 0;
    ClickSongButton(p, SongButton::ProgramDown);
    EXPECT_EQ(tick, 3);
    ClickSongButton(p, SongButton::RestorePrograms);
    dialog = true;
    ClickSongButton(p, SongButton::RestorePrograms);
    EXPECT_EQ(refills, 1);
    EXPECT_THAT(calls(), ElementsAre(command(12), command(13), command(22), command(19), command(8),
                                     command(20), command(16), command(16), command(16)));
}

}  // namespace
}  // namespace piano::test

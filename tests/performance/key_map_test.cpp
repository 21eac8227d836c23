/*
 * Checks the path from a computer key to the synthesizer and the screen. KeyDown and KeyUp look
 * the key code up in the key map, which names a slot to play, a controller step or a button to
 * select. TriggerSlot takes codes 1 to 60 as presses and 61 to 120 as releases. A press sends a
 * program change with the slot's voice, then a note-on at the keyboard velocity, and draws the
 * key. A release goes out under program 1 at velocity 0 and draws the key's released picture.
 * Every test reads the record of calls() and the recording canvas, and some cover SilenceKeyboard,
 * echo drawing and TellKeyboardPrograms.
 */
#include "key_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recording_engine.h"

namespace piano::test {
namespace {

using ::testing::ElementsAre;

constexpr int kKeyA = 0x41;
constexpr int kKeyS = 0x53;

// Slot 5 gets voice 40 and pitch 40, and function 4 on 'A' makes that key play slot 5.
class KeyMapTest : public ::testing::Test {
  protected:
    RecordingPerformance p;
    void SetUp() override {
        p.state.slotVoice(5) = 40;
        p.state.slotPitch(5) = 40;
        p.state.keyFunction(kKeyA) = 4;  // slot 5
        p.keyboardVelocity = 100;
    }
};

TEST_F(KeyMapTest, PressAndReleaseOfASlotSendProgramThenNote) {
    KeyDown(p, kKeyA);
    EXPECT_THAT(calls(), ElementsAre(sent(0xC0, 40, 0), sent(0x90, 40, 100)));
    calls().clear();
    KeyUp(p, kKeyA);
    // The release goes out under program 1, not the slot's voice.
    EXPECT_THAT(calls(), ElementsAre(sent(0xC0, 1, 0), sent(0x90, 40, 0)));
    // Both the slot's and the key's held counts go back to 0, so a later press sounds again.
    EXPECT_EQ(p.slotHeld[5], 0);
    EXPECT_EQ(p.keyHeld[kKeyA], 0);
}

// A press draws the key's shape and the release draws the same shape plus 4, both at the key's
// position.
TEST_F(KeyMapTest, PressLightsAndReleaseUnlightsTheSlotsKey) {
    KeyDown(p, kKeyA);
    KeyUp(p, kKeyA);
    // Slot 5 is an E (shape 3), drawn at 25.
    EXPECT_THAT(p.recordingCanvas.drawn, ElementsAre(Drawn{3, 25}, Drawn{7, 25}));
}

// The first press marks the key held, so the four repeats that follow send nothing.
TEST_F(KeyMapTest, AutoRepeatPlaysOneNoteUntilRelease) {
    for (int i = 0; i < 5; ++i)
        KeyDown(p, kKeyA);
    KeyUp(p, kKeyA);
    EXPECT_THAT(calls(),
                ElementsAre(sent(0xC0, 40, 0), sent(0x90, 40, 100), sent(0xC0, 1, 0), sent(0x90, 40, 0)));
}

// Each key's press sounds the slot. Releasing 'S' ends the slot's note and clears the slot, but
// 'A' stays marked held, so the slot is no longer counted as held even while 'A' is down.
TEST_F(KeyMapTest, TwoKeysOnOneSlotEachSoundAndEitherReleases) {
    p.state.keyFunction(kKeyS) = 4;
    KeyDown(p, kKeyA);
    KeyDown(p, kKeyS);
    KeyUp(p, kKeyS);
    EXPECT_THAT(calls(), ElementsAre(sent(0xC0, 40, 0), sent(0x90, 40, 100), sent(0xC0, 40, 0),
                                     sent(0x90, 40, 100), sent(0xC0, 1, 0), sent(0x90, 40, 0)));
    EXPECT_EQ(p.slotHeld[5], 0);
    EXPECT_EQ(p.keyHeld[kKeyA], 1);
}

// No held state is needed for a release; it is sent regardless.
TEST_F(KeyMapTest, ReleaseWithoutPressStillSendsTheRelease) {
    KeyUp(p, kKeyA);
    EXPECT_THAT(calls(), ElementsAre(sent(0xC0, 1, 0), sent(0x90, 40, 0)));
}

// Codes 250 and above, even past 255, send and draw nothing, but each press still counts in
// notesPlayed: 3 presses give 3.
TEST_F(KeyMapTest, CodesFrom250PlayNothingButShowTheLevelMeter) {
    for (int code : {250, 255, 300}) {
        KeyDown(p, code);
        KeyUp(p, code);
    }
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(p.recordingCanvas.drawn.empty());
    EXPECT_EQ(p.notesPlayed, 3);  // each press shows the level meter
}

// A step sends at once on the selected button's controller, here controller 10, with 7 times the
// step's value: 6 gives 42. The value bar moves to 36. The next note finds nothing new to send.
TEST_F(KeyMapTest, ControllerStepIsSentAtOnceAndNotAgainWithTheNextNote) {
    constexpr int kCon6 = 65;
    p.state.keyFunction(kKeyS) = kCon6;
    p.state.buttonController(1) = 10;
    KeyDown(p, kKeyS);
    KeyDown(p, kKeyS);  // repeats change nothing
    KeyUp(p, kKeyS);
    EXPECT_THAT(calls(), ElementsAre(sent(0xB0, 10, 42)));
    EXPECT_EQ(p.buttons.value[1], 6);
    EXPECT_EQ(p.buttons.valueBarPosition, 36);

    calls().clear();
    KeyDown(p, kKeyA);
    EXPECT_THAT(calls(), ElementsAre(sent(0xC0, 40, 0), sent(0x90, 40, 100)));
    calls().clear();
    KeyUp(p, kKeyA);
    EXPECT_THAT(calls(), ElementsAre(sent(0xC0, 1, 0), sent(0x90, 40, 0)));
}

// Selecting button 4 sets buttons.selected to 5, one more than the target of 4. CON16 then sets
// that button to 16, and the first call recorded is its control change: controller 11 at 16 × 7 =
// 112.
TEST_F(KeyMapTest, ButtonSelectKeysChooseTheButtonTheStepsGoTo) {
    p.state.keyFunction('4') = 79;  // button 4
    p.state.keyFunction('9') = 75;  // CON16
    p.state.buttonController(4) = 11;
    KeyDown(p, '4');
    EXPECT_EQ(p.buttons.selected, 5);
    EXPECT_EQ(p.state.controllerTarget(), 4);
    KeyDown(p, '9');
    EXPECT_EQ(p.buttons.value[4], 16);
    KeyDown(p, kKeyA);
    EXPECT_EQ(calls().front(), sent(0xB0, 11, 112));
}

// With nothing sent yet, all four buttons' values go out on their controllers, 56 each, before the
// first note. 'A' then plays slot 1: voice 0, pitch 36, velocity 127.
TEST(KeyMapFirstStart, EveryKeyPlaysSlotOneAndFourControllersGoFirst) {
    RecordingPerformance p;
    p.buttons.lastSent = {};
    for (int i = 1; i <= 4; ++i)
        p.state.buttonController(i) = static_cast<uint8_t>(i);
    KeyDown(p, kKeyA);
    EXPECT_THAT(calls(), ElementsAre(sent(0xB0, 1, 56), sent(0xB0, 2, 56), sent(0xB0, 3, 56),
                                     sent(0xB0, 4, 56), sent(0xC0, 0, 0), sent(0x90, 36, 127)));
}

// Call i ends pitch 36 + i / 2, so each of the 60 pitches from 36 to 95 gets two velocity-0
// note-ons: i = 0 and 1 give 36, and i = 119 gives 95. The held flags are cleared as well.
TEST(SilenceKeyboard, WithNothingSoundingSendsEverySlotPitchTwiceThroughTheSilentSenderOnly) {
    RecordingPerformance p;
    p.slotHeld[3] = 1;
    p.keyHeld[kKeyA] = 1;
    SilenceKeyboard(p);
    ASSERT_EQ(calls().size(), 120u);
    for (std::size_t i = 0; i < calls().size(); ++i)
        EXPECT_EQ(calls()[i], silent(0x90, 36 + static_cast<int>(i) / 2, 0));
    // The releases may never come here (another window, the menu): the next press plays.
    EXPECT_EQ(p.slotHeld[3], 0);
    EXPECT_EQ(p.keyHeld[kKeyA], 0);
}

// Echo only draws and never sends. Slot 24 lights with shape 3 at 157. Slot 25 is held by the
// user, so both its press and its release code 85 draw nothing. Code 84 unlights slot 24 with
// shape 7.
TEST(TriggerSlot, EchoDrawsOnlyWhereTheUserHoldsNothing) {
    RecordingPerformance p;
    p.slotHeld[25] = 1;
    TriggerSlot(p, 24, TriggerMode::Echo);
    TriggerSlot(p, 25, TriggerMode::Echo);
    TriggerSlot(p, 85, TriggerMode::Echo);
    TriggerSlot(p, 84, TriggerMode::Echo);
    EXPECT_TRUE(calls().empty());
    EXPECT_THAT(p.recordingCanvas.drawn, ElementsAre(Drawn{3, 157}, Drawn{7, 157}));
}

// Only codes 1 to 120 name a slot press or release.
TEST(TriggerSlot, CodesOutsideTheKeyboardDoNothing) {
    RecordingPerformance p;
    for (int code : {0, -1, 121, 200})
        TriggerSlot(p, code, TriggerMode::Play);
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(p.recordingCanvas.drawn.empty());
}

// The press sends nothing, since both the pitch and the voice are out of range. The release sends
// only program 1. Silencing then sends two calls for each of the other 59 slots and none for pitch
// 200, giving 1 + 118 calls.
TEST(TriggerSlot, PitchesAboveTheMidiRangeAreNotSent) {
    RecordingPerformance p;
    p.state.slotPitch(1) = 200;  // a damaged map
    p.state.slotVoice(1) = 130;
    TriggerSlot(p, 1, TriggerMode::Play);
    TriggerSlot(p, 61, TriggerMode::Play);
    SilenceKeyboard(p);
    EXPECT_THAT(calls(), ::testing::Contains(sent(0xC0, 1, 0)));
    for (const Call &c : calls()) {
        EXPECT_LE(c.b, 127);
        EXPECT_LE(c.c, 127);
    }
    EXPECT_EQ(calls().size(), 1u + 118u);
}

// The engine learns which programs the keyboard may select once, and again only when they change.
TEST(TellKeyboardPrograms, TellsTheVoicesInUseWhenTheyChange) {
    // Only the chosen effect's layer voices join the slot voices, program 0 and the release
    // program. The second identical call sends nothing. A voice above 127 is left out of the set,
    // and switching the effect replaces 73 with 74.
    RecordingPerformance p;
    p.state.slotVoices.fill(0);
    p.state.layerVoices1.fill(0);
    p.state.layerVoices2.fill(0);
    p.state.channelVoices.fill(0);
    p.state.slotVoice(7) = 40;
    p.state.chordVoice2(kFirstLayeredEffect) = 73;
    p.state.chordVoice2(kLastLayeredEffect) = 74;  // an effect not chosen
    p.harmonyEffect = kFirstLayeredEffect;
    // Builds the expected command: 128 characters, one per program, set to '1' where the program
    // is in use.
    auto told = [](std::initializer_list<int> programs) {
        std::string inUse(128, '0');
        for (int program : programs)
            inUse[size_t(program)] = '1';
        return command(MDRV_EXPECT_KEYBOARD_PROGRAMS, 0, inUse);
    };
    TellKeyboardPrograms(p);
    TellKeyboardPrograms(p);
    EXPECT_THAT(calls(), ElementsAre(told({0, kReleaseProgram, 40, 73})));
    calls().clear();
    p.state.slotVoice(7) = 200;  // a damaged map names no program
    TellKeyboardPrograms(p);
    EXPECT_THAT(calls(), ElementsAre(told({0, kReleaseProgram, 73})));
    calls().clear();
    p.harmonyEffect = kLastLayeredEffect;
    TellKeyboardPrograms(p);
    EXPECT_THAT(calls(), ElementsAre(told({0, kReleaseProgram, 74})));
}

}  // namespace
}  // namespace piano::test

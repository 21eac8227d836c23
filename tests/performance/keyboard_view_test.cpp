/*
 * Checks where the on-screen keyboard's pixels lead and what it draws. HitKey maps a point to a
 * slot, or to 0 off the keys, in both the normal and the enlarged layout. ScaleKeyboardTables
 * enlarges every layout table by half and shrinks it back exactly. Mouse presses, moves and
 * releases on the keys produce note-ons and releases. ShowKey and EchoKeyboardNote draw key
 * pictures from slot codes and from packed song messages.
 */
#include "keyboard_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "key_map.h"
#include "recording_engine.h"

namespace piano::test {
namespace {

using ::testing::ElementsAre;

// Expected slot 0 means the point hits no key.
struct HitCase {
    int x, y, slot;
};

// A black key spans only the columns strictly between its edges and the rows from 1 to 46; row 0
// belongs to the white key. Keys cover x from 1 to 419.
TEST(HitKey, NormalLayout) {
    const LayoutTables layout;
    const HitCase cases[] = {
        {12, 60, 3},  // white key 1, the D
        {12, 30, 2},  // inside the first black key (8 < 12 < 16)
        {16, 30, 3},  // the black key's right edge is not part of it
        {8, 30, 1},   // nor is its left edge
        {12, 46, 2},  // the black key's last row
        {12, 47, 3},  // below the black keys
        {12, 0, 3},   // the top row belongs to the white key
        {1, 10, 1},  {419, 10, 60}, {410, 30, 59}, {0, 10, 0},
        {-5, 10, 0}, {421, 10, 0},  {420, 10, 0},  // the last pixel column has no key
    };
    for (const HitCase &c : cases)
        EXPECT_EQ(HitKey(layout, c.x, c.y), c.slot) << c.x << "," << c.y;
}

// Every table grows by half: black key height 46 becomes 69, black key width 8 becomes 12, white
// key width 12 becomes 18, and the keyboard width 421 becomes 631.
TEST(HitKey, EnlargedLayoutScalesEveryTable) {
    LayoutTables layout;
    ScaleKeyboardTables(layout, true);
    EXPECT_EQ(layout[kBlackKeyHeight], 69);
    EXPECT_EQ(layout[kBlackKeyWidth], 12);
    EXPECT_EQ(layout[kWhiteKeyWidth], 18);
    EXPECT_EQ(layout.keyboardWidth, 631);
    const HitCase cases[] = {{30, 60, 3}, {18, 69, 2},   {18, 70, 3}, {12, 30, 1},
                             {13, 30, 2}, {629, 10, 60}, {630, 10, 0}};
    for (const HitCase &c : cases)
        EXPECT_EQ(HitKey(layout, c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST(ScaleKeyboardTables, ShrinkingBringsEveryTableBackExactly) {
    LayoutTables layout;
    const LayoutTables normal;
    ScaleKeyboardTables(layout, true);
    EXPECT_EQ(layout.keyDrawPosition[59], 612);  // 409 / 2 * 3
    EXPECT_EQ(layout.blackKeyLeft[24], 606);
    EXPECT_EQ(layout[kValueBarFactor], 9);
    EXPECT_EQ(layout[kVerticalSliderEnd], 39);
    ScaleKeyboardTables(layout, false);
    EXPECT_EQ(layout.keyDrawPosition, normal.keyDrawPosition);
    EXPECT_EQ(layout.blackKeyLeft, normal.blackKeyLeft);
    EXPECT_EQ(layout.keyboardWidth, 421);
    EXPECT_EQ(layout.values, normal.values);  // odd ones too: 35 -> 51 -> 35
}

class KeyboardMouse : public ::testing::Test {
  protected:
    RecordingPerformance p;
    std::vector<int> notes() const {  // signed pitch: + for a note-on, - for a release
        std::vector<int> out;
        for (const Call &c : calls())
            if (c.via == '1' && c.a == 0x90) out.push_back(c.c ? c.b : -c.b);
        return out;
    }
};

// At y = 60 the line runs below the black keys, so moving from slot 13 to slot 15 releases 48 and
// strikes 50 with nothing in between.
TEST_F(KeyboardMouse, SlideAlongTheLowerHalfSkipsTheBlackKey) {
    KeyboardMousePress(p, 85, 60);  // slot 13, pitch 48
    for (int x = 85; x <= 100; ++x)
        KeyboardMouseMove(p, x, 60);
    KeyboardMouseRelease(p);
    EXPECT_THAT(notes(), ElementsAre(48, -48, 50, -50));
}

// At y = 20 the same slide crosses black slot 14, pitch 49, and each key change releases the
// previous note before striking the next.
TEST_F(KeyboardMouse, SlideAlongTheUpperHalfSoundsTheBlackKeyInBetween) {
    KeyboardMousePress(p, 85, 20);
    for (int x = 85; x <= 100; ++x)
        KeyboardMouseMove(p, x, 20);
    KeyboardMouseRelease(p);
    EXPECT_THAT(notes(), ElementsAre(48, -48, 49, -49, 50, -50));
}

// Without a press, moving plays nothing and the release finds nothing to end.
TEST_F(KeyboardMouse, MovesWithoutAPressedButtonPlayNothing) {
    KeyboardMouseMove(p, 150, 60);
    KeyboardMouseRelease(p);
    EXPECT_TRUE(calls().empty());
}

// The move off the keys releases 36. The second move and the release add nothing, and a press at
// 421 hits no key.
TEST_F(KeyboardMouse, LeavingTheKeysReleasesTheLastNoteAndNothingElse) {
    KeyboardMousePress(p, 5, 60);  // slot 1
    KeyboardMouseMove(p, -3, 60);  // off the keyboard: no slot
    KeyboardMouseMove(p, -4, 60);
    KeyboardMouseRelease(p);
    EXPECT_THAT(notes(), ElementsAre(36, -36));
    KeyboardMousePress(p, 421, 60);  // a press with no key plays nothing
    KeyboardMouseRelease(p);
    EXPECT_THAT(notes(), ElementsAre(36, -36));
}

// Code 62 releases slot 2, shape 4 plus 4, at 8. Codes 0 and 121 draw nothing. After enlarging,
// slot 14 draws at 138.
TEST(ShowKey, PicturesFollowTheShapeAndTheLayout) {
    RecordingPerformance p;
    ShowKey(p, 1);
    ShowKey(p, 62);
    ShowKey(p, 60);
    ShowKey(p, 0);
    ShowKey(p, 121);
    ScaleKeyboardTables(p.layout, true);
    ShowKey(p, 14);
    EXPECT_THAT(p.recordingCanvas.drawn, ElementsAre(Drawn{1, 1}, Drawn{8, 8}, Drawn{3, 409}, Drawn{4, 138}));
}

// A message packs the status in the low byte, the pitch shifted by 8 and the velocity by 16, on
// any channel. Pitch 60 lights slot 25, pitch minus 35, whatever the map holds. Pitches 96 and 35
// fall outside the keys, and the control change is ignored.
TEST(EngineEcho, LightsSongNotesByPosition) {
    RecordingPerformance p;
    p.state.slotPitch(25) = 99;  // echo ignores the map
    EchoKeyboardNote(p, 0x90 | 60 << 8 | 64 << 16);
    EchoKeyboardNote(p, 0x91 | 60 << 8);  // velocity 0 is a release
    EchoKeyboardNote(p, 0x90 | 61 << 8 | 1 << 16);
    EchoKeyboardNote(p, 0x83 | 61 << 8 | 64 << 16);
    EchoKeyboardNote(p, 0x90 | 96 << 8 | 64 << 16);
    EchoKeyboardNote(p, 0x90 | 35 << 8 | 64 << 16);
    EchoKeyboardNote(p, 0xB0 | 60 << 8 | 64 << 16);
    EXPECT_TRUE(calls().empty());
    const int x25 = p.layout.keyDrawPosition[24], x26 = p.layout.keyDrawPosition[25];
    EXPECT_THAT(p.recordingCanvas.drawn,
                ElementsAre(Drawn{1, x25}, Drawn{5, x25}, Drawn{4, x26}, Drawn{8, x26}));
}

// The echo of pitch 60 lands on slot 25, which the user holds, so it draws nothing. The reset
// draws picture 0 at x 0 once and sends nothing.
TEST(EngineEcho, NeverDrawsOverAHeldKeyAndResetClearsTheKeyboard) {
    RecordingPerformance p;
    TriggerSlot(p, 25, TriggerMode::Play);
    p.recordingCanvas.drawn.clear();
    calls().clear();
    EchoKeyboardNote(p, 0x90 | 60 << 8 | 64 << 16);
    EchoKeyboardNote(p, 0x80 | 60 << 8);
    DeviceWasReset(p);
    EXPECT_THAT(p.recordingCanvas.drawn, ElementsAre(Drawn{0, 0}));
    EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace piano::test

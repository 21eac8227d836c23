// What the synthesizer is left with after a player's gestures: every note a press started is ended,
// whatever changed while it was held, and the controllers reach it when they change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "control_panel.h"
#include "controller_buttons.h"
#include "key_map.h"
#include "keyboard_view.h"
#include "recording_engine.h"

namespace piano::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

// The remaining constants are the Up and Down arrow key codes and the sustain controller number
// given to button 4.
constexpr int kKeyI = 'I';  // plays slot 37, pitch 72
constexpr int kKeyUp = 0x26;
constexpr int kKeyDown = 0x28;
constexpr int kSustain = 64;

// The shipped key map's pedal: button 4 is the sustain controller, Up presses it and Down lifts it.
struct PlayerPerformance : RecordingPerformance {
    // Function 36 makes 'I' play slot 37, the same "function n plays slot n+1" rule the key map
    // tests use. Button 4's value and last sent value both start at 0, so the first note has no
    // stale controller value to send first. Selecting button 4 makes the controller steps change
    // it. Clearing calls() leaves each test an empty record.
    PlayerPerformance() {
        state.keyFunction(kKeyI) = 36;
        state.keyFunction(kKeyUp) = kFirstControllerStep + 10;   // CON11: 77, pedal down
        state.keyFunction(kKeyDown) = kFirstControllerStep + 5;  // CON6: 42, pedal up
        state.buttonController(4) = kSustain;
        buttons.value[4] = 0;
        buttons.lastSent[4] = 0;
        SelectControllerButton(*this, 4);
        calls().clear();
    }
};

// Where the synthesizer stands after the calls so far: the pitches sounding and the controllers' values.
struct Heard {
    std::set<int> sounding;
    std::map<int, int> controller;
    int noteOns = 0;
};

// Replays every recorded call through the senders marked '1' and '5' only. A note-on with a
// velocity above 0 adds its pitch and counts as a strike. A note-on at velocity 0, or a note-off,
// removes it. A control change keeps only the last value per controller. Example: a note-on for 72
// at 127, then one at 0, leaves sounding empty with noteOns 1.
Heard listen() {
    Heard h;
    for (const Call &c : calls()) {
        if (c.via != '1' && c.via != '5') continue;
        if (c.a == NW_NOTE_ON && c.c > 0) {
            h.sounding.insert(c.b);
            ++h.noteOns;
        } else if (c.a == NW_NOTE_ON || c.a == NW_NOTE_OFF) {
            h.sounding.erase(c.b);
        } else if (c.a == NW_CONTROL_CHANGE) {
            h.controller[c.b] = c.c;
        }
    }
    return h;
}

// Cells sit six to a row. The click lands one pixel inside the cell's top left corner: cell 1
// gives x = cell width + 1, y = 1, and cell 3 gives x = 3 × cell width + 1.
void clickEffectCell(Performance &p, int cell) {
    p.panel.mode = kPanelModeEffects;
    ClickPanel(p, cell % 6 * p.layout[kPanelCellWidth] + 1, cell / 6 * p.layout[kPanelCellHeight] + 1);
}

// The key pictures of slots 37 and 38 in the normal layout.
int slotX(const Performance &p, int slot) {
    // The point is two pixels right of where the key's picture is drawn, so it falls on that key.
    return p.layout.keyDrawPosition[slot - 1] + 2;
}

// One row of the table: a named script of gestures, the harmony effect set before it runs, and how
// many notes it should strike.
struct Gestures {
    std::string name;
    int effect;
    std::function<void(Performance &)> play;
    int notesStruck;  // note-ons the gestures send
};

// Each count follows from the effect. Effect 5 adds two notes, so one press strikes 3. Effect 1
// adds one, so the glissando's two keys strike 4. Two presses under effect 5 strike 6.
const Gestures kGestureTable[] = {
    {"effect cell clicked while held (two octaves up: 72, 84, 96)", 5,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         clickEffectCell(p, 1);
         KeyUp(p, kKeyI);
     },
     3},
    {"menu opened while held: the release goes to the menu", 4,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         // The menu taking the keyboard is stood in for by silencing it, since no release ever
         // arrives.
         SilenceKeyboard(p);
     },
     3},
    {"focus lost while held; the same key pressed again afterwards", 1,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         SilenceKeyboard(p);
         KeyDown(p, kKeyI, KeyStroke::Repeat);  // the key stayed down: no new note
         KeyUp(p, kKeyI);
         KeyDown(p, kKeyI);
         KeyUp(p, kKeyI);
     },
     4},
    {"area scale and voice changed while held", 3,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         // Pitch and voice change after the strike, so the release must end the pitch that was
         // struck, not the new 73.
         p.state.slotPitch(37) = 73;
         p.state.slotVoice(37) = 40;
         KeyUp(p, kKeyI);
     },
     2},
    {"key map changed while held", 0,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         // Slot 37's note must still end even though 'I' now maps to slot 1.
         p.state.keyFunction(kKeyI) = 0;
         KeyUp(p, kKeyI);
     },
     1},
    {"effect changed by the program while held (layer voices)", 8,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         // Effect 8 layers, striking 3 notes for one pitch; the release must end them under the
         // effect that struck them.
         p.harmonyEffect = 5;
         KeyUp(p, kKeyI);
     },
     3},
    {"layout enlarged while held", 2,
     [](Performance &p) {
         KeyDown(p, kKeyI);
         ScaleKeyboardTables(p.layout, true);
         KeyUp(p, kKeyI);
     },
     2},
    {"mouse glissando while the scale changes", 1,
     [](Performance &p) {
         // Moving onto slot 39 releases slot 37's notes and strikes slot 39's. The pitch changes
         // after each strike must not leave either note sounding.
         KeyboardMousePress(p, slotX(p, 37), 100);
         p.state.slotPitch(37) = 70;
         KeyboardMouseMove(p, slotX(p, 39), 100);
         p.state.slotPitch(39) = 77;
         KeyboardMouseRelease(p);
     },
     4},
    {"mouse key and computer key on one slot, menu opened during both", 5,
     [](Performance &p) {
         KeyboardMousePress(p, slotX(p, 37), 100);
         KeyDown(p, kKeyI);
         SilenceKeyboard(p);
     },
     6},
    {"pedal down, note, pedal up", 0,
     [](Performance &p) {
         // The pedal ends at 42, below 64, so no pedal is left down.
         KeyDown(p, kKeyUp);
         KeyDown(p, kKeyI);
         KeyUp(p, kKeyI);
         KeyDown(p, kKeyDown);
     },
     1},
};

class HeldNotes : public ::testing::TestWithParam<Gestures> {};

// A controller never sent counts as 0. Values of 64 and above are treated as the pedal down.
TEST_P(HeldNotes, EveryNoteStruckIsEndedAndNoPedalIsLeftDown) {
    PlayerPerformance p;
    p.harmonyEffect = GetParam().effect;
    GetParam().play(p);
    const Heard heard = listen();
    EXPECT_EQ(heard.noteOns, GetParam().notesStruck);
    EXPECT_TRUE(heard.sounding.empty()) << "still sounding: " << ::testing::PrintToString(heard.sounding);
    EXPECT_LT(heard.controller.count(kSustain) ? heard.controller.at(kSustain) : 0, 64) << "pedal down";
    EXPECT_EQ(p.keyHeld[kKeyI], 0);
}

// Test names are built from the row index because the gesture names contain spaces and
// punctuation, which gtest does not accept in names.
INSTANTIATE_TEST_SUITE_P(Gestures, HeldNotes, ::testing::ValuesIn(kGestureTable),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// A step sends its control change at once, at 7 times the step's value: CON11 gives 77. The
// repeated step sends nothing because the value did not change.
TEST(Pedal, GoesDownAndUpWhenItsValueIsSetNotWithTheNextNote) {
    PlayerPerformance p;
    KeyDown(p, kKeyUp);
    EXPECT_EQ(calls(), std::vector<Call>{sent(NW_CONTROL_CHANGE, kSustain, 77)});
    KeyDown(p, kKeyUp);  // auto-repeat of the step: nothing new
    KeyDown(p, kKeyDown);
    EXPECT_EQ(calls(), (std::vector<Call>{sent(NW_CONTROL_CHANGE, kSustain, 77),
                                          sent(NW_CONTROL_CHANGE, kSustain, 42)}));
}

// Silencing sends 0 for the sustain controller but leaves the button's value at 11. The next note
// sends 77 again before sounding, and the effect click silences the keyboard once more.
TEST(Pedal, EverySilenceOfTheKeyboardLiftsItAndTheNextNotePressesItAgain) {
    PlayerPerformance p;
    KeyDown(p, kKeyUp);
    SilenceKeyboard(p);  // focus lost
    EXPECT_EQ(listen().controller.at(kSustain), 0);
    EXPECT_EQ(p.buttons.value[4], 11);  // the gauge still shows the pedal down
    KeyDown(p, kKeyI);
    EXPECT_EQ(listen().controller.at(kSustain), 77);
    clickEffectCell(p, 3);
    EXPECT_EQ(listen().controller.at(kSustain), 0);
}

// After a device reset, every button's value goes out in button order before the next note, at 7
// times its value: 5 gives 35, 0 gives 0, 9 gives 63 and 11 gives 77.
TEST(ControllersAfterReset, EveryButtonValueGoesOutAgainBeforeTheNextNote) {
    PlayerPerformance p;
    p.buttons.value = {0, 5, 0, 9, 11};
    KeyDown(p, kKeyI);
    KeyUp(p, kKeyI);
    calls().clear();
    DeviceWasReset(p);
    KeyDown(p, kKeyI);
    const std::vector<Call> expectedFirst = {sent(NW_CONTROL_CHANGE, p.state.buttonController(1), 35),
                                             sent(NW_CONTROL_CHANGE, p.state.buttonController(2), 0),
                                             sent(NW_CONTROL_CHANGE, p.state.buttonController(3), 63),
                                             sent(NW_CONTROL_CHANGE, kSustain, 77)};
    ASSERT_GE(calls().size(), expectedFirst.size());
    EXPECT_EQ(std::vector<Call>(calls().begin(), calls().begin() + 4), expectedFirst);
    // Once sent, they are not repeated.
    calls().clear();
    KeyUp(p, kKeyI);
    EXPECT_THAT(calls(), Not(Contains(::testing::Field(&Call::a, NW_CONTROL_CHANGE))));
}

}  // namespace
}  // namespace piano::test

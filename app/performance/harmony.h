#pragma once
// The twelve harmony effects: the notes, layer voices and lit keys each adds to a played slot. What an
// effect adds is worked out by a pure function; live playing shows and sends that.
#include <array>
#include <cstdint>

#include "keyboard_state.h"
#include "notewire/notewire.h"

namespace piano {

// Effect 0 adds nothing; 6..11 layer two voices (kFirstLayeredEffect..kLastLayeredEffect).
enum HarmonyEffect {
    kEffectOctave = 1,      // the octave above
    kEffectFourth = 2,      // a fourth above
    kEffectSixth = 3,       // a sixth above
    kEffectChord = 4,       // the third and fifth of the area's triad
    kEffectTwoOctaves = 5,  // one and two octaves above
};

struct ChordIntervals {
    int third;  // semitones above the played note
    int fifth;
};

// Intervals of the triad built on pitch class 0..11 of an octave area.
ChordIntervals ChordFor(int pitchClass);

// What an effect adds to one played note.
struct Harmony {
    struct Message {
        int status;  // NW_NOTE_ON or NW_PROGRAM_CHANGE on the keyboard channel
        int data1;
        int data2;
    };
    std::array<Message, 4> messages{};  // in the order they go out
    int messageCount = 0;
    std::array<int, 2> litCodes{};  // slot codes of the keys lit (on a press) or unlit (on a release)
    int litCount = 0;
};

// `slotCode` 1..60 is a press, 61..120 a release (velocity 0); `pitch` is the note the slot sounds. The
// layered effects take their voices from `keys`.
Harmony HarmonyForSlot(int effect, int slotCode, int pitch, int velocity, const KeyboardState &keys);
// The effect's notes and layer voices alone, nothing lit; `pitchClass` 0..11 places `pitch` in its area.
Harmony HarmonyForNote(int effect, int pitchClass, int pitch, int velocity, const KeyboardState &keys);

}  // namespace piano

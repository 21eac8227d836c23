/*
 * Works out what a harmony effect adds to one played note, as the messages to send and the keys to
 * light. HarmonyForNote gives the notes and layer voices. HarmonyForSlot adds the lit slot codes
 * on top of that. At most four messages are added (two voices and two notes) and at most two lit
 * codes, which matches the array sizes.
 */
#include "harmony.h"

namespace piano {
namespace {

// Indexed by pitch class. For example, class 1 gives a third 5 and a fifth 9 semitones above.
constexpr ChordIntervals kChordTable[12] = {{4, 7}, {5, 9}, {3, 7},  {5, 10}, {3, 7},  {4, 7},
                                            {4, 9}, {4, 7}, {5, 10}, {3, 7},  {5, 10}, {3, 6}};

// Effects 2 and 3 sound a plain interval, but the lit key follows the white keys of the area.
int fourthKeyOffset(int pitchClass) {
    // The note always sounds 5 semitones up. The lit key is 6 slots up for class 5, 4 slots up for
    // class 6, and 5 slots up otherwise.
    return pitchClass == 5 ? 6 : pitchClass == 6 ? 4 : 5;
}
int sixthKeyOffset(int pitchClass) {
    if (pitchClass == 3 || pitchClass == 8 || pitchClass == 10) return 10;
    if (pitchClass == 4 || pitchClass == 9 || pitchClass == 11) return 8;
    return 9;
}

void addNote(Harmony &harmony, int pitch, int velocity) {
    harmony.messages[harmony.messageCount++] = {NW_NOTE_ON, pitch, velocity};
}
void addVoice(Harmony &harmony, int program) {
    harmony.messages[harmony.messageCount++] = {NW_PROGRAM_CHANGE, program, 0};
}

// The key `offset` slots above, if it is on the keyboard (presses and releases alike).
void addLitAbove(Harmony &harmony, int slotCode, int offset) {
    const int code = slotCode + offset;
    // A code on the press range 1..60 is capped at 60, and a release code at 120, so a key off the
    // top is dropped rather than spilling into the other range. For example, slot 50 with the
    // octave effect gives code 62, which is dropped.
    const int limit = slotCode <= kSlotCount ? kSlotCount : 2 * kSlotCount;
    if (code <= limit) harmony.litCodes[harmony.litCount++] = code;
}

}  // namespace

ChordIntervals ChordFor(int pitchClass) {
    return kChordTable[pitchClass % 12];
}

Harmony HarmonyForSlot(int effect, int slotCode, int pitch, int velocity, const KeyboardState &keys) {
    if (slotCode < 1 || slotCode > 2 * kSlotCount) return {};
    const int slot = slotCode <= kSlotCount ? slotCode : slotCode - kSlotCount;
    // Press and release codes map to the same slot. Slot 14 or code 74 both give pitch class 1.
    const int pitchClass = (slot - 1) % 12;
    Harmony harmony = HarmonyForNote(effect, pitchClass, pitch, velocity, keys);
    switch (effect) {
        case kEffectOctave:
            addLitAbove(harmony, slotCode, 12);
            break;
        case kEffectFourth:
            addLitAbove(harmony, slotCode, fourthKeyOffset(pitchClass));
            break;
        case kEffectSixth:
            addLitAbove(harmony, slotCode, sixthKeyOffset(pitchClass));
            break;
        case kEffectChord:
            addLitAbove(harmony, slotCode, ChordFor(pitchClass).third);
            addLitAbove(harmony, slotCode, ChordFor(pitchClass).fifth);
            break;
        case kEffectTwoOctaves:
            addLitAbove(harmony, slotCode, 12);
            addLitAbove(harmony, slotCode, 24);
            break;
        default:
            break;
    }
    return harmony;
}

Harmony HarmonyForNote(int effect, int pitchClass, int pitch, int velocity, const KeyboardState &keys) {
    Harmony harmony;
    switch (effect) {
        case kEffectOctave:
            addNote(harmony, pitch + 12, velocity);
            break;
        case kEffectFourth:
            addNote(harmony, pitch + 5, velocity);
            break;
        case kEffectSixth:
            addNote(harmony, pitch + 9, velocity);
            break;
        case kEffectChord: {
            const ChordIntervals chord = ChordFor(pitchClass);
            addNote(harmony, pitch + chord.third, velocity);
            addNote(harmony, pitch + chord.fifth, velocity);
            break;
        }
        case kEffectTwoOctaves:
            addNote(harmony, pitch + 12, velocity);
            addNote(harmony, pitch + 24, velocity);
            break;
        default:
            // Each layer sends its program change before its copy of the pitch, so each copy plays
            // in its own voice. Effect 0 and values above 11 add nothing.
            if (effect >= kFirstLayeredEffect && effect <= kLastLayeredEffect) {
                addVoice(harmony, keys.chordVoice1(effect));
                addNote(harmony, pitch, velocity);
                addVoice(harmony, keys.chordVoice2(effect));
                addNote(harmony, pitch, velocity);
            }
            break;
    }
    return harmony;
}

}  // namespace piano

#include "harmony.h"

namespace piano {
namespace {

constexpr ChordIntervals kChordTable[12] = {{4, 7}, {5, 9}, {3, 7},  {5, 10}, {3, 7},  {4, 7},
                                            {4, 9}, {4, 7}, {5, 10}, {3, 7},  {5, 10}, {3, 6}};

// Effects 2 and 3 sound a plain interval, but the lit key follows the white keys of the area.
int fourthKeyOffset(int pitchClass) {
    return pitchClass == 5 ? 6 : pitchClass == 6 ? 4 : 5;
}
int sixthKeyOffset(int pitchClass) {
    if (pitchClass == 3 || pitchClass == 8 || pitchClass == 10) return 10;
    if (pitchClass == 4 || pitchClass == 9 || pitchClass == 11) return 8;
    return 9;
}

void addNote(Harmony &h, int pitch, int velocity) {
    h.messages[h.messageCount++] = {NW_NOTE_ON, pitch, velocity};
}
void addVoice(Harmony &h, int program) {
    h.messages[h.messageCount++] = {NW_PROGRAM_CHANGE, program, 0};
}

// The key `offset` slots above, if it is on the keyboard (presses and releases alike).
void addLitAbove(Harmony &h, int slotCode, int offset) {
    const int code = slotCode + offset;
    const int limit = slotCode <= kSlotCount ? kSlotCount : 2 * kSlotCount;
    if (code <= limit) h.litCodes[h.litCount++] = code;
}

}  // namespace

ChordIntervals ChordFor(int pitchClass) {
    return kChordTable[pitchClass % 12];
}

Harmony HarmonyForSlot(int effect, int slotCode, int pitch, int velocity, const KeyboardState &keys) {
    if (slotCode < 1 || slotCode > 2 * kSlotCount) return {};
    const int slot = slotCode <= kSlotCount ? slotCode : slotCode - kSlotCount;
    const int pitchClass = (slot - 1) % 12;
    Harmony h = HarmonyForNote(effect, pitchClass, pitch, velocity, keys);
    switch (effect) {
        case 1:
            addLitAbove(h, slotCode, 12);
            break;
        case 2:
            addLitAbove(h, slotCode, fourthKeyOffset(pitchClass));
            break;
        case 3:
            addLitAbove(h, slotCode, sixthKeyOffset(pitchClass));
            break;
        case 4:
            addLitAbove(h, slotCode, ChordFor(pitchClass).third);
            addLitAbove(h, slotCode, ChordFor(pitchClass).fifth);
            break;
        case 5:
            addLitAbove(h, slotCode, 12);
            addLitAbove(h, slotCode, 24);
            break;
        default:
            break;
    }
    return h;
}

Harmony HarmonyForNote(int effect, int pitchClass, int pitch, int velocity, const KeyboardState &keys) {
    Harmony h;
    switch (effect) {
        case 1:
            addNote(h, pitch + 12, velocity);
            break;
        case 2:
            addNote(h, pitch + 5, velocity);
            break;
        case 3:
            addNote(h, pitch + 9, velocity);
            break;
        case 4: {
            const ChordIntervals chord = ChordFor(pitchClass);
            addNote(h, pitch + chord.third, velocity);
            addNote(h, pitch + chord.fifth, velocity);
            break;
        }
        case 5:
            addNote(h, pitch + 12, velocity);
            addNote(h, pitch + 24, velocity);
            break;
        default:
            if (effect >= kFirstLayeredEffect && effect <= kLastLayeredEffect) {
                addVoice(h, keys.chordVoice1(effect));
                addNote(h, pitch, velocity);
                addVoice(h, keys.chordVoice2(effect));
                addNote(h, pitch, velocity);
            }
            break;
    }
    return h;
}

}  // namespace piano

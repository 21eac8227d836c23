/*
 * Turns mouse positions on the keyboard picture into slots and plays them one at a time through
 * the mouse press and release, so dragging plays a glissando; `mousePressing` and `mouseSlot` in
 * Performance carry the drag between events. The engine's echoed notes become slot codes shown in
 * Echo mode.
 */
#include "keyboard_view.h"

#include "controller_buttons.h"
#include "key_map.h"

namespace piano {
namespace {

// Indexed by (slot - 1) % 12, so slot 1 and every twelfth slot after it take shape 1; slot 14
// gives index 1, a black key.
constexpr int kShapeByPitchClass[12] = {1, 4, 2, 4, 3, 1, 4, 2, 4, 2, 4, 3};
constexpr int kUnlitPictureOffset = 4;
constexpr int kFirstEchoNote = 36;  // the first slot; echo maps notes to slots by position
constexpr int kLastEchoNote = 95;

bool isSlot(int code) {
    return code >= 1 && code <= kSlotCount;
}

}  // namespace

int KeyShape(int slot) {
    return kShapeByPitchClass[(slot - 1) % 12];
}

int HitKey(const LayoutTables &layout, int x, int y) {
    if (x <= 0 || x >= layout.keyboardWidth) return 0;
    const int blackWidth = layout[kBlackKeyWidth];
    // Black keys lie over the upper part of the white ones, so they are tested first and only
    // within their height; the strict bounds leave their edges to the white key beneath.
    if (y > 0 && y <= layout[kBlackKeyHeight]) {
        for (std::size_t i = 0; i < layout.blackKeyLeft.size(); ++i) {
            const int left = layout.blackKeyLeft[i];
            if (left < x && x < left + blackWidth) return kBlackKeySlots[i];
        }
    }
    const int white = x / layout[kWhiteKeyWidth];
    return white < static_cast<int>(kWhiteKeySlots.size()) ? kWhiteKeySlots[white] : 0;
}

KeyPicture KeyPictureFor(const LayoutTables &layout, int slot, bool lit) {
    return {KeyShape(slot) + (lit ? 0 : kUnlitPictureOffset), layout.keyDrawPosition[slot - 1]};
}

void KeyboardMousePress(Performance &p, int x, int y) {
    p.mousePressing = true;
    p.mouseSlot = HitKey(p.layout, x, y);
    PressMouseSlot(p, p.mouseSlot);
}

void KeyboardMouseMove(Performance &p, int x, int y) {
    if (!p.mousePressing) return;
    const int slot = HitKey(p.layout, x, y);
    if (slot == p.mouseSlot) return;
    // One note at a time: release the old key before the new one sounds.
    if (isSlot(p.mouseSlot)) ReleaseMouseSlot(p, p.mouseSlot);
    PressMouseSlot(p, slot);
    p.mouseSlot = slot;
}

void KeyboardMouseRelease(Performance &p) {
    p.mousePressing = false;
    if (isSlot(p.mouseSlot)) ReleaseMouseSlot(p, p.mouseSlot);
}

void DeviceWasReset(Performance &p) {
    UnlightAllKeys(p);
    // The synthesizer fell back to its own controller values: the keyboard's go out again.
    ForgetControllersSent(p);
}

void EchoKeyboardNote(Performance &p, uint32_t packed) {
    const int status = packed & 0xFF;
    const int note = (packed >> 8) & 0xFF;
    const int velocity = (packed >> 16) & 0xFF;
    if (note < kFirstEchoNote || note > kLastEchoNote) return;
    // Notes 36..95 map to slots 1..60 by position (note 40 to slot 5), whatever the slots'
    // pitches; a note-on of velocity 0 releases like a note-off, as code slot + 60.
    const int slot = note - (kFirstEchoNote - 1);
    const bool noteOff =
        NW_MIDI_KIND(status) == NW_NOTE_OFF || (NW_MIDI_KIND(status) == NW_NOTE_ON && velocity == 0);
    if (noteOff)
        TriggerSlot(p, slot + kSlotCount, TriggerMode::Echo);
    else if (NW_MIDI_KIND(status) == NW_NOTE_ON)
        TriggerSlot(p, slot, TriggerMode::Echo);
}

}  // namespace piano

// Keys of every kind and what they play: the computer's keys, the mouse's key on the on-screen keyboard
// and the notes of a MIDI keyboard on the engine's input port each press a slot (or, for a MIDI note no
// slot sounds, the nearest slot's voice and effect), and a pressed slot sends its controllers, program,
// harmony and note.
#include "key_map.h"

#include <algorithm>
#include <cstdlib>

#include "controller_buttons.h"
#include "harmony.h"
#include "sliders.h"

namespace piano {
namespace {

// Controllers that hold notes on while down: sustain, sostenuto and the second hold pedal.
constexpr int kHoldPedals[] = {64, 66, 69};

bool isDataByte(int v) {
    return v >= 0 && v <= 127;
}

bool isHoldPedal(int controller) {
    for (int pedal : kHoldPedals)
        if (controller == pedal) return true;
    return false;
}

// Lifts every pressed hold pedal, so nothing keeps ringing once the keyboard falls silent. The button
// keeps its value: the next note presses the pedal again, as its gauge shows.
void liftHoldPedals(Performance &p) {
    for (int i = 1; i <= 4; ++i) {
        const int controller = p.state.buttonController(i);
        if (!isHoldPedal(controller) || p.buttons.lastSent[i] == 0) continue;
        p.engine.sendKeyboard(NW_CONTROL_CHANGE, controller, 0);
        p.buttons.lastSent[i] = 0;
    }
}

// Shows the keys a harmony lights or unlights.
void ShowHarmony(Performance &p, const Harmony &harmony) {
    for (int i = 0; i < harmony.litCount; ++i)
        ShowKey(p, harmony.litCodes[i]);
}

// Sends a harmony's messages.
void SendHarmony(Performance &p, const Harmony &harmony) {
    for (int i = 0; i < harmony.messageCount; ++i) {
        const Harmony::Message &m = harmony.messages[i];
        p.engine.sendKeyboard(m.status, m.data1, m.data2);
    }
}

// A MIDI keyboard's notes.

constexpr int kModulation = 1;
constexpr int kSustainPedal = 64;

// The first slot that sounds `pitch`, or 0.
int slotSounding(Performance &p, int pitch) {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (p.state.slotPitch(slot) == pitch) return slot;
    return 0;
}

// The slot whose pitch is nearest (the lower one of two as near): its area's voice and scale serve a
// note that no slot sounds.
int nearestSlot(Performance &p, int pitch) {
    int best = 1;
    for (int slot = 2; slot <= kSlotCount; ++slot)
        if (std::abs(p.state.slotPitch(slot) - pitch) < std::abs(p.state.slotPitch(best) - pitch))
            best = slot;
    return best;
}

// A note without a slot goes out as a slot's note does; its harmony lights nothing.
void sendMidiNote(Performance &p, const MidiNote &note, int program, int velocity) {
    SendSlotNote(p, note.press.pitch, program, velocity,
                 HarmonyForNote(note.press.effect, note.pitchClass, note.press.pitch, velocity, p.state));
}

void midiNoteOff(Performance &p, int pitch) {
    MidiNote &note = p.midiNotes[pitch];
    if (!note.press.sounding) return;  // already ended (silenced, or a second note-off)
    if (note.slot != 0) {
        ReleaseSlot(p, note.slot, note.press);
        return;
    }
    sendMidiNote(p, note, kReleaseProgram, 0);
    note.press.sounding = false;
}

void midiNoteOn(Performance &p, int pitch, int velocity) {
    p.listener.notePlayed();
    // A note-on for a note still sounding ends the first one: one note-off must leave nothing behind.
    midiNoteOff(p, pitch);
    MidiNote &note = p.midiNotes[pitch];
    const int v = ScaledMidiVelocity(velocity, p.keyboardVelocity);
    if (const int slot = slotSounding(p, pitch)) {
        note = {};
        note.slot = uint8_t(slot);
        PressSlot(p, slot, note.press, v);
        return;
    }
    const int nearest = nearestSlot(p, pitch);
    const int areaStart = (nearest - 1) / 12 * 12 + 1;
    note.slot = 0;
    note.press = {true, uint8_t(pitch), uint8_t(p.harmonyEffect)};
    note.pitchClass = uint8_t(((pitch - p.state.slotPitch(areaStart)) % 12 + 12) % 12);
    sendMidiNote(p, note, p.state.slotVoice(nearest), v);
}

void controlChange(Performance &p, int controller, int value) {
    if (controller != kSustainPedal && controller != kModulation) return;
    if (controller == kSustainPedal) p.midiSustain = value >= 64;
    p.engine.sendKeyboard(NW_CONTROL_CHANGE, controller, value);
}

}  // namespace

// The model changes and is shown first; then the notes go out.
void PressSlot(Performance &p, int slot, SoundingPress &press, int velocity) {
    const int pitch = p.state.slotPitch(slot);
    // A second press of a slot already sounding (two keys on one slot) keeps the first one's record.
    if (!press.sounding) press = {true, uint8_t(pitch), uint8_t(p.harmonyEffect)};
    p.slotHeld[slot] = 1;
    const Harmony harmony = HarmonyForSlot(p.harmonyEffect, slot, pitch, velocity, p.state);
    ShowKey(p, slot);
    ShowHarmony(p, harmony);
    SendSlotNote(p, pitch, p.state.slotVoice(slot), velocity, harmony);
}

void ReleaseSlot(Performance &p, int slot, SoundingPress &press) {
    const int c = slot + kSlotCount;
    // Released even without a press seen: the key may have gone down in another window.
    const int pitch = press.sounding ? press.pitch : p.state.slotPitch(slot);
    const int effect = press.sounding ? press.effect : p.harmonyEffect;
    press.sounding = false;
    p.slotHeld[slot] = 0;
    const Harmony harmony = HarmonyForSlot(effect, c, pitch, 0, p.state);
    ShowHarmony(p, harmony);
    ShowKey(p, c);
    SendSlotNote(p, pitch, kReleaseProgram, 0, harmony);
}

void TellKeyboardPrograms(Performance &p) {
    std::array<bool, 128> inUse{};
    auto use = [&inUse](int program) {
        if (isDataByte(program)) inUse[size_t(program)] = true;
    };
    for (int slot = 1; slot <= kSlotCount; ++slot)
        use(p.state.slotVoice(slot));
    // Only the chosen effect's layers: each kept preset costs memory, and choosing another effect on the
    // panel tells its layers a tick later, long before a key follows.
    if (p.harmonyEffect >= kFirstLayeredEffect && p.harmonyEffect <= kLastLayeredEffect) {
        use(p.state.chordVoice1(p.harmonyEffect));
        use(p.state.chordVoice2(p.harmonyEffect));
    }
    for (int channel = 0; channel < kMidiChannelCount; ++channel)
        use(p.state.channelVoice(channel));
    use(kReleaseProgram);
    if (p.programsTold == inUse) return;
    p.engine.expectKeyboardPrograms(inUse);
    p.programsTold = inUse;
}

void KeyDown(Performance &p, int code, KeyStroke kind) {
    p.listener.notePlayed();
    if (code < 0 || code >= kKeyCodeCount) return;
    const int f = p.state.keyFunction(code);
    if (f < kSlotCount) {
        // A key held down repeats: one note, also when the note was silenced while the key stayed down.
        if (p.keyHeld[code] || kind == KeyStroke::Repeat) return;
        TriggerSlot(p, f + 1, TriggerMode::Play);
        p.keyHeld[code] = 1;
        p.keySlot[code] = static_cast<uint8_t>(f + 1);
    } else if (f <= kLastControllerStep) {
        p.buttons.valueBarPosition = (f - kFirstControllerStep + 1) * p.layout[kValueBarFactor];
        ApplyValueBar(p);
    } else if (f <= kLastButtonSelect) {
        SelectControllerButton(p, f - kFirstButtonSelect + 1);
    }
}

void KeyUp(Performance &p, int code) {
    if (code < 0 || code >= kKeyCodeCount) return;
    if (p.keyHeld[code]) {
        p.keyHeld[code] = 0;
        TriggerSlot(p, p.keySlot[code] + kSlotCount, TriggerMode::Play);
        return;
    }
    const int f = p.state.keyFunction(code);
    if (f >= kSlotCount) return;
    TriggerSlot(p, f + 1 + kSlotCount, TriggerMode::Play);
}

void TriggerSlot(Performance &p, int c, TriggerMode mode) {
    if (c < 1 || c > 2 * kSlotCount) return;
    const int slot = c <= kSlotCount ? c : c - kSlotCount;
    if (mode == TriggerMode::Echo) {
        if (!p.slotHeld[slot]) ShowKey(p, c);
        return;
    }
    if (c <= kSlotCount)
        PressSlot(p, slot, p.slotPress[slot], p.keyboardVelocity);
    else
        ReleaseSlot(p, slot, p.slotPress[slot]);
}

void PressMouseSlot(Performance &p, int slot) {
    if (slot >= 1 && slot <= kSlotCount) PressSlot(p, slot, p.mousePress, p.keyboardVelocity);
}

void ReleaseMouseSlot(Performance &p, int slot) {
    if (slot >= 1 && slot <= kSlotCount) ReleaseSlot(p, slot, p.mousePress);
}

void ShowKey(Performance &p, int code) {
    if (code < 1 || code > 2 * kSlotCount) return;
    const bool lit = code <= kSlotCount;
    p.listener.keyShown(lit ? code : code - kSlotCount, lit);
}

void UnlightAllKeys(Performance &p) {
    p.listener.allKeysUnlit();
}

void SendSlotNote(Performance &p, int pitch, int program, int velocity, const Harmony &harmony) {
    SendChangedControllers(p);
    p.engine.sendKeyboard(NW_PROGRAM_CHANGE, program, 0);
    SendHarmony(p, harmony);
    p.engine.sendKeyboard(NW_NOTE_ON, pitch, velocity);
}

void SilenceKeyboard(Performance &p) {
    // Every press still sounding is released as its key would release it, harmony and layers included.
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (p.slotPress[slot].sounding) ReleaseSlot(p, slot, p.slotPress[slot]);
    if (p.mousePress.sounding && p.mouseSlot >= 1 && p.mouseSlot <= kSlotCount)
        ReleaseSlot(p, p.mouseSlot, p.mousePress);
    p.mousePress.sounding = false;
    ReleaseMidiNotes(p);
    p.mousePressing = false;
    p.mouseSlot = kNoMouseSlot;
    // The keys' releases may go elsewhere (another window, the menu): their next press plays.
    p.keyHeld.fill(0);
    p.slotHeld.fill(0);
    liftHoldPedals(p);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        p.engine.sendKeyboardUnrecorded(NW_NOTE_ON, p.state.slotPitch(slot), 0);
        p.engine.sendKeyboardUnrecorded(NW_NOTE_ON, p.state.slotPitch(slot), 0);
    }
}

int ScaledMidiVelocity(int velocity, int keyboardVelocity) {
    if (keyboardVelocity <= 0) return 0;
    const int scaled =
        (velocity * keyboardVelocity + kDefaultKeyboardVelocity / 2) / kDefaultKeyboardVelocity;
    return std::clamp(scaled, 1, 127);
}

void HandleMidiInput(Performance &p, uint32_t packed) {
    const int status = packed & 0xFF;
    const int data1 = packed >> 8 & 0x7F;
    const int data2 = packed >> 16 & 0x7F;
    switch (NW_MIDI_KIND(status)) {
        case NW_NOTE_ON:
            if (data2 > 0) {
                midiNoteOn(p, data1, data2);
                break;
            }
            [[fallthrough]];
        case NW_NOTE_OFF:
            midiNoteOff(p, data1);
            break;
        case NW_CONTROL_CHANGE:
            controlChange(p, data1, data2);
            break;
        case NW_PITCH_BEND:
            p.engine.sendKeyboard(NW_PITCH_BEND, data1, data2);
            break;
        default:
            break;
    }
}

void ReleaseMidiNotes(Performance &p) {
    for (int pitch = 0; pitch < 128; ++pitch)
        midiNoteOff(p, pitch);
    if (p.midiSustain) controlChange(p, kSustainPedal, 0);
}

MidiKeyboard::MidiKeyboard(Performance &performance) : p_(performance) {}

void MidiKeyboard::play(uint32_t packed) {
    HandleMidiInput(p_, packed);
}

}  // namespace piano

#pragma once
// Keys of every kind (the computer's, the mouse's on the on-screen keyboard, a MIDI keyboard's notes):
// what a press or release plays, and the messages a slot sends.
#include <QObject>
#include <cstdint>

#include "harmony.h"
#include "performance.h"

namespace piano {

// A note is ended by this program change and a note-on of velocity 0.
constexpr int kReleaseProgram = 1;

enum class TriggerMode {
    Play,  // sound and draw
    Echo   // draw only, never over a slot the user holds
};

enum class KeyStroke {
    First,  // the key went down
    Repeat  // keyboard auto-repeat of a key that stays down
};

// Virtual-key code of a key press or release seen by the main window.
void KeyDown(Performance &p, int code, KeyStroke kind = KeyStroke::First);
void KeyUp(Performance &p, int code);

// Slot code 1..60 presses slot n = code, 61..120 releases slot code - 60; others do nothing.
void TriggerSlot(Performance &p, int slotCode, TriggerMode mode);

// The on-screen keyboard's one mouse key: pressed and released apart from the computer keys.
void PressMouseSlot(Performance &p, int slot);
void ReleaseMouseSlot(Performance &p, int slot);

// A press of `slot` at `velocity`, remembered in `press` so that its release ends exactly what it sent
// whatever changed in between; the release sends the slot's own pitch when nothing was remembered.
void PressSlot(Performance &p, int slot, SoundingPress &press, int velocity);
void ReleaseSlot(Performance &p, int slot, SoundingPress &press);

// Code 1..60 shows slot `code` lit, 61..120 slot `code - 60` unlit; others show nothing.
void ShowKey(Performance &p, int code);
void UnlightAllKeys(Performance &p);

// A slot's note as it goes out: the controller buttons' changed values, the program, the harmony, then
// the note itself.
void SendSlotNote(Performance &p, int pitch, int program, int velocity, const Harmony &harmony);

// Tells the engine which programs the keyboard may select (slot voices, the chosen effect's layer voices,
// channel voices and the release program) when they changed since it was last told, so their samples
// are in memory before a key plays them.
void TellKeyboardPrograms(Performance &p);

// Ends everything the keyboard has sounding: releases every remembered press (harmony and layers
// included, the MIDI keyboard's too), lifts a pressed hold pedal, forgets which keys are held, and turns off
// every slot's pitch twice through the silent sender.
void SilenceKeyboard(Performance &p);

// One packed channel message from a MIDI keyboard (status | data1 << 8 | data2 << 16), played as a
// press of the computer keys would be, with the area voices, the harmony effect, the lit keys and
// recording. Notes, the sustain pedal, modulation and pitch bend are played on the keyboard channel;
// other messages are ignored.
void HandleMidiInput(Performance &p, uint32_t packed);

// A note-on velocity as the keyboard-volume slider scales it: unchanged at the slider's default place.
int ScaledMidiVelocity(int velocity, int keyboardVelocity);

// Ends every note the MIDI keyboard still sounds, as its note-off would, and lifts its pedal.
void ReleaseMidiNotes(Performance &p);

// The MIDI keyboard on the engine's input port, as the engine's reports reach live playing.
class MidiKeyboard : public QObject {
    Q_OBJECT
  public:
    explicit MidiKeyboard(Performance &performance);

  public slots:
    void play(uint32_t packed);

  private:
    Performance &p_;
};

}  // namespace piano

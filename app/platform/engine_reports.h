#pragma once
// What the engine tells the program. The engine posts from its own threads (the clock, the MIDI input,
// the synthesizer's keeper); each post arrives here on the GUI thread, in the order it was posted, and
// goes out as the one signal that says what it means. The message numbers stay in this file.
#include <QObject>
#include <cstdint>

#include "notewire/notewire.h"

class DialogService;

class EngineReports : public QObject {
    Q_OBJECT
  public:
    // Message boxes the engine asks for are shown by `dialogs`.
    explicit EngineReports(DialogService &dialogs);

    // The handle the engine is opened with: posts never block and are safe from any thread.
    NwHost host();

  signals:
    // A keyboard note as the engine played it (status | note << 8 | velocity << 16), for the lit keys.
    void keyboardNotePlayed(uint32_t packed);
    // The device was reset: every note is off and its controllers are at their defaults.
    void deviceReset();
    // The accompaniment reached beat 1..4.
    void accompanimentBeat(int beat);
    // One packed channel message from the MIDI input.
    void midiInput(uint32_t packed);
    // A song changed the program of `channel`, or a controller on it.
    void songProgramChanged(int channel);
    void songControllerChanged(int channel, int controller, int value);
    // A message left the engine for the device, for the level meter.
    void messageSent(uint32_t packed);
    // The sound output stopped (the engine tries again every second), or plays again.
    void soundOutputLost();
    void soundOutputBack();

  protected:
    void customEvent(QEvent *event) override;

  private:
    static void post(void *context, uint32_t message, uint32_t wparam, uint32_t lparam);
    static int32_t askUser(void *context, const char *text, const char *caption, uint32_t style);
    void report(uint32_t message, uint32_t wparam, uint32_t lparam);

    DialogService &dialogs_;
};

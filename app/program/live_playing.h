#pragma once

#include <QString>
#include <cstdint>

#include "keyboard_state.h"
#include "live_settings.h"

class QKeyEvent;

// What the rest of the program asks of live playing: start-up, the settings files, the layout, the
// transport, the timer and the window's events.
class LivePlaying {
  public:
    virtual ~LivePlaying() = default;

    // The keyboard-state file "Key": read (or created with the default map) at start-up, written at
    // shutdown and when a dialog closes; the save says whether the file was written.
    virtual void loadKeyboardState(const QString &keyPath) = 0;
    virtual bool saveKeyboardState(const QString &keyPath) const = 0;
    // What live playing keeps between runs: start-up hands it the stored controller buttons, panel cells
    // and mode, and (once the layout is chosen) the slider thumbs; the settings are written from what it
    // reports.
    virtual void restoreButtons(const piano::ButtonSettings &stored) = 0;
    virtual void restoreSliders(const piano::SliderThumbs &stored) = 0;
    virtual piano::LiveSettings liveSettings() const = 0;
    // The song velocity scale the song-volume slider stands at, as the timer sends it. Every song start
    // sets it before the song's first notes, so they are not played at another loudness until the next
    // tick.
    virtual int songVelocityScale() const = 0;
    // The keyboard model: voices, controllers and the controller target of each channel.
    virtual piano::KeyboardState &keyboardState() = 0;

    // The beat lamps: 1..4, or piano::kPanelMarkersHidden for all dark.
    virtual void showBeat(int beat) = 0;
    // On-screen keyboard geometry for the enlarged or the normal layout.
    virtual void scaleKeyboardTables(bool enlarged) = 0;

    // The 50 ms timer step: the sliders' values go out, the engine learns of a change in the programs
    // the keyboard may select, and the keys are let go when the window stops being the active one.
    virtual void timerTick(bool windowActive) = 0;
    // Key preview: every key press and release while the main window is active, whatever control has
    // the focus. True when the key was taken.
    virtual bool keyEvent(QKeyEvent *event) = 0;
    // Unlights every key and switches every held note off (the menu is up, the window lost the focus).
    virtual void silence() = 0;
    // Sends the four controller buttons' values again, after a transport action reset the channels.
    virtual void resendControllers() = 0;
};

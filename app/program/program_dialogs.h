#pragma once

// The program's two dialogs as the rest of the program opens and keeps them.
class ProgramDialogs {
  public:
    virtual ~ProgramDialogs() = default;
    // The settings dialog, modally, on a page (0 output device, 1 look, 2 about).
    virtual void openSettings(int page) = 0;
    // The function dialog on a page; a modal one returns when it is closed.
    virtual void openFunction(int page, bool modal) = 0;
    // The 50 ms timer step: a function dialog hidden by its user is dropped, and its channel rows follow
    // the engine every hundred ticks.
    virtual void timerTick() = 0;
    // A controller the song sent on a channel whose knob the channel page shows; false when no
    // function dialog is there to show it.
    virtual bool moveChannelKnob(int channel, int value) = 0;
};

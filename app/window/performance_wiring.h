#pragma once
// Live playing in the main window: turns the keys and the controls' mouse events into its gestures,
// and offers the program what it needs of live playing. What it shows is drawn by its view.
#include <QObject>

#include "key_map.h"
#include "live_playing.h"
#include "live_playing_view.h"
#include "live_settings.h"
#include "performance.h"

class QKeyEvent;
struct Program;

namespace piano {

class PerformanceWiring : public QObject, public LivePlaying {
  public:
    // Before the window's start-up, which already calls into live playing.
    PerformanceWiring(Program &program, PerformanceHost &host);
    ~PerformanceWiring() override;

    Performance &performance() { return perf_; }
    const KeyOverlay &overlay() const { return view_.overlay(); }

    void loadKeyboardState(const QString &path) override;
    bool saveKeyboardState(const QString &path) const override;
    void restoreButtons(const ButtonSettings &stored) override;
    void restoreSliders(const SliderThumbs &stored) override;
    LiveSettings liveSettings() const override { return CurrentLiveSettings(perf_); }
    int songVelocityScale() const override;
    KeyboardState &keyboardState() override { return perf_.state; }
    void showBeat(int beat) override;
    void scaleKeyboardTables(bool enlarged) override;
    void timerTick(bool windowActive) override;
    bool keyEvent(QKeyEvent *event) override;
    void silence() override;
    void resendControllers() override;
    // Sends the sliders' values.
    void sendSliderValues();

    // What the engine reports to live playing: its note echo and reset, and a song's program changes
    // and controllers, which become the keyboard model's, so what the user plays on a song channel
    // (and the channel page) follows the song. MIDI input goes to the MIDI keyboard.
    void keyboardNotePlayed(uint32_t packed);
    void deviceReset();
    void songProgramChanged(int channel);
    void songControllerChanged(int channel, int controller, int value);
    MidiKeyboard &midiKeyboard() { return midiKeyboard_; }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Key preview: every key the application sees while the main window is active, whatever control
    // has the focus, reaches live playing first.
    class KeyPreview : public QObject {
      public:
        explicit KeyPreview(PerformanceWiring &wiring) : wiring_(wiring) {}
        bool eventFilter(QObject *watched, QEvent *event) override;

      private:
        PerformanceWiring &wiring_;
    };

    void connectControls();
    void clickPanel(int x, int y);
    bool sliderEvent(int slider, QObject *watched, QEvent *event);

    Program &program_;
    // Made first and given to the model, which it reads only once the model tells it of a change.
    LivePlayingView view_;
    Performance perf_;
    MidiKeyboard midiKeyboard_{perf_};
    // The keys were let go since the window last had the keyboard (true at start: nothing is held).
    bool keysLetGo_ = true;
    KeyPreview keyPreview_{*this};
};

}  // namespace piano

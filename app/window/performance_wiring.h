#pragma once
// Live playing in the main window: turns the controls' mouse events into its gestures, shows its
// results on the controls, and offers the program what it needs of live playing.
#include <QObject>
#include <QPixmap>

#include "live_playing.h"
#include "live_settings.h"
#include "performance.h"

class QKeyEvent;
struct Program;

namespace piano {

// Keys are drawn into an overlay that PaintBox2 shows over the keyboard picture.
class KeyOverlay {
  public:
    explicit KeyOverlay(Program &program) : program_(program) {}
    void drawKeyPicture(int picture, int x);
    // The unlit keyboard picture shows again.
    void clearKeyboard();
    const QPixmap &pixmap() const { return overlay_; }

  private:
    void fitToPaintBox();
    Program &program_;
    QPixmap overlay_;
};

class PerformanceWiring : public QObject, public LivePlaying, private PerformanceListener {
  public:
    // Before the window's start-up, which already calls into live playing.
    PerformanceWiring(Program &program, PerformanceHost &host);
    ~PerformanceWiring() override;

    Performance &performance() { return perf_; }
    const KeyOverlay &overlay() const { return overlay_; }

    void loadKeyboardState(const QString &path) override;
    bool saveKeyboardState(const QString &path) const override;
    void restoreButtons(const ButtonSettings &stored) override;
    void restoreSliders(const SliderThumbs &stored) override;
    LiveSettings liveSettings() const override { return CurrentLiveSettings(perf_); }
    KeyboardState &keyboardState() override { return perf_.state; }
    void showBeat(int beat) override;
    void scaleKeyboardTables(bool enlarged) override;
    void timerTick(bool windowActive) override;
    // The engine's note echo and reset notice, the accompaniment's beat, MIDI input, and a song's
    // program changes and controllers.
    void engineMessage(uint32_t message, uint32_t wparam, uint32_t lparam) override;
    bool keyEvent(QKeyEvent *event) override;
    void silence() override;
    void resendControllers() override;
    // Sends the sliders' values.
    void sendSliderValues();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // What the model shows, drawn: the keys into the overlay, the rest on the window's controls.
    void keyShown(int slot, bool lit) override;
    void allKeysUnlit() override { overlay_.clearKeyboard(); }
    void controllersChanged() override { showControllers(); }
    void slidersChanged() override { showSliders(); }
    void panelChanged() override { showPanel(); }
    void beatLampsChanged() override { showBeatLamps(); }
    void connectControls();
    void showControllers();
    void showSliders();
    void showPanel();
    void showBeatLamps();
    void clickPanel(int x, int y);
    bool sliderEvent(int slider, QObject *watched, QEvent *event);

    void followSongMessage(uint32_t kind, uint32_t lparam);

    Program &program_;
    Performance perf_;
    KeyOverlay overlay_;
    // The keys were let go since the window last had the keyboard (true at start: nothing is held).
    bool keysLetGo_ = true;
};

}  // namespace piano

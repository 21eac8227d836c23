#pragma once
// What live playing shows, drawn on the main window's controls as the model tells it: the lit keys,
// the controller gauges and value bar, the slider thumbs, the panel's markers and the beat lamps.
#include <QPixmap>

#include "performance.h"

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

class LivePlayingView final : public PerformanceListener {
  public:
    // Reads the model only when told of a change.
    LivePlayingView(Program &program, const Performance &model);

    const KeyOverlay &overlay() const { return overlay_; }

    void keyShown(int slot, bool lit) override;
    void allKeysUnlit() override { overlay_.clearKeyboard(); }
    void controllersChanged() override;
    void slidersChanged() override;
    void panelChanged() override;
    void beatLampsChanged() override;
    void notePlayed() override;

  private:
    Program &program_;
    const Performance &model_;
    KeyOverlay overlay_;
};

}  // namespace piano

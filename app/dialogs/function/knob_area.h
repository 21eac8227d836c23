#pragma once
// Sixteen horizontal knobs, one 12-pixel row per channel. It only reports the mouse; the channel
// page decides whether a knob moves.
#include <QWidget>
#include <array>

namespace piano {

class KnobArea : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kRowHeight = 12;
    static constexpr int kRows = 16;

    explicit KnobArea(QWidget *parent = nullptr);

    void setKnob(int row, int x);
    int knob(int row) const { return knobs_[row]; }
    bool dragging() const { return dragging_; }

    void press(int x, int y);
    void drag(int x, int y);
    void release();

  signals:
    // The pointer's position on a press and while dragging.
    void pointerAt(int x, int y);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    std::array<int, kRows> knobs_{};
    bool dragging_ = false;
};

}  // namespace piano

#pragma once
// A list whose current row, moved by the keyboard, is chosen as a click on that row would choose it.
#include <QListWidget>

namespace piano {

class ChoiceList : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

  signals:
    // A key moved the current row to `row`.
    void movedByKey(int row);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Lays the note names out four to a row, an octave every three rows, scrolled up and down: the list
// is sized for four names and never needs a horizontal scroll bar.
void ShowNotesInFourColumns(QListWidget *list);

}  // namespace piano

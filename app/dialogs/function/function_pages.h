#pragma once
// What a page of the function dialog asks of the dialog that holds it, and where pages place their
// controls. The pages know this interface, not the dialog: the dialog makes the pages, and no page
// calls another.
#include <QWidget>

#include "function_context.h"

class QAbstractButton;

namespace piano {

// The page container sits this far above and left of the client area, which hides the tab strip.
constexpr int kPageContainerTop = -22;
constexpr int kPageContainerLeft = -3;

// Page widgets lay their controls out in sheet coordinates: the client-area position they show at
// while the container is in its normal place.
inline void PlaceOnSheet(QWidget *widget, int x, int y, int width, int height) {
    widget->setGeometry(x - kPageContainerLeft, y - kPageContainerTop, width, height);
}

class FunctionPages {
  public:
    virtual ~FunctionPages() = default;
    virtual FunctionContext &context() = 0;
    virtual void closeDialog() = 0;
    // Moves the page container (the save page shows its options below its main view this way).
    virtual void setContainerTop(int top) = 0;
    // The button Enter presses on the page shown.
    virtual QAbstractButton *mainButton() const = 0;

    // From the channel page: the voice page set to `program` for the selected channel, or the
    // controller page for it.
    virtual void chooseChannelVoice(int program) = 0;
    virtual void chooseChannelController() = 0;
    // Back to the channel page, which applies the voice chosen for its current row, or shows the
    // controller chosen. The click that chose it replaced the page under the mouse: the second click of
    // a double-click lands nowhere.
    virtual void channelVoiceChosen(int program) = 0;
    virtual void channelControllerChosen() = 0;
};

}  // namespace piano

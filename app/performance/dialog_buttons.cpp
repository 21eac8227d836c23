/*
 * A press marks a button. A release opens that button's function page only if the button was
 * marked and the release point lies strictly inside its width and height, so dragging off the
 * button cancels. The release always clears the mark.
 */
#include "dialog_buttons.h"

#include "function_page.h"

namespace piano {
namespace {

int index(DialogButton b) {
    return static_cast<int>(b);
}

void open(Performance &p, int page) {
    p.host.openFunctionDialog(page, false);
}

}  // namespace

void DialogButtonPress(Performance &p, DialogButton button) {
    p.dialogButtons.marked[index(button)] = true;
    if (button == DialogButton::AccompVoices) p.engine.setAccompProgramFlag(0);
}

void DialogButtonRelease(Performance &p, DialogButton button, int x, int y, int width, int height) {
    const bool wasMarked = p.dialogButtons.marked[index(button)];
    p.dialogButtons.marked[index(button)] = false;
    // If the accompaniment voices button is released outside, its program flag stays at the 0 set
    // on the press.
    if (!wasMarked || x <= 0 || x >= width || y <= 0 || y >= height) return;
    switch (button) {
        case DialogButton::Voices:
            open(p, kPageBandVoice);
            break;
        case DialogButton::ChannelVoices:
            p.engine.useUserPrograms();
            open(p, kPageChannels);
            break;
        case DialogButton::Controllers:
            p.engine.useUserPrograms();
            open(p, kPageControllers);
            break;
        case DialogButton::AccompVoices:
            p.engine.setAccompProgramFlag(1);
            open(p, kPageAccompVoice);
            break;
    }
}

}  // namespace piano

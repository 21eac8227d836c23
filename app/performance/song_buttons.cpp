/*
 * Turns a click on one of the song's buttons into the matching engine command. The two program
 * buttons also ask the host to refresh the channel rows a few timer ticks later. Restoring
 * programs refills the channel page when a function dialog exists.
 */
#include "song_buttons.h"

namespace piano {
namespace {

// After a voice change the channel rows follow three timer ticks later.
constexpr int kChannelRefreshDelayTicks = 3;

// Program steps reach the channel rows only through this delayed refresh, not by an immediate
// refill.
void refreshChannelsSoon(Performance &p) {
    p.host.refreshChannelsSoon(kChannelRefreshDelayTicks);
}

}  // namespace

void ClickSongButton(Performance &p, SongButton button) {
    switch (button) {
        case SongButton::BendDown:
            p.engine.bendUp();
            break;
        case SongButton::BendUp:
            p.engine.bendDown();
            break;
        case SongButton::ResetBend:
            p.engine.resetBend();
            break;
        case SongButton::ResetSpeed:
            p.engine.resetSpeed();
            break;
        case SongButton::ProgramUp:
            p.engine.songProgramUp();
            refreshChannelsSoon(p);
            break;
        case SongButton::ProgramDown:
            p.engine.songProgramDown();
            refreshChannelsSoon(p);
            break;
        case SongButton::RestorePrograms:
            p.engine.restoreSongPrograms();
            if (p.host.functionDialogExists()) {
                p.engine.restoreSongPrograms();
                p.host.refillChannelPage();
            }
            break;
    }
}

}  // namespace piano

/*
 * Carries out the transport buttons over two pieces of state shared with the rest of the program.
 * recordMode is one of play, record, or playback of the recorded buffer, and playState holds the
 * song's state. Each button branches first on recordMode, then drives the engine and updates
 * playState; play, pause and stopOrRecord all end by resending the live controllers. followEngine,
 * run by the timer, ends a take's playback once it reaches its end, and at song position 0 either
 * loops the song or advances through SongList. The song list is disabled while a take plays back
 * and enabled again when record mode returns.
 */
#include "transport.h"

#include <algorithm>
#include <cstdint>

#include <QDir>

#include "layout.h"
#include "program.h"
#include "skin.h"
#include "sliders.h"
#include "song_list.h"
#include "ui_text.h"

namespace Transport {

namespace {

const char *const kNoRecordingText =
    QT_TRANSLATE_NOOP("UiText", "没有发现一个事件请检查是否录音,或录音为零!");

// A song that playBuffer paused plays on once buffer playback is left.
void resumeIfPaused(Program &p) {
    if (p.state.playState != PlayPaused) return;
    p.engine.resumeSong();
    p.state.playState = PlayPlaying;
}

void playBuffer(Program &p) {
    ProgramState &s = p.state;
    // With an empty buffer, only a warning is shown; recordMode and the song are unchanged.
    if (p.engine.bufferCount() == 0) {
        const QString caption = UiText::tr("没有录音");
        p.dialogs.messageBox(UiText::tr(kNoRecordingText), caption, NW_MB_OK | NW_MB_ICONWARNING);
        return;
    }
    // A playing song is paused so the take plays alone. It is resumed when playback ends through
    // pause, stopOrRecord or endBufferPlaybackIfDone.
    if (s.playState == PlayPlaying) {
        p.engine.pauseSong();
        s.playState = PlayPaused;
    }
    p.engine.playBuffer();
    // Disabled so that no song can be started while the take plays back.
    p.controls.songList->setEnabled(false);
    s.recordMode = RecordPlayback;
}

// The checks run in order on the updated state, and each one sets PlayPlaying, so at most one
// branch acts per call. An already playing song is left as it is.
void playSong(Program &p) {
    ProgramState &s = p.state;
    if (s.playState == PlayStopped) {
        // A stopped song is started again on the configured device.
        p.engine.selectDevice(s.settings.deviceId);
        p.engine.startSong();
        s.playState = PlayPlaying;
    }
    if (s.playState == PlayFilesChosen) {
        SongList::loadAndStartFile(p, s.display.firstChosenFile);
        s.playState = PlayPlaying;
    }
    if (s.playState == PlayPaused) {
        p.engine.resumeSong();
        s.playState = PlayPlaying;
    }
}

bool songPlays(const Program &p) {
    return p.state.playState == PlayPlaying;
}

}  // namespace

void play(Program &p) {
    // Both record mode and playback mode play the buffer, so pressing play during playback plays
    // the take again.
    if (p.state.recordMode != RecordPlay)
        playBuffer(p);
    else
        playSong(p);
    p.live.resendControllers();
}

void pause(Program &p) {
    ProgramState &s = p.state;
    // In record or playback mode, pause ends buffer playback and returns to record mode.
    if (s.recordMode != RecordPlay) {
        resumeIfPaused(p);
        s.recordMode = RecordRecord;
        p.controls.songList->setEnabled(true);
        p.engine.stopBuffer();
    } else if (s.playState == PlayPlaying) {
        p.engine.pauseSong();
        s.playState = PlayPaused;
    } else if (s.playState == PlayPaused) {
        p.engine.resumeSong();
        s.playState = PlayPlaying;
    }
    p.live.resendControllers();
}

void stopOrRecord(Program &p) {
    ProgramState &s = p.state;
    // Outside play mode, this button starts recording instead of stopping, and it also ends any
    // playback of the take.
    if (s.recordMode != RecordPlay) {
        resumeIfPaused(p);
        p.engine.startRecording();
        p.controls.songList->setEnabled(true);
        s.recordMode = RecordRecord;
        return;
    }
    p.engine.stopSong();
    s.playState = PlayStopped;
    // Song channels get back the controller value the keyboard model holds for them.
    for (int channel = 0; channel < 16; ++channel) {
        if (p.engine.channelRole(channel) != CH_SONG) continue;
        const piano::KeyboardState &keyboard = p.live.keyboardState();
        p.engine.sendController(channel, keyboard.channelController(channel),
                                keyboard.channelControlValue(channel));
    }
    p.live.resendControllers();
}

void switchMode(Program &p) {
    ProgramState &s = p.state;
    // Ignored while a take plays back; that playback must end first, which returns to record mode.
    if (s.recordMode == RecordPlayback) return;
    // The file dialogs move the current directory; the program's relative paths need it back.
    QDir::setCurrent(s.paths.dataDir);
    const bool toRecord = s.recordMode == RecordPlay;
    Skin::showModePictures(p, toRecord);
    s.recordMode = toRecord ? RecordRecord : RecordPlay;
}

void speedUp(Program &p) {
    if (songPlays(p)) p.engine.speedUp();
}

void speedDown(Program &p) {
    if (songPlays(p)) p.engine.speedDown();
}

void skipForward(Program &p) {
    if (songPlays(p)) p.engine.skipForward();
}

void skipBack(Program &p) {
    if (songPlays(p)) p.engine.skipBack();
}

void seek(Program &p, int x, int panelWidth) {
    if (panelWidth <= 0) return;
    // The place clicked, in proportion: a whole-number step per pixel would fall short of the end of a
    // long song and never leave the start of one shorter than the panel is wide.
    const int64_t length = p.engine.songLength();
    // Presses beyond either edge count as the start or the end of the song.
    const int64_t place = std::clamp<int64_t>(x, 0, panelWidth);
    p.engine.seekSong(int(length * place / panelWidth));
    p.state.refreshChannelsSoon(5);
}

void toggleLoop(Program &p) {
    p.state.loopPlay = !p.state.loopPlay;
    // The caption changes with loopPlay so the button shows which state is on.
    p.controls.captionButton(kLoopButton)
        ->setText(p.state.loopPlay ? QStringLiteral("U") : QStringLiteral("I"));
}

namespace {

// Back in record mode once the take has played to its end; a paused song goes on.
void endBufferPlaybackIfDone(Program &p) {
    ProgramState &s = p.state;
    if (s.recordMode != RecordPlayback) return;
    // Playback counts as done only when the position equals the event count exactly.
    if (p.engine.bufferPosition() != p.engine.bufferCount()) return;
    if (s.playState == PlayPaused) {
        p.engine.resumeSong();
        s.playState = PlayPlaying;
    }
    p.controls.songList->setEnabled(true);
    s.recordMode = RecordRecord;
}

void followRecording(Program &p) {
    // The record choices are read from the settings at every step, so a change in settings takes
    // effect on the next step.
    p.engine.setRecordSong(p.state.settings.savePlay);
    p.engine.setRecordAccomp(p.state.settings.saveTkb);
    endBufferPlaybackIfDone(p);
}

void followSongEnd(Program &p) {
    ProgramState &s = p.state;
    if (s.loopPlay) {
        // Only a song that plays is looped: a stopped or paused song stays where the user left it.
        if (s.playState != PlayPlaying) return;
        // The song restarts from position 0 and keeps playing in the same state.
        p.engine.playFromZero();
        p.engine.startSong();
        s.refreshChannelsSoon(10);
        s.playState = PlayPlaying;
        return;
    }
    QListWidget *list = p.controls.songList;
    // Without looping, the next song starts only if the current one plays and the list has at
    // least two rows. The last row stays where it is.
    if (s.playState != PlayPlaying || list->count() <= 1) return;
    const int next = list->currentRow() + 1;
    if (next >= list->count()) return;
    // The row is moved before loading, so the next step's check at position 0 sees the new row.
    list->setCurrentRow(next);
    SongList::loadAndStart(p, next);
    s.refreshChannelsSoon(10);
}

}  // namespace

void followEngine(Program &p) {
    followRecording(p);
    // Position 0 also occurs before a song has begun, so followSongEnd's playState checks decide
    // whether anything happens.
    if (p.engine.songPosition() == 0) followSongEnd(p);
}

}  // namespace Transport

/*
 * Drives the main window's periodic step and handles the engine's window messages. tick counts
 * steps and refreshes the channel list every kChannelRefreshTicks steps. It also draws the meter,
 * sends the sliders, follows recording and the song's end, and sets the lamp and background by
 * activation. It releases all keys once whenever the window loses activation. engineMessage shows
 * output loss or return on the status line and routes device events to the level meter and channel
 * controls.
 */
#include "main_timer.h"

#include <QColor>

#include "channel_rows.h"
#include "display.h"
#include "display_view.h"
#include "level_meter.h"
#include "program.h"
#include "transport.h"
#include "ui_text.h"

namespace MainTimer {

namespace {

const QColor kActiveColour(0x00, 0x80, 0x00);  // display background while the window is active
const QColor kActiveLamp(0x80, 0x00, 0x00);
const QColor kInactiveColour(0x80, 0x80, 0x80);  // lamp and background while it is not
const QColor kWarningColour(0x80, 0x00, 0x00);

void setDisplayBackground(Program &p, const QColor &colour) {
    MainWindowControls &c = p.controls;
    for (QWidget *w :
         std::initializer_list<QWidget *>{c.displayLine1, c.displayLine2, c.displayLine3, c.songList}) {
        QPalette palette = w->palette();
        if (palette.color(QPalette::Window) == colour && palette.color(QPalette::Base) == colour) continue;
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        w->setPalette(palette);
    }
}

void drawMeter(Program &p) {
    DisplayState &d = p.state.display;
    d.drawnLevels = d.levelTable;
    d.barsDrawn = true;
    LevelMeter::decay(d.levelTable);
    p.controls.levelMeter->update();
}

void drawLamp(Program &p, const QColor &colour) {
    DisplayState &d = p.state.display;
    if (d.lampDrawn && d.lampColour == colour) return;
    d.lampColour = colour;
    d.lampDrawn = true;
    p.controls.levelMeter->update();
}

void showBufferFull(Program &p) {
    setDisplayBackground(p, kWarningColour);
    p.controls.displayLine1->setText(UiText::tr("警告!"));
    p.controls.displayLine2->setText(UiText::tr("录音缓冲已满!"));
    p.controls.displayLine3->setText(UiText::tr("   请新建缓冲."));
    DisplayView::setView(p, ViewTextLines);
}

}  // namespace

void releaseAllKeys(Program &p) {
    p.hooks.clearKeyboard();
    p.hooks.silenceKeyboard();
}

void refreshChannelList(Program &p) {
    if (!p.hooks.functionDialogExists()) return;
    // Builds one row for each of the 16 MIDI channels from that channel's program and role.
    for (int channel = 0; channel < 16; ++channel) {
        const QString voice = p.hooks.voiceListRow(p.engine.channelProgram(channel));
        const ChannelRow row = channelRowFor(p.engine.channelRole(channel), voice);
        p.hooks.setChannelRow(channel, row.text, row.check);
    }
}

void tick(Program &p, bool windowActive) {
    ProgramState &s = p.state;
    MainWindowControls &c = p.controls;

    ++s.tickCount;
    if (p.hooks.functionDialogExists()) p.hooks.dropHiddenFunctionDialog();
    // The counter restarts at 0 after each refresh, so the list is rebuilt once every
    // kChannelRefreshTicks steps.
    if (s.tickCount == kChannelRefreshTicks) {
        refreshChannelList(p);
        s.tickCount = 0;
    }
    if (s.displayView == ViewLevelMeter) drawMeter(p);
    p.hooks.sendSliders();
    Transport::followRecording(p);

    if (s.progressShown)
        c.displayLine1->setText(UiText::tr("进度轴LRD ") + QString::number(p.engine.songPosition()));
    const int position = p.engine.songPosition();
    c.songProgress->setProgress(position);
    // A position of 0 is taken as the song's end.
    if (position == 0) Transport::followSongEnd(p);

    if (p.engine.bufferCount() > kBufferFullCount) {
        showBufferFull(p);
    } else if (windowActive) {
        drawLamp(p, kActiveLamp);
        setDisplayBackground(p, kActiveColour);
        // Cleared while the window is active, so the next loss of activation releases keys again.
        s.focusLatch = false;
    } else {
        drawLamp(p, kInactiveColour);
        setDisplayBackground(p, kInactiveColour);
        // The latch makes the release happen once per loss of activation rather than at every
        // inactive step.
        if (!s.focusLatch) {
            s.focusLatch = true;
            releaseAllKeys(p);
        }
    }
}

void engineMessage(Program &p, uint32_t message, uint32_t wparam, uint32_t lparam) {
    // The note echo (1025) and the accompaniment beat (1026) belong to live playing, which sees every
    // message before the timer does.
    if (message == WM_MDRV_OUTPUT) {
        // Told on the display's text lines, as the full recording buffer is, without stopping anything:
        // the engine reconnects by itself.
        DisplayView::setView(p, ViewTextLines);
        DisplayLines::renderStatus(p, wparam == NW_OUTPUT_LOST ? UiText::tr("声音输出已断开,正在重连 ")
                                                               : UiText::tr("声音输出已恢复 "));
        return;
    }
    if (message != WM_MDRV_EVENT) return;
    // lparam packs the channel in the low 4 bits, the controller in bits 8 to 15 and the value in
    // bits 16 to 23. For example, 0x00400B03 is channel 3, controller 11, value 64.
    const int channel = lparam & 0x0F;
    switch (wparam) {
        case MDRV_EVENT_SENT:
            LevelMeter::noteSent(p.state.display.levelTable, lparam);
            break;
        case MDRV_EVENT_SONG_PROGRAM:
            p.hooks.setChannelVoice(channel, p.engine.channelProgram(channel));
            break;
        case MDRV_EVENT_SONG_CONTROLLER: {
            const int controller = (lparam >> 8) & 0xFF;
            const int value = (lparam >> 16) & 0xFF;
            // Only the controller that the channel's control follows is shown.
            if (controller != p.hooks.channelController(channel)) break;
            // With the function dialog open, its knob moves; otherwise the value goes straight to
            // the channel control.
            if (p.hooks.functionDialogExists())
                p.hooks.moveChannelKnob(channel, value);
            else
                p.hooks.setChannelControlValue(channel, value);
            break;
        }
        default:
            break;
    }
}

}  // namespace MainTimer

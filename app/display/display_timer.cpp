/*
 * Runs one display step. It draws the level meter when that is the visible view and refreshes the
 * song progress. It then paints the lamp and display background according to window activation, or
 * shows the full-buffer warning instead. Sent messages feed the level table, which the next step
 * draws and decays. The lamp colour and drawn levels live in the program's display state, so
 * repeated steps repaint only on change.
 */
#include "display_timer.h"

#include <QColor>

#include "display.h"
#include "display_view.h"
#include "level_meter.h"
#include "program.h"
#include "ui_text.h"

namespace DisplayTimer {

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
        // Skips widgets already in this colour, so a step every 50 ms does not reset unchanged
        // palettes.
        if (palette.color(QPalette::Window) == colour && palette.color(QPalette::Base) == colour) continue;
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        w->setPalette(palette);
    }
}

void drawMeter(Program &p) {
    DisplayState &d = p.state.display;
    // The levels are copied before they decay, so the paint shows what arrived since the last
    // step.
    d.drawnLevels = d.levelTable;
    d.barsDrawn = true;
    LevelMeter::decay(d.levelTable);
    p.controls.levelMeter->update();
}

void drawLamp(Program &p, const QColor &colour) {
    DisplayState &d = p.state.display;
    // Repaints only on the first draw or when the colour changes.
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

void tick(Program &p, bool windowActive) {
    ProgramState &s = p.state;
    MainWindowControls &c = p.controls;

    if (s.displayView == ViewLevelMeter) drawMeter(p);
    const int position = p.engine.songPosition();
    if (s.progressShown) c.displayLine1->setText(UiText::tr("进度轴LRD ") + QString::number(position));
    c.songProgress->setProgress(position);

    // A full buffer takes precedence over the activation colours, and the lamp is left as it was
    // last drawn.
    if (p.engine.bufferCount() > kBufferFullCount) {
        showBufferFull(p);
    } else if (windowActive) {
        drawLamp(p, kActiveLamp);
        setDisplayBackground(p, kActiveColour);
    } else {
        drawLamp(p, kInactiveColour);
        setDisplayBackground(p, kInactiveColour);
    }
}

void messageSent(Program &p, uint32_t packed) {
    LevelMeter::noteSent(p.state.display.levelTable, packed);
}

void soundOutputChanged(Program &p, bool lost) {
    // Told on the display's text lines, as the full recording buffer is, without stopping anything: the
    // engine reconnects by itself.
    DisplayView::setView(p, ViewTextLines);
    DisplayLines::renderStatus(p,
                               lost ? UiText::tr("声音输出已断开,正在重连 ") : UiText::tr("声音输出已恢复 "));
}

}  // namespace DisplayTimer

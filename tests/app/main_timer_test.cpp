// The 50 ms timer and the engine's messages, ticked by hand on the real window and engine.
#include <QCoreApplication>

#include "channel_page.h"
#include "display_timer.h"
#include "display_view.h"
#include "function_dialog_opener.h"
#include "level_meter.h"
#include "window_fixture.h"

namespace {

// Drives the display timer by hand and delivers engine messages the way the event loop would, then
// reads the program state the timer and handlers change.
class MainTimerTest : public WindowTest {
  protected:
    // One value per channel; a smaller value is a taller bar: 0 is the full bar, and the value is
    // raised by one at each tick that draws it.
    std::array<int, 16> &levels() { return state().display.levelTable; }
    // A message as the engine posts it, delivered as the event loop delivers it.
    void report(uint32_t message, uint32_t wparam, uint32_t lparam) {
        const NwHost host = program().host;
        // Posting goes through the host the engine was given; sendPostedEvents then delivers it at
        // once, so the next line sees its effect.
        host.post(host.context, message, wparam, lparam);
        QCoreApplication::sendPostedEvents();
    }
    void noteSent(int channel, int velocity) {
        // Status in the low byte, note 60 in the next, velocity above: channel 2 at velocity 90
        // packs to 0x5A3C92.
        report(WM_MDRV_EVENT, MDRV_EVENT_SENT, uint32_t(0x90 | channel) | 60 << 8 | velocity << 16);
    }
    // Fills the recording buffer with `count` events through the keyboard sender.
    void record(int count) {
        // Each control change sent while recording adds one event to the recording buffer.
        engine(MDRV_START_RECORDING);
        for (int i = 0; i < count; ++i)
            program().engine.sME1(0xB0, 1, 0);
    }
};

TEST_F(MainTimerTest, NoteOnsRaiseTheMeterAndTicksLowerIt) {
    levels().fill(12);
    noteSent(0, 127);
    noteSent(1, 9);
    noteSent(2, 50);
    // Velocity 127 gives 0 and velocity 90 gives 3; velocity 9 leaves channel 1 at 12, and a later
    // softer note never lowers a bar.
    noteSent(2, 90);  // louder than what channel 2 shows: taller bar
    noteSent(3, 90);
    noteSent(3, 50);                                                     // softer: the bar keeps its height
    report(WM_MDRV_EVENT, MDRV_EVENT_SENT, 0x80 | 60 << 8 | 127 << 16);  // a note-off: ignored
    EXPECT_EQ(levels()[0], 0);
    EXPECT_EQ(levels()[1], 12);
    EXPECT_EQ(levels()[2], 3);
    EXPECT_EQ(levels()[3], 3);
    EXPECT_EQ(levels()[4], 12);

    // A tick draws each bar at its current value, then raises the value by one: channel 0 draws 0
    // and becomes 1.
    tick();
    EXPECT_EQ(state().display.drawnLevels[0], 0);  // drawn with the value of the note-on: 11 segments
    EXPECT_EQ(levels()[0], 1);
    EXPECT_EQ(LevelMeter::segmentColour(0, 0), Qt::white);
    EXPECT_EQ(LevelMeter::segmentColour(1, 0), Qt::black);
    EXPECT_EQ(LevelMeter::segmentColour(11, 11), Qt::white);
}

TEST_F(MainTimerTest, HiddenMeterKeepsItsValues) {
    levels().fill(12);
    // While the meter is hidden, ticks leave the values alone: channel 5 stays at 2 after five
    // ticks and channel 0 stays at 12.
    DisplayView::setView(program(), ViewTextLines);
    noteSent(5, 100);
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_EQ(levels()[5], 2);
    EXPECT_EQ(levels()[0], 12);
    DisplayView::setView(program(), ViewLevelMeter);
    tick();
    EXPECT_EQ(state().display.drawnLevels[5], 2);
    EXPECT_EQ(levels()[5], 3);
}

TEST_F(MainTimerTest, MeterRectanglesOfBothLayouts) {
    // In the small layout each channel is 6 pixels to the right and each segment 2 pixels down:
    // channel 15, segment 11 starts at (1 + 15·6, 7 + 11·2) = (91, 29).
    EXPECT_EQ(LevelMeter::segmentRect(0, 0, false), QRect(1, 7, 5, 1));
    EXPECT_EQ(LevelMeter::segmentRect(15, 11, false), QRect(91, 29, 5, 1));
    EXPECT_EQ(LevelMeter::segmentRect(15, 11, true), QRect(136, 45, 8, 2));
    EXPECT_EQ(LevelMeter::lampRect(false), QRect(1, 1, 4, 5));
    EXPECT_EQ(LevelMeter::lampRect(true), QRect(2, 2, 8, 10));
}

TEST_F(MainTimerTest, BufferIsFullAboveItsLastSlot) {
    // Exactly kBufferFullCount events is not yet full: no warning and the line stays green.
    record(DisplayTimer::kBufferFullCount);
    ASSERT_EQ(engine(MDRV_GET_BUFFER_COUNT), DisplayTimer::kBufferFullCount);
    tick();
    EXPECT_EQ(state().displayView, ViewLevelMeter);
    EXPECT_EQ(controls().displayLine1->palette().color(QPalette::Window), QColor(0, 0x80, 0));

    program().engine.sME1(0xB0, 1, 0);
    ASSERT_EQ(engine(MDRV_GET_BUFFER_COUNT), DisplayTimer::kBufferFullCount + 1);
    tick();
    EXPECT_EQ(state().displayView, ViewTextLines);
    EXPECT_EQ(controls().displayLine1->text(), "警告!");
    EXPECT_EQ(controls().displayLine2->text(), "录音缓冲已满!");
    EXPECT_EQ(controls().displayLine3->text(), "   请新建缓冲.");
    EXPECT_EQ(controls().displayLine1->palette().color(QPalette::Window), QColor(0x80, 0, 0));

    // Emptied: the lamp and the green come back; the warning texts stay until something is rendered.
    engine(MDRV_CLEAR_BUFFER);
    // After clearing, the next tick restores the green line but does not rewrite the warning
    // texts.
    tick();
    EXPECT_EQ(controls().displayLine1->palette().color(QPalette::Window), QColor(0, 0x80, 0));
    EXPECT_EQ(controls().displayLine1->text(), "警告!");
}

TEST_F(MainTimerTest, SoundOutputLostAndBackAreShownOnTheTextLines) {
    tick();
    ASSERT_EQ(state().displayView, ViewLevelMeter);
    // A lost output switches to the text lines at once, without waiting for a tick.
    report(WM_MDRV_OUTPUT, NW_OUTPUT_LOST, 0);
    EXPECT_EQ(state().displayView, ViewTextLines);
    EXPECT_EQ(controls().displayLine1->text(), "声音输出已断开,正在重连 ");
    tick();  // the timer leaves it there
    EXPECT_EQ(controls().displayLine1->text(), "声音输出已断开,正在重连 ");
    report(WM_MDRV_OUTPUT, NW_OUTPUT_BACK, 0);
    EXPECT_EQ(controls().displayLine1->text(), "声音输出已恢复 ");
}

TEST_F(MainTimerTest, LosingTheWindowReleasesTheKeysOnce) {
    // Letting the keys go switches every slot's note off: a burst of messages each time.
    auto sentBy = [this](bool active) {
        const size_t before = capturedMessages().size();
        tick(active);
        advanceClock(1);
        return capturedMessages().size() - before;
    };
    EXPECT_EQ(sentBy(true), 0u);
    EXPECT_EQ(state().display.lampColour, QColor(0x80, 0, 0));
    // The first inactive tick releases every slot, at least 60 messages; further inactive ticks
    // send nothing and the lamp and song list turn grey.
    const size_t release = sentBy(false);
    EXPECT_GE(release, 60u);
    EXPECT_EQ(sentBy(false), 0u);
    EXPECT_EQ(state().display.lampColour, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(controls().songList->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(sentBy(true), 0u);
    // Becoming active again rearms the release, so the next loss sends the same burst again.
    EXPECT_EQ(sentBy(false), release);
}

TEST_F(MainTimerTest, ChannelListRefreshesEveryHundredTicksOnlyWithTheDialog) {
    for (int i = 0; i < 100; ++i)
        tick();
    // Without the channel dialog open the tick counter is not advanced.
    EXPECT_EQ(state().tickCount, 0);

    program().programDialogs.openFunction(piano::kPageChannels, false);
    piano::ChannelPage *page = composition->functionDialog().dialog()->channelPage();
    for (int ch = 0; ch < 16; ++ch)
        page->setRow(ch, "stale", -1);
    // At 98 the next tick does not refresh the rows; the one after does, which the stale text on
    // row 0 between them shows.
    state().tickCount = 98;
    tick();
    EXPECT_EQ(page->checkList->item(0)->text(), "stale");
    tick();
    for (int ch = 0; ch < 16; ++ch) {
        const int role = engine(MDRV_GET_CHANNEL_ROLE, ch);
        if (role == CH_KEYBOARD) {
            EXPECT_EQ(page->checkList->item(ch)->text(), "键盘使用") << ch;
        } else if (role == CH_FREE) {
            EXPECT_EQ(page->checkList->item(ch)->text(), "没有使用") << ch;
        }
    }
}

TEST_F(MainTimerTest, SongControllerMessagesGoToTheKnobOrTheModel) {
    piano::KeyboardState &model = program().live.keyboardState();
    // Channel 2 follows controller 7, starting at 0; messages for other controllers leave it
    // alone.
    model.channelController(2) = 7;
    model.channelControlValue(2) = 0;
    auto songController = [this](int controller, int value) {
        // Status 0xB2 is a control change on channel 2; controller and value sit in the next two
        // bytes.
        report(WM_MDRV_EVENT, MDRV_EVENT_SONG_CONTROLLER, uint32_t(0xB2 | controller << 8 | value << 16));
    };
    songController(7, 99);
    songController(8, 98);  // another controller
    EXPECT_EQ(model.channelControlValue(2), 99);

    program().programDialogs.openFunction(piano::kPageChannels, false);
    piano::ChannelPage *page = composition->functionDialog().dialog()->channelPage();
    // Marking the row as played by the song makes its knob follow the song, placed at the value
    // plus kKnobMin.
    page->setRow(2, QString(), 1);  // a channel the song plays: its knob follows the song
    songController(7, 44);
    EXPECT_EQ(page->knobPosition(2), 44 + piano::ChannelPage::kKnobMin);
}

}  // namespace

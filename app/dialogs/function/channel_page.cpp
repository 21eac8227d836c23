/*
 * Builds the channel page's 16 rows as aligned widgets per channel (a check list row, a number
 * button and a controller label), beside one knob area, and keeps them in step with the engine.
 * prepare sets the knobs from the keyboard state's stored control values, then the labels and
 * rows. fillRows and refreshRows read each channel's role and program from the engine, and setRow
 * writes text and marks with the list's signals blocked, so only a user's click reaches
 * userChanged and toggleRow. checked_ mirrors the visible marks and gates double-clicks and knob
 * moves, so an unchecked row's knob never sends.
 */
#include "channel_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "channel_rows.h"
#include "controller_list.h"
#include "function_pages.h"
#include "knob_area.h"
#include "ui_text.h"
#include "voice_list.h"

namespace piano {
namespace {

// Every part of a channel's row (check row, number button, controller label, knob) shares one top,
// 12 pixels below the channel before.
constexpr int kRowHeight = KnobArea::kRowHeight;
constexpr int kFirstRowTop = 7;
constexpr int kListLeft = 4;
constexpr int kListWidth = 180;
// Columns follow left to right with 4 pixel gaps: number buttons at 4+180+4 = 188, labels at
// 188+22+4 = 214, knobs at 214+122 = 336.
constexpr int kNumberLeft = kListLeft + kListWidth + 4;
constexpr int kNumberWidth = 22;
constexpr int kLabelLeft = kNumberLeft + kNumberWidth + 4;
// Room for the longest controller name, "Celeste(deturn)Dcpth".
constexpr int kLabelWidth = 122;
constexpr int kKnobLeft = kLabelLeft + kLabelWidth;
constexpr int kKnobWidth = 148;

// A role the engine names (not a program number).
bool isRole(int role) {
    return role >= CH_KEYBOARD && role <= CH_MUTED;
}

QString voiceText(int program) {
    return ShownVoiceRow(program);
}

}  // namespace

ChannelPage::ChannelPage(FunctionPages &dialog) : dialog_(dialog) {
    checkList = new QListWidget(this);
    checkList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    checkList->setUniformItemSizes(true);
    // The style's check box is taller than a 12 pixel row; a smaller one stays whole.
    checkList->setStyleSheet(QStringLiteral("QListWidget::indicator { width: 11px; height: 11px; }"));
    // The list's frame lies around the rows, so the first row starts at the common top.
    const int frame = checkList->frameWidth();
    // The list is raised by its frame and grows by both frames, so its inner rows span exactly
    // kChannels rows from kFirstRowTop; with a 1 pixel frame and 12 pixel rows it is placed at y 6
    // and is 16*12+2 = 194 high.
    PlaceOnSheet(checkList, kListLeft, kFirstRowTop - frame, kListWidth, kChannels * kRowHeight + 2 * frame);
    for (int i = 0; i < kChannels; ++i) {
        auto *item = new QListWidgetItem(checkList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // Each row is as wide as the inside of the frame and one knob row high, so it lines up
        // with its button, label and knob.
        item->setSizeHint(QSize(kListWidth - 2 * frame, kRowHeight));
    }
    for (int i = 0; i < kChannels; ++i) {
        const int top = kFirstRowTop + i * kRowHeight;
        numberButtons[i] = new QPushButton(QString::number(i + 1), this);
        PlaceOnSheet(numberButtons[i], kNumberLeft, top, kNumberWidth, kRowHeight);
        controllerLabels[i] = new QLabel(this);
        PlaceOnSheet(controllerLabels[i], kLabelLeft, top, kLabelWidth, kRowHeight);
        // A press selects the channel at once; a full click also opens the controller choice, and
        // clickNumber repeats the selection first.
        connect(numberButtons[i], &QPushButton::pressed, this, [this, i] { pressNumber(i); });
        connect(numberButtons[i], &QPushButton::clicked, this, [this, i] { clickNumber(i); });
    }
    knobs = new KnobArea(this);
    PlaceOnSheet(knobs, kKnobLeft, kFirstRowTop, kKnobWidth, kChannels * kRowHeight);
    // The knob area reports pointer positions in its own coordinates; applyKnob turns y into a
    // channel.
    connect(knobs, &KnobArea::pointerAt, this, &ChannelPage::applyKnob);

    auto *hint = new QLabel(UiText::tr("点复选框停止和发音的通道,双击选音色."), this);
    PlaceOnSheet(hint, 6, 240, 300, 18);
    okButton = new QPushButton(UiText::tr("确定"), this);
    PlaceOnSheet(okButton, kKnobLeft + kKnobWidth - 75, 238, 75, 25);

    // itemChanged also fires for changes made in code, which is why setRow blocks the list's
    // signals.
    connect(checkList, &QListWidget::itemChanged, this, &ChannelPage::userChanged);
    connect(checkList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { doubleClickRow(checkList->row(i)); });
    connect(okButton, &QPushButton::clicked, this, [this] { dialog_.closeDialog(); });
}

bool ChannelPage::rowChecked(int row) const {
    // Reads checked_, not the item's mark; rows out of range count as unchecked.
    return row >= 0 && row < kChannels && checked_[row];
}

int ChannelPage::knobPosition(int channel) const {
    return knobs->knob(channel);
}

void ChannelPage::setRow(int row, const QString &text, int check) {
    if (row < 0 || row >= kChannels) return;
    // Blocking keeps this change from reaching userChanged and toggleRow, which would mute or
    // unmute channels.
    const QSignalBlocker block(checkList);
    QListWidgetItem *item = checkList->item(row);
    if (!text.isNull()) item->setText(text);
    if (check >= 0) checked_[row] = check == 1;
    // The mark is rewritten even for check -1, so a mark the user set but toggleRow refused is put
    // back to what checked_ holds.
    item->setCheckState(checked_[row] ? Qt::Checked : Qt::Unchecked);
}

void ChannelPage::prepare() {
    KeyboardState &keys = dialog_.context().keys();
    for (int i = 0; i < kChannels; ++i)
        knobs->setKnob(i, keys.channelControlValue(i) + kKnobMin);
    refreshLabels();
    fillRows();
}

void ChannelPage::refreshLabels() {
    KeyboardState &keys = dialog_.context().keys();
    for (int i = 0; i < kChannels; ++i)
        controllerLabels[i]->setText(UiText::tr(ControllerChannelLabel(keys.channelController(i))));
}

void ChannelPage::fillRows() {
    FunctionContext &c = dialog_.context();
    for (int i = 0; i < kChannels; ++i) {
        // A song channel copies the engine's program into the keyboard state's voice and is
        // checked; a role channel gets its role's text, unchecked; any other value leaves the row
        // as it was.
        const int role = c.engine().channelRole(i);
        if (role == CH_SONG) {
            const int program = c.engine().channelProgram(i);
            c.keys().channelVoice(i) = static_cast<uint8_t>(program);
            setRow(i, voiceText(program), 1);
        } else if (isRole(role)) {
            setRow(i, channelRowFor(role, QString()).text, 0);
        }
    }
}

// Unlike fillRows, every row is rewritten, its check comes from channelRowFor, and no voice is
// copied into the keyboard state.
void ChannelPage::refreshRows() {
    FunctionContext &c = dialog_.context();
    for (int i = 0; i < kChannels; ++i) {
        const QString voice = voiceText(c.engine().channelProgram(i));
        const ChannelRow row = channelRowFor(c.engine().channelRole(i), voice);
        setRow(i, row.text, row.check);
    }
}

void ChannelPage::userChanged(QListWidgetItem *item) {
    const int row = checkList->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    // A change that leaves the mark where checked_ already has it does nothing.
    if (row < 0 || checked == checked_[row]) return;
    toggleRow(row, checked);
}

void ChannelPage::toggleRow(int row, bool checked) {
    if (row < 0 || row >= kChannels) return;
    FunctionContext &c = dialog_.context();
    // The role as the engine has it now: the timer's refresh may have changed it since the rows were filled.
    const int role = c.engine().channelRole(row);
    // Checking unmutes only a muted channel; any other role is refused with a message and the mark
    // cleared. Unchecking mutes only a song channel and shows it as closed; other roles just clear
    // the mark.
    if (checked) {
        if (role == CH_MUTED) {
            setRow(row, voiceText(c.engine().channelProgram(row)), 1);
            c.engine().unmuteChannel(row);
        } else {
            setRow(row, QString(), 0);
            c.program.dialogs.messageBox(UiText::tr("\n这个通道被使用或没必要使用,通常是没有使用或被占用!\n"),
                                         QString(), NW_MB_OK);
        }
    } else {
        if (role == CH_SONG) {
            setRow(row, UiText::tr("已经关闭"), 0);
            c.engine().muteChannel(row);
        } else {
            setRow(row, QString(), 0);
        }
    }
}

void ChannelPage::doubleClickRow(int row) {
    // Only checked rows open the voice choice; the current row is set so that applyProgram later
    // knows which channel the program is for.
    if (!rowChecked(row)) return;
    checkList->setCurrentRow(row);
    const int program = dialog_.context().keys().channelVoice(row);
    dialog_.chooseChannelVoice(program);
}

void ChannelPage::applyProgram(int program) {
    // The row is the list's current row, which doubleClickRow set before the voice page opened.
    const int row = checkList->currentRow();
    if (row < 0 || row >= kChannels) return;
    dialog_.context().engine().setChannelProgram(row, program);
    setRow(row, voiceText(program), 1);
}

void ChannelPage::pressNumber(int channel) {
    if (channel >= 0 && channel < kChannels) dialog_.context().memory.selectedChannel = channel;
}

void ChannelPage::clickNumber(int channel) {
    pressNumber(channel);
    dialog_.chooseChannelController();
}

void ChannelPage::applyKnob(int x, int y) {
    if (y < 0) return;
    // With 12 pixel rows, y 30 gives channel 2.
    const int channel = y / kRowHeight;
    // Positions outside 16..143 and unchecked channels are ignored, so the knob of a muted or
    // unused channel neither moves nor sends.
    if (channel >= kChannels || x < kKnobMin || x >= kKnobEnd || !rowChecked(channel)) return;
    FunctionContext &c = dialog_.context();
    knobs->setKnob(channel, x);
    // Position 16 sends 0 and position 143 sends 127, to the controller stored for this channel.
    const int value = x - kKnobMin;
    c.keys().channelControlValue(channel) = static_cast<uint8_t>(value);
    const int controller = c.keys().channelController(channel);
    c.engine().sendController(channel, controller, value);
}

void ChannelPage::moveKnob(int channel, int value) {
    if (channel < 0 || channel >= kChannels) return;
    // Value v for channel ch becomes position v+16 at y = ch*kRowHeight, which applyKnob divides
    // back to ch; values outside 0..127 are dropped there.
    applyKnob(value + kKnobMin, channel * kRowHeight);
}

}  // namespace piano

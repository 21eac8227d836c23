/*
 * Lets the user choose a controller number for one of six targets: four buttons in the keyboard
 * state, the settings' control code for the accompaniment effect, and the selected channel's
 * controller. The target box's index is the target; currentNumber and store map it to where the
 * number is kept, and showNumber highlights its row. A single click stores at once; a double click
 * or OK stores, sends the accompaniment controller to the engine when that target is chosen, and
 * closes the dialog. Opened for a channel, the box is locked and a click returns to the channel
 * page.
 */
#include "controller_page.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "choice_list.h"
#include "controller_list.h"
#include "function_pages.h"
#include "targeted_choices.h"
#include "ui_text.h"

namespace piano {
namespace {

// Targets 0..3 are the buttons, kept under button numbers 1..4.
constexpr int kButtons = 4;
const char *const kTargetTexts[] = {
    QT_TRANSLATE_NOOP("UiText", "按钮1"),    QT_TRANSLATE_NOOP("UiText", "按钮2"),
    QT_TRANSLATE_NOOP("UiText", "按钮3"),    QT_TRANSLATE_NOOP("UiText", "按钮4"),
    QT_TRANSLATE_NOOP("UiText", "伴奏效果"), QT_TRANSLATE_NOOP("UiText", "通道控制码")};

}  // namespace

ControllerPage::ControllerPage(FunctionPages &dialog) : dialog_(dialog) {
    QStringList targets, rows;
    for (const char *text : kTargetTexts)
        targets << UiText::tr(text);
    for (const ControllerRow &row : kControllerList)
        rows << UiText::tr(row.text);
    // For a channel a click also leaves for the channel page.
    const TargetedChoices built = BuildTargetedChoices(
        this, targets, rows, [this] { return target() == kChannel; }, [this](int row) { clickRow(row); });
    targetBox = built.targetBox;
    list = built.list;
    okButton = built.okButton;

    connect(targetBox, &QComboBox::activated, this, &ControllerPage::changeTarget);
    connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { clickRow(list->row(i)); });
    connect(list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { doubleClickRow(list->row(i)); });
    connect(okButton, &QPushButton::clicked, this, &ControllerPage::confirm);
}

int ControllerPage::target() const {
    return targetBox->currentIndex();
}

int ControllerPage::currentNumber(int target) const {
    FunctionContext &c = dialog_.context();
    // Target 0 reads button 1 and target 3 reads button 4.
    if (target >= 0 && target < kButtons) return c.keys().buttonController(target + 1);
    if (target == kAccompEffect) return c.program.state.settings.controlCode;
    if (target == kChannel) return c.keys().channelController(c.memory.selectedChannel);
    // Any other target has no number, which shows as no selected row.
    return -1;
}

void ControllerPage::store(int target, int number) {
    FunctionContext &c = dialog_.context();
    const auto value = static_cast<uint8_t>(number);
    if (target >= 0 && target < kButtons)
        c.keys().buttonController(target + 1) = value;
    else if (target == kAccompEffect)
        c.program.state.settings.controlCode = value;
    else if (target == kChannel)
        c.keys().channelController(c.memory.selectedChannel) = value;
}

void ControllerPage::showNumber(int target) {
    // A number not in the table gives row -1; the selection is then cleared so no earlier
    // highlight stays.
    list->setCurrentRow(ControllerRowOf(currentNumber(target)));
    if (list->currentRow() < 0) list->clearSelection();
}

void ControllerPage::prepareFromMainWindow() {
    const int stored = dialog_.context().keys().controllerTarget();
    // The keyboard state keeps targets as 1..5, so 3 becomes index 2; anything out of range falls
    // back to the first button, and the channel target is never restored here.
    const int target = stored >= 1 && stored <= 5 ? stored - 1 : 0;
    targetBox->setEnabled(true);
    targetBox->setCurrentIndex(target);
    showNumber(target);
}

void ControllerPage::prepareForChannel() {
    targetBox->setCurrentIndex(kChannel);
    // Disabled so that changeTarget ignores the box while the page serves a channel.
    targetBox->setEnabled(false);
    showNumber(kChannel);
}

void ControllerPage::changeTarget(int target) {
    if (!targetBox->isEnabled() || target < 0 || target > kChannel) return;
    targetBox->setCurrentIndex(target);
    showNumber(target);
}

void ControllerPage::clickRow(int row) {
    if (row < 0 || row >= kControllerRowCount) return;
    list->setCurrentRow(row);
    const int t = target();
    store(t, kControllerList[row].number);
    // For the channel target the dialog returns to the channel page, which rereads its labels.
    if (t == kChannel) dialog_.channelControllerChosen();
}

void ControllerPage::doubleClickRow(int row) {
    if (row >= 0 && row < kControllerRowCount) {
        list->setCurrentRow(row);
        // For the accompaniment effect the number is stored here and sent to the engine below;
        // other targets go through clickRow, which for a channel returns to the channel page
        // before this method closes the dialog.
        if (target() == kAccompEffect)
            store(kAccompEffect, kControllerList[row].number);
        else
            clickRow(row);
    }
    // Also reached for row -1 from confirm with nothing selected: the stored control code is still
    // sent and the dialog still closes.
    if (target() == kAccompEffect)
        dialog_.context().engine().setAccompController(dialog_.context().program.state.settings.controlCode);
    dialog_.closeDialog();
}

void ControllerPage::confirm() {
    // OK acts as a double click on the highlighted row.
    doubleClickRow(list->currentRow());
}

}  // namespace piano

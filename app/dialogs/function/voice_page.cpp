/*
 * Gives a General MIDI program to the target chosen in the box. A target is the twelve key slots
 * of an octave region, the engine's band or accompaniment program, one channel through the dialog,
 * or a layer-voice byte of the marked harmony cell. clickProgram applies a row at once, so clicks
 * and key moves take effect before OK. Double-click and OK apply the selection and close. A fixed
 * target disables the box, and the channel target hands its choice to the dialog instead of
 * writing it here.
 */
#include "voice_page.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "choice_list.h"
#include "function_pages.h"
#include "targeted_choices.h"
#include "ui_text.h"
#include "voice_list.h"

namespace piano {
namespace {

constexpr int kRegions = 5;
constexpr int kSlotsPerRegion = 12;

const char *const kTargetTexts[] = {
    QT_TRANSLATE_NOOP("UiText", "第1个八度区"),  QT_TRANSLATE_NOOP("UiText", "第2个八度区"),
    QT_TRANSLATE_NOOP("UiText", "第3个八度区"),  QT_TRANSLATE_NOOP("UiText", "第4个八度区"),
    QT_TRANSLATE_NOOP("UiText", "第5个八度区"),  QT_TRANSLATE_NOOP("UiText", "乐队音色"),
    QT_TRANSLATE_NOOP("UiText", "单个通道音色"), QT_TRANSLATE_NOOP("UiText", "合音第一"),
    QT_TRANSLATE_NOOP("UiText", "合音第二"),     QT_TRANSLATE_NOOP("UiText", "伴奏音色")};

}  // namespace

VoicePage::VoicePage(FunctionPages &dialog) : dialog_(dialog) {
    QStringList targets, voices;
    for (const char *text : kTargetTexts)
        targets << UiText::tr(text);
    for (int p = 0; p < kVoiceCount; ++p)
        voices << ShownVoiceRow(p);
    // For a channel a click also leaves for the channel page.
    const TargetedChoices built = BuildTargetedChoices(
        this, targets, voices, [this] { return target() == kChannel; },
        [this](int row) { clickProgram(row); });
    targetBox = built.targetBox;
    programList = built.list;
    okButton = built.okButton;

    connect(targetBox, &QComboBox::activated, this, &VoicePage::changeTarget);
    connect(programList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { clickProgram(programList->row(i)); });
    connect(programList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { doubleClickProgram(programList->row(i)); });
    connect(okButton, &QPushButton::clicked, this, &VoicePage::confirm);
}

int VoicePage::target() const {
    return targetBox->currentIndex();
}

bool VoicePage::targetFixed() const {
    return !targetBox->isEnabled();
}

void VoicePage::showRegionProgram(int region) {
    // Only the region's first slot is read, so a region whose slots differ shows that slot's
    // voice; a value of 128 or more leaves no row selected.
    const int program = dialog_.context().keys().slotVoice(region * kSlotsPerRegion + 1);
    programList->setCurrentRow(program < kVoiceCount ? program : -1);
}

void VoicePage::prepareRegion(int region) {
    targetBox->setEnabled(true);
    targetBox->setCurrentIndex(region);
    showRegionProgram(region);
}

void VoicePage::prepareFixed(int target, int program) {
    targetBox->setCurrentIndex(target);
    // Disabling the box makes targetFixed true, and changeTarget then refuses every change.
    targetBox->setEnabled(false);
    programList->setCurrentRow(program >= 0 && program < kVoiceCount ? program : -1);
}

uint8_t *VoicePage::chordVoiceByte(int target) const {
    FunctionContext &c = dialog_.context();
    const int cell = c.panelCell();
    // Only the layered harmony cells have these voices; another cell would name an unrelated byte.
    if (cell < kFirstLayeredEffect || cell > kLastLayeredEffect) return nullptr;
    // Any target other than kChord1 picks the second layer voice.
    return target == kChord1 ? &c.keys().chordVoice1(cell) : &c.keys().chordVoice2(cell);
}

int VoicePage::chordVoice(int target) const {
    const uint8_t *byte = chordVoiceByte(target);
    return byte ? *byte : 0;
}

void VoicePage::changeTarget(int target) {
    if (targetFixed()) return;
    targetBox->setCurrentIndex(target);
    // For the band, channel, layer and accompaniment targets, the list keeps whatever row it
    // already has.
    if (target >= 0 && target < kRegions) showRegionProgram(target);
}

void VoicePage::clickProgram(int program) {
    if (program < 0 || program >= kVoiceCount) return;
    programList->setCurrentRow(program);
    FunctionContext &c = dialog_.context();
    const int t = target();
    if (t >= 0 && t < kRegions) {
        // Region 1 fills slots 13 to 24, starting at the slot that showRegionProgram reads.
        for (int slot = t * kSlotsPerRegion + 1; slot <= (t + 1) * kSlotsPerRegion; ++slot)
            c.keys().slotVoice(slot) = static_cast<uint8_t>(program);
    } else if (t == kBand) {
        c.engine().setSongProgram(program);
    } else if (t == kChannel) {
        dialog_.channelVoiceChosen(program);
    } else if (t == kChord1 || t == kChord2) {
        // A marked cell outside the layered range gives no byte, so nothing is written.
        if (uint8_t *byte = chordVoiceByte(t)) *byte = static_cast<uint8_t>(program);
    } else if (t == kAccomp) {
        c.engine().setAccompProgram(program);
    }
}

void VoicePage::doubleClickProgram(int program) {
    // For a channel the click that came with the double-click has already applied it.
    if (target() != kChannel) clickProgram(program);
    dialog_.closeDialog();
}

void VoicePage::confirm() {
    const int program = programList->currentRow();
    // The channel target is skipped because its choice has already gone to the dialog on click; OK
    // then only closes.
    if (program >= 0 && target() != kChannel) clickProgram(program);
    dialog_.closeDialog();
}

}  // namespace piano

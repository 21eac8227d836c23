/*
 * Builds the function dialog: a background picture behind a stacked container of seven pages, each
 * given this dialog as its owner, and preparePage prepares and shows the page the opener asked
 * for. showTab changes the container's page, the caption and the size together. The channel page
 * hands off to the voice or controller page for one channel, and control comes back through
 * channelVoiceChosen or channelControllerChosen. The container can move up to show views below the
 * sheet, so it is taller than the dialog; done writes two settings values and drops the picture
 * before closing.
 */
#include "function_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>

#include "accomp_page.h"
#include "channel_page.h"
#include "controller_page.h"
#include "dialog_font.h"
#include "function_page.h"
#include "key_map_page.h"
#include "page_keys.h"
#include "resource_library.h"
#include "save_page.h"
#include "scale_page.h"
#include "second_click_guard.h"
#include "skin.h"
#include "ui_text.h"
#include "voice_page.h"

namespace piano {
namespace {

// The captions are only marked for translation here; showTab translates them.
const char *captionOf(FunctionTab tab) {
    switch (tab) {
        case FunctionTab::Accomp:
            return QT_TRANSLATE_NOOP("UiText", "伴奏选择");
        case FunctionTab::Save:
            return QT_TRANSLATE_NOOP("UiText", "保存文件");
        case FunctionTab::KeyMap:
            return QT_TRANSLATE_NOOP("UiText", "键盘");
        case FunctionTab::Scale:
            return QT_TRANSLATE_NOOP("UiText", "音阶选择");
        case FunctionTab::Voice:
            return QT_TRANSLATE_NOOP("UiText", "音色选择");
        case FunctionTab::Channels:
            return QT_TRANSLATE_NOOP("UiText", "通道");
        case FunctionTab::Controllers:
            return QT_TRANSLATE_NOOP("UiText", "控制器");
    }
    // Reached only for a value outside the enum, giving an empty caption.
    return "";
}

// Room below the visible sheet for views reached by moving the container up (the save options).
constexpr int kContainerSpareHeight = 260;

}  // namespace

FunctionDialog::FunctionDialog(FunctionContext context, int functionPage, QWidget *parent)
    : QDialog(parent), context_(context), openedPage_(functionPage) {
    setObjectName("Form3");
    setFont(DialogFont());

    background_ = new QLabel(this);
    background_->setScaledContents(true);
    // Clicks pass through the picture to the pages.
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);

    container_ = new QStackedWidget(this);
    container_->move(kPageContainerLeft, kPageContainerTop);
    accomp_ = new AccompPage(*this);
    save_ = new SavePage(*this);
    keyMap_ = new KeyMapPage(*this);
    scale_ = new ScalePage(*this);
    voice_ = new VoicePage(*this);
    channels_ = new ChannelPage(*this);
    controllers_ = new ControllerPage(*this);
    // Pages are added in FunctionTab order, so a tab's value is its container index; currentTab
    // and showTab rely on that.
    for (QWidget *page :
         {static_cast<QWidget *>(accomp_), static_cast<QWidget *>(save_), static_cast<QWidget *>(keyMap_),
          static_cast<QWidget *>(scale_), static_cast<QWidget *>(voice_), static_cast<QWidget *>(channels_),
          static_cast<QWidget *>(controllers_)})
        container_->addWidget(page);

    keys_ = std::make_unique<PageKeys>(*this, *this);
    secondClick_ = std::make_unique<SecondClickGuard>(*this);
    keyMap_->fillChoiceLists();
    loadBackground();
    // A missing settings file is created empty before the first page is prepared.
    if (!context_.program.settings.exists()) context_.program.settings.createEmpty();
    preparePage(functionPage);
}

FunctionDialog::~FunctionDialog() = default;

void FunctionDialog::loadBackground() {
    QPixmap picture;
    try {
        // The loose file is tried first, then the skin's entry; on MissingBitmap the picture stays
        // null and hasBackground reports false.
        picture = Skin::looseOrSkin(context_.program, "Back.bmp", "B39");
    } catch (const MissingBitmap &) {
        // Neither the loose file nor the skin has it: the pages keep their plain colour.
    }
    background_->setPixmap(picture);
    // Lowered beneath the container, which was made after it and would otherwise lie under it.
    background_->lower();
}

bool FunctionDialog::hasBackground() const {
    return !background_->pixmap().isNull();
}

void FunctionDialog::showTab(FunctionTab tab, QSize outer) {
    container_->setCurrentIndex(static_cast<int>(tab));
    setWindowTitle(UiText::tr(captionOf(tab)));
    outerSize_ = outer;
    // The given size is the outer window size; the frame is taken off to get the client size, and
    // the outer size is kept in outerSize_.
    resize(outer.width() - kFrameWidth, outer.height() - kFrameHeight);
}

QAbstractButton *FunctionDialog::mainButton() const {
    switch (currentTab()) {
        case FunctionTab::Accomp:
            return accomp_->okButton;
        case FunctionTab::Save:
            // The options view lies below the main view; the container moves up to show it.
            return containerTop() == kPageContainerTop ? save_->saveButton : save_->optionsOkButton;
        case FunctionTab::KeyMap:
            return keyMap_->okButton;
        case FunctionTab::Scale:
            return scale_->okButton;
        case FunctionTab::Voice:
            return voice_->okButton;
        case FunctionTab::Channels:
            return channels_->okButton;
        case FunctionTab::Controllers:
            return controllers_->okButton;
    }
    return nullptr;
}

void FunctionDialog::swallowSecondClick() {
    secondClick_->arm();
}

void FunctionDialog::chooseChannelVoice(int program) {
    // The voice page is fixed to the channel target with the channel's present program
    // preselected.
    voice_->prepareFixed(VoicePage::kChannel, program);
    showTab(FunctionTab::Voice, FunctionSize::kVoiceForChannel);
}

void FunctionDialog::chooseChannelController() {
    controllers_->prepareForChannel();
    showTab(FunctionTab::Controllers, FunctionSize::kControllerForChannel);
}

void FunctionDialog::channelVoiceChosen(int program) {
    showTab(FunctionTab::Channels, FunctionSize::kChannels);
    swallowSecondClick();
    // The page is shown first, then the program is applied to the check list's current row, which
    // doubleClickRow set.
    channels_->applyProgram(program);
}

void FunctionDialog::channelControllerChosen() {
    showTab(FunctionTab::Channels, FunctionSize::kChannels);
    swallowSecondClick();
    // Only the labels are reread; the rows and knobs keep their state.
    channels_->refreshLabels();
}

FunctionTab FunctionDialog::currentTab() const {
    return static_cast<FunctionTab>(container_->currentIndex());
}

int FunctionDialog::containerTop() const {
    return container_->y();
}

void FunctionDialog::setContainerTop(int top) {
    container_->move(kPageContainerLeft, top);
}

void FunctionDialog::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    background_->setGeometry(rect());
    // The container is as wide as the dialog right of its left edge and reaches
    // kContainerSpareHeight pixels below the dialog, so views placed under the visible sheet exist
    // when the container moves up.
    container_->resize(width() - kPageContainerLeft, height() - kPageContainerTop + kContainerSpareHeight);
}

void FunctionDialog::preparePage(int functionPage) {
    // Each case prepares its page before showTab, except the key map page, whose choice lists are
    // filled once in the constructor.
    switch (functionPage) {
        case kPageSave:
            save_->prepare();
            showTab(FunctionTab::Save, FunctionSize::kSave);
            break;
        case kPageKeyMap:
            showTab(FunctionTab::KeyMap, FunctionSize::kKeyMap);
            break;
        case kPagePanelCell:
            prepareVoiceOrScale();
            break;
        case kPageBandVoice:
            // Band and accompaniment voices open with the engine's current program preselected;
            // chord voices take theirs from the voice page.
            voice_->prepareFixed(VoicePage::kBand, context_.engine().channel0Program());
            showTab(FunctionTab::Voice, FunctionSize::kChoice);
            break;
        case kPageChannels:
            channels_->prepare();
            showTab(FunctionTab::Channels, FunctionSize::kChannels);
            break;
        case kPageControllers:
            controllers_->prepareFromMainWindow();
            showTab(FunctionTab::Controllers, FunctionSize::kChoice);
            break;
        case kPageScale:
            scale_->prepare(0);
            showTab(FunctionTab::Scale, FunctionSize::kChoice);
            break;
        case kPageAccompVoice:
            voice_->prepareFixed(VoicePage::kAccomp, context_.engine().accompProgram());
            showTab(FunctionTab::Voice, FunctionSize::kChoice);
            break;
        case kPageChordVoice1:
            voice_->prepareFixed(VoicePage::kChord1, voice_->chordVoice(VoicePage::kChord1));
            showTab(FunctionTab::Voice, FunctionSize::kChoice);
            break;
        case kPageChordVoice2:
            voice_->prepareFixed(VoicePage::kChord2, voice_->chordVoice(VoicePage::kChord2));
            showTab(FunctionTab::Voice, FunctionSize::kChoice);
            break;
        case kPageVoices:
            voice_->prepareRegion(0);
            showTab(FunctionTab::Voice, FunctionSize::kChoice);
            break;
        default:
            // The accompaniment page, also for a value no opener uses: it is the first page.
            accomp_->prepare();
            showTab(FunctionTab::Accomp, FunctionSize::kAccomp);
            break;
    }
}

void FunctionDialog::prepareVoiceOrScale() {
    // Cells 0..4 open that voice region and 5 opens region 0; 6..10 open scales 0..4, and any
    // other cell opens the scale page with -1. For example, cell 8 gives scale 2.
    const int cell = context_.panelCell();
    if (cell >= 0 && cell <= 4) {
        voice_->prepareRegion(cell);
        showTab(FunctionTab::Voice, FunctionSize::kChoice);
    } else if (cell == 5) {
        voice_->prepareRegion(0);
        showTab(FunctionTab::Voice, FunctionSize::kChoice);
    } else {
        scale_->prepare(cell >= 6 && cell <= 10 ? cell - 6 : -1);
        showTab(FunctionTab::Scale, FunctionSize::kChoice);
    }
}

void FunctionDialog::fillChannelRows() {
    channels_->fillRows();
}

void FunctionDialog::moveChannelKnob(int channel, int value) {
    channels_->moveKnob(channel, value);
}

void FunctionDialog::refreshChannelList() {
    channels_->refreshRows();
}

void FunctionDialog::done(int result) {
    // On every close, whatever the result, both power keys are written and the background picture
    // is released before the dialog ends.
    const SettingsFile &settings = context_.program.settings;
    settings.writeString(SettingsKeys::kVoicePower, "12");
    settings.writeString(SettingsKeys::kScalePower, "12");
    background_->setPixmap(QPixmap());
    QDialog::done(result);
}

}  // namespace piano

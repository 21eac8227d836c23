#include "composition_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "channel_page.h"
#include "context_menu.h"
#include "display_view.h"
#include "engine_host.h"
#include "engine_texts.h"
#include "function_dialog_opener.h"
#include "key_map.h"
#include "keyboard_view.h"
#include "main_timer.h"
#include "main_window.h"
#include "performance_wiring.h"
#include "settings_dialog.h"
#include "transport_wiring.h"
#include "voice_list.h"

// What live playing needs of the program: the display, the dialogs, the menu's volume control and the
// window's beat lamps. Each is reached when it is called, so the parts made after live playing serve it.
class LivePlayingPeers final : public piano::PerformanceHost {
  public:
    explicit LivePlayingPeers(CompositionRoot &root) : root_(root) {}

    void setDisplayView(int view) override { DisplayView::setView(program(), view); }
    void openFunctionDialog(int page, bool modal) override {
        program().hooks.openFunctionDialog(page, modal);
    }
    void showMessage(const std::string &text) override {
        program().dialogs.messageBox(EngineTexts::translate(QString::fromStdString(text)), QString(),
                                     NW_MB_OK);
    }
    void showBeat(int beat) override { root_.livePlaying().showBeat(beat); }
    bool fileExists(const std::string &path) override {
        return QFileInfo(QFile::decodeName(path.c_str())).isFile();  // a folder is no pattern
    }
    void startVolumeControl() override { ContextMenu::openVolumeControl(program()); }
    bool functionDialogExists() override { return root_.functionDialog().exists(); }
    void refillChannelPage() override {
        if (piano::FunctionDialog *d = root_.functionDialog().dialog()) d->fillChannelRows();
    }
    void refreshChannelsSoon(int ticks) override { program().state.refreshChannelsSoon(ticks); }

  private:
    Program &program() { return root_.program(); }
    CompositionRoot &root_;
};

CompositionRoot::CompositionRoot(DialogService &dialogs)
    : window_(std::make_unique<MainWindow>(dialogs)),
      livePlayingPeers_(std::make_unique<LivePlayingPeers>(*this)) {
    Program &p = window_->program();
    livePlaying_ = std::make_unique<piano::PerformanceWiring>(p, *livePlayingPeers_);
    functionDialog_ = std::make_unique<piano::FunctionDialogOpener>(p, performance(), window_.get());
    TransportWiring::wire(p);
    connectParts();
    const QStringList missing = p.hooks.unfilled();
    if (!missing.isEmpty())
        throw std::logic_error("program parts not connected: " + missing.join(", ").toStdString());
}

CompositionRoot::~CompositionRoot() {
    // The window's shutdown still reaches live playing and the dialog: end it while they exist.
    window_->shutdown();
    functionDialog_.reset();
    window_.reset();
}

Program &CompositionRoot::program() {
    return window_->program();
}

piano::Performance &CompositionRoot::performance() {
    return livePlaying_->performance();
}

void CompositionRoot::connectParts() {
    Program &p = window_->program();
    ProgramHooks &h = p.hooks;
    piano::PerformanceWiring &live = *livePlaying_;
    piano::Performance &perf = live.performance();
    piano::FunctionDialogOpener &dialog = *functionDialog_;
    MainWindow *window = window_.get();

    // The keyboard-state file and start-up's restore of live playing.
    h.loadKeyboardState = [&live](const QString &path) { live.loadKeyboardState(path); };
    h.saveKeyboardState = [&live](const QString &path) { return live.saveKeyboardState(path); };
    h.restoreButtons = [&live](const piano::ButtonSettings &stored) { live.restoreButtons(stored); };
    h.restoreSliders = [&live](const piano::SliderThumbs &stored) { live.restoreSliders(stored); };
    h.liveSettings = [&live] { return live.liveSettings(); };
    h.showBeat = [&live](int beat) { live.showBeat(beat); };
    h.enlargeKeyboardTables = [&live] { live.scaleKeyboardTables(true); };
    h.shrinkKeyboardTables = [&live] { live.scaleKeyboardTables(false); };

    // Time and the engine's messages: the display first, then live playing.
    h.timer1Tick = [&p, window] { MainTimer::tick(p, window->isActiveWindow()); };
    h.sendSliders = [&live] { live.sendSliderValues(); };
    h.engineMessage = [&p, &live](uint32_t message, uint32_t wparam, uint32_t lparam) {
        live.engineMessage(message, wparam, lparam);
        MainTimer::engineMessage(p, message, wparam, lparam);
    };
    h.keyEvent = [&live](QKeyEvent *event) { return live.keyEvent(event); };
    h.popupMenuOpening = [&live] { live.silence(); };

    // The two dialogs.
    h.openSettingsDialog = [&p, window](int page) { SettingsDialog::openModal(p, page, window); };
    h.openFunctionDialog = [&dialog](int page, bool) { dialog.open(page); };
    h.functionDialogExists = [&dialog] { return dialog.exists(); };
    h.dropHiddenFunctionDialog = [&dialog] { dialog.destroyIfHidden(); };
    h.voiceListRow = [](int program) { return piano::ShownVoiceRow(program); };
    h.setChannelRow = [&dialog](int channel, const QString &text, int check) {
        if (piano::FunctionDialog *d = dialog.dialog()) d->channelPage()->setRow(channel, text, check);
    };
    h.moveChannelKnob = [&dialog](int channel, int value) {
        if (piano::FunctionDialog *d = dialog.dialog()) d->moveChannelKnob(channel, value);
    };

    // What the transport and the timer read and change of live playing.
    h.clearKeyboard = [&perf] { piano::ClearKeyboard(perf); };
    h.silenceKeyboard = [&perf] { piano::SilenceKeyboard(perf); };
    h.resendControllers = [&perf] {
        piano::ForgetControllersSent(perf);
        piano::SendChangedControllers(perf);
    };
    h.buttonController = [&perf](int button) { return int(perf.state.buttonController(button)); };
    h.channelController = [&perf](int channel) { return int(perf.state.channelController(channel)); };
    h.channelControlValue = [&perf](int channel) { return int(perf.state.channelControlValue(channel)); };
    h.setChannelControlValue = [&perf](int channel, int value) {
        perf.state.channelControlValue(channel) = uint8_t(value);
    };
    // A program change met in the song: the channel's voice as the engine now reports it.
    h.setChannelVoice = [&perf](int channel, int program) {
        perf.state.channelVoice(channel) = uint8_t(program);
    };
    h.setControllerTarget = [&perf](int target) { perf.state.controllerTarget() = uint8_t(target); };
}

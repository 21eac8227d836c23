#include "composition_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "channel_page.h"
#include "context_menu.h"
#include "display_timer.h"
#include "display_view.h"
#include "engine_host.h"
#include "engine_texts.h"
#include "function_dialog_opener.h"
#include "main_window.h"
#include "performance_wiring.h"
#include "settings_dialog.h"
#include "transport_wiring.h"

// The parts made after the main window, as the window's program and live playing reach them: live
// playing, the two dialogs, the display and the menu's volume control. Each is reached when it is
// called, so the parts made later serve those made before them.
class LateParts final : public LivePlaying, public ProgramDialogs, public piano::PerformanceHost {
  public:
    explicit LateParts(CompositionRoot &root) : root_(root) {}

    // Live playing, for the program.
    void loadKeyboardState(const QString &path) override { live().loadKeyboardState(path); }
    bool saveKeyboardState(const QString &path) const override { return live().saveKeyboardState(path); }
    void restoreButtons(const piano::ButtonSettings &stored) override { live().restoreButtons(stored); }
    void restoreSliders(const piano::SliderThumbs &stored) override { live().restoreSliders(stored); }
    piano::LiveSettings liveSettings() const override { return live().liveSettings(); }
    int songVelocityScale() const override { return live().songVelocityScale(); }
    piano::KeyboardState &keyboardState() override { return live().keyboardState(); }
    void showBeat(int beat) override { live().showBeat(beat); }
    void scaleKeyboardTables(bool enlarged) override { live().scaleKeyboardTables(enlarged); }
    void timerTick(bool windowActive) override { live().timerTick(windowActive); }
    void engineMessage(uint32_t message, uint32_t wparam, uint32_t lparam) override {
        live().engineMessage(message, wparam, lparam);
    }
    bool keyEvent(QKeyEvent *event) override { return live().keyEvent(event); }
    void silence() override { live().silence(); }
    void resendControllers() override { live().resendControllers(); }

    // The two dialogs, for the program and live playing.
    void openSettings(int page) override { SettingsDialog::openModal(program(), page, &root_.window()); }
    void openFunction(int page, bool) override { root_.functionDialog().open(page); }
    void timerTick() override { root_.functionDialog().timerTick(); }
    bool moveChannelKnob(int channel, int value) override {
        return root_.functionDialog().moveChannelKnob(channel, value);
    }

    // The program, for live playing.
    void setDisplayView(int view) override { DisplayView::setView(program(), view); }
    void openFunctionDialog(int page, bool modal) override { openFunction(page, modal); }
    void showMessage(const std::string &text) override {
        program().dialogs.messageBox(EngineTexts::translate(QString::fromStdString(text)), QString(),
                                     NW_MB_OK);
    }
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
    piano::PerformanceWiring &live() const { return root_.livePlaying(); }
    Program &program() { return root_.program(); }
    CompositionRoot &root_;
};

CompositionRoot::CompositionRoot(DialogService &dialogs, EngineConnector &engineConnector)
    : lateParts_(std::make_unique<LateParts>(*this)),
      window_(std::make_unique<MainWindow>(dialogs, engineConnector, *lateParts_, *lateParts_)) {
    Program &p = window_->program();
    livePlaying_ = std::make_unique<piano::PerformanceWiring>(p, *lateParts_);
    functionDialog_ = std::make_unique<piano::FunctionDialogOpener>(p, performance(), window_.get());
    TransportWiring::wire(p);

    // The engine's messages: live playing first, then the display.
    piano::PerformanceWiring *live = livePlaying_.get();
    QObject::connect(window_.get(), &MainWindow::engineMessage, live,
                     [live](uint32_t message, uint32_t wparam, uint32_t lparam) {
                         live->engineMessage(message, wparam, lparam);
                     });
    QObject::connect(window_.get(), &MainWindow::engineMessage, window_.get(),
                     [&p](uint32_t message, uint32_t wparam, uint32_t lparam) {
                         DisplayTimer::engineMessage(p, message, wparam, lparam);
                     });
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

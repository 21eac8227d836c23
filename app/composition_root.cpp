#include "composition_root.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "channel_page.h"
#include "context_menu.h"
#include "display_timer.h"
#include "display_view.h"
#include "engine_reports.h"
#include "engine_texts.h"
#include "function_dialog_opener.h"
#include "main_window.h"
#include "performance_wiring.h"
#include "settings_dialog.h"
#include "transport.h"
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

CompositionRoot::CompositionRoot(DialogService &dialogs, Desktop::Launcher &launcher,
                                 EngineConnector &engineConnector)
    : lateParts_(std::make_unique<LateParts>(*this)),
      window_(std::make_unique<MainWindow>(dialogs, launcher, engineConnector, *lateParts_, *lateParts_)) {
    Program &p = window_->program();
    livePlaying_ = std::make_unique<piano::PerformanceWiring>(p, *lateParts_);
    functionDialog_ = std::make_unique<piano::FunctionDialogOpener>(p, performance(), window_.get());
    TransportWiring::wire(p);

    // The rest of the 50 ms step: the transport follows the engine, then the display shows where it is.
    QObject::connect(window_.get(), &MainWindow::timerStepped, window_.get(), [&p](bool windowActive) {
        Transport::followEngine(p);
        DisplayTimer::tick(p, windowActive);
    });

    // What the engine reports: live playing keeps its keys, lamps and channels; the MIDI keyboard plays;
    // the display shows the level and the sound output's state.
    EngineReports &reports = window_->engineReports();
    piano::PerformanceWiring *live = livePlaying_.get();
    QObject::connect(&reports, &EngineReports::keyboardNotePlayed, live,
                     &piano::PerformanceWiring::keyboardNotePlayed);
    QObject::connect(&reports, &EngineReports::deviceReset, live, &piano::PerformanceWiring::deviceReset);
    QObject::connect(&reports, &EngineReports::accompanimentBeat, live, &piano::PerformanceWiring::showBeat);
    QObject::connect(&reports, &EngineReports::songProgramChanged, live,
                     &piano::PerformanceWiring::songProgramChanged);
    QObject::connect(&reports, &EngineReports::songControllerChanged, live,
                     &piano::PerformanceWiring::songControllerChanged);
    QObject::connect(&reports, &EngineReports::midiInput, &live->midiKeyboard(), &piano::MidiKeyboard::play);
    QObject::connect(&reports, &EngineReports::messageSent, window_.get(),
                     [&p](uint32_t packed) { DisplayTimer::messageSent(p, packed); });
    QObject::connect(&reports, &EngineReports::soundOutputLost, window_.get(),
                     [&p] { DisplayTimer::soundOutputChanged(p, true); });
    QObject::connect(&reports, &EngineReports::soundOutputBack, window_.get(),
                     [&p] { DisplayTimer::soundOutputChanged(p, false); });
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

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProxyStyle>
#include <exception>

#include "composition_root.h"
#include "desktop_launcher.h"
#include "dialog_service.h"
#include "install_location.h"
#include "interface_language.h"
#include "main_window.h"
#include "program_state.h"
#include "settings_file.h"
#include "single_instance.h"
#include "termination_signals.h"

namespace {

// An error that escapes an event handler is shown in a message box and the program carries on, rather
// than the exception ending the process.
class PianoApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            QMessageBox::critical(nullptr, "Piano", QString::fromUtf8(error.what()));
            return false;
        }
    }
};

// Hints appear at once and stay for 35 seconds.
class HintStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return 1;
        if (hint == SH_ToolTip_FallAsleepDelay) return 35000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The language stored in the user's settings file, set before any window is made; a program not yet
// installed, or not yet started, is Chinese.
void installStoredLanguage(QApplication &app) {
    using InterfaceLanguage::Language;
    const std::optional<InstallLocation> location =
        InstallLocation::find(QCoreApplication::applicationDirPath());
    if (!location) {
        InterfaceLanguage::install(app, Language::Chinese, {});
        return;
    }
    const ProgramPaths paths = ProgramPaths::under(location->shippedDir, location->dataDir);
    InterfaceLanguage::install(app, InterfaceLanguage::stored(SettingsFile(paths.settingsFile)),
                               QDir(location->shippedDir).filePath(InterfaceLanguage::kEnglishFile));
}

}  // namespace

int main(int argc, char *argv[]) {
    TerminationSignals::holdUntilHandled();
    PianoApplication app(argc, argv);
    SingleInstance instance;
    if (instance.anotherIsRunning()) return 0;

    app.setStyle(new HintStyle);
    installStoredLanguage(app);
    QtDialogService dialogs;
    Desktop::SystemLauncher launcher;
    DirectEngineConnector engineConnector;
    CompositionRoot root(dialogs, launcher, engineConnector);
    MainWindow &window = root.window();
    dialogs.setParent(&window);
    QObject::connect(&window, &MainWindow::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!window.start()) return 0;
    // A signal held back since the start is let through here and ends the program once its loop runs.
    TerminationSignals terminations;
    QObject::connect(&terminations, &TerminationSignals::terminationRequested, &window,
                     &MainWindow::endOnSignal);
    window.show();
    const int result = app.exec();
    window.shutdown();
    return result;
}

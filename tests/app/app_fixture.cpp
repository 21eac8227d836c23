/*
 * Builds the app-test fixtures: Installation writes flat-colour bitmap libraries, and
 * RunningWindow hands its scripted dialogs, launcher and recording connector to a CompositionRoot
 * that owns the real main window and program.
 */
#include "app_fixture.h"

#include "engine_binding.h"
#include "skin_fixture.h"

Installation::Installation() {
    SkinFixture::writeLibrary(dir(), "BeiFen.dat", SkinFixture::defaultNames());
    writeSkin("resource.skn");
}

bool Installation::writeSkin(const QString &fileName, const QStringList &extraNames, int salt) const {
    return SkinFixture::writeLibrary(dir(), fileName, SkinFixture::skinNames() + extraNames, salt);
}

RunningWindow::RunningWindow(const Installation &)
    : connector_(engine), root_(std::make_unique<CompositionRoot>(dialogs, launcher, connector_)) {}

bool RunningWindow::RecordingConnector::connect(const EngineLibrary &library, EngineBinding &binding) {
    if (!library.bind(binding)) return false;
    // Recording is hooked in only after a successful bind, so a failed bind leaves the fake engine
    // untouched and reports false.
    engine_.recordInFrontOf(binding);
    return true;
}

RunningWindow::~RunningWindow() {
    root_.reset();
}

bool RunningWindow::start() {
    return root_->window().start();
}

void RunningWindow::show() {
    root_->window().show();
}

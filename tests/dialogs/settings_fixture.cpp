/*
 * Builds a Program rooted in a temporary folder, with its controls on a plain widget, and loads
 * the default, skin and engine libraries before applying the skin. The helpers write files into
 * that folder and read back the settings file named "Piano".
 */
#include "settings_fixture.h"

#include <QFile>

#include "skin.h"

void SettingsFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    program_ = std::make_unique<Program>(dialogs_, launcher_, engineConnector_, live_, programDialogs_);
    Program &p = *program_;
    // The paths must be set before the settings file is constructed from the settings file path.
    p.state.paths = ProgramPaths::under(dir_.path());
    p.settings = SettingsFile(p.state.paths.settingsFile);
    p.controls = buildMainWindowControls(&window_);
    createOverlayImages(p.controls);
    ASSERT_TRUE(p.defaultLibrary.load(PIANO_TEST_DEFAULTS));
    ASSERT_TRUE(p.skinLibrary.load(PIANO_TEST_SKIN));
    ASSERT_TRUE(engineLibrary_.load(PIANO_TEST_ENGINE));
    // The engine is bound and every library is loaded before the skin is applied to the program.
    ASSERT_TRUE(engineLibrary_.bind(p.engine));
    Skin::loadSkin(p);
}

void SettingsFixture::writeFile(const QString &name, const QByteArray &bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString SettingsFixture::settingsText() const {
    QFile file(path("Piano"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString SettingsFixture::readSetting(const char *section, const char *key) const {
    // The "<absent>" default lets a test tell a missing key apart from a stored value.
    return program_->settings.readString(section, key, "<absent>");
}

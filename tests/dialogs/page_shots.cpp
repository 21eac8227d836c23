// Renders every page of the function dialog with the shipped skin into PNG files, to look at them
// as a user would: page_shots <resource.skn> <output folder>.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "channel_page.h"
#include "dialog_fixture.h"
#include "model_live_playing.h"
#include "save_page.h"
#include "scripted_host.h"

using namespace piano;

namespace {

// Channels 0 to 3 play the song and channel 9 the keyboard, each on a program of its own.
void fillChannels(FakeEngine &engine) {
    for (int channel = 0; channel < 16; ++channel) {
        engine.roles[channel] = channel < 4 ? CH_SONG : channel == 9 ? CH_KEYBOARD : CH_FREE;
        // Program channel * 8 stays within 0 to 120 for the 16 channels.
        engine.programs[channel] = channel * 8;
    }
}

}  // namespace

// Builds by hand the same objects DialogTest builds, since this program runs without gtest; it
// exits with 2 when the skin file or output folder is not given.
int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    QTemporaryDir install;
    ScriptedDialogs dialogs;
    ScriptedLauncher launcher;
    piano::test::ScriptedHost peers;
    piano::test::UnseenViews unseenViews;
    EngineBinding keyboardEngine;
    Performance performance(peers, keyboardEngine, unseenViews);
    piano::test::ModelLivePlaying live(performance);
    piano::test::NoProgramDialogs programDialogs;
    DirectEngineConnector engineConnector;
    Program program(dialogs, launcher, engineConnector, live, programDialogs);
    program.state.paths = ProgramPaths::under(install.path());
    program.settings = SettingsFile(program.state.paths.settingsFile);
    // The skin comes from the first argument, so backgrounds are drawn as with the shipped
    // resources.
    program.skinLibrary.load(argv[1]);
    FakeEngine engine;
    fillChannels(engine);
    // The save tests show a buffer count of 0 makes the save page report an empty recording, so a
    // count of 1 sets up a recorded take.
    engine.channel0Program = engine.accompProgram = engine.bufferCount = 1;
    engine.bind(program.engine);
    performance.state.installDefaultMap();
    for (int i = 0; i < 16; ++i) {
        // The controllers cycle by i % 3 and the values rise by 8 to 120, so the controller page
        // shows every name with different numbers.
        const uint8_t controllers[] = {91, 7, 94};  // 94 has the longest name
        performance.state.channelController(i) = controllers[i % 3];
        performance.state.channelControlValue(i) = i * 8;
    }
    for (int i = 0; i < 11; ++i)
        performance.panel.accompFiles[i] = "/usr/share/piano/伴奏/伴奏" + std::to_string(i + 1) + ".tkb";
    FunctionDialogOpener opener(program, performance);
    opener.memory.saveFileName = "/home/user/录音.mid";
    QDir().mkpath(argv[2]);
    const std::pair<int, const char *> pages[] = {{0, "accomp"},   {2, "keymap"},      {4, "voice"},
                                                  {5, "channels"}, {6, "controllers"}, {30, "scale"}};
    // The dialog is shown and events are processed before grab so layout and painting have
    // finished before the picture is taken.
    auto shoot = [&](const char *name) {
        FunctionDialog *d = opener.dialog();
        d->show();
        QApplication::processEvents();
        d->grab().save(QDir(argv[2]).filePath(QString(name) + ".png"));
    };
    for (const auto &[page, name] : pages) {
        opener.open(page);
        shoot(name);
    }
    // Each opening of page 5 gives a fresh channel page; double-clicking row 1 and clicking number
    // 2 lead to the views the shots are named after.
    opener.open(5);
    opener.dialog()->channelPage()->doubleClickRow(1);
    shoot("voice_for_channel");
    opener.open(5);
    opener.dialog()->channelPage()->clickNumber(2);
    shoot("controller_for_channel");
    // The save page: both of its views.
    opener.open(0);
    // Reaches the save page the way SavePageTest does: prepare on page 0's dialog, then switch to
    // the save tab at its own size.
    opener.dialog()->savePage()->prepare();
    opener.dialog()->showTab(FunctionTab::Save, FunctionSize::kSave);
    shoot("save");
    opener.dialog()->savePage()->showOptions();
    shoot("save_options");
    return 0;
}

#pragma once

#include "desktop_launcher.h"
#include "dialog_service.h"
#include "engine_binding.h"
#include "live_playing.h"
#include "main_window_controls.h"
#include "program_dialogs.h"
#include "program_state.h"
#include "resource_library.h"
#include "settings_file.h"

// Everything the main window owns: its controls, the program-wide state, the settings file, the two
// bitmap libraries, the engine library with its entry points; the desktop's dialogs and launcher; and
// the parts made after the window that the program reaches: live playing and the program's own dialogs.
struct Program {
    Program(DialogService &dialogService, Desktop::Launcher &desktop, EngineConnector &connector,
            LivePlaying &livePlaying, ProgramDialogs &ownDialogs)
        : dialogs(dialogService),
          launcher(desktop),
          engineConnector(connector),
          live(livePlaying),
          programDialogs(ownDialogs) {}

    MainWindowControls controls;
    ProgramState state;
    SettingsFile settings{QString()};
    ResourceLibrary defaultLibrary{"/default"};
    ResourceLibrary skinLibrary{"/skin"};
    EngineLibrary engineLibrary;
    EngineBinding engine;
    NwHost host{};
    DialogService &dialogs;
    Desktop::Launcher &launcher;
    EngineConnector &engineConnector;
    LivePlaying &live;
    ProgramDialogs &programDialogs;
};

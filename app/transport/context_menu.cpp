/*
 * Connects each item of the main window's context menu to its action: a page of the function or
 * settings dialog, a view of the small display, the recording buffer, the help page or a system
 * mixer. wire() needs the menu items already in the controls, and each connection keeps a pointer
 * to the Program, which must outlive the menu's actions.
 */
#include "context_menu.h"

#include <QAction>
#include <QFileInfo>

#include "desktop_launcher.h"
#include "display_view.h"
#include "function_page.h"
#include "help_page.h"
#include "menu_items.h"
#include "program.h"
#include "song_list.h"
#include "startup.h"
#include "ui_text.h"

namespace ContextMenu {

namespace {

// The item is also the connection's context, so the connection ends when the action is destroyed.
void connectItem(Program &p, const char *formName, std::function<void()> action) {
    QAction *item = p.controls.menuItems.at(formName);
    QObject::connect(item, &QAction::triggered, item, [action = std::move(action)] { action(); });
}

}  // namespace

void openFunctionPage(Program &p, int page, bool modal) {
    p.programDialogs.openFunction(page, modal);
}

void openSettingsPage(Program &p, int page) {
    // Recorded before the modal dialog opens.
    p.state.settingsPage = page;
    p.programDialogs.openSettings(page);
}

// A new buffer goes through the same question about an unsaved take that start-up asks.
void newBuffer(Program &p) {
    Startup::askAboutUnsavedTake(p);
}

void saveBuffer(Program &p) {
    // Modal, so the menu action returns only once the save page is closed.
    openFunctionPage(p, piano::kPageSave, true);
}

void openHelp(Program &p) {
    HelpPage::open(p);
}

void openVolumeControl(Program &p) {
    // The sound server's mixer, then the desktop's own sound settings (GNOME, KDE), then the console
    // mixer in a terminal: the first that is installed and starts.
    struct Mixer {
        const char *program;
        QStringList arguments;
        const char *needs;  // a second program the command runs
    };
    const Mixer mixers[] = {
        {"pavucontrol", {}, nullptr},
        {"gnome-control-center", {"sound"}, nullptr},
        {"systemsettings", {"kcm_pulseaudio"}, nullptr},
        {"x-terminal-emulator", {"-e", "alsamixer"}, "alsamixer"},
    };
    Desktop::Launcher &launcher = p.launcher;
    // A mixer is tried only when it and any program it needs are found; if it fails to start, the
    // next is tried. For example, without pavucontrol but with GNOME, "gnome-control-center sound"
    // starts.
    for (const Mixer &m : mixers) {
        if (!launcher.available(m.program) || (m.needs && !launcher.available(m.needs))) continue;
        if (launcher.startDetached(m.program, m.arguments)) return;
    }
    // Reached only when no mixer started.
    p.dialogs.messageBox(UiText::tr("不能打开系统音量控制:没有找到 pavucontrol、桌面的声音设置或终端里的 "
                                    "alsamixer。\n请安装 pavucontrol。"),
                         UiText::tr("系统音量"), NW_MB_OK | NW_MB_ICONWARNING);
}

void wire(Program &p) {
    // Each lambda copies this pointer, so it keeps no reference to the parameter itself.
    Program *program = &p;
    connectItem(p, MenuItem::kNewBuffer, [program] { newBuffer(*program); });
    connectItem(p, MenuItem::kSaveBuffer, [program] { saveBuffer(*program); });
    connectItem(p, MenuItem::kOpenFiles, [program] { SongList::openFiles(*program); });
    connectItem(p, MenuItem::kShowTextLines, [program] { DisplayView::setView(*program, ViewTextLines); });
    connectItem(p, MenuItem::kShowSongList, [program] { DisplayView::setView(*program, ViewSongList); });
    connectItem(p, MenuItem::kShowLevelMeter, [program] { DisplayView::setView(*program, ViewLevelMeter); });
    connectItem(p, MenuItem::kVoices, [program] { openFunctionPage(*program, piano::kPageVoices, false); });
    connectItem(p, MenuItem::kScale, [program] { openFunctionPage(*program, piano::kPageScale, false); });
    connectItem(p, MenuItem::kAccompaniment,
                [program] { openFunctionPage(*program, piano::kPageAccomp, false); });
    connectItem(p, MenuItem::kChannels, [program] {
        // The channel and controller pages call useUserPrograms on the engine before they open.
        program->engine.useUserPrograms();
        openFunctionPage(*program, piano::kPageChannels, false);
    });
    connectItem(p, MenuItem::kControllers, [program] {
        program->engine.useUserPrograms();
        openFunctionPage(*program, piano::kPageControllers, false);
    });
    connectItem(p, MenuItem::kKeyMap, [program] { openFunctionPage(*program, piano::kPageKeyMap, false); });
    connectItem(p, MenuItem::kSystemVolume, [program] { openVolumeControl(*program); });
    connectItem(p, MenuItem::kAccompController, [program] {
        // Sets the controller target to the accompaniment before opening the same controllers page
        // that the Controllers item opens.
        program->live.keyboardState().controllerTarget() = piano::kControllerTargetAccomp;
        program->engine.useUserPrograms();
        openFunctionPage(*program, piano::kPageControllers, false);
    });
    // Page 0 of the settings dialog is the output device and page 1 is the look.
    connectItem(p, MenuItem::kSequencer, [program] { openSettingsPage(*program, 0); });
    connectItem(p, MenuItem::kInterface, [program] { openSettingsPage(*program, 1); });
    connectItem(p, MenuItem::kHelp, [program] { openHelp(*program); });
}

}  // namespace ContextMenu

// Photographs the main window and the three pages of the settings dialog, for a look at them and for the
// help page:  settings_shots <output folder> [<English translation .qm>]
// (run under xvfb-run; needs the engine and the libraries). With a translation the interface is English,
// the pictures are named *-en.png, and the menu and the function dialog's key map page are taken too.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include "composition_root.h"
#include "desktop_launcher.h"
#include "function_dialog.h"
#include "function_page.h"
#include "install_registry.h"
#include "interface_language.h"
#include "main_window.h"
#include "settings_dialog.h"

namespace {

// Twenty rounds of event processing with 25 ms sleeps, about half a second, let windows lay out
// and paint before they are grabbed.
void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
}

}  // namespace

int main(int argc, char **argv) {
    QTemporaryDir temp;
    // Both variables point into the temporary folder and are set before QApplication is
    // constructed.
    qputenv("XDG_CONFIG_HOME", temp.filePath("config").toLocal8Bit());
    qputenv("NOTEWIRE_CAPTURE", temp.filePath("capture.txt").toLocal8Bit());
    QApplication app(argc, argv);
    // Without an output folder the program exits with 2, after QApplication is built.
    if (argc < 2) return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    const QString dir = temp.filePath("Piano");
    QDir().mkpath(dir);
    // The install folder gets the shipped skin, defaults and engine under the file names used
    // here, and then it is registered.
    QFile::copy(PIANO_TEST_SKIN, dir + "/resource.skn");
    QFile::copy(PIANO_TEST_DEFAULTS, dir + "/BeiFen.dat");
    QFile::copy(PIANO_TEST_ENGINE, dir + "/libnotewire.so");
    QDir().mkpath(temp.filePath("config"));
    InstallRegistry::writeInstallDir(dir);

    // Any second argument switches the run to English and is taken as the translation file.
    const bool english = argc > 2;
    InterfaceLanguage::install(
        app, english ? InterfaceLanguage::Language::English : InterfaceLanguage::Language::Chinese,
        english ? QString::fromLocal8Bit(argv[2]) : QString());
    auto name = [english](const QString &base) { return base + (english ? "-en.png" : ".png"); };

    QtDialogService dialogs;
    Desktop::SystemLauncher launcher;
    DirectEngineConnector engineConnector;
    CompositionRoot composition(dialogs, launcher, engineConnector);
    MainWindow &window = composition.window();
    // If the window fails to start, the program exits with 1 and takes no pictures.
    if (!window.start()) return 1;
    window.move(20, 20);
    window.show();
    settle();
    // Only the top-left 450×210 region of the window goes into the picture.
    window.grab(QRect(0, 0, 450, 210)).save(out + "/" + name("main-window"));

    if (english) {
        QMenu *menu = window.controls().popupMenu;
        menu->popup(window.mapToGlobal(QPoint(60, 60)));
        settle();
        // The third action of the popup menu must carry a submenu, and that submenu is shown
        // beside it.
        QMenu *functions = menu->actions()[2]->menu();
        menu->setActiveAction(menu->actions()[2]);
        functions->popup(
            menu->mapToGlobal(QPoint(menu->width(), menu->actionGeometry(menu->actions()[2]).top())));
        settle();
        // Both menus are painted onto one white pixmap, with the submenu to the right and level
        // with its parent action.
        QPixmap both(menu->width() + functions->width(), std::max(menu->height(), functions->height() + 40));
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, menu->grab());
        painter.drawPixmap(menu->width(), menu->actionGeometry(menu->actions()[2]).top(), functions->grab());
        painter.end();
        both.save(out + "/" + name("menu"));
        functions->hide();
        menu->hide();

        window.program().programDialogs.openFunction(piano::kPageKeyMap, false);
        settle();
        // The opened dialog is found among the top-level widgets by type and visibility, then
        // closed after its picture is taken.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<piano::FunctionDialog *>(w); d && d->isVisible()) {
                d->grab().save(out + "/" + name("function-dialog-keymap"));
                d->close();
            }
    }

    const char *names[] = {"settings-devices", "settings-interface", "settings-about"};
    for (int page = 0; page < 3; ++page) {
        // The page index is set before the dialog is constructed, so each dialog opens on that
        // page. Indexes 0 to 2 match the names array.
        window.program().state.settingsPage = page;
        // The dialog lives only for one loop pass, so each page gets a fresh dialog.
        SettingsDialog dialog(window.program(), &window);
        dialog.show();
        settle();
        dialog.grab().save(out + "/" + name(names[page]));
    }
    window.shutdown();
    return 0;
}

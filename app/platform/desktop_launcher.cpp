#include "desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Desktop {
namespace {

Launcher desktopLauncher;
Launcher *current = &desktopLauncher;

}  // namespace

bool Launcher::openUrl(const QString &localFile) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(localFile));
}

bool Launcher::startDetached(const QString &program, const QStringList &arguments) {
    return QProcess::startDetached(program, arguments);
}

bool Launcher::available(const QString &program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

Launcher &launcher() {
    return *current;
}

void setLauncher(Launcher *replacement) {
    current = replacement ? replacement : &desktopLauncher;
}

}  // namespace Desktop

/*
 * Implements the desktop launcher with Qt. Local files open through the desktop's URL handler, and
 * programs start detached. A program counts as available when it is found on the executable search
 * path.
 */
#include "desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Desktop {

bool SystemLauncher::openUrl(const QString &localFile) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(localFile));
}

bool SystemLauncher::startDetached(const QString &program, const QStringList &arguments) {
    return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::available(const QString &program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace Desktop

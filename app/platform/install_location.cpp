#include "install_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "install_registry.h"

std::optional<InstallLocation> InstallLocation::find(const QString &programDir) {
    if (!programDir.isEmpty() && QFileInfo(QDir(programDir).filePath(kPackageMarker)).isFile())
        return InstallLocation{programDir, packageDataDir(), true};
    const std::optional<QString> installDir = InstallRegistry::installDir();
    if (!installDir) return std::nullopt;
    return InstallLocation{*installDir, *installDir, false};
}

// Read from the environment on every call, as the registry's path is, so tests can move it.
QString InstallLocation::packageDataDir() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty()) data = QDir::homePath() + "/.local/share";
    return data + "/piano";
}

bool InstallLocation::prepareDataDir() const {
    if (!packaged) return true;
    if (!QDir().mkpath(dataDir)) return false;
    for (const char *name : kSeededFiles) {
        const QString target = QDir(dataDir).filePath(name);
        const QString source = QDir(shippedDir).filePath(name);
        if (QFileInfo::exists(target) || !QFileInfo(source).isFile()) continue;
        // The copy keeps the shipped file's read-only mode: the user's copy must be writable.
        if (QFile::copy(source, target))
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

#pragma once

#include <QString>
#include <optional>

// Where the program's files are: the shipped ones (program, engine, skin, help, patterns), read only
// for a packaged program, and the user's own (settings, key map, lists, kept takes, own pictures).
//
// Two ways of installing lead here:
//  - a per-user installation directory recorded in the registry (InstallRegistry): both are that folder;
//  - a package: the program's own folder holds the marker file kPackageMarker, the shipped files lie
//    beside the program under /usr and each user's files go to $XDG_DATA_HOME/piano
//    (~/.local/share/piano), which the first start creates and seeds with the shipped key map and
//    accompaniment list.
struct InstallLocation {
    QString shippedDir;
    QString dataDir;
    bool packaged = false;

    static constexpr const char *kPackageMarker = "packaged";
    // The files a user's data folder starts with, copied from the shipped folder when missing.
    static constexpr const char *kSeededFiles[] = {"Key", "TkbFile"};

    // The package's marker in programDir wins over the registry, so a packaged program never runs on
    // the files of a per-user installation made beside it. Nothing: neither is there.
    static std::optional<InstallLocation> find(const QString &programDir);
    // The per-user data folder of a packaged program.
    static QString packageDataDir();
    // Creates a packaged program's data folder and copies in the seeded files it lacks; a per-user
    // installation has nothing to prepare. False when the folder cannot be made.
    bool prepareDataDir() const;
};

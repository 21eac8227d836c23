#pragma once
// The desktop's launcher for tests: records what the program opens and starts, and answers as the test
// scripts it (by default nothing is installed and nothing starts); nothing reaches the real desktop.
#include <QStringList>

#include "desktop_launcher.h"

class ScriptedLauncher final : public Desktop::Launcher {
  public:
    QStringList opened;     // local files handed to the viewer
    QStringList installed;  // programs found
    QStringList refusing;   // programs that do not start
    QStringList started;    // "program arguments" of what started
    bool opens = true;      // whether the viewer takes a page

    bool openUrl(const QString &localFile) override {
        opened << localFile;
        return opens;
    }
    bool startDetached(const QString &program, const QStringList &arguments) override {
        if (refusing.contains(program)) return false;
        started << (program + " " + arguments.join(' ')).trimmed();
        return true;
    }
    bool available(const QString &program) override { return installed.contains(program); }
};

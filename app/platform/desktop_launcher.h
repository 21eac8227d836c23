#pragma once

#include <QString>
#include <QStringList>

// How pages are handed to the desktop's viewer and other programs started (the help page, the
// system's volume control); tests put a launcher of their own in its place.
namespace Desktop {

struct Launcher {
    virtual ~Launcher() = default;
    virtual bool openUrl(const QString &localFile);
    virtual bool startDetached(const QString &program, const QStringList &arguments);
    virtual bool available(const QString &program);
};

Launcher &launcher();
// Null puts the desktop's own back.
void setLauncher(Launcher *launcher);

}  // namespace Desktop

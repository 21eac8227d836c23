#pragma once

#include <QString>
#include <QStringList>

// How pages are handed to the desktop's viewer and other programs started (the help page, the
// system's volume control).
namespace Desktop {

class Launcher {
  public:
    virtual ~Launcher() = default;
    virtual bool openUrl(const QString &localFile) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    virtual bool available(const QString &program) = 0;
};

// The desktop's own.
class SystemLauncher final : public Launcher {
  public:
    bool openUrl(const QString &localFile) override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool available(const QString &program) override;
};

}  // namespace Desktop

/*
 * Saves a recording that would otherwise be lost into the data folder and notes its path in the
 * settings file; the next start tells the user where it is and removes the note.
 */
#include "take_recovery.h"

#include <QDir>
#include <QFile>

#include "program.h"
#include "ui_text.h"

namespace TakeRecovery {
namespace {

// Events a take file holds; a larger take is kept whole as a standard MIDI file instead.
constexpr int kTakeFileCapacity = 4095;

}  // namespace

QString keepUnsavedTake(Program &p, const QDateTime &now) {
    if (!p.engine.controlMidiDrv) return {};
    const int events = p.engine.bufferCount();
    if (events <= 0) return {};
    // For example, 4095 events go to a .tkb take file, and 4096 go to a .mid file.
    const bool asTake = events <= kTakeFileCapacity;
    // The time stamp, down to the second, gives each kept take its own name.
    const QString name = UiText::tr("恢复的录音-%1%2")
                             .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                  asTake ? QStringLiteral(".tkb") : QStringLiteral(".mid"));
    const QString path = QDir(p.state.paths.dataDir).filePath(name);
    const QByteArray local = QFile::encodeName(path);
    if (!(asTake ? p.engine.saveTake(local.constData()) : p.engine.saveMidiFile(local.constData())))
        return {};
    // Written only after the save succeeded, so the note never points at a file that was not made.
    p.settings.writeString(SettingsKeys::kRecoveredTake, path);
    return path;
}

void tellAboutKeptTake(Program &p) {
    const QString path = p.settings.readString(SettingsKeys::kRecoveredTake);
    if (path.isEmpty()) return;
    // Removed before the message box appears, so the note is acted on once.
    p.settings.removeKey(SettingsKeys::kRecoveredTake);
    p.dialogs.messageBox(
        UiText::tr("上次程序结束时录音还没有保存,它已经保存在:\n%1").arg(QDir::toNativeSeparators(path)),
        UiText::tr("录音已保存"), NW_MB_OK | 0x40);
}

}  // namespace TakeRecovery

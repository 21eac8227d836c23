#pragma once

#include <QString>

class QCoreApplication;
class SettingsFile;

// The interface language, chosen on the settings dialog's interface page and stored as [Set]
// Language in the settings file ("en"; anything else, or nothing, is Chinese). It is applied when the
// program starts, before any window is made.
namespace InterfaceLanguage {

enum class Language { Chinese, English };

Language stored(const SettingsFile &settings);
bool store(const SettingsFile &settings, Language language);

// The English translation's file in the shipped folder.
inline constexpr const char *kEnglishFile = "piano_en.qm";

// Chinese: Qt's own texts in Chinese (the program's are written so). English: the program's English
// translation from `translationFile`, with Qt's own texts as Qt writes them. False when the translation
// could not be loaded (the interface then stays Chinese).
bool install(QCoreApplication &app, Language language, const QString &translationFile);
// The language install() put in force (Chinese before it is called).
Language current();

}  // namespace InterfaceLanguage

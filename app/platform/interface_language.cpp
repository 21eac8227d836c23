/*
 * Keeps the language in force in a file-local variable that install() sets, and maps it to and
 * from the settings file's [Set] Language value.
 */
#include "interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "qt_translations.h"
#include "settings_file.h"

namespace InterfaceLanguage {
namespace {
Language inForce = Language::Chinese;
}  // namespace

Language current() {
    return inForce;
}

Language stored(const SettingsFile &settings) {
    // Only "en", in any case such as "EN", reads as English; "zh", an empty value or a missing key
    // all read as Chinese.
    return settings.readString(SettingsKeys::kLanguage).compare("en", Qt::CaseInsensitive) == 0
               ? Language::English
               : Language::Chinese;
}

bool store(const SettingsFile &settings, Language language) {
    return settings.writeString(SettingsKeys::kLanguage, language == Language::English ? "en" : "zh");
}

bool install(QCoreApplication &app, Language language, const QString &translationFile) {
    if (language == Language::English) {
        // Parented to app so an installed translator lives as long as the application; one that
        // fails to load is deleted at once.
        auto *translator = new QTranslator(&app);
        if (translator->load(translationFile)) {
            app.installTranslator(translator);
            inForce = Language::English;
            return true;
        }
        delete translator;
    }
    // Reached for Chinese and for an English translation that failed to load; the result then says
    // whether Chinese was asked for.
    installChineseQtTranslations(app);
    inForce = Language::Chinese;
    return language == Language::Chinese;
}

}  // namespace InterfaceLanguage

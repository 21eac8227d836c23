#include "help_page.h"

#include <QDir>
#include <QFileInfo>

#include "interface_language.h"
#include "program.h"
#include "ui_text.h"

namespace HelpPage {

const char *const kMissingMessage =
    QT_TRANSLATE_NOOP("UiText", "没有找到文件Pianohlp.htm,请检查文件是否在Help目录下");

namespace {
constexpr const char *kEnglishPage = "PianoHlp_en.htm";

// The English page beside the Chinese one, when the interface is English and the page is there.
QString pageInForce(const Program &p) {
    const QString chinese = p.state.paths.helpPage;
    if (InterfaceLanguage::current() != InterfaceLanguage::Language::English) return chinese;
    const QString english = QFileInfo(chinese).dir().filePath(kEnglishPage);
    return QFileInfo(english).isFile() ? english : chinese;
}
}  // namespace

bool open(Program &p) {
    const QString page = pageInForce(p);
    if (!QFileInfo(page).isFile()) {
        p.dialogs.messageBox(UiText::tr(kMissingMessage), QStringLiteral("Piano"), 0);
        return false;
    }
    return p.launcher.openUrl(QFileInfo(page).absoluteFilePath());
}

}  // namespace HelpPage

// The interface in English: every text the windows, the menu, both dialogs, the display and the message
// boxes show is translated, none is left in Chinese; Qt's own texts are English too.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>

#include "function_dialog.h"
#include "function_page.h"
#include "help_page.h"
#include "interface_language.h"
#include "interface_page.h"
#include "program_files.h"
#include "settings_dialog.h"
#include "speed_button.h"
#include "take_recovery.h"
#include "window_fixture.h"

namespace {

bool hasChinese(const QString &text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

// Every text a widget tree shows, each with where it was found.
QStringList shownTexts(QWidget *root) {
    QStringList texts;
    auto add = [&texts](const QObject *o, const QString &what, const QString &text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 %2: %3").arg(o->metaObject()->className(), what, text);
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w->isWindow()) add(w, "title", w->windowTitle());
        add(w, "hint", w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w)) add(w, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w)) add(w, "text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(w)) add(w, "title", group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, "tab", tabs->tabText(i));
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            // The language choice names each language in itself.
            if (box->findText(QStringLiteral("English")) >= 0) continue;
            for (int i = 0; i < box->count(); ++i)
                add(w, "item", box->itemText(i));
        }
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, "row", list->item(i)->text());
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            add(w, "title", menu->title());
            for (QAction *action : menu->actions())
                add(w, "item", action->text());
        }
    }
    return texts;
}

QStringList chineseIn(const QStringList &texts) {
    QStringList left;
    for (const QString &text : texts)
        if (hasChinese(text)) left << text;
    return left;
}

// The main window over a test installation, with the English translation installed before it is made.
class EnglishInterfaceTest : public WindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(InterfaceLanguage::install(*qApp, InterfaceLanguage::Language::English, PIANO_ENGLISH_QM))
            << "no English translation at " << PIANO_ENGLISH_QM;
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            qApp->removeTranslator(t);
            delete t;
        }
    }
};

TEST_F(EnglishInterfaceTest, MainWindowMenuAndDisplayAreEnglish) {
    QStringList texts = shownTexts(window);
    EXPECT_TRUE(texts.contains(QStringLiteral("QMenu item: Help...")) || texts.join('\n').contains("Help..."))
        << texts.join('\n').toStdString();
    // Pointing at each button shows its text on the display.
    for (SpeedButton *button : window->findChildren<SpeedButton *>()) {
        Q_EMIT button->hovered();
        for (QLabel *line : {controls().displayLine1, controls().displayLine2, controls().displayLine3})
            texts << QStringLiteral("display after %1: %2").arg(button->objectName(), line->text());
    }
    EXPECT_EQ(chineseIn(texts), QStringList()) << "left in Chinese";
}

TEST_F(EnglishInterfaceTest, SettingsDialogIsEnglish) {
    SettingsDialog dialog(program(), window);
    const QStringList texts = shownTexts(&dialog);
    EXPECT_TRUE(texts.contains(QStringLiteral("QLabel text: Language"))) << texts.join('\n').toStdString();
    EXPECT_EQ(chineseIn(texts), QStringList()) << "left in Chinese";
}

// Every page the menu and the buttons open; some open modally, so the page is read from inside.
TEST_F(EnglishInterfaceTest, FunctionDialogPagesAreEnglish) {
    using namespace piano;
    for (int page : {kPageAccomp, kPageSave, kPageKeyMap, kPageBandVoice, kPageChannels, kPageControllers,
                     kPageScale, kPageAccompVoice, kPageChordVoice1, kPageVoices}) {
        bool read = false;
        QStringList left;
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<FunctionDialog *>(w); dialog && dialog->isVisible()) {
                    left = chineseIn(shownTexts(dialog));
                    read = true;
                    dialog->close();
                }
        });
        program().programDialogs.openFunction(page, false);
        for (int i = 0; i < 100 && !read; ++i)
            QCoreApplication::processEvents();
        ASSERT_TRUE(read) << "no dialog for page " << page;
        EXPECT_EQ(left, QStringList()) << "left in Chinese on page " << page;
    }
}

// The program's own messages, the engine's, and Qt's buttons under them.
TEST_F(EnglishInterfaceTest, MessageBoxesAreEnglish) {
    ProgramFiles::reportUnwritten(program(), {installDir + "/Piano"});
    program().settings.writeString(SettingsKeys::kRecoveredTake, installDir + "/take.tkb");
    TakeRecovery::tellAboutKeptTake(program());
    QFile notMidi(install.scratchPath("not-midi.mid"));
    ASSERT_TRUE(notMidi.open(QIODevice::WriteOnly) && notMidi.write("not a MIDI file at all") > 0);
    notMidi.close();
    engine(MDRV_LOAD_SONG, state().settings.deviceId, QFile::encodeName(notMidi.fileName()).constData());
    deliverPosts();

    ASSERT_GE(dialogs.boxes.size(), 3u) << dialogs.boxTexts().join('\n').toStdString();
    for (const ScriptedDialogs::Box &box : dialogs.boxes) {
        EXPECT_FALSE(hasChinese(box.text)) << box.text.toStdString();
        EXPECT_FALSE(hasChinese(box.caption)) << box.caption.toStdString();
    }

    QMessageBox box(QMessageBox::Question, "Piano", "?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (QAbstractButton *button : box.buttons())
        EXPECT_FALSE(hasChinese(button->text())) << button->text().toStdString();
}

}  // namespace

namespace {

// The help opens on the English page beside the Chinese one, and on the Chinese page where no English
// one is installed.
TEST_F(EnglishInterfaceTest, HelpOpensTheEnglishPage) {
    ASSERT_TRUE(QDir(installDir).mkpath("Help"));
    ASSERT_TRUE(install.writeFile("Help/PianoHlp.htm", "<html></html>"));
    ASSERT_TRUE(HelpPage::open(program()));
    ASSERT_TRUE(install.writeFile("Help/PianoHlp_en.htm", "<html></html>"));
    ASSERT_TRUE(HelpPage::open(program()));
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(QUrl::fromLocalFile(launcher.opened[0]),
              QUrl::fromLocalFile(install.path("Help/PianoHlp.htm")));
    EXPECT_EQ(QUrl::fromLocalFile(launcher.opened[1]),
              QUrl::fromLocalFile(install.path("Help/PianoHlp_en.htm")));
}

}  // namespace

namespace {

// The language is chosen on the interface page and kept in the settings file at "OK"; without a stored
// choice, or with one that is not "en", the interface is Chinese.
TEST_F(WindowTest, LanguageChoiceIsStoredAtOkAndChineseIsTheDefault) {
    using InterfaceLanguage::Language;
    EXPECT_EQ(InterfaceLanguage::stored(program().settings), Language::Chinese);
    {
        SettingsDialog dialog(program(), window);
        EXPECT_EQ(dialog.interfacePage()->languageBox()->currentText(), QStringLiteral("中文"));
        dialog.interfacePage()->languageBox()->setCurrentIndex(1);
        dialog.cancelButton()->click();
    }
    EXPECT_EQ(InterfaceLanguage::stored(program().settings), Language::Chinese) << "kept at Cancel";
    {
        SettingsDialog dialog(program(), window);
        dialog.interfacePage()->languageBox()->setCurrentIndex(1);
        dialog.okButton()->click();
    }
    EXPECT_TRUE(install.settingsText().contains("Language=en\n")) << install.settingsText().toStdString();
    EXPECT_EQ(InterfaceLanguage::stored(program().settings), Language::English);
    SettingsDialog dialog(program(), window);
    EXPECT_EQ(dialog.interfacePage()->languageBox()->currentText(), QStringLiteral("English"));

    program().settings.writeString(SettingsKeys::kLanguage, "fr");
    EXPECT_EQ(InterfaceLanguage::stored(program().settings), Language::Chinese);
}

}  // namespace

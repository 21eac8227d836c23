/*
 * Checks the about page of the settings dialog: its version text, the help button with and without
 * the installed help page, and opening the dialog modally on a chosen page. The fixture's scripted
 * launcher records the files it is asked to open and its scripted dialogs record message boxes, so
 * nothing real is shown or started.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "about_page.h"
#include "help_page.h"
#include "settings_dialog.h"
#include "settings_fixture.h"

namespace {

class AboutPageTest : public SettingsFixture {
  protected:
    // The pages handed to the viewer.
    std::vector<QUrl> opened() const {
        std::vector<QUrl> urls;
        // The launcher records file paths; they are turned into file URLs so the tests can compare
        // them as URLs.
        for (const QString &file : launcher_.opened)
            urls.push_back(QUrl::fromLocalFile(file));
        return urls;
    }
};

TEST_F(AboutPageTest, ShowsTheVersionLine) {
    SettingsDialog dialog(*program_);
    EXPECT_EQ(dialog.aboutPage()->versionLabel()->text(), "SonviraV2.20(TM)版");
}

TEST_F(AboutPageTest, HelpButtonReportsAMissingPageAndStartsNothing) {
    SettingsDialog dialog(*program_);
    dialog.aboutPage()->helpButton()->click();
    EXPECT_TRUE(opened().empty());
    ASSERT_EQ(dialogs_.boxes.size(), 1u);
    EXPECT_EQ(dialogs_.boxes[0].text, "没有找到文件Pianohlp.htm,请检查文件是否在Help目录下");
}

TEST_F(AboutPageTest, HelpButtonOpensTheInstalledPage) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath("Help"));
    writeFile("Help/PianoHlp.htm", "<html></html>");
    SettingsDialog dialog(*program_);
    dialog.aboutPage()->helpButton()->click();
    EXPECT_TRUE(dialogs_.boxes.empty());
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], QUrl::fromLocalFile(path("Help/PianoHlp.htm")));
}

TEST_F(AboutPageTest, OpensTheDialogOnItsPageAndRestoresTheSelector) {
    for (int page : {0, 1, 2}) {
        // The selector is set to a different value first, so the check after openModal shows that
        // it was put back.
        program_->state.settingsPage = 7;
        int shownPage = -1;
        // The zero timer fires inside openModal's modal loop, reads the shown tab and rejects,
        // which lets openModal return. If no settings dialog is the active modal widget, shownPage
        // stays at -1 and the check fails.
        QTimer::singleShot(0, [&shownPage] {
            auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
            if (!dialog) return;
            shownPage = dialog->pages()->currentIndex();
            dialog->reject();
        });
        SettingsDialog::openModal(*program_, page, &window_);
        EXPECT_EQ(shownPage, page);
        EXPECT_EQ(program_->state.settingsPage, 7);
    }
}

}  // namespace

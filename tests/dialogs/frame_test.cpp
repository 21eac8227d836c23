/*
 * Checks the function dialog's frame as the fixture's opener builds it: which tab, caption and
 * outer size each page number opens on, which openings are modal, that only one dialog lives at a
 * time and a hidden one is deleted on request, what opening and closing do to the settings file,
 * where the background picture comes from, how the accompaniment list labels its entries, and how
 * panel cell 1 turns page 3 into the voice or the scale page. Each test opens pages through the
 * fixture's open or openModal and reads its results from the dialog, the panel, the keyboard state
 * or the scripted dialogs.
 */
#include <QComboBox>
#include <QImage>
#include <QListWidget>

#include "accomp_page.h"
#include "dialog_fixture.h"
#include "scale_page.h"
#include "voice_page.h"

namespace piano::test {
namespace {

// Adds nothing to DialogTest; it only names the test group, so every test starts with a fresh
// temporary folder, panel and keyboard state.
class FrameTest : public DialogTest {};

// Several page numbers share a tab: pages 3, 4, 40, 112 and 300 all land on the voice page at
// 355x327, so the case list pins the mapping for each number on its own.
TEST_F(FrameTest, EachOpenerShowsItsPageCaptionAndSize) {
    struct Case {
        int page;
        FunctionTab tab;
        const char *caption;
        QSize size;
    } cases[] = {
        {0, FunctionTab::Accomp, "伴奏选择", {368, 230}},
        {2, FunctionTab::KeyMap, "键盘", {550, 340}},
        {3, FunctionTab::Voice, "音色选择", {355, 327}},
        {4, FunctionTab::Voice, "音色选择", {355, 327}},
        {5, FunctionTab::Channels, "通道", {494, 300}},
        {6, FunctionTab::Controllers, "控制器", {355, 327}},
        {30, FunctionTab::Scale, "音阶选择", {355, 327}},
        {40, FunctionTab::Voice, "音色选择", {355, 327}},
        {112, FunctionTab::Voice, "音色选择", {355, 327}},
        {300, FunctionTab::Voice, "音色选择", {355, 327}},
    };
    // Page 3 looks at panel cell 1 to pick its tab (see
    // VoiceAndRangeCellsOpenTheVoiceOrScalePage), so the cell is pinned before the loop to make
    // page 3 agree with the Voice row.
    performance.panel.cell[1] = 0;  // value 3 then opens the first region's voice
    // Each open replaces the previous dialog, so every case checks the page in the dialog that
    // open just returned.
    for (const Case &c : cases) {
        FunctionDialog &d = open(c.page);
        EXPECT_EQ(d.currentTab(), c.tab) << c.page;
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption)) << c.page;
        EXPECT_EQ(d.outerSize(), c.size) << c.page;
        // -22 is the container offset of the main view; the save page's options view moves it to
        // -220, so this shows every non-modal page opens on the main view.
        EXPECT_EQ(d.containerTop(), -22) << c.page;
        EXPECT_TRUE(d.isVisible() && !d.isModal()) << c.page;
    }
}

// Pages 1 and 111 open modally, so the checks must run from openModal's callback while the dialog
// is still shown; the callback closes it afterwards.
TEST_F(FrameTest, ModalOpeningsShowTheirPage) {
    struct Case {
        int page;
        FunctionTab tab;
        QSize size;
    } cases[] = {{1, FunctionTab::Save, {290, 200}}, {111, FunctionTab::Voice, {355, 327}}};
    for (const Case &c : cases) {
        bool ran = false;
        openModal(c.page, [&](FunctionDialog &d) {
            ran = true;
            EXPECT_TRUE(d.isModal());
            EXPECT_EQ(d.currentTab(), c.tab);
            EXPECT_EQ(d.outerSize(), c.size);
        });
        // The callback only fires once open runs an event loop; a non-modal opening returns
        // without one, so ran would stay false here.
        EXPECT_TRUE(ran) << c.page;
    }
}

// Opening page 2 schedules the first dialog for deferred deletion; the pointer goes null only once
// the DeferredDelete events are flushed.
TEST_F(FrameTest, OnlyOneDialogAndAHiddenOneIsDestroyedByTheTimer) {
    QPointer<FunctionDialog> first = &open(0);
    QPointer<FunctionDialog> second = &open(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());

    // destroyIfHidden leaves a visible dialog alone; after close it schedules deletion, which
    // again needs a DeferredDelete flush before the QPointer reads null.
    opener->destroyIfHidden();
    EXPECT_TRUE(opener->exists()) << "a shown dialog stays";
    second->close();
    opener->destroyIfHidden();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(opener->exists());
    EXPECT_TRUE(second.isNull());
}

TEST_F(FrameTest, SetUpCreatesTheSettingsFileAndClosingWritesTheTwoOptions) {
    ASSERT_FALSE(program.settings.exists());
    FunctionDialog &d = open(2);
    EXPECT_TRUE(program.settings.exists());
    // The planted 3 shows closing rewrites the option instead of keeping what the file holds; both
    // options read back as 12.
    program.settings.writeString("Set", "YinSePower", "3");
    d.close();
    EXPECT_EQ(program.settings.readString("set", "YinSePower"), "12");
    EXPECT_EQ(program.settings.readString("set", "YinJeiPower"), "12");
}

TEST_F(FrameTest, BackgroundComesFromTheLooseFileWhenPresent) {
    // Neither Back.bmp in the installation folder nor a skin is present yet, so the first opening
    // has no background.
    EXPECT_FALSE(open(0).hasBackground()) << "no loose file and no skin";
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The fixture's program paths lie under the same temporary folder that file() names, so this
    // picture is the loose file the next opening finds.
    ASSERT_TRUE(picture.save(file("Back.bmp"), "BMP"));
    FunctionDialog &d = open(0);
    EXPECT_TRUE(d.hasBackground());
    d.close();
    // The same dialog object is asked after close, so this checks the picture is dropped on
    // closing, not when the dialog is deleted.
    EXPECT_FALSE(d.hasBackground()) << "released on closing";
}

// The list always has eleven entries and labels them two above their index (index 4 is 伴奏面板6). An
// entry shows "=" when read from the panel at opening and ":" once chosen on this page; a
// reopening goes back to "=".
TEST_F(FrameTest, AccompanimentEntriesUseEqualsAtEveryOpeningAndAColonAfterAChoice) {
    performance.panel.accompFiles[0] = file("a/one.tkb").toStdString();
    performance.panel.accompFiles[4] = "/gone/five.tkb";
    AccompPage *page = open(0).accompPage();
    ASSERT_EQ(page->list->count(), 11);
    EXPECT_EQ(page->list->currentRow(), 0);
    EXPECT_EQ(page->list->item(4)->text(), "伴奏面板6=/gone/five.tkb");

    // An empty answer list is how the scripted dialogs stand for a cancelled file dialog; the
    // entry and the panel must stay as they were.
    dialogs.fileAnswers = {QStringList{}};  // cancelled
    page->list->setCurrentRow(4);
    page->chooseFile();
    EXPECT_EQ(dialogs.fileDialogs.back().filter, "Tkb 文件 (*.tkb)|*.tkb");
    // The folder offered is the one of the current entry's path even though /gone does not exist.
    EXPECT_EQ(dialogs.fileDialogs.back().folder, "/gone");
    EXPECT_EQ(page->list->item(4)->text(), "伴奏面板6=/gone/five.tkb");

    dialogs.fileAnswers = {{"/new/six.tkb"}};
    page->chooseFile();
    EXPECT_EQ(page->list->item(4)->text(), "伴奏面板6:/new/six.tkb");
    EXPECT_EQ(performance.panel.accompFiles[4], "/new/six.tkb");
    // Choosing a file only updates the panel's accompFiles; the engine's action log stays empty.
    EXPECT_TRUE(engine.actions().empty()) << "the page sends nothing";

    page = open(0).accompPage();
    EXPECT_EQ(page->list->item(0)->text(), "伴奏面板2=" + file("a/one.tkb"));
    EXPECT_EQ(page->list->item(4)->text(), "伴奏面板6=/new/six.tkb");
}

// With panel mode 1, cells 2 and 5 turn page 3 into the voice page and cells 9 and 11 into the
// scale page; the planted voice 40 and pitch 50 must come back as the selected list rows, and cell
// 11 selects no region at all.
TEST_F(FrameTest, VoiceAndRangeCellsOpenTheVoiceOrScalePage) {
    performance.panel.mode = 1;
    keys().slotVoice(25) = 40;
    keys().slotPitch(37) = 50;
    struct Case {
        int cell;
        FunctionTab tab;
        int region;  // target or region box row
        int listRow;
    } cases[] = {{2, FunctionTab::Voice, 2, 40},
                 {5, FunctionTab::Voice, 0, 0},
                 {9, FunctionTab::Scale, 3, 50},
                 {11, FunctionTab::Scale, -1, -1}};
    for (const Case &c : cases) {
        performance.panel.cell[1] = c.cell;
        // The whole keyboard state is copied before each opening so any write made just by opening
        // a page fails the comparison below.
        const KeyboardState before = keys();
        FunctionDialog &d = open(3);
        EXPECT_EQ(d.currentTab(), c.tab) << c.cell;
        if (c.tab == FunctionTab::Voice) {
            EXPECT_EQ(d.voicePage()->target(), c.region) << c.cell;
            EXPECT_FALSE(d.voicePage()->targetFixed());
            EXPECT_EQ(d.voicePage()->programList->currentRow(), c.listRow) << c.cell;
        } else {
            EXPECT_EQ(d.scalePage()->regionBox->currentIndex(), c.region) << c.cell;
            EXPECT_EQ(d.scalePage()->noteList->currentRow(), c.listRow) << c.cell;
        }
        EXPECT_TRUE(keys() == before) << "opening assigns nothing";
    }

    // Cell 11: no region, so a chosen note assigns nothing and closes the dialog.
    const KeyboardState before = keys();
    // The last case left cell 11's scale page open with no region (box index -1), so a
    // double-clicked note has nowhere to go: nothing is assigned, yet the dialog still closes.
    opener->dialog()->scalePage()->doubleClickNote(60);
    EXPECT_TRUE(keys() == before);
    EXPECT_TRUE(closed());
}

}  // namespace
}  // namespace piano::test

/*
 * Drives the key-map page (page 2) through its selection methods, arrow keys and scripted file
 * dialogs: list sizes and the empty starting selection, how a key's function decides whether the
 * program and pitch lists are enabled and which slot they show, where each choice is written in
 * the keyboard state, loading and saving maps and the boxes shown when that fails, and that
 * closing the dialog writes the keyboard state through live playing. The page addresses keys by
 * list row while the state is indexed by key code, so each test pairs a row with its code.
 */
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>

#include "dialog_fixture.h"
#include "key_file.h"
#include "key_map_page.h"

namespace piano::test {
namespace {

// Each call opens page 2 again, replacing any dialog already open, so a test or loop case gets a
// page built from the current keyboard state.
class KeyMapPageTest : public DialogTest {
  protected:
    KeyMapPage &page() { return *open(2).keyMapPage(); }
};

TEST_F(KeyMapPageTest, OpensWithNothingSelectedAndTheSlotListsEnabled) {
    KeyMapPage &p = page();
    // 91 keys, 80 functions, 128 programs and 121 pitches.
    EXPECT_EQ(p.keyList->count(), 91);
    EXPECT_EQ(p.functionList->count(), 80);
    EXPECT_EQ(p.programList->count(), 128);
    EXPECT_EQ(p.pitchList->count(), 121);
    for (QListWidget *list : {p.keyList, p.functionList, p.programList, p.pitchList})
        EXPECT_EQ(list->currentRow(), -1);
    EXPECT_TRUE(p.programList->isEnabled() && p.pitchList->isEnabled());
}

// Function row 62 is a controller, so the slot lists grey out; function 11 plays slot 12, so the
// lists then show that slot's voice 33 and pitch 70. Choosing a function writes it under the key's
// code at once, and program and pitch choices write into the shown slot.
TEST_F(KeyMapPageTest, ControllerFunctionsGreyTheSlotListsAndANoteFunctionShowsItsSlot) {
    const int e = 34, eCode = 69;    // key row and code of E
    keys().keyFunction(eCode) = 62;  // CON3
    keys().slotVoice(12) = 33;
    keys().slotPitch(12) = 70;
    KeyMapPage &p = page();

    p.selectKey(e);
    EXPECT_EQ(p.functionList->currentRow(), 62);
    EXPECT_FALSE(p.programList->isEnabled());
    EXPECT_FALSE(p.pitchList->isEnabled());
    // Selecting a key that already has a valid function leaves that function as it was.
    EXPECT_EQ(keys().keyFunction(eCode), 62);

    p.selectFunction(11);  // "12"
    EXPECT_TRUE(p.programList->isEnabled() && p.pitchList->isEnabled());
    EXPECT_EQ(p.programList->currentRow(), 33);
    EXPECT_EQ(p.pitchList->currentRow(), 70);
    EXPECT_EQ(keys().keyFunction(eCode), 11);

    p.selectProgram(5);
    p.selectPitch(72);
    EXPECT_EQ(keys().slotVoice(12), 5);
    EXPECT_EQ(keys().slotPitch(12), 72);
}

// Arrow keys must behave as clicks do: Down from W selects E and refreshes the function and slot
// lists, and Up in the function list moves from 11 to 10 and assigns it. A letter key must not
// trigger the list's search by first letter, and Escape closes the dialog.
TEST_F(KeyMapPageTest, TheArrowKeysChooseAsTheMouseDoesAndNoteKeysLeaveTheListsAlone) {
    const int w = 33, wCode = 87, eCode = 69;  // key rows W and E below it, and their codes
    keys().keyFunction(wCode) = 62;            // CON3
    keys().keyFunction(eCode) = 11;            // "12"
    keys().slotVoice(12) = 33;
    keys().slotPitch(12) = 70;
    KeyMapPage &p = page();
    // Clicks go to the dialog's window so they reach whichever list has focus.
    QWindow *window = p.window()->windowHandle();
    p.selectKey(w);
    p.keyList->setFocus();

    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(p.keyList->currentRow(), w + 1);
    EXPECT_EQ(p.functionList->currentRow(), 11);
    EXPECT_TRUE(p.programList->isEnabled() && p.pitchList->isEnabled());
    EXPECT_EQ(p.programList->currentRow(), 33);
    EXPECT_EQ(p.pitchList->currentRow(), 70);

    p.functionList->setFocus();
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(keys().keyFunction(eCode), 10) << "the key now plays slot 11";

    // A letter plays; the list does not jump to a row starting with it.
    p.keyList->setFocus();
    QTest::keyClick(window, Qt::Key_F);
    EXPECT_EQ(p.keyList->currentRow(), w + 1);
    EXPECT_FALSE(closed());
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(closed());
}

// Rows and codes differ: row 9 stores under code 121, row 22 under 48 and row 0 under 112. A
// stored 200 has no row among the 80 functions, so selecting the key shows no row and rewrites the
// value as 255.
TEST_F(KeyMapPageTest, KeysStoreUnderTheirCodesAndAKeyWithoutFunctionBecomes255) {
    KeyMapPage &p = page();
    p.selectKey(9);  // F10
    p.selectFunction(3);
    EXPECT_EQ(keys().keyFunction(121), 3);
    p.selectKey(22);  // 0
    p.selectFunction(76);
    EXPECT_EQ(keys().keyFunction(48), 76);

    keys().keyFunction(112) = 200;  // F1: no function
    p.selectKey(0);
    EXPECT_EQ(p.functionList->currentRow(), -1);
    EXPECT_EQ(keys().keyFunction(112), 255);
}

// Nothing is selected when the page opens, so a function click has no key to write to.
TEST_F(KeyMapPageTest, NoKeySelectedMeansAFunctionClickAssignsNothing) {
    const KeyboardState before = keys();
    page().selectFunction(3);
    EXPECT_TRUE(keys() == before);
}

TEST_F(KeyMapPageTest, SaveAndOpenGoThroughTheFileDialogs) {
    KeyMapPage &p = page();
    const QString path = file("map.kbd");
    dialogs.fileAnswers = {{path}};
    p.saveMap();
    // 370 bytes is the size of a new map file, as the map-file tests set out.
    EXPECT_EQ(QFile(path).size(), 370);
    EXPECT_EQ(dialogs.fileDialogs.back().filter, "");
    EXPECT_EQ(dialogs.fileDialogs.back().folder, QDir::homePath()) << "not the installation folder";

    const KeyboardState saved = keys();
    keys().slotVoice(1) = 99;
    dialogs.fileAnswers = {QStringList{}};
    // The empty answer list cancels, so the 99 stays; the later load of the saved map puts every
    // field back, slot 1 included.
    p.loadMap();  // cancelled
    EXPECT_EQ(keys().slotVoice(1), 99);
    dialogs.fileAnswers = {{path}};
    p.loadMap();
    EXPECT_TRUE(keys() == saved);
}

TEST_F(KeyMapPageTest, AMapThatCannotBeReadOrWrittenIsToldAndChangesNothing) {
    // The program's own Key file is written with kKeyFileSize bytes so that both loading it and
    // saving over it can be tried.
    QFile key(program.state.paths.keyFile);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write(QByteArray(kKeyFileSize, char(7)));
    key.close();
    struct Case {
        const char *what;
        bool save;
        QString path;
        const char *told;
    } cases[] = {
        {"open the program's own Key", false, program.state.paths.keyFile, "不是键盘映射文件"},
        {"open a missing file", false, file("missing.kbd"), "不能读取键盘映射文件"},
        {"save over the program's own Key", true, program.state.paths.keyFile, "不能把键盘映射保存到"},
        {"save into a missing folder", true, file("gone/map.kbd"), "键盘映射没有保存"},
    };
    for (const Case &c : cases) {
        KeyMapPage &p = page();
        const KeyboardState before = keys();
        dialogs.boxes.clear();
        dialogs.fileAnswers = {{c.path}};
        // Every failure must show exactly one box containing the expected text, leave the keyboard
        // state unchanged, and leave the Key file at its size, so saving over it never went ahead.
        c.save ? p.saveMap() : p.loadMap();
        ASSERT_EQ(dialogs.boxes.size(), 1u) << c.what;
        EXPECT_TRUE(dialogs.boxes[0].text.contains(QString::fromUtf8(c.told))) << c.what;
        EXPECT_TRUE(keys() == before) << c.what;
        EXPECT_EQ(QFile(program.state.paths.keyFile).size(), kKeyFileSize) << c.what;
    }
}

TEST_F(KeyMapPageTest, ClosingTheDialogWritesTheKeyboardState) {
    page();
    keys().slotVoice(1) = 42;
    opener->dialog()->close();
    // The model records each path it was asked to write the keyboard state to; closing asks
    // exactly once, for the Key file.
    EXPECT_EQ(live.keyStatesSaved, std::vector<QString>{program.state.paths.keyFile});
}

}  // namespace
}  // namespace piano::test

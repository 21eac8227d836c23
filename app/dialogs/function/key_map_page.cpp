/*
 * Builds the keyboard map page: four lists (keys, functions, voices, pitches) laid out on the
 * sheet, plus save, open and OK buttons. A click or an arrow-key move goes through the same select
 * method. Choosing a key shows its stored function. A function below kFirstControllerStep then
 * shows slot f + 1's voice and pitch. Every choice is written straight into the context's
 * KeyboardState. Saving and opening go through the key map file functions, and the program's own
 * key file is refused on save and reported on open.
 */
#include "key_map_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "choice_list.h"
#include "function_pages.h"
#include "key_list.h"
#include "key_map_file.h"
#include "ui_text.h"
#include "voice_list.h"

namespace piano {
namespace {

// Stored for a key whose function value is not a row of the function list, so an out-of-range byte
// becomes this one marker.
constexpr int kNoFunction = 255;
const char *const kMapCaption = QT_TRANSLATE_NOOP("UiText", "键盘映射");
// The exchange files have no extension of their own; the dialogs offer every file.
const QString kMapFilter = QString();

// canonicalFilePath is empty for a file that does not exist yet, so a new file name never counts
// as the key file; the empty check stops two missing files from matching.
bool sameFile(const QString &a, const QString &b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// The arrow keys choose as the mouse does: moving in the key list refreshes the other three lists.
ChoiceList *choiceList(QWidget *parent, std::function<void(int row)> choose) {
    auto *list = new ChoiceList(parent);
    QObject::connect(list, &ChoiceList::movedByKey, list, std::move(choose));
    return list;
}

// Any row outside the list, such as a stored 255, leaves no current row and no highlighted item
// rather than a stale one.
void selectRowOrNone(QListWidget *list, int row) {
    list->setCurrentRow(row >= 0 && row < list->count() ? row : -1);
    if (list->currentRow() < 0) list->clearSelection();
}

}  // namespace

KeyMapPage::KeyMapPage(FunctionPages &dialog) : dialog_(dialog) {
    // Each list is as wide as its longest row, so none needs a horizontal scroll bar.
    auto *keys = new QGroupBox(UiText::tr("键盘的按键"), this);
    PlaceOnSheet(keys, 4, 2, 182, 262);
    auto *voices = new QGroupBox(UiText::tr("所属的音色"), this);
    PlaceOnSheet(voices, 190, 2, 186, 262);
    auto *pitches = new QGroupBox(UiText::tr("所属的音阶"), this);
    PlaceOnSheet(pitches, 380, 2, 160, 262);

    keyList = choiceList(this, [this](int row) { selectKey(row); });
    PlaceOnSheet(keyList, 10, 20, 100, 238);
    for (const MappableKey &key : kKeyList)
        keyList->addItem(QString::fromUtf8(key.label));
    functionList = choiceList(this, [this](int row) { selectFunction(row); });
    PlaceOnSheet(functionList, 114, 20, 66, 238);
    for (int row = 0; row < kFunctionRowCount; ++row)
        functionList->addItem(UiText::tr(FunctionRowText(row)));
    programList = choiceList(this, [this](int row) { selectProgram(row); });
    PlaceOnSheet(programList, 196, 20, 174, 238);
    pitchList = choiceList(this, [this](int row) { selectPitch(row); });
    PlaceOnSheet(pitchList, 386, 20, 148, 238);
    ShowNotesInFourColumns(pitchList);

    saveButton = new QPushButton(UiText::tr("保存"), this);
    PlaceOnSheet(saveButton, 302, 276, 70, 25);
    openButton = new QPushButton(UiText::tr("打开"), this);
    PlaceOnSheet(openButton, 384, 276, 70, 25);
    okButton = new QPushButton(UiText::tr("确定"), this);
    PlaceOnSheet(okButton, 466, 276, 70, 25);

    connect(keyList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { selectKey(keyList->row(i)); });
    connect(functionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { selectFunction(functionList->row(i)); });
    connect(programList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { selectProgram(programList->row(i)); });
    connect(pitchList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { selectPitch(pitchList->row(i)); });
    connect(saveButton, &QPushButton::clicked, this, &KeyMapPage::saveMap);
    connect(openButton, &QPushButton::clicked, this, &KeyMapPage::loadMap);
    connect(okButton, &QPushButton::clicked, this, [this] { dialog_.closeDialog(); });
}

void KeyMapPage::fillChoiceLists() {
    // The voice and pitch rows are rebuilt on each call, so they follow the current names.
    programList->clear();
    for (int p = 0; p < kVoiceCount; ++p)
        programList->addItem(ShownVoiceRow(p));
    pitchList->clear();
    for (int n = 0; n < kNoteNameCount; ++n)
        pitchList->addItem(QString::fromStdString(NoteNameRow(n)));
    // Clearing all four current rows means no key or function is chosen until the user clicks, and
    // the slot setters ignore input until then.
    for (QListWidget *list : {keyList, functionList, programList, pitchList}) {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    enableSlotLists(true);
}

int KeyMapPage::selectedKeyCode() const {
    const int row = keyList->currentRow();
    // Returns -1 when no key row is current, which selectFunction uses to skip writing.
    return row >= 0 && row < kMappableKeyCount ? kKeyList[row].code : -1;
}

void KeyMapPage::enableSlotLists(bool enabled) {
    programList->setEnabled(enabled);
    pitchList->setEnabled(enabled);
}

void KeyMapPage::showSlot(int f) {
    KeyboardState &keys = dialog_.context().keys();
    // Enabled even for an empty slot, undoing the disabling a controller function causes.
    enableSlotLists(true);
    if (f < 0 || f >= kSlotCount) {
        // A key without a function has no slot to show.
        selectRowOrNone(pitchList, -1);
        selectRowOrNone(programList, -1);
        return;
    }
    // Slots are numbered from 1 in the model, so function row f maps to slot f + 1; for example
    // row 0 reads slot 1.
    selectRowOrNone(pitchList, keys.slotPitch(f + 1));
    selectRowOrNone(programList, keys.slotVoice(f + 1));
}

void KeyMapPage::selectKey(int row) {
    if (row < 0 || row >= kMappableKeyCount) return;
    keyList->setCurrentRow(row);
    const int code = kKeyList[row].code;
    uint8_t &function = dialog_.context().keys().keyFunction(code);
    selectRowOrNone(functionList, function);
    const int f = functionList->currentRow();
    // Function rows from kFirstControllerStep up have no note slot, so the voice and pitch lists
    // are disabled instead of showing one.
    if (f >= kFirstControllerStep) {
        enableSlotLists(false);
    } else {
        showSlot(f);
    }
    // Writes back through the reference. A valid function is rewritten unchanged, while one that
    // matched no row is stored as kNoFunction.
    function = f < 0 ? kNoFunction : static_cast<uint8_t>(f);
}

void KeyMapPage::selectFunction(int row) {
    if (row < 0 || row >= kFunctionRowCount) return;
    functionList->setCurrentRow(row);
    const int code = selectedKeyCode();
    // The function row stays highlighted even when no key is chosen, but nothing is stored.
    if (code < 0) return;
    if (row >= kFirstControllerStep)
        enableSlotLists(false);
    else
        showSlot(row);
    // Written after the lists are updated, so the model holds the row that the function list
    // shows.
    dialog_.context().keys().keyFunction(code) = static_cast<uint8_t>(row);
}

void KeyMapPage::selectProgram(int row) {
    const int f = functionList->currentRow();
    // Ignored unless a slot-bearing function is current, so a click on a disabled or unrelated
    // state leaves the model and list unchanged.
    if (row < 0 || row >= kVoiceCount || f < 0 || f >= kSlotCount) return;
    programList->setCurrentRow(row);
    dialog_.context().keys().slotVoice(f + 1) = static_cast<uint8_t>(row);
}

void KeyMapPage::selectPitch(int row) {
    const int f = functionList->currentRow();
    if (row < 0 || row >= kNoteNameCount || f < 0 || f >= kSlotCount) return;
    pitchList->setCurrentRow(row);
    dialog_.context().keys().slotPitch(f + 1) = static_cast<uint8_t>(row);
}

void KeyMapPage::saveMap() {
    FunctionContext &c = dialog_.context();
    DialogService &dialogs = c.program.dialogs;
    const QString path = dialogs.saveFile(QDir::homePath(), kMapFilter);
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty()) return;
    // SaveKeyMapFile starts from the file's existing bytes and writes the map fields over them, so
    // saving onto the key file would overwrite part of the program's keyboard state.
    if (sameFile(path, c.program.state.paths.keyFile)) {
        dialogs.messageBox(UiText::tr("不能把键盘映射保存到程序自己的键盘状态文件 Key 上,请另选一个文件名!"),
                           UiText::tr(kMapCaption), NW_MB_ICONWARNING);
        return;
    }
    // The path is encoded here and decoded again inside SaveKeyMapFile, so non-ASCII names survive
    // the std::string round trip.
    if (!SaveKeyMapFile(c.keys(), QFile::encodeName(path).toStdString()))
        dialogs.messageBox(UiText::tr("键盘映射没有保存:不能写入文件\n%1\n请检查文件夹的写入权限或磁盘空间!")
                               .arg(QDir::toNativeSeparators(path)),
                           UiText::tr(kMapCaption), NW_MB_ICONERROR);
}

void KeyMapPage::loadMap() {
    FunctionContext &c = dialog_.context();
    DialogService &dialogs = c.program.dialogs;
    const QStringList chosen = dialogs.openFiles(QDir::homePath(), kMapFilter);
    if (chosen.isEmpty()) return;
    // Only the first of the chosen files is loaded.
    const QString path = chosen.first();
    switch (LoadKeyMapFile(c.keys(), QFile::encodeName(path).toStdString())) {
        case KeyMapLoad::Read:
            // Reselecting the current key redraws its function and slot from the loaded data; with
            // no key selected the row is -1 and nothing is redrawn.
            selectKey(keyList->currentRow());
            break;
        case KeyMapLoad::CannotOpen:
            dialogs.messageBox(UiText::tr("不能读取键盘映射文件\n%1\n请检查文件是否存在、是否有读取权限!")
                                   .arg(QDir::toNativeSeparators(path)),
                               UiText::tr(kMapCaption), NW_MB_ICONERROR);
            break;
        // LoadKeyMapFile recognises the key file by its size and returns before reading, so the
        // map is left untouched.
        case KeyMapLoad::KeyboardFile:
            dialogs.messageBox(UiText::tr("%1\n是程序自己的键盘状态文件,不是键盘映射文件,不能打开!")
                                   .arg(QDir::toNativeSeparators(path)),
                               UiText::tr(kMapCaption), NW_MB_ICONWARNING);
            break;
    }
}

}  // namespace piano

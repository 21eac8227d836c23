/*
 * Saves the engine's recorded events to the file named on the page, and keeps two recording
 * options in the program settings. The main view holds the type buttons, the name field and the
 * buttons. The options view lies further down the same sheet and is shown by moving the page
 * container up. setName keeps the name field and the context's memory.saveFileName equal, and the
 * checked radio button decides the extension, the browse filter and which engine write save calls.
 * save checks for recorded events, then the folder, the name and an existing file, and closes the
 * dialog only after a successful write.
 */
#include "save_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include "function_pages.h"
#include "ui_text.h"

namespace piano {
namespace {

const QString kMid = QStringLiteral(".mid");
const QString kTkb = QStringLiteral(".tkb");
// The options view lies this far down the page; moving the container up by it shows the view.
constexpr int kOptionsContainerTop = -220;
// Base y of every options-view widget; its 220 is the same distance as kOptionsContainerTop, so
// the options view comes into sight by that move.
constexpr int kOptionsSheetTop = 220 + kPageContainerTop;

// Extensions on this page are compared with their case: "a.MID" does not end in ".mid".
QString swapEnding(const QString &name, const QString &from, const QString &to) {
    // Only a matching ending is replaced: swapEnding("song.tkb", ".tkb", ".mid") gives "song.mid",
    // while "song.wav" comes back unchanged.
    return name.endsWith(from, Qt::CaseSensitive) ? name.left(name.size() - from.size()) + to : name;
}

constexpr uint32_t kQuestionIcon = 0x20;

}  // namespace

SavePage::SavePage(FunctionPages &dialog) : dialog_(dialog) {
    auto *typeLabel = new QLabel(UiText::tr("文件类型："), this);
    PlaceOnSheet(typeLabel, 10, 12, 70, 18);
    takeButton = new QRadioButton(UiText::tr("配音文件 *.TKB"), this);
    PlaceOnSheet(takeButton, 80, 4, 190, 20);
    midiButton = new QRadioButton(UiText::tr("标准MIDI文件"), this);
    PlaceOnSheet(midiButton, 80, 24, 190, 20);
    // A QButtonGroup is exclusive by default, so checking one type unchecks the other.
    auto *group = new QButtonGroup(this);
    group->addButton(takeButton);
    group->addButton(midiButton);
    auto *nameLabel = new QLabel(UiText::tr("文件 名："), this);
    PlaceOnSheet(nameLabel, 10, 58, 70, 18);
    nameField = new QLineEdit(this);
    PlaceOnSheet(nameField, 80, 56, 190, 22);

    optionsButton = new QPushButton(UiText::tr("设置"), this);
    PlaceOnSheet(optionsButton, 10, 96, 60, 25);
    browseButton = new QPushButton(UiText::tr("浏览"), this);
    PlaceOnSheet(browseButton, 74, 96, 60, 25);
    saveButton = new QPushButton(UiText::tr("保存"), this);
    PlaceOnSheet(saveButton, 140, 96, 60, 25);
    okButton = new QPushButton(UiText::tr("确定"), this);
    PlaceOnSheet(okButton, 206, 96, 60, 25);

    // The options view: both boxes write straight into the program settings when clicked, and its
    // OK button only returns to the main view.
    auto *note = new QLabel(UiText::tr("注意!只有当你按下录音按钮时才生效!"), this);
    PlaceOnSheet(note, 10, kOptionsSheetTop + 8, 260, 18);
    saveTkbBox = new QCheckBox(UiText::tr("保存伴奏事件"), this);
    PlaceOnSheet(saveTkbBox, 20, kOptionsSheetTop + 34, 200, 20);
    savePlayBox = new QCheckBox(UiText::tr("保存播放事件"), this);
    PlaceOnSheet(savePlayBox, 20, kOptionsSheetTop + 58, 200, 20);
    optionsOkButton = new QPushButton(UiText::tr("确定"), this);
    PlaceOnSheet(optionsOkButton, 190, kOptionsSheetTop + 96, 75, 25);

    connect(takeButton, &QRadioButton::clicked, this, &SavePage::chooseTake);
    connect(midiButton, &QRadioButton::clicked, this, &SavePage::chooseMidi);
    connect(optionsButton, &QPushButton::clicked, this, &SavePage::showOptions);
    connect(browseButton, &QPushButton::clicked, this, &SavePage::browse);
    connect(saveButton, &QPushButton::clicked, this, &SavePage::save);
    // OK only closes the dialog; nothing is saved by it.
    connect(okButton, &QPushButton::clicked, this, [this] { dialog_.closeDialog(); });
    connect(optionsOkButton, &QPushButton::clicked, this, &SavePage::showMainView);
    connect(saveTkbBox, &QCheckBox::clicked, this, &SavePage::setSaveTkb);
    connect(savePlayBox, &QCheckBox::clicked, this, &SavePage::setSavePlay);
}

// Each showing starts with MIDI as the type, so a remembered "x.tkb" is offered as "x.mid". The
// boxes are reloaded from the settings, and the main view is shown even if the options view was
// open before.
void SavePage::prepare() {
    FunctionContext &c = dialog_.context();
    midiButton->setChecked(true);
    setName(swapEnding(c.memory.saveFileName, kTkb, kMid));
    savePlayBox->setChecked(c.program.state.settings.savePlay);
    saveTkbBox->setChecked(c.program.state.settings.saveTkb);
    showMainView();
}

// Every name change passes here, so save stores the typed text at once and it is remembered even
// when the save then stops.
void SavePage::setName(const QString &name) {
    dialog_.context().memory.saveFileName = name;
    nameField->setText(name);
}

bool SavePage::takeType() const {
    return takeButton->isChecked();
}

QString SavePage::extension() const {
    return takeType() ? kTkb : kMid;
}

// Switching type rewrites only a matching ending: "take.mid" becomes "take.tkb", and a name
// without ".mid" keeps its text.
void SavePage::chooseTake() {
    takeButton->setChecked(true);
    setName(swapEnding(nameField->text(), kMid, kTkb));
}

void SavePage::chooseMidi() {
    midiButton->setChecked(true);
    setName(swapEnding(nameField->text(), kTkb, kMid));
}

void SavePage::showOptions() {
    dialog_.setContainerTop(kOptionsContainerTop);
}

void SavePage::showMainView() {
    dialog_.setContainerTop(kPageContainerTop);
}

void SavePage::setSavePlay(bool on) {
    savePlayBox->setChecked(on);
    dialog_.context().program.state.settings.savePlay = on;
}

void SavePage::setSaveTkb(bool on) {
    saveTkbBox->setChecked(on);
    dialog_.context().program.state.settings.saveTkb = on;
}

bool SavePage::browse() {
    FunctionContext &c = dialog_.context();
    const QString filter =
        takeType() ? UiText::tr("伴奏文件 (*.tkb)|*.TKB") : UiText::tr("标准MIDI文件 (*.mid)|*.MID");
    // A new name starts in the user's music folder (else home), never the installation folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    // A current name wins as the start folder, so a second browse opens where the first ended;
    // QFileInfo resolves a relative name against the working directory.
    if (!nameField->text().isEmpty()) folder = QFileInfo(nameField->text()).absolutePath();
    QString chosen = c.program.dialogs.saveFile(folder, filter);
    if (chosen.isEmpty()) return false;
    // The ending is compared by case: "tune" becomes "tune.mid", and "tune.MID" becomes
    // "tune.MID.mid".
    if (!chosen.endsWith(extension(), Qt::CaseSensitive)) chosen += extension();
    setName(chosen);
    return true;
}

bool SavePage::nameUsable(const QString &name) const {
    return !name.isEmpty() && QFileInfo(name).absoluteDir().exists();
}

void SavePage::save() {
    FunctionContext &c = dialog_.context();
    DialogService &dialogs = c.program.dialogs;
    // Nothing recorded: say so before a name is asked for or a file is looked at.
    if (c.engine().bufferCount() == 0) {
        dialogs.messageBox(UiText::tr("没有发现一个事件，还没有录音不能存储"), UiText::tr("保存文件"),
                           NW_MB_ICONERROR);
        return;
    }
    setName(nameField->text());
    QString name = nameField->text();
    // A missing folder is reported first. A cancelled browse ends the save, and a chosen name
    // still goes through the empty-name and extension checks below.
    if (!name.isEmpty() && !QFileInfo(name).absoluteDir().exists()) {
        dialogs.messageBox(UiText::tr("不能创建文件,没有找到文件夹!请再选一个\n请给予正确文件夹名"),
                           QStringLiteral("Not Path"), NW_MB_ICONWARNING);
        if (!browse()) return;  // cancelled: the save just ends
        name = nameField->text();
    }
    if (name.isEmpty()) {
        dialogs.messageBox(UiText::tr("不能创建文件,文件名为空!请再选一个"), UiText::tr("文件名错误"),
                           NW_MB_ICONWARNING);
        if (!browse()) return;
        name = nameField->text();
    }
    // A hand-typed "tune" is saved and shown as "tune.mid", so the overwrite question asks about
    // the name actually written.
    if (!name.endsWith(extension(), Qt::CaseSensitive)) setName(name += extension());
    // An existing file is asked about once its final name is known; No offers the browse dialog for
    // another name (asked about in turn), and cancelling it ends the save. Nothing is written or emptied
    // here: the engine's write replaces the file only once the new one is whole.
    for (;;) {
        // After any browse, an empty name or a missing folder ends the save rather than asking
        // again.
        if (!nameUsable(name)) {
            dialogs.messageBox(UiText::tr("文件没有保存:文件名为空或文件夹不存在!"), UiText::tr("保存文件"),
                               NW_MB_ICONWARNING);
            return;
        }
        const QFileInfo target(name);
        // exists() is false for a dangling symbolic link, so isSymLink is checked too and such a
        // link is also asked about.
        if (!target.exists() && !target.isSymLink()) break;
        const QString question =
            UiText::tr("%1\n你指定的文件已经存在是否覆盖").arg(QDir::toNativeSeparators(name));
        if (dialogs.messageBox(question, name, NW_MB_YESNO | kQuestionIcon) == NW_IDYES) break;
        if (!browse()) return;
        name = nameField->text();
    }
    // QFile::encodeName gives the name in the local 8-bit file-system encoding the engine's char
    // path takes.
    const QByteArray path = QFile::encodeName(name);
    // A failed write has been told by the engine; the page stays open for another name.
    const bool saved =
        takeType() ? c.engine().saveTake(path.constData()) : c.engine().saveMidiFile(path.constData());
    if (!saved) return;
    // Counted only after a successful write.
    ++c.program.state.takesSaved;
    dialog_.closeDialog();
}

}  // namespace piano

/*
 * Shows and edits the accompaniment file paths held in the performance's panel. prepare fills
 * eleven entries from those paths, and chooseFile, reached by the open button or a double-click,
 * replaces the selected entry's path through the program's file dialog. A chosen file goes both to
 * the panel's list and to the state's accompaniment paths, so the two stay in step.
 */
#include "accomp_page.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "function_pages.h"
#include "ui_text.h"

namespace piano {
namespace {

// One entry per panel 2..12; prepare reads files[0..10], so the panel's list must hold at least
// this many paths.
constexpr int kEntries = 11;

// Entry 0 is numbered 2 and entry 10 is numbered 12; prepare joins with "=", while a freshly
// chosen file is joined with ":".
QString entryText(int entry, const QString &separator, const QString &path) {
    return UiText::tr("伴奏面板") + QString::number(entry + 2) + separator + path;
}

}  // namespace

AccompPage::AccompPage(FunctionPages &dialog) : dialog_(dialog) {
    list = new QListWidget(this);
    PlaceOnSheet(list, 8, 8, 346, 130);
    auto *note = new QLabel(UiText::tr("注释:面板1为停止伴奏"), this);
    PlaceOnSheet(note, 8, 144, 200, 18);
    openButton = new QPushButton(UiText::tr("打开"), this);
    PlaceOnSheet(openButton, 196, 172, 75, 25);
    okButton = new QPushButton(UiText::tr("确定"), this);
    PlaceOnSheet(okButton, 280, 172, 75, 25);

    connect(openButton, &QPushButton::clicked, this, &AccompPage::chooseFile);
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { chooseFile(); });
    connect(okButton, &QPushButton::clicked, this, [this] { dialog_.closeDialog(); });
}

void AccompPage::prepare() {
    const auto &files = dialog_.context().performance.panel.accompFiles;
    list->clear();
    for (int i = 0; i < kEntries; ++i)
        list->addItem(entryText(i, "=", QString::fromStdString(files[i])));
    list->setCurrentRow(0);
}

void AccompPage::chooseFile() {
    const int entry = list->currentRow();
    // With no current row (-1) nothing changes.
    if (entry < 0 || entry >= kEntries) return;
    FunctionContext &c = dialog_.context();
    std::string &path = c.performance.panel.accompFiles[entry];
    // The dialog opens in the folder of the entry's present path.
    const QString folder = QFileInfo(QString::fromStdString(path)).absolutePath();
    const QStringList chosen = c.program.dialogs.openFiles(folder, UiText::tr("Tkb 文件 (*.tkb)|*.tkb"));
    // A cancelled dialog leaves the path and the list as they were.
    if (chosen.isEmpty()) return;
    const QString file = chosen.first();
    path = file.toStdString();
    // The program's accompaniment list carries the same paths to the list file at shutdown.
    if (entry < c.program.state.accompPaths.size()) c.program.state.accompPaths[entry] = file;
    // Only the chosen entry's text is rewritten; the others keep their "=" form from prepare.
    list->item(entry)->setText(entryText(entry, ":", file));
}

}  // namespace piano

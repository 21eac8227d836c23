/*
 * Keeps the song list widget and a parallel list of full paths in step, and loads and starts songs
 * from them. openFiles fills both from the file dialog and writes the chosen paths to the list
 * file. After that, a list row indexes songPaths, so loadAndStart, next, previous and the hover
 * texts all read the path at a row. Every start goes through loadAndStartFile, which loads on the
 * configured device, sizes the progress gauge, sets the velocity scale and starts the song.
 * playState is shared with Transport: openFiles leaves PlayFilesChosen, and Transport::play turns
 * that into a start of the first chosen file.
 */
#include "song_list.h"

#include <QDir>
#include <QFileInfo>

#include "display_view.h"
#include "list_file.h"
#include "program.h"
#include "program_files.h"
#include "ui_text.h"

namespace SongList {

namespace {

const char *const kOpenFilter = QT_TRANSLATE_NOOP("UiText", "标准MIDI文件|*.mid;*.rmi");
const char *const kTooManyFiles = QT_TRANSLATE_NOOP("UiText", "你选择了大于100个文件，多余的文件将被忽略");
const char *const kNoSuchFile = QT_TRANSLATE_NOOP("UiText", "没有这个文件");

QString fileNameOf(const QString &path) {
    return QFileInfo(path).fileName();
}

// Both the widget and songPaths are emptied and refilled in one pass, so row i always names
// songPaths[i]. The list shows only the file name, and the full path is kept for loading.
void fillList(Program &p, const QStringList &paths) {
    QListWidget *list = p.controls.songList;
    list->clear();
    p.state.songPaths.clear();
    for (const QString &path : paths) {
        list->addItem(fileNameOf(path));
        p.state.songPaths.append(path);
    }
}

}  // namespace

void loadAndStartFile(Program &p, const QString &file) {
    // The engine takes a C string, and the UTF-8 bytes stay alive in path until loadSong returns.
    const QByteArray path = file.toUtf8();
    p.engine.loadSong(p.state.settings.deviceId, path.constData());
    // The range is read after loading, so the gauge spans the new song rather than the previous
    // one.
    p.controls.songProgress->setMaximum(p.engine.songLength());
    // The first notes go out at the song-volume slider's scale, not at whatever the last song left.
    p.engine.setSongVelocity(p.live.songVelocityScale());
    p.engine.startSong();
    p.state.refreshChannelsSoon(8);
}

void loadAndStart(Program &p, int row) {
    // Rows outside songPaths are ignored, for example -1 when the list has no current row.
    if (row < 0 || row >= p.state.songPaths.size()) return;
    loadAndStartFile(p, p.state.songPaths[row]);
}

void doubleClick(Program &p, int row) {
    if (row < 0 || row >= p.controls.songList->count()) return;
    loadAndStart(p, row);
    DisplayView::setView(p, ViewLevelMeter);
    p.state.playState = PlayPlaying;
}

void next(Program &p) {
    QListWidget *list = p.controls.songList;
    // currentRow is -1 when no row is current, so next then starts row 0. There is no wrap: with 3
    // rows and row 2 current, row 3 is not below the count of 3, so nothing happens.
    const int row = list->currentRow() + 1;
    if (row >= list->count()) return;
    loadAndStart(p, row);
    list->setCurrentRow(row);
    p.state.playState = PlayPlaying;
}

void previous(Program &p) {
    QListWidget *list = p.controls.songList;
    // From row 0, or with no current row (-1), the target is negative and nothing happens.
    const int row = list->currentRow() - 1;
    if (row < 0) return;
    loadAndStart(p, row);
    list->setCurrentRow(row);
    p.state.playState = PlayPlaying;
}

void openFiles(Program &p) {
    // The dialog comes back while the first chosen file cannot be read; cancelling it ends the open.
    for (;;) {
        const QString folder = p.settings.readString(SettingsKeys::kOpenFolder);
        QStringList chosen = p.dialogs.openFiles(folder, UiText::tr(kOpenFilter));
        if (chosen.isEmpty()) return;
        // Files past kMaxSongs are dropped after the message, and only the first kMaxSongs are
        // kept.
        if (chosen.size() > kMaxSongs) {
            p.dialogs.messageBox(UiText::tr(kTooManyFiles), QString(), NW_MB_OK);
            chosen = chosen.mid(0, kMaxSongs);
        }
        // The list file is written before the first file is checked, so it holds the new list even
        // when that file turns out to be unreadable. A failed write is reported, and the open goes
        // on.
        if (!ListFile::write(p.state.paths.songListFile, chosen))
            ProgramFiles::reportUnwritten(p, {p.state.paths.songListFile});
        fillList(p, chosen);

        // Only the first chosen file is checked; unreadable later files are found only when they
        // are loaded.
        const QFileInfo first(chosen.first());
        if (!first.isFile() || !first.isReadable()) {
            p.dialogs.messageBox(UiText::tr(kNoSuchFile), QString(), NW_MB_OK);
            // The list already shows the new files, and the remembered folder is left unchanged
            // for the reopened dialog.
            continue;
        }
        p.settings.writeString(SettingsKeys::kOpenFolder, first.absolutePath());
        p.state.display.firstChosenFile = chosen.first();
        p.controls.songList->setCurrentRow(0);
        // Nothing plays yet: the next Transport::play starts firstChosenFile.
        p.state.playState = PlayFilesChosen;
        return;
    }
}

void hoverPrevious(Program &p) {
    const int row = p.controls.songList->currentRow();
    // There is no previous song for row 0 or for no current row (-1), so no text is set.
    if (row > 0 && row - 1 < p.state.songPaths.size())
        p.controls.displayLine1->setText(UiText::tr("上一曲:") + fileNameOf(p.state.songPaths[row - 1]));
    p.state.progressShown = false;
}

void hoverNext(Program &p) {
    const int row = p.controls.songList->currentRow() + 1;
    if (row >= p.controls.songList->count() || row >= p.state.songPaths.size()) return;
    p.controls.displayLine1->setText(UiText::tr("下一曲:") + fileNameOf(p.state.songPaths[row]));
    p.state.progressShown = false;
}

}  // namespace SongList

// Opening files, the song list and the timer's song and buffer endings, with the real engine driven by
// hand: every 50 ms of its clock is followed by a timer tick, as the window's timer would.
#include <QFile>
#include <QTest>
#include <functional>

#include "display_timer.h"
#include "display_view.h"
#include "list_file.h"
#include "menu_items.h"
#include "song_list.h"
#include "transport.h"
#include "window_fixture.h"

namespace {

// Builds on WindowTest with helpers that write songs, answer the file dialog, read note-ons from
// the captured device messages, and drive the clock and the timer together.
class SongListTest : public WindowTest {
  protected:
    // Writes count songs named song0.mid, song1.mid and so on, and returns their paths in that
    // order.
    QStringList songs(int count) {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << writeSong(QString("song%1.mid").arg(i), 2);
        return paths;
    }
    void fillList(const QStringList &paths) {
        // This path list becomes the file dialog's next answer, so openFiles takes it without a
        // user.
        dialogs.fileAnswers = {paths};
        SongList::openFiles(program());
    }
    // Note-ons with a velocity that reached the device, in order.
    std::vector<int> notesPlayed() {
        std::vector<int> notes;
        for (const Sent &s : capturedMessages())
            if ((s.packed & 0xF0) == 0x90 && (s.packed >> 16) != 0) notes.push_back((s.packed >> 8) & 0xFF);
        return notes;
    }
    // Advances the engine's clock and ticks the timer until the condition holds or `ms` of the clock pass.
    bool tickUntil(const std::function<bool()> &done, int ms) {
        // The clock advances in 50 ms steps, so ms=1000 allows twenty ticks. The condition is
        // checked only after each tick, and false means it never held within the limit.
        for (int waited = 0; waited < ms; waited += 50) {
            advanceClock(50);
            tick();
            if (done()) return true;
        }
        return false;
    }
    // Songs whose playing is checked must be readable by the engine: a test whose song cannot be read
    // fails here, with the reason, instead of passing without playing anything.
    void expectEngineReads(const QString &path) {
        // The song is loaded straight into the engine, its length is asked for, and the song is
        // stopped again, so the test proper starts with the engine stopped.
        engine(MDRV_LOAD_SONG, -1, path.toUtf8().constData());
        const bool read = engine(MDRV_GET_SONG_LENGTH) > 0;
        engine(MDRV_STOP_SONG);
        ASSERT_TRUE(read) << "the engine did not read " << path.toStdString()
                          << "; boxes: " << dialogs.boxTexts().join(" | ").toStdString();
    }
};

TEST_F(SongListTest, OpeningFillsTheListAndTheFilesFile) {
    const QStringList paths = songs(3);
    fillList(paths);
    EXPECT_EQ(controls().songList->count(), 3);
    EXPECT_EQ(controls().songList->item(1)->text(), "song1.mid");
    EXPECT_EQ(controls().songList->currentRow(), 0);
    EXPECT_EQ(state().songPaths, paths);
    EXPECT_EQ(ListFile::read(state().paths.songListFile), paths);
    EXPECT_EQ(state().playState, PlayFilesChosen);
    EXPECT_EQ(program().settings.readString("Directory", "OpenPath"), install.scratchDir());
    EXPECT_TRUE(dialogs.boxes.empty());

    // The next open starts in the folder of the last one.
    dialogs.fileAnswers.clear();
    SongList::openFiles(program());
    // The folder stored in OpenPath by the first open is where the next file dialog starts.
    EXPECT_EQ(dialogs.fileDialogs.back().folder, install.scratchDir());
}

TEST_F(SongListTest, OpenButtonActsOnlyOnAReleaseInsideIt) {
    SpeedButton *open = controls().openFilesButton;
    QTest::mousePress(open, Qt::LeftButton, {}, QPoint(5, 5));
    // Releasing at x 60, outside the button, cancels the press, so no file dialog opens. A click
    // inside opens one, and the menu item opens another.
    QTest::mouseRelease(open, Qt::LeftButton, {}, QPoint(60, 5));
    EXPECT_TRUE(dialogs.fileDialogs.empty());
    QTest::mouseClick(open, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    controls().menuItems.at(MenuItem::kOpenFiles)->trigger();
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
}

// Only f0.mid exists on disk, yet 100 paths open without a message, so missing files after the
// first raise none. With 101 paths there is one message, and the list keeps the first 100, ending
// at hundred[99].
TEST_F(SongListTest, AtMostAHundredFiles) {
    QStringList hundred;
    for (int i = 0; i < 101; ++i)
        hundred << install.scratchPath(QString("f%1.mid").arg(i));
    QFile::copy(writeSong("f0.mid", 1), hundred[0]);
    fillList(hundred.mid(0, 100));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(controls().songList->count(), 100);

    fillList(hundred);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "你选择了大于100个文件，多余的文件将被忽略");
    EXPECT_EQ(controls().songList->count(), 100);
    EXPECT_EQ(state().songPaths.last(), hundred[99]);
}

TEST_F(SongListTest, AnUnreadableFirstFileBringsTheDialogBackAndCancelEndsIt) {
    const QString missing = install.scratchPath("gone.mid");
    state().playState = PlayIdle;
    // After two answers the third dialog gets none. That gives three dialogs and two messages,
    // with the play state left idle.
    dialogs.fileAnswers = {{missing}, {missing}};  // then cancelled
    SongList::openFiles(program());
    EXPECT_EQ(dialogs.fileDialogs.size(), 3u);
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].text, "没有这个文件");
    EXPECT_EQ(state().playState, PlayIdle);

    const QStringList good = songs(1);
    // A missing first file followed by a readable answer ends with that answer chosen and the
    // state at files chosen.
    dialogs.fileAnswers = {{missing}, good};
    SongList::openFiles(program());
    EXPECT_EQ(state().playState, PlayFilesChosen);
    EXPECT_EQ(state().songPaths, good);
}

// Previous with no selection does nothing, while next with no selection takes row 0 and plays.
// Previous at row 0 and next at the last row stay put and keep the play state; a step back from
// row 2 to row 1 works.
TEST_F(SongListTest, NextAndPreviousStopAtTheEnds) {
    fillList(songs(3));
    QListWidget *list = controls().songList;
    list->setCurrentRow(-1);
    state().playState = PlayIdle;
    controls().previousSongButton->click();
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(state().playState, PlayIdle);
    controls().nextSongButton->click();  // no selection: the first row
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(state().playState, PlayPlaying);
    controls().previousSongButton->click();
    EXPECT_EQ(list->currentRow(), 0);
    list->setCurrentRow(2);
    state().playState = PlayStopped;
    controls().nextSongButton->click();
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(state().playState, PlayStopped);
    controls().previousSongButton->click();
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(state().tickCount, 92);

    DisplayView::setView(program(), ViewSongList);
    // -1 names no row, so the view stays on the song list. A real row switches the display to the
    // level meter and plays.
    SongList::doubleClick(program(), -1);
    EXPECT_EQ(state().displayView, ViewSongList);
    SongList::doubleClick(program(), 2);
    EXPECT_EQ(state().displayView, ViewLevelMeter);
    EXPECT_EQ(state().playState, PlayPlaying);
}

TEST_F(SongListTest, PlayAfterOpeningLoadsTheFirstFileAndStopThenPlayRestarts) {
    const QStringList paths = songs(1);
    // ASSERT_NO_FATAL_FAILURE ends the test when the helper's assertion failed, because a fatal
    // failure inside a helper only returns from the helper.
    ASSERT_NO_FATAL_FAILURE(expectEngineReads(paths[0]));
    fillList(paths);
    controls().playButton->click();
    EXPECT_EQ(state().playState, PlayPlaying);
    EXPECT_EQ(state().tickCount, 92);
    EXPECT_GT(controls().songProgress->maximum(), 0);
    ASSERT_TRUE(tickUntil([&] { return notesPlayed().size() >= 1; }, 1000));
    controls().stopRecordButton->click();
    EXPECT_EQ(state().playState, PlayStopped);
    const size_t before = notesPlayed().size();
    controls().playButton->click();
    ASSERT_TRUE(tickUntil([&] { return notesPlayed().size() > before; }, 1000));
    // 60 is the first note of each written song, as the 60, 61 order in the next test shows, so
    // playing again started from the beginning.
    EXPECT_EQ(notesPlayed()[before], 60);  // from the beginning again
}

TEST_F(SongListTest, EndOfSongAdvancesUntilTheLastRow) {
    const QStringList paths = songs(2);
    ASSERT_NO_FATAL_FAILURE(expectEngineReads(paths[0]));
    fillList(paths);
    SongList::doubleClick(program(), 0);
    // Both songs play through, then nothing more is loaded.
    ASSERT_TRUE(tickUntil([&] { return controls().songList->currentRow() == 1; }, 3000));
    EXPECT_EQ(state().tickCount, 90);
    // Waits until the second song's notes are in too and the engine's position is back at 0.
    ASSERT_TRUE(tickUntil([&] { return notesPlayed().size() >= 4 && engine(MDRV_GET_SONG_POS) == 0; }, 3000));
    // A further 500 ms with a condition that never holds shows that no third load follows the last
    // row.
    tickUntil([] { return false; }, 500);
    EXPECT_EQ(controls().songList->currentRow(), 1);
    EXPECT_EQ(engine(MDRV_GET_SONG_POS), 0);
    EXPECT_EQ(notesPlayed(), (std::vector<int>{60, 61, 60, 61}));
}

TEST_F(SongListTest, OneRowIsReplayedOnlyWithLoop) {
    const QStringList paths = songs(1);
    ASSERT_NO_FATAL_FAILURE(expectEngineReads(paths[0]));
    fillList(paths);
    SongList::doubleClick(program(), 0);
    ASSERT_TRUE(tickUntil([&] { return notesPlayed().size() >= 2 && engine(MDRV_GET_SONG_POS) == 0; }, 3000));
    // Without loop, another 300 ms after the end adds no notes.
    advanceClock(300);
    tick();
    EXPECT_EQ(notesPlayed().size(), 2u);

    controls().captionButton(kLoopButton)->click();
    // With loop on, the one row plays again, bringing the note count to four.
    ASSERT_TRUE(tickUntil([&] { return notesPlayed().size() >= 4; }, 3000));
    EXPECT_EQ(state().playState, PlayPlaying);
}

TEST_F(SongListTest, LoopLeavesAStoppedSongStopped) {
    const QStringList paths = songs(1);
    ASSERT_NO_FATAL_FAILURE(expectEngineReads(paths[0]));
    fillList(paths);
    controls().captionButton(kLoopButton)->click();
    state().playState = PlayStopped;
    // The clock is not advanced here; with the state stopped, loop must not start playing.
    for (int i = 0; i < 5; ++i)
        tick();
    EXPECT_EQ(state().playState, PlayStopped);
    EXPECT_TRUE(notesPlayed().empty());
}

TEST_F(SongListTest, RecordedKeysPlayBackUntilTheTimerEndsPlayback) {
    controls().modeSwitchButton->click();  // record mode
    controls().stopRecordButton->click();  // record
    // A note-on for 64 at velocity 100, then the same note at velocity 0 after 120 ms of clock,
    // gives the buffer at least one event.
    program().engine.sME1(0x90, 64, 100);
    advanceClock(120);
    program().engine.sME1(0x90, 64, 0);
    ASSERT_GT(engine(MDRV_GET_BUFFER_COUNT), 0);

    const size_t before = notesPlayed().size();
    controls().playButton->click();
    EXPECT_EQ(state().recordMode, RecordPlayback);
    EXPECT_FALSE(controls().songList->isEnabled());
    controls().modeSwitchButton->click();  // refused while the buffer plays back
    EXPECT_EQ(state().recordMode, RecordPlayback);
    // The timer ends playback when the buffer is done. That puts record mode back to RecordRecord
    // and enables the song list again, and the last note played is the recorded 64.
    ASSERT_TRUE(tickUntil([&] { return state().recordMode == RecordRecord; }, 3000));
    EXPECT_TRUE(controls().songList->isEnabled());
    const std::vector<int> notes = notesPlayed();
    ASSERT_GT(notes.size(), before);
    EXPECT_EQ(notes.back(), 64);
}

}  // namespace

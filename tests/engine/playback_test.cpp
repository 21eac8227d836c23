// Playback through hand-driven ticks: how long the song, the buffer and the pattern wait between
// events, and that every way of stopping them leaves no note sounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "song_support.h"

namespace nw::test {
namespace {

// Ticks until `position` moves past `from`; returns how many it took.
int ticksUntilPast(ManualEngine &e, const uint32_t &position, uint32_t from, int limit = 100000) {
    // position refers to the engine's own field, so each test reads the value the tick just left.
    // Counting from 1 means an advance on the very first tick returns 1. -1 means the limit passed
    // with no advance.
    for (int n = 1; n <= limit; ++n) {
        e.engine.tick();
        if (position > from) return n;
    }
    return -1;
}

// Wait in ms = delta × tempo / division / 1000 × 5 / speed, truncated to whole ticks. For example,
// 96 × 500000 / 96 / 1000 = 500, and at speed 16 that is 500 × 5 / 16 = 156.25, so 156.
TEST(Playback, SongWaitFollowsTempoDivisionAndSpeed) {
    const struct {
        uint16_t division;
        uint32_t tempo;
        uint32_t speed;
        uint32_t delta;
        int ticksBetween;  // the whole milliseconds of the event's true time
    } cases[] = {
        {480, 500000, 5, 480, 500},     // a quarter note at 120 a minute
        {96, 500000, 16, 96, 156},      // 500 x 5 / 16 = 156.25
        {96, 500000, 1, 96, 2500},      // five times slower than real time
        {96, 500000, 10, 96, 250},      // twice as fast
        {96, 250000, 5, 96, 250},       // from the tempo record
        {3000, 500000, 5, 1000, 166},   // a tick shorter than a millisecond: 166.67
        {0, 500000, 5, 1000, 1},        // a division of 0 does not stop the clock
        {0xE728, 123456, 5, 500, 500},  // 25 frames of 40 ticks, whatever the tempo record says
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "division " << c.division << " tempo " << c.tempo << " speed " << c.speed);
        Capture capture;
        TempDir dir;
        ManualEngine e;
        Track t;
        // Tempo at time 0, one note-on after `delta` file ticks, then the end `delta` later.
        t.tempo(0, c.tempo).ev(c.delta, {0x90, 60, 100}).end(c.delta);
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", smf({t}, c.division))), 0);
        e.s().speed = c.speed;
        e.command(MDRV_PLAY_FROM_ZERO);
        ASSERT_EQ(ticksUntilPast(e, e.s().songPosition, 0), 1);  // the tempo record plays on the first tick
        EXPECT_EQ(e.s().tempo, c.tempo);
        // Position 1 is the note-on. The ticks counted from there are its wait.
        EXPECT_EQ(ticksUntilPast(e, e.s().songPosition, 1), c.ticksBetween);
    }
}

// All 50 note-ons fall at time 0. They play and the song ends within one tick: stopped, rewound to
// 0, and every note released.
TEST(Playback, SongOfSimultaneousEventsPlaysAndEndsInOneTick) {
    Capture capture;
    TempDir dir;
    ManualEngine e;
    Track t;
    for (uint8_t n = 0; n < 50; ++n)
        t.ev(0, {0x90, uint8_t(40 + n), 100});
    e.command(MDRV_LOAD_SONG, 0, dir.write("chord.mid", smf({t.end()})));
    e.command(MDRV_SET_SONG_VELOCITY, 10);
    e.command(MDRV_PLAY_FROM_ZERO);
    e.ticks(1);
    EXPECT_EQ(e.s().songState, SONG_STOPPED);
    EXPECT_EQ(e.s().songPosition, 0u);
    EXPECT_TRUE(capture.soundingNotes().empty());
}

// 5000 controller records at time 0 exceed what one tick plays. They spread over the start and the
// next two ticks, but the note 500 ms in still lands at 500 ms.
TEST(Playback, FileThatCramsTooMuchIntoOneMillisecondSpreadsItAndKeepsLaterTimes) {
    Capture capture;
    TempDir dir;
    ManualEngine e;
    Track t;
    for (int n = 0; n < 5000; ++n)
        t.ev(0, {uint8_t(0xB0 + n % 16), 7, uint8_t(n % 128)});
    t.ev(96, {0x90, 60, 100}).end(96);  // 500 ms after the start
    ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("crammed.mid", smf({t}))), 0);
    e.command(MDRV_START_SONG);
    EXPECT_EQ(e.s().songPosition, kSongRecordsPerTick);  // the start plays one tick's worth
    e.ticks(2);
    EXPECT_EQ(e.s().songPosition, 5000u);  // the rest in the next two ticks
    // Ticks 1 and 2 are spent on the backlog, so 498 more bring the note.
    EXPECT_EQ(ticksUntilPast(e, e.s().songPosition, 5000), 500 - 2);
}

// Buffer deltas count 4 ms units. Delta 5 waits 20 ticks, and the delta-0 event that follows plays
// in the same tick. The last delta, 2, waits 8 ticks, and the eighth tick also ends the buffer.
TEST(Playback, BufferPlaysFourMillisecondsPerUnit) {
    Capture capture;
    ManualEngine e;
    const EngineEvent events[] = {
        {0, 0x90, 60, 100, 0, 0}, {5, 0x80, 60, 0, 0, 0}, {0, 0x90, 62, 100, 0, 0}, {2, 0x80, 62, 0, 0, 0}};
    // Filled by hand; recordCount is the length the player reads.
    for (const EngineEvent &ev : events)
        e.s().buffer[e.s().recordCount++] = ev;
    e.command(MDRV_PLAY_BUFFER);
    const uint32_t &position = e.s().bufferPosition;
    EXPECT_EQ(ticksUntilPast(e, position, 0), 1);
    EXPECT_EQ(ticksUntilPast(e, position, 1), 20);  // 5 units of 4 ms
    EXPECT_EQ(position, 3u);                        // the event with delta 0 in the same tick
    e.ticks(7);
    EXPECT_EQ(e.s().bufferState, BUF_PLAYING);
    e.ticks(1);
    EXPECT_EQ(e.s().bufferState, BUF_IDLE);
}

// Pattern wait = delta × 20 / (speed + 2). At speed 3 the deltas 10 and 20 give 40 and 80 ms. At
// speed 5 the fraction carries over, so the second wait counts 57 ticks, not 57.14 rounded
// separately.
TEST(Playback, PatternWaitsDeltaTimesTwentyOverSpeedPlusTwoAndWrapsAtOnce) {
    // Speed 3: 40 and 80 ms. Speed 5: 200 / 7 = 28.57 ms, then 400 / 7 more, at 85.71 ms.
    for (const auto &[speed, first, second] : {std::tuple{3, 40, 80}, std::tuple{5, 28, 57}}) {
        SCOPED_TRACE(speed);
        Capture capture;
        ManualEngine e;
        const EngineEvent events[] = {
            {99, 0x90, 60, 100, 0, 0}, {10, 0x80, 60, 0, 0, 0}, {20, 0x90, 62, 100, 0, 0}};
        for (const EngineEvent &ev : events)
            e.s().pattern[e.s().patternLength++] = ev;
        e.command(MDRV_SET_ACCOMP_SPEED, speed);
        e.command(MDRV_START_ACCOMP);
        const uint32_t &position = e.s().patternPosition;
        EXPECT_EQ(ticksUntilPast(e, position, 0), 1);  // the first record's delta is never waited for
        EXPECT_EQ(ticksUntilPast(e, position, 1), first);
        // The last event and, at once, the first again.
        e.ticks(second - 1);
        // One tick before the last event, the position still points at it. The next tick plays it
        // and wraps straight past record 0, whose delta is skipped, to 1.
        EXPECT_EQ(position, 2u);
        e.ticks(1);
        EXPECT_EQ(position, 1u);
    }
}

TEST(Playback, OneNotePatternRepeatsAtItsOwnPaceReleasingTheNoteBefore) {
    Capture capture;
    ManualEngine e;
    e.s().pattern[0] = {10, 0x90, 60, 100, 0, 0};
    e.s().patternLength = 1;
    e.command(MDRV_START_ACCOMP);  // speed 5: every 10 x 20 / 7 = 28.57 ms, at ticks 1, 29 and 58
    e.ticks(28 * 3);
    std::vector<uint32_t> notes;
    for (uint32_t m : capture.messages())
        if ((m & 0xF0) == 0x90) notes.push_back(m);
    // Before each repeat the previous strike of key 60 is released as a note-on with velocity 0
    // (0x3C90). So 84 ticks give three strikes and two releases.
    EXPECT_EQ(notes, (std::vector<uint32_t>{0x7F3C90, 0x3C90, 0x7F3C90, 0x3C90, 0x7F3C90}));
}

// 40 program changes all at delta 0 add up to a zero-length pattern. It must still wait between
// passes: four passes in 1000 ticks.
TEST(Playback, PatternWhoseEventsAllFallTogetherRepeatsAFewTimesASecondNotEveryTick) {
    Capture capture;
    ManualEngine e;
    // A take saved right after recording began: nothing but its program changes.
    for (uint8_t c = 0; c < 40; ++c)
        e.s().pattern[e.s().patternLength++] = {0, uint8_t(0xC0 + c % 16), uint8_t(c), 0, 0, 0};
    e.command(MDRV_START_ACCOMP);
    // Posts are cleared after the start, so only those made while ticking are counted.
    e.host.posts.clear();
    e.ticks(1000);
    int passes = 0;
    for (uint32_t m : capture.messages())
        if (m == 0xC0) ++passes;                    // the pattern's first event, on the accompaniment channel
    EXPECT_EQ(passes, 4);                           // once every 250 ms
    EXPECT_EQ(e.host.posts.size(), 1u + 4u * 40u);  // the accompaniment's bend, then its events
}

// A song that keeps notes sounding on channels 0 to 2: a note-on every 10 file ticks, each released 35
// ticks later.
Bytes denseSong() {
    Track on, off;
    for (int i = 0; i < 300; ++i) {
        on.ev(i == 0 ? 0 : 10, {uint8_t(0x90 + i % 3), uint8_t(40 + i % 40), 100});
        off.ev(i == 0 ? 35 : 10, {uint8_t(0x80 + i % 3), uint8_t(40 + i % 40), 0});
    }
    return smf({on.end(), off.end()});
}

// Each way of interrupting a song that has notes sounding must leave none sounding. That includes
// loading a file that does not exist.
TEST(Playback, NoNoteKeepsSoundingAfterTheSongIsInterrupted) {
    const struct {
        const char *name;
        std::function<void(ManualEngine &)> interrupt;
    } cases[] = {
        {"pause", [](ManualEngine &e) { e.command(MDRV_PAUSE_SONG); }},
        {"stop", [](ManualEngine &e) { e.command(MDRV_STOP_SONG); }},
        {"seek", [](ManualEngine &e) { e.command(MDRV_SEEK_SONG, 5); }},
        {"skip forward", [](ManualEngine &e) { e.command(MDRV_SKIP_FORWARD); }},
        {"skip back", [](ManualEngine &e) { e.command(MDRV_SKIP_BACK); }},
        {"song end", [](ManualEngine &e) { ticksUntilPast(e, e.s().songState, SONG_PLAYING); }},
        {"another song loaded", [](ManualEngine &e) { e.command(MDRV_LOAD_SONG, 0, "/nonexistent.mid"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Capture capture;
        TempDir dir;
        ManualEngine e;
        // 3000 ticks into the dense song some notes are always held, which the next assertion
        // requires before the interruption.
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("dense.mid", denseSong())), 0);
        e.command(MDRV_SET_SONG_VELOCITY, 10);
        e.command(MDRV_START_SONG);
        e.ticks(3000);
        ASSERT_FALSE(capture.soundingNotes().empty());
        c.interrupt(e);
        EXPECT_TRUE(capture.soundingNotes().empty());
    }
}

// After channel 1 is muted, its pending releases must still go out. soundingNotes keys carry the
// channel above bit 8 and the key in the low 7 bits.
TEST(Playback, MutedChannelStillReleasesItsNotes) {
    Capture capture;
    TempDir dir;
    ManualEngine e;
    e.command(MDRV_LOAD_SONG, 0, dir.write("dense.mid", denseSong()));
    e.command(MDRV_SET_SONG_VELOCITY, 10);
    e.command(MDRV_START_SONG);
    e.ticks(3000);
    e.command(MDRV_MUTE_CHANNEL, 1);
    e.ticks(400);  // longer than a note lasts
    for (int key : capture.soundingNotes())
        EXPECT_NE(key >> 8, 1) << "note " << (key & 0x7F) << " hangs";
}

// Note-ons only, on channels 0 to 3, keys 30 to 89, 3 units apart. Every listed stop of the buffer
// or the pattern must release whatever is still held.
TEST(Playback, NoNoteKeepsSoundingAfterBufferOrAccompanimentStops) {
    const struct {
        const char *name;
        bool accompaniment;
        std::function<void(ManualEngine &)> stop;
    } cases[] = {
        {"buffer stop", false, [](ManualEngine &e) { e.command(MDRV_STOP_BUFFER); }},
        {"buffer clear", false, [](ManualEngine &e) { e.command(MDRV_CLEAR_BUFFER); }},
        {"buffer end", false, [](ManualEngine &e) { ticksUntilPast(e, e.s().bufferState, BUF_PLAYING); }},
        {"buffer played again", false, [](ManualEngine &e) { e.command(MDRV_PLAY_BUFFER); }},
        {"accompaniment stop", true, [](ManualEngine &e) { e.command(MDRV_STOP_ACCOMP); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Capture capture;
        ManualEngine e;
        // Note-ons only: whatever still sounds must be released by the engine.
        EngineEvent *events = c.accompaniment ? e.s().pattern : e.s().buffer;
        for (uint8_t i = 0; i < 60; ++i)
            events[i] = {3, uint8_t(0x90 + i % 4), uint8_t(30 + i), 100, 0, 0};
        if (c.accompaniment) {
            e.s().patternLength = 60;
            e.command(MDRV_START_ACCOMP);
        } else {
            e.s().recordCount = 60;
            e.command(MDRV_PLAY_BUFFER);
        }
        e.ticks(200);
        ASSERT_FALSE(capture.soundingNotes().empty());
        c.stop(e);
        EXPECT_TRUE(capture.soundingNotes().empty());
    }
}

// The box callback runs 100 ticks while the question is shown. The playback must already be
// stopped and its notes released by then, or those ticks would strike more notes. After the answer
// No, the buffer is recording.
TEST(Playback, RecordingDuringPlaybackStopsThePlaybackBeforeTheQuestion) {
    Capture capture;
    ManualEngine e;
    for (uint8_t i = 0; i < 60; ++i)
        e.s().buffer[i] = {3, 0x90, uint8_t(30 + i), 100, 0, 0};
    e.s().recordCount = 60;
    e.command(MDRV_PLAY_BUFFER);
    e.ticks(100);
    // The clock goes on while the user reads the question.
    e.host.onBox = [&] { e.ticks(100); };
    e.host.answer = NW_IDNO;
    e.command(MDRV_START_RECORDING);
    ASSERT_EQ(e.host.boxes.size(), 1u);
    EXPECT_TRUE(capture.soundingNotes().empty());
    EXPECT_EQ(e.s().bufferState, BUF_RECORDING);
}

// After each kind of reset, restarting the accompaniment must send its bend (70 in both data
// bytes) and its controller 91 at 40 again.
TEST(Playback, TheAccompanimentGetsItsPitchAndControllerAgainAfterEveryReset) {
    const struct {
        const char *name;
        std::function<void(ManualEngine &, const std::string &song)> reset;
    } cases[] = {
        {"song load (the accompaniment moves to channel 1)",
         [](ManualEngine &e, const std::string &song) { e.command(MDRV_LOAD_SONG, 0, song); }},
        {"song stop", [](ManualEngine &e, const std::string &) { e.command(MDRV_STOP_SONG); }},
        {"device change", [](ManualEngine &e, const std::string &) { e.command(MDRV_SELECT_DEVICE, 0); }},
        {"open again", [](ManualEngine &e, const std::string &) { e.command(MDRV_OPEN, 0); }},
        {"song start", [](ManualEngine &e, const std::string &) { e.command(MDRV_START_SONG); }},
        {"accompaniment stop", [](ManualEngine &e, const std::string &) { e.command(MDRV_STOP_ACCOMP); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Capture capture;
        TempDir dir;
        ManualEngine e;
        const std::string song = dir.write("s.mid", smf({Track().ev(0, {0x90, 60, 100}).end(10)}));
        e.s().pattern[0] = {0, 0x90, 48, 100, 0, 0};
        e.s().pattern[1] = {25, 0x80, 48, 0, 0, 0};
        e.s().patternLength = 2;
        e.command(MDRV_SET_ACCOMP_BEND, 70);
        e.command(MDRV_SET_ACCOMP_CONTROLLER, 91);
        e.command(MDRV_SET_ACCOMP_CONTROLLER_VALUE, 40);
        e.command(MDRV_START_ACCOMP);
        e.ticks(1);

        c.reset(e, song);
        // Only messages sent after the reset count.
        const size_t before = capture.messages().size();
        e.command(MDRV_START_ACCOMP);
        e.ticks(200);
        const auto sent = capture.messages();
        // The channel is read after the reset, because a song load moves the accompaniment to
        // channel 1.
        const uint8_t channel = e.s().accompChannel;
        const uint8_t bend = e.s().accompBend;
        auto wasSent = [&](uint32_t message) {
            return std::find(sent.begin() + long(before), sent.end(), message) != sent.end();
        };
        EXPECT_TRUE(wasSent(pack(uint8_t(0xE0 | channel), bend, bend)));
        EXPECT_TRUE(wasSent(pack(uint8_t(0xB0 | channel), 91, 40)));
    }
}

// A song at 240 beats a minute from its first record, slowed to 60 before its end.
Bytes songThatSetsItsTempoFirst() {
    // At division 96, the first two notes are 96 ticks apart at 250000 µs a quarter, so 250 ms.
    // Then the tempo drops to 1000000 µs before the last note.
    Track t;
    t.tempo(0, 250000).ev(96, {0x90, 60, 100}).ev(96, {0x90, 62, 100}).tempo(96, 1000000);
    t.ev(96, {0x90, 64, 100}).end(1);
    return smf({t}, 96);
}

// The song is played once to its end, so the tempo left in force is 1000000. Each way of
// restarting must go back to 250000, or the gap between notes 1 and 2 would be 1000 ms instead of
// 250.
TEST(Playback, EveryWayOfStartingASongPlaysAtTheTempoInForceWhereItStarts) {
    const struct {
        const char *name;
        std::function<void(ManualEngine &)> start;
    } cases[] = {
        {"start", [](ManualEngine &e) { e.command(MDRV_START_SONG); }},
        {"loop",
         [](ManualEngine &e) {
             e.command(MDRV_PLAY_FROM_ZERO);
             e.command(MDRV_START_SONG);
         }},
        {"play again after stop",
         [](ManualEngine &e) {
             e.command(MDRV_STOP_SONG);
             e.command(MDRV_SELECT_DEVICE, 0);
             e.command(MDRV_START_SONG);
         }},
        {"seek",
         [](ManualEngine &e) {
             // Position 1 lies after record 0's tempo, so the seek itself must apply the 250000 in
             // force there.
             e.command(MDRV_SEEK_SONG, 1);
             e.command(MDRV_RESUME_SONG);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Capture capture;
        TempDir dir;
        ManualEngine e;
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", songThatSetsItsTempoFirst())), 0);
        e.command(MDRV_SET_SONG_VELOCITY, 10);
        e.command(MDRV_PLAY_FROM_ZERO);
        for (int n = 0; n < 10000 && e.s().songState == SONG_PLAYING; ++n)  // played once to its end
            e.ticks(1);
        ASSERT_EQ(e.s().songState, SONG_STOPPED);
        c.start(e);
        ASSERT_GT(ticksUntilPast(e, e.s().songPosition, 1), 0);
        EXPECT_EQ(ticksUntilPast(e, e.s().songPosition, 2), 250);  // 96 ticks at 250,000 us a quarter
    }
}

// The song velocity of 8 is set before any song is loaded. The load must not undo it: the first
// note-on goes out at (100 / 10) × 8 = 80, which is 0x50.
TEST(Playback, TheFirstSongNotesSoundAtTheSongVolumeSetBeforeTheLoad) {
    Capture capture;
    TempDir dir;
    ManualEngine e;
    e.command(MDRV_SET_SONG_VELOCITY, 8);
    ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", songThatSetsItsTempoFirst())), 0);
    e.command(MDRV_START_SONG);
    capture.messages();
    ASSERT_GT(ticksUntilPast(e, e.s().songPosition, 1), 0);
    const auto sent = capture.messages();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), 0x503C90u);  // velocity (100 / 10) x 8
}

}  // namespace
}  // namespace nw::test

// Songs, takes and patterns in their true time. Every expected time here is worked out in floating point
// from the file's own tempo map, independently of the engine's integer song time; a note is on time when
// it goes out in the millisecond its true time falls into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "midi_writer.h"
#include "song_support.h"

namespace nw::test {
namespace {

// A note-on as the song plays it: when (ms after the start) and which.
struct Heard {
    double ms;
    uint8_t status;
    uint8_t note;
};

// ---- The reference: an independent reading of a standard MIDI file into note-on times ----

struct RefEvent {
    uint64_t tick;
    int track;
    int order;
    uint8_t status, data1, data2;
    bool tempo;
    uint32_t usPerQuarter;
};

uint32_t bigEndian(const uint8_t *p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | p[i];
    return v;
}

// Milliseconds a file tick lasts at speed 5 under `division`, at `usPerQuarter` for metrical timing.
double msPerTick(uint16_t division, uint32_t usPerQuarter) {
    if (division & 0x8000) {
        const int frames = -int(int8_t(division >> 8));
        const double fps = frames == 29 ? 30000.0 / 1001.0 : double(frames);
        return 1000.0 / (fps * (division & 0xFF));
    }
    return usPerQuarter / 1000.0 / division;
}

// The note-ons of a file with velocity of at least `minVelocity`, in the order a player sounds them
// (by time, then track, then place in the track), each at its time at `speed`. Empty when unreadable.
std::optional<std::vector<Heard>> referenceNotes(Bytes bytes, uint32_t speed = 5, uint8_t minVelocity = 1) {
    const uint8_t *p = bytes.data();
    size_t size = bytes.size();
    if (size >= 12 && std::equal(p, p + 4, "RIFF") && std::equal(p + 8, p + 12, "RMID")) {
        for (size_t at = 12; at + 8 <= size;) {
            const uint32_t length = p[at + 4] | p[at + 5] << 8 | p[at + 6] << 16 | uint32_t(p[at + 7]) << 24;
            if (std::equal(p + at, p + at + 4, "data")) {
                p += at + 8;
                size = length;
                break;
            }
            at += 8 + length + (length & 1);
        }
    }
    if (size < 14 || !std::equal(p, p + 4, "MThd")) return std::nullopt;
    const int tracks = int(bigEndian(p + 10, 2));
    const uint16_t division = uint16_t(bigEndian(p + 12, 2));
    if (division == 0) return std::nullopt;
    std::vector<RefEvent> events;
    size_t at = 8 + bigEndian(p + 4, 4);
    for (int t = 0; t < tracks && at + 8 <= size; ++t) {
        const size_t end = std::min<size_t>(size, at + 8 + bigEndian(p + at + 4, 4));
        size_t i = at + 8;
        at = end;
        uint64_t tick = 0;
        uint8_t running = 0;
        auto vlq = [&] {
            uint32_t v = 0;
            while (i < end) {
                const uint8_t b = p[i++];
                v = v << 7 | (b & 0x7F);
                if (!(b & 0x80)) break;
            }
            return v;
        };
        for (int order = 0; i < end; ++order) {
            tick += vlq();
            if (i >= end) break;
            uint8_t status = p[i];
            if (status < 0x80) {
                status = running;
            } else {
                ++i;
            }
            if (status == 0xFF) {
                const uint8_t type = p[i++];
                const uint32_t length = vlq();
                if (type == 0x51 && length >= 3)
                    events.push_back({tick, t, order, 0xFF, 0x51, 0, true, bigEndian(p + i, 3)});
                i += length;
                if (type == 0x2F) break;
            } else if (status == 0xF0 || status == 0xF7) {
                i += vlq();
            } else {
                running = status;
                const bool one = (status & 0xE0) == 0xC0;
                const uint8_t d1 = p[i], d2 = one ? 0 : p[i + 1];
                i += one ? 1 : 2;
                events.push_back({tick, t, order, status, d1, d2, false, 0});
            }
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const RefEvent &a, const RefEvent &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.track < b.track;
    });
    std::vector<Heard> notes;
    double ms = 0;
    uint64_t lastTick = 0;
    uint32_t tempo = 500000;
    for (const RefEvent &e : events) {
        ms += double(e.tick - lastTick) * msPerTick(division, tempo) * 5.0 / speed;
        lastTick = e.tick;
        if (e.tempo) tempo = e.usPerQuarter;
        if ((e.status & 0xF0) == 0x90 && e.data2 >= minVelocity && e.data1 < 0x80 && e.data2 < 0x80)
            notes.push_back({ms, e.status, e.data1});
    }
    return notes;
}

// ---- The engine: play a song by hand-driven ticks and note when each note-on is sent ----

// Note-ons (velocity above 0) posted since `from`, each stamped with `ms`.
void collectNotes(ManualEngine &e, size_t &from, double ms, std::vector<Heard> &out) {
    for (; from < e.host.posts.size(); ++from) {
        const auto &post = e.host.posts[from];
        const uint32_t m = post.lparam;
        if (post.message == WM_MDRV_EVENT && post.wparam == 1 && (m & 0xF0) == 0x90 && (m >> 16 & 0x7F) > 0)
            out.push_back({ms, uint8_t(m & 0xFF), uint8_t(m >> 8 & 0x7F)});
    }
}

// Starts the loaded song and ticks until it ends. `between(ms)` runs before the tick of that
// millisecond and may send commands (what they sound counts as the millisecond before); it returns 1
// for a millisecond to leave out of the count (a pause). The start command is millisecond 0.
std::vector<Heard> playSong(ManualEngine &e, const std::function<int(int)> &between = {},
                            int limit = 10'000'000) {
    std::vector<Heard> heard;
    size_t from = e.host.posts.size();
    e.command(MDRV_SET_SONG_VELOCITY, 10);
    e.command(MDRV_START_SONG);
    collectNotes(e, from, 0, heard);
    int skipped = 0;
    for (int ms = 1; ms < limit; ++ms) {
        const int skip = between ? between(ms) : 0;
        skipped += skip;
        collectNotes(e, from, ms - 1 - skipped, heard);
        if (e.s().songState != SONG_PLAYING && skip == 0) break;
        e.engine.tick();
        collectNotes(e, from, ms - skipped, heard);
    }
    return heard;
}

// Every note heard in the millisecond its true time falls into, the same notes in the same order.
void expectOnTime(const std::vector<Heard> &heard, const std::vector<Heard> &expected) {
    ASSERT_EQ(heard.size(), expected.size());
    double worst = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "note " << i << " due at " << expected[i].ms << " ms");
        ASSERT_EQ(heard[i].status, expected[i].status);
        ASSERT_EQ(heard[i].note, expected[i].note);
        EXPECT_LE(heard[i].ms, expected[i].ms + 1e-6);
        EXPECT_LT(expected[i].ms, heard[i].ms + 1 + 1e-6);
        worst = std::max(worst, std::abs(heard[i].ms - expected[i].ms));
    }
    EXPECT_LT(worst, 1.0);
}

// A one-track song: tempo changes and notes at absolute ticks, notes released right away.
struct SongPlan {
    uint16_t division;
    std::vector<std::pair<uint32_t, uint32_t>> tempos;  // (tick, microseconds a quarter)
    std::vector<uint32_t> noteTicks;
};

Bytes buildSong(const SongPlan &plan) {
    struct At {
        uint32_t tick;
        int kind;  // 0 tempo, 1 note
        uint32_t value;
    };
    std::vector<At> all;
    for (auto [tick, tempo] : plan.tempos)
        all.push_back({tick, 0, tempo});
    for (size_t i = 0; i < plan.noteTicks.size(); ++i)
        all.push_back({plan.noteTicks[i], 1, uint32_t(i)});
    std::stable_sort(all.begin(), all.end(), [](const At &a, const At &b) { return a.tick < b.tick; });
    Track t;
    uint32_t last = 0;
    for (const At &a : all) {
        const uint32_t delta = a.tick - last;
        last = a.tick;
        if (a.kind == 0) {
            t.tempo(delta, a.value);
        } else {
            const uint8_t note = uint8_t(36 + a.value % 60);
            t.ev(delta, {uint8_t(0x90 + a.value % 4), note, 100})
                .ev(0, {uint8_t(0x80 + a.value % 4), note, 0});
        }
    }
    return smf({t.end()}, plan.division);
}

// Irregular note ticks: gaps that are no round number of milliseconds at any of the divisions below.
std::vector<uint32_t> irregularTicks(int count, uint32_t unit) {
    std::vector<uint32_t> ticks;
    uint32_t tick = 0;
    for (int i = 0; i < count; ++i) {
        ticks.push_back(tick);
        tick += unit * (1 + i % 3) + unit / 3 + uint32_t(i * 7 % 11);
    }
    return ticks;
}

uint16_t smpte(int framesPerSecond, int ticksPerFrame) {
    return uint16_t(uint8_t(-framesPerSecond) << 8 | ticksPerFrame);
}

TEST(TrueTime, SongsPlayAtTheirTempoMap) {
    const std::vector<std::pair<uint32_t, uint32_t>> fixed = {{0, 500000}};
    const std::vector<std::pair<uint32_t, uint32_t>> changing = {
        {0, 500000}, {700, 351234}, {1900, 1000000}, {2500, 245000}, {4000, 600001}};
    const struct {
        const char *name;
        SongPlan plan;
        uint32_t speed;
    } cases[] = {
        {"division 96", {96, fixed, irregularTicks(40, 96)}, 5},
        {"division 120", {120, fixed, irregularTicks(40, 120)}, 5},
        {"division 192", {192, changing, irregularTicks(40, 192)}, 5},
        {"division 384", {384, {{0, 432100}}, irregularTicks(40, 384)}, 5},
        {"division 480 at 240 a minute", {480, {{0, 250000}}, irregularTicks(40, 480)}, 5},
        {"division 960", {960, fixed, irregularTicks(40, 960)}, 5},
        {"division 19200", {19200, {{0, 500000}, {30000, 733333}}, irregularTicks(40, 19200)}, 5},
        {"tempo changes, speed 10", {96, changing, irregularTicks(60, 96)}, 10},
        {"tempo changes, speed 1", {480, changing, irregularTicks(20, 150)}, 1},
        {"tempo changes, speed 16", {384, changing, irregularTicks(60, 97)}, 16},
        // Frame timing: the tempo records must not count.
        {"24 frames x 40", {smpte(24, 40), changing, irregularTicks(30, 500)}, 5},
        {"25 frames x 40", {smpte(25, 40), changing, irregularTicks(30, 500)}, 5},
        {"29.97 frames x 80", {smpte(29, 80), changing, irregularTicks(30, 1000)}, 5},
        {"30 frames x 4, speed 7", {smpte(30, 4), changing, irregularTicks(30, 50)}, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Capture capture;
        TempDir dir;
        ManualEngine e;
        const Bytes file = buildSong(c.plan);
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", file)), 0);
        while (e.s().speed < c.speed)
            e.command(MDRV_SPEED_UP);
        while (e.s().speed > c.speed)
            e.command(MDRV_SPEED_DOWN);
        expectOnTime(playSong(e), *referenceNotes(file, c.speed));
    }
}

TEST(TrueTime, FramedSongOfTheMeasuredCasePlaysHalfASecondApart) {
    // 25 frames of 40 ticks: 1,000 ticks a second, a note every 500 ticks.
    Capture capture;
    TempDir dir;
    ManualEngine e;
    std::vector<uint32_t> ticks;
    for (uint32_t i = 0; i < 10; ++i)
        ticks.push_back(i * 500);
    e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", buildSong({0xE728, {{0, 500000}}, ticks})));
    const std::vector<Heard> heard = playSong(e);
    ASSERT_EQ(heard.size(), 10u);
    for (size_t i = 0; i < heard.size(); ++i)
        EXPECT_EQ(heard[i].ms, 500.0 * i);
}

// What the player does in the middle of a song: each continues from the song's true time.
TEST(TrueTime, SpeedChangeSeekPauseAndLoopContinueFromTheTrueTime) {
    const SongPlan plan{480, {{0, 500000}, {2000, 410000}, {5000, 620000}}, irregularTicks(50, 300)};
    const Bytes file = buildSong(plan);
    const std::vector<Heard> reference = *referenceNotes(file);
    auto load = [&](ManualEngine &e, TempDir &dir) {
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", file)), 0);
    };

    {
        SCOPED_TRACE("speed up to 8 at 3001 ms");
        Capture capture;
        TempDir dir;
        ManualEngine e;
        load(e, dir);
        const std::vector<Heard> heard = playSong(e, [&](int ms) {
            if (ms == 3001)
                for (int i = 0; i < 3; ++i)
                    e.command(MDRV_SPEED_UP);
            return 0;
        });
        std::vector<Heard> expected = reference;
        for (Heard &n : expected)
            if (n.ms >= 3001) n.ms = 3001 + (n.ms - 3001) * 5 / 8;
        expectOnTime(heard, expected);
    }
    {
        SCOPED_TRACE("paused at 2500 ms for 777 ms");
        Capture capture;
        TempDir dir;
        ManualEngine e;
        load(e, dir);
        const std::vector<Heard> heard = playSong(e, [&](int ms) {
            if (ms == 2501) e.command(MDRV_PAUSE_SONG);
            if (ms == 2501 + 777) e.command(MDRV_RESUME_SONG);
            return ms >= 2501 && ms < 2501 + 777 ? 1 : 0;
        });
        expectOnTime(heard, reference);
    }
    {
        SCOPED_TRACE("seek to the 30th note, then play to the end twice over");
        Capture capture;
        TempDir dir;
        ManualEngine e;
        load(e, dir);
        // The 30th note's record: tempo records and releases come before it in the store.
        uint32_t index = 0;
        for (int notes = 0; index < e.s().songLength; ++index)
            if ((e.s().song[index].status & 0xF0) == 0x90 && notes++ == 30) break;
        int restartedAt = 0;
        const std::vector<Heard> heard = playSong(e, [&](int ms) {
            if (ms == 1000) e.command(MDRV_SEEK_SONG, int32_t(index));
            if (e.s().songPosition == 0 && !restartedAt) {
                restartedAt = ms;  // the loop: back to the start at once
                e.command(MDRV_PLAY_FROM_ZERO);
                e.command(MDRV_SET_SONG_VELOCITY, 10);
                e.command(MDRV_START_SONG);
            }
            return 0;
        });
        std::vector<Heard> expected;
        const double from = reference[30].ms;
        // The note-ons in the tick of the seek come from before it; what follows is timed from it.
        for (size_t i = 30; i < reference.size(); ++i)
            expected.push_back({1000 + reference[i].ms - from, reference[i].status, reference[i].note});
        for (Heard n : reference) {
            n.ms += restartedAt - 1;  // the restart happens before the tick of that millisecond
            expected.push_back(n);
        }
        std::vector<Heard> fromTheSeek;
        for (const Heard &n : heard)
            if (n.ms >= 1000) fromTheSeek.push_back(n);
        expectOnTime(fromTheSeek, expected);
    }
}

TEST(TrueTime, TenMinuteSongEndsOnTime) {
    // Division 960 with a tempo that changes every bar to values no millisecond divides.
    SongPlan plan{960, {}, {}};
    uint32_t tick = 0;
    for (uint32_t bar = 0; bar < 330; ++bar, tick += 3840) {
        plan.tempos.push_back({tick, 437000 + bar * 1013 % 97001});
        for (uint32_t beat = 0; beat < 8; ++beat)
            plan.noteTicks.push_back(tick + beat * 480 + beat % 3 * 17);
    }
    Capture capture;
    TempDir dir;
    ManualEngine e;
    const Bytes file = buildSong(plan);
    ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, dir.write("long.mid", file)), 0);
    const std::vector<Heard> reference = *referenceNotes(file);
    ASSERT_GT(reference.back().ms, 600000.0);
    expectOnTime(playSong(e), reference);
}

TEST(TrueTime, FirstRecordIsPlayedAndAStartedSongNeverReadsEnded) {
    Capture capture;
    TempDir dir;
    ManualEngine e;
    Track t;
    t.ev(0, {0x90, 60, 100}).ev(0, {0x90, 64, 100}).ev(96, {0x80, 60, 0}).end(0);
    e.command(MDRV_LOAD_SONG, 0, dir.write("s.mid", smf({t})));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "start" : "replay after a stop");
        size_t from = e.host.posts.size();
        e.command(MDRV_SET_SONG_VELOCITY, 10);
        e.command(MDRV_START_SONG);
        EXPECT_NE(e.command(MDRV_GET_SONG_POS), 0);
        std::vector<Heard> heard;
        collectNotes(e, from, 0, heard);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].note, 60);
        e.command(MDRV_STOP_SONG);
        e.command(MDRV_SELECT_DEVICE, 0);
    }
}

// ---- Takes ----

// Plays a take of irregularly spaced notes through the keyboard sender; returns when each was played.
std::vector<Heard> recordIrregularTake(ManualEngine &e, int notes) {
    e.command(MDRV_START_RECORDING);
    std::vector<Heard> played;
    double ms = 0;
    for (int i = 0; i < notes; ++i) {
        const int gap = 37 + i * 53 % 211;
        e.ticks(gap);
        ms += gap;
        const uint8_t note = uint8_t(40 + i % 50);
        e.engine.send(Sender::Me4, 0x90, note, 100);
        e.engine.send(Sender::Me4, 0x80, note, 0);
        played.push_back({ms, 0x90, note});
    }
    e.command(MDRV_STOP_BUFFER);
    return played;
}

// Every note within one 4 ms unit of when it was played, counted from the first.
void expectWithinAUnit(const std::vector<Heard> &heard, const std::vector<Heard> &played) {
    ASSERT_EQ(heard.size(), played.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].note, played[i].note);
        EXPECT_LT(std::abs((heard[i].ms - heard[0].ms) - (played[i].ms - played[0].ms)), 4.0);
    }
}

TEST(TrueTime, TakeKeepsItsTimeInPlaybackSavedFilesAndReloads) {
    Capture capture;
    TempDir dir;
    ManualEngine e;
    const std::vector<Heard> played = recordIrregularTake(e, 300);
    ASSERT_GT(played.back().ms, 40000.0);

    {
        SCOPED_TRACE("playback");
        std::vector<Heard> heard;
        size_t from = e.host.posts.size();
        e.command(MDRV_PLAY_BUFFER);
        for (int ms = 0; e.s().bufferState == BUF_PLAYING; ++ms) {
            e.engine.tick();
            collectNotes(e, from, ms, heard);
        }
        expectWithinAUnit(heard, played);
    }

    const std::string mid = dir.file("take.mid");
    ASSERT_EQ(e.command(MDRV_SAVE_BUFFER_MIDI, 0, mid), 1);
    const Bytes file = readFile(mid);
    ASSERT_GE(file.size(), 14u);
    EXPECT_EQ(bigEndian(file.data() + 12, 2), 125u);  // 4 ms a tick at the tempo every reader assumes
    {
        SCOPED_TRACE("the saved file as another program reads it");
        expectWithinAUnit(*referenceNotes(file), played);
    }
    {
        SCOPED_TRACE("the saved file in the song list");
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, mid), 0);
        expectWithinAUnit(playSong(e), played);
    }
    {
        SCOPED_TRACE("the saved take as an accompaniment at its recorded pace");
        const std::string tkb = dir.file("take.tkb");
        ASSERT_EQ(e.command(MDRV_SAVE_BUFFER_TKB, 0, tkb), 1);
        e.command(MDRV_LOAD_ACCOMP, 0, tkb);
        e.command(MDRV_SET_ACCOMP_SPEED, 3);
        e.command(MDRV_SET_ACCOMP_VELOCITY, 10);
        e.command(MDRV_START_ACCOMP);
        std::vector<Heard> heard;
        size_t from = e.host.posts.size();
        for (int ms = 0; heard.size() < played.size() && ms < 100000; ++ms) {
            e.engine.tick();
            collectNotes(e, from, ms, heard);
        }
        std::vector<Heard> notes;
        for (size_t i = 0; i < played.size(); ++i)  // the pattern starts over at once after its last
            notes.push_back({heard[i].ms, 0x90, heard[i].note});
        expectWithinAUnit(notes, played);
    }
}

// ---- The public collections ----

TEST(TrueTime, PublicCollectionsPlayAtTheirTempoMap) {
    int played = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(NOTEWIRE_SMF_TESTDATA)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".mid" && ext != ".rmi")) continue;
        SCOPED_TRACE(entry.path().filename().string());
        Capture capture;
        ManualEngine e;
        ASSERT_EQ(e.command(MDRV_LOAD_SONG, 0, entry.path().string()), 0);
        if (!e.host.boxes.empty() || e.s().songLength == 0) continue;  // refused: the reader's tests
        const std::optional<std::vector<Heard>> reference = referenceNotes(readFile(entry.path()), 5, 10);
        ASSERT_TRUE(reference);
        std::vector<Heard> expected;
        for (const Heard &n : *reference)
            if (e.s().roles[n.status & 0x0F] == CH_SONG) expected.push_back(n);
        expectOnTime(playSong(e), expected);
        ++played;
    }
    EXPECT_GT(played, 50);
}

}  // namespace
}  // namespace nw::test

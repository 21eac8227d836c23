// The built-in synthesizer holds in memory the samples of the presets about to be played, not the whole
// SoundFont: those of the loaded song's and pattern's programs, of the keyboard's voices and of the
// voices played lately. A
// program change to a preset that is not in memory never makes the engine wait for its samples: the
// device holds its messages back, in order, until they are in, and plays them then.
#include <gtest/gtest.h>

#include "engine.h"
#include "output/output.h"
#include "output/preset_keeper.h"
#include "song_support.h"
#include "take_file.h"

namespace nw::test {
namespace {

using output::kDrumBank;
using output::presetKey;

constexpr int kViolin = 40, kFlute = 73, kTrumpet = 56, kGuitar = 24, kSaw = 81;
constexpr int kElectronicKit = 24, kPiano = 0;

bool inMemory(int bank, int program) {
    return output::synthPresetsInMemory().contains(presetKey(bank, program));
}

class PresetsInMemory : public ::testing::Test {
  protected:
    void SetUp() override {
        output::settle();  // the SoundFont is in
        output::settleSynthPresets();
    }

    // A song whose channel 0 starts on `first` and changes to `second` after its first note; its
    // drum channel plays `kit`.
    std::string song(const std::string &name, int first, int second, int kit) {
        Track t;
        t.ev(0, {0xC0, uint8_t(first)}).ev(0, {0xC9, uint8_t(kit)});
        t.ev(0, {0x90, 60, 100}).ev(0, {0x99, 36, 100}).ev(96, {0x80, 60, 0}).ev(0, {0x89, 36, 0});
        t.ev(96, {0xC0, uint8_t(second)}).ev(0, {0x90, 64, 100}).ev(96, {0x80, 64, 0}).end();
        return dir_.write(name, smf({t}));
    }

    std::string pattern(const std::string &name, int program) {
        const EngineEvent events[] = {
            {0, 0xC0, uint8_t(program), 0, 0, 0}, {0, 0x90, 48, 100, 0, 0}, {25, 0x80, 48, 0, 0, 0}};
        return dir_.write(name, buildTakeFile(events, 3));
    }

    TempDir dir_;
    ManualEngine e_;
};

TEST_F(PresetsInMemory, FollowTheLoadedSongAndPattern) {
    ASSERT_EQ(e_.command(MDRV_LOAD_SONG, 0, song("a.mid", kViolin, kFlute, kElectronicKit)), 0);
    e_.command(MDRV_LOAD_ACCOMP, 0, pattern("a.tkb", kTrumpet));
    output::settleSynthPresets();
    // Every program of the song, the one it changes to mid-song too, before the song is started.
    EXPECT_TRUE(inMemory(0, kViolin));
    EXPECT_TRUE(inMemory(0, kFlute));
    EXPECT_TRUE(inMemory(kDrumBank, kElectronicKit));
    EXPECT_TRUE(inMemory(0, kTrumpet));
    EXPECT_TRUE(inMemory(0, kPiano)) << "the state every channel is reset to";

    // Another song lets go of what only the first one needed; the pattern's program stays.
    ASSERT_EQ(e_.command(MDRV_LOAD_SONG, 0, song("b.mid", kGuitar, kGuitar, 0)), 0);
    output::settleSynthPresets();
    EXPECT_TRUE(inMemory(0, kGuitar));
    EXPECT_FALSE(inMemory(0, kViolin));
    EXPECT_FALSE(inMemory(0, kFlute));
    EXPECT_FALSE(inMemory(kDrumBank, kElectronicKit));
    EXPECT_TRUE(inMemory(0, kTrumpet));

    // A refused file leaves no song, and nothing kept for it.
    e_.command(MDRV_LOAD_SONG, 0, dir_.write("bad.mid", {'n', 'o'}));
    output::settleSynthPresets();
    EXPECT_FALSE(inMemory(0, kGuitar));
}

TEST_F(PresetsInMemory, AProgramChangeWaitsForItsPresetNeverTheEngine) {
    ASSERT_FALSE(inMemory(0, kSaw));
    EXPECT_EQ(e_.engine.send(Sender::Me1, 0xC0, kSaw, 0), kSendOk);
    EXPECT_EQ(e_.engine.send(Sender::Me1, 0x90, 60, 100), kSendOk);
    output::settleSynthPresets();
    EXPECT_TRUE(inMemory(0, kSaw)) << "a voice played stays in memory for the next note";
    // Once the samples are in, the next tick plays what waited, and nothing waits any more.
    EXPECT_FALSE(e_.engine.tick());
    EXPECT_EQ(e_.engine.send(Sender::Me1, 0x80, 60, 0), kSendOk);
    EXPECT_FALSE(e_.engine.tick());
}

// The keyboard's voices, its layers and its release program stay in memory while they are played,
// however many songs come and go; voices not played for long give way to newer ones.
TEST_F(PresetsInMemory, RecentVoicesStayUntilNewerOnesTakeTheirPlace) {
    auto play = [this](int program) {
        e_.engine.send(Sender::Me1, 0xC0, uint8_t(program), 0);
        e_.engine.send(Sender::Me1, 0x90, 60, 100);
        e_.engine.send(Sender::Me1, 0x80, 60, 0);
        output::settleSynthPresets();
        e_.ticks(1);
    };
    play(kViolin);
    play(kFlute);
    ASSERT_EQ(e_.command(MDRV_LOAD_SONG, 0, song("a.mid", kGuitar, kGuitar, 0)), 0);
    output::settleSynthPresets();
    EXPECT_TRUE(inMemory(0, kViolin));
    EXPECT_TRUE(inMemory(0, kFlute));

    for (int program = 90; program < 90 + output::PresetKeeper::kRecentCapacity; ++program) {
        play(program);
        play(kFlute);  // played all along
    }
    EXPECT_FALSE(inMemory(0, kViolin));
    EXPECT_TRUE(inMemory(0, kFlute));
}

// The programs the keyboard may select are in memory before a key plays them; a new list lets go of what
// only the old one named, and a device opened afresh is told the list again.
TEST_F(PresetsInMemory, TheKeyboardsProgramsAreInBeforeItsFirstKey) {
    constexpr int kOrgan = 19, kHarp = 46;
    std::string inUse(128, '0');
    inUse[kOrgan] = inUse[kHarp] = '1';
    e_.command(MDRV_EXPECT_KEYBOARD_PROGRAMS, 0, inUse);
    output::settleSynthPresets();
    EXPECT_TRUE(inMemory(0, kOrgan));
    EXPECT_TRUE(inMemory(0, kHarp));

    inUse[kOrgan] = '0';
    e_.command(MDRV_EXPECT_KEYBOARD_PROGRAMS, 0, inUse);
    output::settleSynthPresets();
    EXPECT_FALSE(inMemory(0, kOrgan));
    EXPECT_TRUE(inMemory(0, kHarp));

    ASSERT_EQ(e_.command(MDRV_LOAD_SONG, 0, song("k.mid", kGuitar, kGuitar, 0)), 0);  // reopens the device
    output::settleSynthPresets();
    EXPECT_TRUE(inMemory(0, kHarp));
}

}  // namespace
}  // namespace nw::test

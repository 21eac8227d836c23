/*
 * Checks reading and writing the key file that holds a KeyboardState. LoadKeyboardState fills the
 * state and reports Read, ReadOnly or CreatedDefault. SaveKeyboardState writes the blocks at fixed
 * offsets and returns false when it cannot write. The file holds slot voices from byte 0, slot
 * pitches at 60 + slot, key functions from 121, button controllers at 370 + button, both sets of
 * layer voices, then the channel controllers and their values, 419 bytes in all. Each test works
 * in its own temporary directory, and the permission tests run the loader as an unprivileged user
 * so the file's mode takes effect.
 */
#include "keyboard_state.h"
#include "key_file.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace piano {
namespace {

namespace fs = std::filesystem;

class KeyFileTest : public ::testing::Test {
  protected:
    fs::path dir;
    std::string path;
    void SetUp() override {
        // The process id and test name make the directory unique, so concurrent test runs do not
        // share files.
        dir = fs::temp_directory_path() / ("keyfile-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        path = (dir / "Key").string();
    }
    void TearDown() override {
        // Gives the owner full rights on the directory before removing it and its contents.
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }
    std::vector<uint8_t> fileBytes() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeFile(const std::vector<uint8_t> &bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Every field a value of its own.
    static KeyboardState patterned() {
        // n grows by 7 and wraps through uint8_t; since 7 and 256 share no factor, any 256 values
        // in a row differ, so a block read from the wrong offset shows. Slot pitches and button
        // controllers start at index 1, and layer voices at the first layered effect, because
        // entries below those are not stored in the file.
        KeyboardState s;
        int n = 3;
        auto fill = [&n](auto &values, size_t from = 0) {
            for (size_t i = from; i < values.size(); ++i)
                values[i] = static_cast<uint8_t>(n += 7);
        };
        fill(s.slotVoices);
        fill(s.slotPitches, 1);
        fill(s.keyFunctions);
        fill(s.buttonControllers, 1);
        fill(s.channelControllers);
        fill(s.channelControlValues);
        fill(s.channelVoices);
        fill(s.layerVoices1, kFirstLayeredEffect);
        fill(s.layerVoices2, kFirstLayeredEffect);
        s.controllerTarget() = 99;
        return s;
    }
};

// Without a map to read, the keyboard is the shipped instrument, not every key on the first slot.
TEST_F(KeyFileTest, MissingOrEmptyFileGivesTheShippedMap) {
    // In both cases the file is left existing but empty, and the defaults are a full map: slot
    // pitches 35 + slot, from 36 to 95.
    for (bool leftEmpty : {false, true}) {
        SCOPED_TRACE(leftEmpty ? "empty" : "missing");
        fs::remove(path);
        if (leftEmpty) writeFile({});
        KeyboardState s;
        EXPECT_EQ(LoadKeyboardState(s, path), KeyFileLoad::CreatedDefault);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(fs::file_size(path), 0u);
        EXPECT_EQ(s.slotPitch(1), 36);
        EXPECT_EQ(s.slotPitch(60), 95);
        EXPECT_EQ(s.slotVoice(60), 0);
        EXPECT_EQ(s.keyFunction(0x70), 0);                   // F1: slot 1
        EXPECT_EQ(s.keyFunction('Z'), 12);                   // slot 13
        EXPECT_EQ(s.keyFunction('Q'), 24);                   // slot 25
        EXPECT_EQ(s.keyFunction('A'), 255);                  // no function
        EXPECT_EQ(s.keyFunction(0x2D), kFirstButtonSelect);  // Insert
        EXPECT_EQ(s.buttonController(4), 64);
    }
}

TEST_F(KeyFileTest, RoundTripKeepsEverythingButChannelVoicesAndTarget) {
    const KeyboardState saved = patterned();
    // The save writes over the start of the 500 bytes without shortening the file. Resizing then
    // drops the leftover 0xEE tail before the load reads it.
    writeFile(std::vector<uint8_t>(500, 0xEE));  // longer file: written over, not truncated
    ASSERT_TRUE(SaveKeyboardState(saved, path));
    EXPECT_EQ(fs::file_size(path), 500u);
    fs::resize_file(path, kKeyFileSize);

    KeyboardState loaded;
    EXPECT_EQ(LoadKeyboardState(loaded, path), KeyFileLoad::Read);
    EXPECT_EQ(loaded.slotVoices, saved.slotVoices);
    EXPECT_EQ(loaded.slotPitches, saved.slotPitches);
    EXPECT_EQ(loaded.keyFunctions, saved.keyFunctions);
    EXPECT_EQ(loaded.buttonControllers, saved.buttonControllers);
    EXPECT_EQ(loaded.channelControllers, saved.channelControllers);
    EXPECT_EQ(loaded.channelControlValues, saved.channelControlValues);
    EXPECT_EQ(loaded.layerVoices1, saved.layerVoices1);
    EXPECT_EQ(loaded.layerVoices2, saved.layerVoices2);
    // Channel voices and the controller target are not saved, so they come back as a fresh state's
    // values.
    EXPECT_EQ(loaded.channelVoices, KeyboardState{}.channelVoices);
    EXPECT_EQ(loaded.controllerTarget(), 0);
}

TEST_F(KeyFileTest, LayerVoicesComeBeforeTheChannelBlocks) {
    KeyboardState s;
    s.chordVoice1(6) = 11;
    s.chordVoice2(11) = 22;
    s.channelController(0) = 33;
    s.channelControlValue(15) = 44;
    ASSERT_TRUE(SaveKeyboardState(s, path));
    const auto file = fileBytes();
    // Worked offsets: chordVoice1(6) is at 369 + 6 = 375, chordVoice2(11) at 375 + 11 = 386,
    // channel controller 0 at 387, and channel value 15 at 403 + 15 = 418.
    ASSERT_EQ(file.size(), 419u);
    EXPECT_EQ(file[375], 11);
    EXPECT_EQ(file[386], 22);
    EXPECT_EQ(file[387], 33);
    EXPECT_EQ(file[418], 44);
}

TEST_F(KeyFileTest, ShortFileFillsEachBlockAsFarAsItReaches) {
    // Each byte is i % 200 + 1, never 0, so a value read from the file is told apart from an
    // unread default of 0.
    std::vector<uint8_t> bytes(380);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i % 200 + 1);
    writeFile(bytes);
    KeyboardState s;
    LoadKeyboardState(s, path);
    for (int i = 0; i <= kSlotCount; ++i)
        EXPECT_EQ(s.slotVoice(i), bytes[i]) << i;
    for (int slot = 1; slot <= kSlotCount; ++slot)
        EXPECT_EQ(s.slotPitch(slot), bytes[60 + slot]) << slot;
    for (int code = 0; code < kKeyCodeCount; ++code)
        EXPECT_EQ(s.keyFunction(code), bytes[121 + code]) << code;
    for (int button = 1; button <= 4; ++button)
        EXPECT_EQ(s.buttonController(button), bytes[370 + button]);
    // Byte 379 is the last one present, holding chordVoice1(10), so effect 11 and every later
    // block keep their defaults.
    for (int effect = 6; effect <= 10; ++effect)  // the file ends inside the first layer voices
        EXPECT_EQ(s.chordVoice1(effect), bytes[369 + effect]);
    EXPECT_EQ(s.chordVoice1(11), 0);
    EXPECT_EQ(s.layerVoices2, KeyboardState{}.layerVoices2);
    EXPECT_EQ(s.channelControllers, KeyboardState{}.channelControllers);
}

// Runs `check` without the right to write other users' files (as nobody when the tests run as root),
// so that permissions are honoured; true when `check` returned true.
bool asUnprivilegedUser(const std::function<bool()> &check) {
    // When not root, check runs in this process. Otherwise the forked child drops the group and
    // then the user to 65534; the group goes first because it can no longer be changed once the
    // user is dropped. Only the child's exit status reaches the parent, so check reports through
    // its return value rather than gtest expectations.
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The load reads the user's map and reports ReadOnly, the save at shutdown fails, and byte 61
// still holds the saved slot 1 pitch.
TEST_F(KeyFileTest, ReadOnlyFileStillGivesTheUsersMap) {
    const KeyboardState saved = patterned();
    ASSERT_TRUE(SaveKeyboardState(saved, path));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(asUnprivilegedUser([&] {
        KeyboardState loaded;
        const bool read = LoadKeyboardState(loaded, path) == KeyFileLoad::ReadOnly &&
                          loaded.slotPitch(1) == saved.slotPitch(1) &&
                          loaded.keyFunction(0x41) == saved.keyFunction(0x41);
        // At shutdown nothing can be written, and that is reported.
        return read && !SaveKeyboardState(KeyboardState{}, path);
    }));
    EXPECT_EQ(fileBytes()[61], saved.slotPitch(1));
}

// When the file cannot be read at all, the load reports CreatedDefault and gives the default pitch
// of 36.
TEST_F(KeyFileTest, UnreadableFileFallsBackToTheDefaultMap) {
    ASSERT_TRUE(SaveKeyboardState(patterned(), path));
    fs::permissions(path, fs::perms::none);
    EXPECT_TRUE(asUnprivilegedUser([&] {
        KeyboardState s;
        return LoadKeyboardState(s, path) == KeyFileLoad::CreatedDefault && s.slotPitch(1) == 36;
    }));
}

}  // namespace
}  // namespace piano

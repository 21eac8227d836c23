// The command interface: state at load and open, each command's effect and result, the device life.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/engine_fixture.h"

namespace nwtest {
namespace {

using nw::EngineEvent;

// Builds the engine on its own heap state with a manual clock and never opens it, so nothing ticks
// and no defaults are applied: every getter but the program mode reads 0. The pointer and string
// arguments these getters ignore are passed as nullptr and "".
TEST(EngineLoad, StartsInSongProgramModeWithEverythingElseZero) {
    auto state = std::make_unique<nw::EngineState>();
    nw::Engine engine(*state, nw::Engine::ClockMode::Manual);
    EXPECT_EQ(engine.command(MDRV_GET_PROGRAM_MODE, 0, nullptr, ""), PROG_SONG);
    EXPECT_EQ(engine.command(MDRV_GET_SONG_STATE, 0, nullptr, ""), 0);
    EXPECT_EQ(engine.command(MDRV_GET_BUFFER_STATE, 0, nullptr, ""), 0);
    EXPECT_EQ(engine.command(MDRV_GET_SPEED, 0, nullptr, ""), 0);
    // Before any open a channel has no role: its program is reported instead.
    state->channelPrograms[3] = 42;
    EXPECT_EQ(engine.command(MDRV_GET_CHANNEL_ROLE, 3, nullptr, ""), 42);
    EXPECT_FALSE(engine.deviceOpen());
}

// Adds nothing to EngineTest; the helpers used below (open, cmd, s, capture_, host_, engine_) all
// come from it.
class Commands : public EngineTest {};

// The preset speed 9 and record flag 1 are there to show that open overwrites them: speed returns
// to 5 and the record flag to 0. Device 0 exists, so the first capture line is its open and no
// message box appears.
TEST_F(Commands, OpenSetsRolesDefaultsAndOpensTheDevice) {
    s().accompSpeed = 9;
    s().recordSong = 1;
    open(0);
    EXPECT_TRUE(engine_.deviceOpen());
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_STATE), BUF_IDLE);
    for (int c = 0; c < 16; ++c) {
        // The expected role per channel: 5 keyboard, 0 accompaniment, 10 replay, every other
        // channel free.
        int expected = c == 5 ? CH_KEYBOARD : c == 0 ? CH_ACCOMP : c == 10 ? CH_REPLAY : CH_FREE;
        EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, c), expected) << "channel " << c;
    }
    EXPECT_EQ(s().keyboardChannel, 5);
    EXPECT_EQ(s().accompChannel, 0);
    EXPECT_EQ(s().accompBend, 5);
    EXPECT_EQ(s().accompSpeed, 5);
    EXPECT_EQ(cmd(MDRV_GET_ACCOMP_VELOCITY), 20);
    EXPECT_EQ(s().recordSong, 0);
    ASSERT_FALSE(capture_.lines().empty());
    EXPECT_EQ(capture_.lines()[0].kind, "open");
    EXPECT_EQ(capture_.lines()[0].value, 0u);
    EXPECT_TRUE(host_.boxes().empty());
}

// The clock id read after the first open must survive the second. The keyboard channel allocated
// and the speed of 12 set in between must not.
TEST_F(Commands, SecondOpenResetsRolesAndDefaultsButKeepsTheClock) {
    open();
    uint32_t clock = s().clockId;
    cmd(MDRV_ALLOC_KEYBOARD_CHANNEL);
    cmd(MDRV_SET_ACCOMP_SPEED, 12);
    open();
    EXPECT_EQ(s().clockId, clock);
    // Channel 1 is not one of open's fixed roles, so it must be free again after the reopen.
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, 1), CH_FREE);
    EXPECT_EQ(s().accompSpeed, 5);
}

// One row of the table below: the command with its argument, how many times to send it, and the
// getter whose value shows the whole effect.
struct SimpleCase {
    const char *name;
    int32_t code;
    int32_t arg;
    int repeat;
    int32_t getter;
    int32_t expected;
};

// Commands whose whole effect shows in a getter, after a fresh open and a song load's defaults.
TEST_F(Commands, SettersGettersAndTheirLimits) {
    // Worked limits: speed starts at 5, so 20 steps up clamp at 16 and 20 down clamp at 1. Bend
    // starts at 0x4000 (16384), so its top stop is 17000 above that and its bottom stop 16000
    // below, not symmetric. Velocity 0x1234 keeps only 0x34.
    const SimpleCase cases[] = {
        {"speed up stops at 16", MDRV_SPEED_UP, 0, 20, MDRV_GET_SPEED, 16},
        {"speed down stops at 1", MDRV_SPEED_DOWN, 0, 20, MDRV_GET_SPEED, 1},
        {"reset speed", MDRV_RESET_SPEED, 0, 1, MDRV_GET_SPEED, 5},
        {"bend add stops at 33384", MDRV_BEND_ADD, 0, 30, MDRV_GET_BEND, 33384},
        {"bend sub stops at 384", MDRV_BEND_SUB, 0, 30, MDRV_GET_BEND, 384},
        {"reset bend", MDRV_RESET_BEND, 0, 1, MDRV_GET_BEND, 0x4000},
        {"reset bend (second code)", MDRV_RESET_BEND_ALT, 0, 1, MDRV_GET_BEND, 0x4000},
        {"accompaniment velocity takes the low byte", MDRV_SET_ACCOMP_VELOCITY, 0x1234, 1,
         MDRV_GET_ACCOMP_VELOCITY, 0x34},
        {"accompaniment program", MDRV_SET_ACCOMP_PROGRAM, 33, 1, MDRV_GET_ACCOMP_PROGRAM, 33},
        {"user programs", MDRV_USER_PROGRAMS, 0, 1, MDRV_GET_PROGRAM_MODE, PROG_USER},
        {"start accompaniment", MDRV_START_ACCOMP, 0, 1, MDRV_GET_ACCOMP_STATE, ACC_RUNNING},
        {"stop accompaniment", MDRV_STOP_ACCOMP, 0, 1, MDRV_GET_ACCOMP_STATE, ACC_STOPPED},
        {"play buffer", MDRV_PLAY_BUFFER, 0, 1, MDRV_GET_BUFFER_STATE, BUF_PLAYING},
        {"pause", MDRV_PAUSE_SONG, 0, 1, MDRV_GET_SONG_STATE, SONG_STOPPED},
        {"play from zero", MDRV_PLAY_FROM_ZERO, 0, 1, MDRV_GET_SONG_STATE, SONG_PLAYING},
        {"close device", MDRV_CLOSE_DEVICE, 0, 1, MDRV_GET_SONG_STATE, SONG_CLOSED},
        {"select device", MDRV_SELECT_DEVICE, 0, 1, MDRV_GET_SONG_STATE, SONG_DEVICE_SET},
    };
    // Each row reopens and then sets speed 5 and bend 0x4000 itself, so no row depends on what an
    // earlier row left behind.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        s().speed = 5;
        s().bendWord = 0x4000;
        // Every setter answers 1, on every repeat, including the ones that hit a limit.
        for (int i = 0; i < c.repeat; ++i)
            EXPECT_EQ(cmd(c.code, c.arg), 1);
        EXPECT_EQ(cmd(c.getter), c.expected);
    }
}

// Negative codes, 65 and above, and both int32 extremes all answer 1, send nothing to the device
// and leave the program mode as it was. The spare getter answers 0.
TEST_F(Commands, UnknownCodesAndSpareDoNothing) {
    open();
    auto before = capture_.lines().size();
    // The argument 7 is arbitrary; it must not matter for an unknown code.
    for (int32_t code : {-3, -1, 65, 1000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(cmd(code, 7), 1) << code;
    EXPECT_EQ(cmd(MDRV_GET_SPARE), 0);
    EXPECT_EQ(capture_.lines().size(), before);
    EXPECT_EQ(cmd(MDRV_GET_PROGRAM_MODE), PROG_SONG);
}

// The toggle sets echo to 1 from any value but 1, and to 0 from 1. Every toggle, whatever the
// value, posts the same reset notice with 120.
TEST_F(Commands, EchoTogglesAndPostsTheResetNotice) {
    open();
    cmd(MDRV_TOGGLE_ECHO);
    EXPECT_EQ(s().echo, 1);
    cmd(MDRV_TOGGLE_ECHO);
    EXPECT_EQ(s().echo, 0);
    s().echo = 2;  // anything but 1 counts as off
    cmd(MDRV_TOGGLE_ECHO);
    EXPECT_EQ(s().echo, 1);
    // Three toggles give exactly three identical keys posts.
    EXPECT_EQ(host_.postsOf(WM_MDRV_KEYS), (std::vector<Post>(3, {WM_MDRV_KEYS, MDRV_NOTIFY_RESET, 120})));
}

// A volume of 0x8000 reaches the device with the value in both 16-bit halves, left and right.
TEST_F(Commands, VolumeReachesTheDeviceForBothSides) {
    open();
    cmd(MDRV_SET_VOLUME, 0x8000);
    // Each capture line begins with a millisecond stamp and a space; the stamp is cut off before
    // comparing.
    EXPECT_EQ(capture_.lines().back().text.substr(capture_.lines().back().text.find(' ') + 1),
              "volume 80008000");
}

// Capture is cleared after open, so only what play-from-zero and the start send is compared.
// Velocity scale 10 leaves the song's velocity 100 unchanged (0x64 in the last message).
TEST_F(Commands, StartSongResetsControllersAndPlaysItsFirstRecord) {
    open();
    putSong({{0, 0x90, 60, 100, 0, 0}, {10, 0x80, 60, 0, 0, 0}});
    s().roles[0] = CH_SONG;
    s().songVelocityScale = 10;
    capture_.clear();
    cmd(MDRV_PLAY_FROM_ZERO);
    cmd(MDRV_START_SONG, 3);
    // Position 1 after the start: the first record (delta 0) played at once, and the release at
    // delta 10 is still waiting.
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 1);
    EXPECT_EQ(cmd(MDRV_GET_SONG_STATE), SONG_PLAYING);
    // The reset notice is the first keys post of the start.
    EXPECT_EQ(host_.postsOf(WM_MDRV_KEYS).front(), (Post{WM_MDRV_KEYS, MDRV_NOTIFY_RESET, 120}));

    std::vector<uint32_t> expected;
    for (int i = 0; i < 16; ++i)
        expected.push_back(0x90);  // every note-on status lands on channel 0
    expected.push_back(0x0001B3);  // modulation off on channel 3
    // Each controller number goes out with value 0 on channel 0; `c << 8` puts the number in the
    // first data byte. For example, 64 gives 0x40B0, the sustain pedal released.
    for (int c : {2, 4, 5, 6, 8, 9, 10})
        expected.push_back(0xB0 | c << 8);
    for (int c = 12; c <= 31; ++c)
        expected.push_back(0xB0 | c << 8);
    for (int c = 64; c <= 69; ++c)
        expected.push_back(0xB0 | c << 8);
    for (int c = 80; c <= 83; ++c)
        expected.push_back(0xB0 | c << 8);
    for (int c = 91; c <= 102; ++c)
        expected.push_back(0xB0 | c << 8);
    // The song's first record, in the start's own millisecond, after its channel's pitch.
    expected.push_back(0x4000E0);
    // Note-on on channel 0, key 0x3C (60), velocity 0x64 (100), in standard MIDI byte order:
    // status in the low byte.
    expected.push_back(0x643C90);
    EXPECT_EQ(capture_.messages(), expected);
    // The note-ons are reported (posting sender), the controllers are not.
    EXPECT_EQ(host_.postsOf(WM_MDRV_EVENT).size(), 19u);
}

// Device 99 does not exist, so the start can send nothing, and the song position stays at 0.
TEST_F(Commands, StartSongWithoutADeviceKeepsThePosition) {
    open(99);  // no such device
    putSong({{0, 0x90, 60, 100, 0, 0}});
    cmd(MDRV_START_SONG);
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 0);
}

// The song begins with an 0xFF record at time 0, then a note-on at 0 and its release 1000 later.
// One tick sounds the note. Stopping must release it, close the device and open it again, post the
// reset notice and leave the song closed.
TEST_F(Commands, StopSongClosesReopensAndReleasesTheSong) {
    open();
    putSong({{0, 0xFF, 0x01, 0, 0, 0}, {0, 0x90, 60, 100, 0, 0}, {1000, 0x80, 60, 0, 0, 0}});
    s().roles[0] = CH_SONG;
    s().songVelocityScale = 10;
    cmd(MDRV_START_SONG);
    // A single tick is enough to play both records at time 0 and leave the note sounding.
    ticks(1);
    host_.clearPosts();
    cmd(MDRV_STOP_SONG);
    EXPECT_TRUE(engine_.deviceOpen());
    EXPECT_EQ(cmd(MDRV_GET_SONG_STATE), SONG_CLOSED);
    EXPECT_EQ(host_.postsOf(WM_MDRV_KEYS).back(), (Post{WM_MDRV_KEYS, MDRV_NOTIFY_RESET, 120}));
    std::vector<std::string> kinds;
    for (const auto &line : capture_.lines())
        kinds.push_back(line.kind);
    ASSERT_GE(kinds.size(), 2u);
    // Closing and reopening must be the last two device actions of the stop, in that order.
    EXPECT_EQ(kinds[kinds.size() - 2], "close");
    EXPECT_EQ(kinds.back(), "open");
    EXPECT_TRUE(hangingNotes(capture_.messages()).empty());

    // With no device open, stop only tries to open one; no notice.
    cmd(MDRV_CLOSE_DEVICE);
    // Play-from-zero sets the song state to playing. The stop below leaves that state alone,
    // because with no device open it only opens one.
    cmd(MDRV_PLAY_FROM_ZERO);
    host_.clearPosts();
    cmd(MDRV_STOP_SONG);
    EXPECT_TRUE(host_.postsOf(WM_MDRV_KEYS).empty());
    EXPECT_EQ(cmd(MDRV_GET_SONG_STATE), SONG_PLAYING);
    EXPECT_TRUE(engine_.deviceOpen());
}

// Selecting a device sets the id, zeroes the cached bend of every channel (checked on channel 4),
// rewinds the song to 0 and opens the device anew.
TEST_F(Commands, SelectDeviceReopensClearsBendsAndRewinds) {
    open();
    s().bendCache[4] = 0x4000;
    s().songPosition = 9;
    cmd(MDRV_SELECT_DEVICE, 0);
    EXPECT_EQ(s().deviceId, 0);
    EXPECT_EQ(s().bendCache[4], 0u);
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 0);
    // The last capture line, after its stamp, is the open of device 0.
    EXPECT_EQ(capture_.lines().back().text.substr(capture_.lines().back().text.find(' ') + 1), "open 0");
    // A device that is not there fails quietly.
    cmd(MDRV_SELECT_DEVICE, 99);
    // The failed select leaves no device open. Unlike MDRV_OPEN, it shows no box.
    EXPECT_FALSE(engine_.deviceOpen());
    EXPECT_TRUE(host_.boxes().empty());
}

// Opening a missing device shows exactly one warning box. Later sends report kSendNoDevice.
TEST_F(Commands, ADeviceThatCannotOpenIsReportedAndTheEngineGoesOn) {
    open(99);
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].text, "不能打开设备，请检查设备是否健康!或换一个设备试试");
    EXPECT_EQ(host_.boxes()[0].caption, "设备错误");
    EXPECT_EQ(host_.boxes()[0].style, uint32_t(NW_MB_ICONWARNING));
    EXPECT_FALSE(engine_.deviceOpen());
    EXPECT_EQ(engine_.send(nw::Sender::Me1, 0x90, 60, 100), nw::kSendNoDevice);
    // The roles are still assigned, so channel 5 is the keyboard even though the device failed.
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, 5), CH_KEYBOARD);  // the rest of the open still happened
}

// Both pointer arguments are null here. The device-error text that the previous test saw in a box
// must then reach stderr. The echo toggle, which posts a notice, and the send without a device
// must both return without crashing.
TEST_F(Commands, WithoutAHostNothingCrashesAndTheTextGoesToStderr) {
    testing::internal::CaptureStderr();
    engine_.command(MDRV_OPEN, 99, nullptr, nullptr);
    engine_.command(MDRV_TOGGLE_ECHO, 0, nullptr, nullptr);
    engine_.send(nw::Sender::Me, 0x90, 60, 100);
    std::string err = testing::internal::GetCapturedStderr();
    // Only the start of the error text is matched.
    EXPECT_NE(err.find("不能打开设备"), std::string::npos);
}

// Each channel command with a channel argument outside 0–15 answers 1, like an unknown code. None
// of them sends, posts or changes channel 0, which a truncated value could otherwise reach.
TEST_F(Commands, ChannelArgumentsOutsideTheChannelsDoNothing) {
    open();
    s().roles[0] = CH_SONG;
    s().channelPrograms[0] = 7;
    capture_.clear();
    host_.clearPosts();
    for (int32_t bad : {16, -1, 255, 256, 0x10000}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, bad), 1);
        EXPECT_EQ(cmd(MDRV_UNMUTE_CHANNEL, bad), 1);
        EXPECT_EQ(cmd(MDRV_GET_CHANNEL_PROGRAM, bad), 1);
        // The channel sits in the low byte and the program (5) in the next one. A bad value that
        // does not fit a byte is replaced by 16, so the low byte still holds a bad channel. For
        // example, 256 gives 16 | 0x500, while 255 stays as 0x5FF.
        EXPECT_EQ(cmd(MDRV_SET_CHANNEL_PROGRAM, (bad & 0xFF) == bad ? bad | 5 << 8 : 16 | 5 << 8), 1);
        EXPECT_EQ(cmd(MDRV_MUTE_CHANNEL, bad), 1);
        // Channel 16, controller 7, value 100, packed one per byte; the same message on every
        // pass.
        EXPECT_EQ(cmd(MDRV_SEND_CONTROLLER, 16 | 7 << 8 | 100 << 16), 1);
    }
    EXPECT_TRUE(capture_.messages().empty());
    EXPECT_TRUE(host_.posts().empty());
    EXPECT_EQ(cmd(MDRV_GET_PROGRAM_MODE), PROG_SONG);
    EXPECT_EQ(s().channelPrograms[0], 7);
}

// Muting song channel 2 sends volume 0 (controller 7) and sets the role to muted. Unmuting sends
// volume 127 and restores the song role. After that the getter reports 40 from songPrograms, not
// the 12 stored in channelPrograms, and no program change goes out.
TEST_F(Commands, MuteAndUnmuteASongChannel) {
    open();
    s().roles[2] = CH_SONG;
    s().songPrograms[2] = 40;
    s().channelPrograms[2] = 12;
    capture_.clear();
    cmd(MDRV_MUTE_CHANNEL, 2);
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, 2), CH_MUTED);
    cmd(MDRV_UNMUTE_CHANNEL, 2);
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, 2), CH_SONG);
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_PROGRAM, 2), 40);
    EXPECT_EQ(capture_.messages(), (std::vector<uint32_t>{0x0007B2, 0x7F07B2}));
    // Muting a channel the song does not use still sends the volume but keeps the role.
    cmd(MDRV_MUTE_CHANNEL, 5);
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_ROLE, 5), CH_KEYBOARD);
}

// Song program changes touch only song channels (1 and 9 here) and switch the mode to user
// programs. Channel 3, not a song channel, keeps its 50.
TEST_F(Commands, SongProgramsChangeOnSongChannelsOnly) {
    open();
    s().roles[1] = CH_SONG;
    s().roles[9] = CH_SONG;
    s().channelPrograms[1] = 127;
    s().channelPrograms[3] = 50;
    cmd(MDRV_SONG_PROGRAM_UP);
    EXPECT_EQ(cmd(MDRV_GET_PROGRAM_MODE), PROG_USER);
    // 127 + 1 is first stored as 128.
    EXPECT_EQ(s().channelPrograms[1], 128);
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL_PROGRAM, 1), 0);  // reported and stored modulo 128
    EXPECT_EQ(s().channelPrograms[1], 0);
    EXPECT_EQ(s().channelPrograms[3], 50);
    cmd(MDRV_SONG_PROGRAM_DOWN);
    // Stepping down from 0 stores 255, not 127.
    EXPECT_EQ(s().channelPrograms[1], 255);
    // The value goes to every song channel; channel 9 is checked.
    cmd(MDRV_SET_SONG_PROGRAM, 0x1F);
    EXPECT_EQ(s().channelPrograms[9], 0x1F);
    // Channel 3 in the low byte and program 77 in the next. It works on a channel the song does
    // not use.
    cmd(MDRV_SET_CHANNEL_PROGRAM, 3 | 77 << 8);
    EXPECT_EQ(s().channelPrograms[3], 77);
    EXPECT_EQ(cmd(MDRV_GET_CHANNEL0_PROGRAM), s().channelPrograms[0]);

    s().songPrograms[1] = 4;
    s().songPrograms[9] = 0;
    capture_.clear();
    // Restoring sets the mode back to song and sends a program change from songPrograms for each
    // song channel, in channel order: 0x04C1 is program 4 on channel 1, and 0x00C9 is program 0 on
    // channel 9.
    cmd(MDRV_RESTORE_SONG_PROGRAMS);
    EXPECT_EQ(cmd(MDRV_GET_PROGRAM_MODE), PROG_SONG);
    EXPECT_EQ(capture_.messages(), (std::vector<uint32_t>{0x04C1, 0x00C9}));
    EXPECT_EQ(s().channelPrograms[1], 4);
}

// Skips and seeks move the position, then resend every program, controller and bend from the
// song's start up to the new position. Tempo records and notes are not resent.
TEST_F(Commands, SkipsAndSeekReplayChannelSettingsButNoNotes) {
    open();
    std::vector<EngineEvent> song;
    song.push_back({0, 0xC2, 30, 0, 0, 0});         // program
    song.push_back({0, 0xB2, 7, 90, 0, 0});         // volume
    song.push_back({0, 0xFF, 0x51, 0, 0, 600000});  // tempo: not sent
    song.push_back({0, 0x92, 60, 100, 0, 0});       // note: not sent
    song.push_back({0, 0xE2, 0, 64, 0, 0});         // bend
    // 295 releases spaced 10 apart pad the song to 300 records, so both skips have room.
    while (song.size() < 300)
        song.push_back({10, 0x82, 60, 0, 0, 0});
    // Written straight into the song array rather than through putSong.
    for (size_t i = 0; i < song.size(); ++i)
        s().song[i] = song[i];
    s().songLength = uint32_t(song.size());

    // From 100 the back skip does not move; from 101 it goes back by 100 to 1. So it moves only
    // when it can go a full 100 records back.
    s().songPosition = 100;
    cmd(MDRV_SKIP_BACK);
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 100);
    s().songPosition = 101;
    capture_.clear();
    cmd(MDRV_SKIP_BACK);
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 1);
    // Only record 0, the program change, lies before position 1.
    EXPECT_EQ(capture_.messages(), (std::vector<uint32_t>{0x1EC2}));

    capture_.clear();
    s().songDue = 77;
    // The forward skip moves 50 records, from 1 to 51, and clears the pending wait (songDue). In
    // song mode the replayed program is kept in songPrograms[2].
    cmd(MDRV_SKIP_FORWARD);
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 51);
    EXPECT_EQ(s().songDue, 0);
    EXPECT_EQ(s().songPrograms[2], 30);
    // Program 30 (0x1E), volume 90 (0x5A) and the bend, in song order. The tempo record and the
    // note-on are left out.
    EXPECT_EQ(capture_.messages(), (std::vector<uint32_t>{0x1EC2, 0x5A07B2, 0x4000E2}));

    s().songPosition = 300;
    // At position 300, the song's length, the forward skip stays put.
    cmd(MDRV_SKIP_FORWARD);  // at the end: no move
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 300);

    cmd(MDRV_SEEK_SONG, 2);
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 2);
    host_.clearPosts();
    cmd(MDRV_PAUSE_SONG);
    cmd(MDRV_RESUME_SONG);
    // Pausing and resuming keep the seek's position and leave the song playing. Together they post
    // one keys notice.
    EXPECT_EQ(cmd(MDRV_GET_SONG_POS), 2);
    EXPECT_EQ(cmd(MDRV_GET_SONG_STATE), SONG_PLAYING);
    EXPECT_EQ(host_.postsOf(WM_MDRV_KEYS).size(), 1u);
}

// In user-program mode, a program change replayed by a seek must not overwrite the stored song
// program. In song mode, as in the previous test, it would become 30.
TEST_F(Commands, ProgramChangesInTheReplayKeepTheUsersChoice) {
    open();
    putSong({{0, 0xC2, 30, 0, 0, 0}, {10, 0x82, 60, 0, 0, 0}});
    s().songPrograms[2] = 5;
    cmd(MDRV_USER_PROGRAMS);
    cmd(MDRV_SEEK_SONG, 1);
    EXPECT_EQ(s().songPrograms[2], 5);
}

// The ring slot holds a status in its high byte and a key in its low byte (0x9530). Stopping the
// buffer sends it as a release with velocity 0: 0x3095 is a note-on of key 48 on channel 5 at
// velocity 0. The stop keeps the count and position; the clear zeroes both.
TEST_F(Commands, BufferCommands) {
    open();
    s().recordCount = 5;
    s().bufferPosition = 3;
    s().bufferRing.slot[4] = 0x9530;
    capture_.clear();
    cmd(MDRV_STOP_BUFFER);
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_STATE), BUF_IDLE);
    EXPECT_EQ(capture_.messages(), (std::vector<uint32_t>{0x3095}));
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_COUNT), 5);
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_POS), 3);
    cmd(MDRV_CLEAR_BUFFER);
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_COUNT), 0);
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_POS), 0);
    // 0x101 is stored as 1.
    cmd(MDRV_SET_RECORD_SONG, 0x101);
    cmd(MDRV_SET_RECORD_ACCOMP, 2);
    EXPECT_EQ(s().recordSong, 1);
    EXPECT_EQ(s().recordAccomp, 2);
}

// With an empty buffer, recording starts without asking. It opens the take with one program change
// per song channel: only channel 3, since muted channel 4 adds nothing. With records present it
// asks first: No appends to the take (count 2), Yes starts a new one (count 1).
TEST_F(Commands, StartRecordingAsksBeforeAddingToATake) {
    open();
    s().roles[3] = CH_SONG;
    s().roles[4] = CH_MUTED;
    s().channelPrograms[3] = 19;

    cmd(MDRV_START_RECORDING);  // empty buffer: no question
    EXPECT_TRUE(host_.boxes().empty());
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_STATE), BUF_RECORDING);
    ASSERT_EQ(cmd(MDRV_GET_BUFFER_COUNT), 1);  // the song channel's program opens the take
    EXPECT_EQ(s().buffer[0].status, 0xC3);
    EXPECT_EQ(s().buffer[0].data1, 19);

    // The host's answer must be set before the command that shows the box.
    host_.answerNext(NW_IDNO);
    cmd(MDRV_START_RECORDING);
    ASSERT_EQ(host_.boxes().size(), 1u);
    EXPECT_EQ(host_.boxes()[0].caption, "新建缓冲");
    EXPECT_EQ(host_.boxes()[0].style, uint32_t(NW_MB_YESNO | NW_MB_ICONWARNING));
    EXPECT_EQ(host_.boxes()[0].text,
              "录音缓冲已经有事件，是否新建录音缓冲？\n选择是将新建缓冲.\n选择否将事件添加到当前缓冲的尾部.");
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_COUNT), 2);

    host_.answerNext(NW_IDYES);
    cmd(MDRV_START_RECORDING);
    EXPECT_EQ(cmd(MDRV_GET_BUFFER_COUNT), 1);
}

// The accompaniment channel is panned to the centre (controller 10, value 64) once before its note
// and once in the stop's reset, and never to 127.
TEST_F(Commands, TheAccompanimentIsPannedToTheMiddle) {
    open();
    s().pattern[0] = {0, 0x90, 60, 100, 0, 0};
    s().pattern[1] = {50, 0x80, 60, 0, 0, 0};
    s().patternLength = 2;
    cmd(MDRV_START_ACCOMP);
    capture_.clear();
    ticks(1);
    cmd(MDRV_STOP_ACCOMP);
    auto sent = capture_.messages();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 0x400AB0u), 2);  // before the note, and in the reset
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 0x7F0AB0u), 0);
}

}  // namespace
}  // namespace nwtest

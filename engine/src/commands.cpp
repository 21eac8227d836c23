// ControlMidiDrv: one entry point, one small piece of behaviour per command code.
#include <string>

#include "engine.h"

namespace nw {
namespace {

constexpr const char *kDeviceCaption = "设备错误";

bool isChannel(int32_t arg) {
    return arg >= 0 && arg <= 15;
}

// Commands that take a channel build the controller status from it this way (0xB0 + channel).
uint8_t controllerStatus(int32_t arg) {
    return uint8_t((arg & 0xFF) - 0x50);
}

// Commands that may (re)open the built-in synthesizer, and the device they open.
bool opensDevice(int32_t code) {
    // These four commands go through prepareDevice before the lock is taken.
    return code == MDRV_OPEN || code == MDRV_SELECT_DEVICE || code == MDRV_LOAD_SONG ||
           code == MDRV_STOP_SONG;
}

// Each of these controllers is set to 0 with status 0xB0 through sender Me3 whenever a song
// starts.
constexpr uint8_t kStartResetControllers[] = {
    2,  4,  5,  6,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,  27,  28, 29,
    30, 31, 64, 65, 66, 67, 68, 69, 80, 81, 82, 83, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102};

}  // namespace

int32_t Engine::command(int32_t code, int32_t arg, const NwHost *host, const char *data) {
    // prepareDevice takes and drops the lock itself, so it must run before the lock below is held.
    if (opensDevice(code)) prepareDevice(code, arg, host);
    int32_t result;
    {
        Lock lock(mutex_);
        // MDRV_OPEN never reaches dispatch, and a null data pointer becomes an empty string so
        // that no handler has to check for null.
        result = code == MDRV_OPEN ? open(lock, arg, host) : dispatch(lock, code, arg, data ? data : "");
    }
    clock_.wake();  // the command may have started something the clock plays
    return result;
}

// Starting the built-in synthesizer's audio and SoundFont (again, when they failed before) may take a
// moment: it runs without the lock, so the clock never waits for it. A failure is told here, once.
void Engine::prepareDevice(int32_t code, int32_t arg, const NwHost *host) {
    int32_t device = arg;
    HostLink link;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // MDRV_STOP_SONG reopens the device already chosen, while the other commands name the
        // device in arg.
        if (code == MDRV_STOP_SONG) device = s_.deviceId;
        // The host link is copied under the lock, so the message box below can run with the lock
        // released, as NwHost requires.
        link = host_;
    }
    // When opening, the host being opened is attached, so that a failure reaches that host and not
    // an earlier one.
    if (code == MDRV_OPEN) link.attach(host);
    output::prepare(device);
    const std::string failure = output::takeFailure();
    if (!failure.empty()) link.messageBox(failure.c_str(), kDeviceCaption, NW_MB_ICONWARNING);
}

int32_t Engine::dispatch(Lock &lock, int32_t code, int32_t arg, const char *data) {
    switch (code) {
        case MDRV_PLAY_FROM_ZERO:
            s_.songPosition = 0;
            s_.songDue = 0;
            takeUpTempo();
            s_.songState = SONG_PLAYING;
            return 1;
        case MDRV_START_SONG:
            startSong(arg);
            return 1;
        case MDRV_PAUSE_SONG:
            s_.songState = SONG_STOPPED;
            silenceSongRing();
            return 1;
        case MDRV_SELECT_DEVICE:
            selectDevice(arg);
            return 1;
        case MDRV_CLOSE_DEVICE:
            s_.songState = SONG_CLOSED;
            closeDevice();
            return 1;
        case MDRV_SPEED_UP:
            // Speed stays in 1..16: increments stop once the speed passes 15, decrements stop
            // below 2, and MDRV_RESET_SPEED sets 5.
            if (s_.speed <= 15) ++s_.speed;
            return 1;
        case MDRV_LOAD_SONG:
            return loadSong(lock, arg, data);
        case MDRV_GET_BUFFER_COUNT:
            return int32_t(s_.recordCount);
        case MDRV_SONG_PROGRAM_UP:
            changeSongPrograms(+1, false, 0);
            return 1;
        case MDRV_SPEED_DOWN:
            if (s_.speed >= 2) --s_.speed;
            return 1;
        case MDRV_SKIP_FORWARD:
            skipForward();
            return 1;
        case MDRV_SKIP_BACK:
            skipBack();
            return 1;
        case MDRV_BEND_ADD:
            // For example, starting from 0x4000 (16384), seventeen adds reach 33384 and then stop.
            // sendSongBend halves that to 16692 and clamps it to 0x3FFF.
            if (s_.bendWord <= 32639) s_.bendWord = uint16_t(s_.bendWord + 1000);
            return 1;
        case MDRV_BEND_SUB:
            if (s_.bendWord >= 1000) s_.bendWord = uint16_t(s_.bendWord - 1000);
            return 1;
        case MDRV_SET_SONG_VELOCITY:
            s_.songVelocityScale = arg;
            return 1;
        case MDRV_GET_BUFFER_POS:
            return int32_t(s_.bufferPosition);
        case MDRV_RESTORE_SONG_PROGRAMS:
            restoreSongPrograms();
            return 1;
        case MDRV_GET_SONG_POS:
            return int32_t(s_.songPosition);
        case MDRV_GET_SONG_LENGTH:
            return int32_t(s_.songLength);
        case MDRV_RESET_SPEED:
            s_.speed = 5;
            return 1;
        case MDRV_SONG_PROGRAM_DOWN:
            changeSongPrograms(-1, false, 0);
            return 1;
        case MDRV_SET_SONG_PROGRAM:
            changeSongPrograms(0, true, uint8_t(arg));
            return 1;
        case MDRV_RESET_BEND:
        case MDRV_RESET_BEND_ALT:
            s_.bendWord = 0x4000;
            return 1;
        case MDRV_GET_CHANNEL0_PROGRAM:
            return s_.channelPrograms[0];
        case MDRV_GET_SPARE:
            return 0;
        case MDRV_SET_VOLUME:
            setVolume(arg);
            return 1;
        case MDRV_STOP_SONG:
            stopSong();
            return 1;
        case MDRV_SEEK_SONG:
            seekSong(arg);
            return 1;
        case MDRV_TOGGLE_ECHO:
            postResetNotice();
            // The reset notice goes to the host before the echo flag flips.
            s_.echo = s_.echo == 1 ? 0 : 1;
            return 1;
        case MDRV_ALLOC_KEYBOARD_CHANNEL:
            return allocateKeyboardChannel(s_);
        case MDRV_RESUME_SONG:
            resumeSong();
            return 1;
        case MDRV_PLAY_BUFFER:
            silenceBufferRing();  // the notes of a playback under way would never get their releases
            s_.bufferPosition = 0;
            s_.bufferWait = 0;
            s_.bufferState = BUF_PLAYING;
            return 1;
        case MDRV_START_RECORDING:
            startRecording(lock);
            return 1;
        case MDRV_STOP_BUFFER:
            s_.bufferState = BUF_IDLE;
            silenceBufferRing();
            return 1;
        case MDRV_CLEAR_BUFFER:
            s_.bufferState = BUF_IDLE;
            silenceBufferRing();
            // With the count at 0, both saves report that nothing was recorded.
            s_.recordCount = 0;
            s_.bufferPosition = 0;
            return 1;
        case MDRV_SAVE_BUFFER_MIDI:
            return saveBufferMidi(lock, data) ? 1 : 0;
        case MDRV_SET_RECORD_SONG:
            s_.recordSong = uint8_t(arg);
            return 1;
        case MDRV_SET_RECORD_ACCOMP:
            s_.recordAccomp = uint8_t(arg);
            return 1;
        case MDRV_GET_CHANNEL_ROLE:
            if (!isChannel(arg)) return 1;
            // A channel out of range answers 1; a channel with no role answers with its program
            // instead.
            return s_.roles[arg] ? s_.roles[arg] : s_.channelPrograms[arg];
        case MDRV_UNMUTE_CHANNEL:
            if (isChannel(arg)) unmuteChannel(uint8_t(arg));
            return 1;
        case MDRV_GET_CHANNEL_PROGRAM:
            if (!isChannel(arg)) return 1;
            // The stored value is masked in place. A program that changeSongPrograms wrapped from
            // 0 down to 255 is therefore read, and kept, as 127.
            s_.channelPrograms[arg] &= 0x7F;
            return s_.channelPrograms[arg];
        case MDRV_SET_CHANNEL_PROGRAM:
            // arg packs the channel in its low byte and the program in the next one, so 0x0A05
            // sets program 10 on channel 5. User mode stops song program changes from overwriting
            // channelPrograms.
            if (!isChannel(arg & 0xFF)) return 1;
            s_.channelPrograms[arg & 0xFF] = uint8_t(arg >> 8);
            s_.programMode = PROG_USER;
            return 1;
        case MDRV_USER_PROGRAMS:
            s_.programMode = PROG_USER;
            return 1;
        case MDRV_MUTE_CHANNEL:
            if (isChannel(arg)) muteChannel(uint8_t(arg));
            return 1;
        case MDRV_SAVE_BUFFER_TKB:
            return saveBufferTake(lock, data) ? 1 : 0;
        case MDRV_LOAD_ACCOMP:
            // Clearing the flag stops accompSection from sending accompProgram over each record,
            // so the loaded pattern's own program changes take effect.
            s_.accompProgramFlag = 0;
            loadAccomp(lock, data);
            return 1;
        case MDRV_SET_ACCOMP_VELOCITY:
            s_.accompVelocityScale = uint8_t(arg);
            return 1;
        case MDRV_SET_ACCOMP_SPEED:
            s_.accompSpeed = uint8_t(arg);
            return 1;
        case MDRV_SET_ACCOMP_BEND:
            s_.accompBend = uint8_t(arg);
            return 1;
        case MDRV_SET_ACCOMP_CONTROLLER:
            s_.accompControllerNumber = uint8_t(arg);
            return 1;
        case MDRV_SET_ACCOMP_CONTROLLER_VALUE:
            s_.accompControllerValue = uint8_t(arg);
            return 1;
        case MDRV_STOP_ACCOMP:
            stopAccomp();
            return 1;
        case MDRV_START_ACCOMP:
            // The pattern position is kept, so the accompaniment goes on from where it stopped;
            // the stopped state has already set the wait to 0.
            s_.accompState = ACC_RUNNING;
            return 1;
        case MDRV_SET_ACCOMP_PROGRAM:
            s_.accompProgram = uint8_t(arg);
            return 1;
        case MDRV_GET_ACCOMP_PROGRAM:
            return s_.accompProgram;
        case MDRV_SET_ACCOMP_PROGRAM_FLAG:
            s_.accompProgramFlag = uint8_t(arg);
            return 1;
        case MDRV_GET_SONG_STATE:
            return s_.songState;
        case MDRV_GET_ACCOMP_STATE:
            return s_.accompState;
        case MDRV_GET_BUFFER_STATE:
            return s_.bufferState;
        case MDRV_GET_PROGRAM_MODE:
            return s_.programMode;
        case MDRV_GET_BEND:
            return s_.bendWord;
        case MDRV_GET_SPEED:
            return int32_t(s_.speed);
        case MDRV_GET_ACCOMP_VELOCITY:
            return s_.accompVelocityScale;
        case MDRV_SEND_CONTROLLER:
            sendController(arg);
            return 1;
        case MDRV_EXPECT_KEYBOARD_PROGRAMS:
            expectKeyboardPrograms(data);
            return 1;
        default:
            return 1;  // unknown codes do nothing
    }
}

// The song starts over from its first record, which goes out here with everything else due in the
// song's first millisecond: the host takes position 0 for "ended", so a started song never reads 0.
void Engine::startSong(int32_t arg) {
    postResetNotice();
    // An open output means the song restarts from record 0; without one, the position is left
    // where it is.
    const bool fromTheStart = out_ != nullptr;
    if (fromTheStart) {
        silenceSongRing();  // a song started over leaves nothing of its last run sounding
        s_.songPosition = 0;
        s_.songDue = 0;
    }
    takeUpTempo();
    // A note-on with velocity 0 for note 0 goes out on each of the 16 channels.
    for (int status = 0x90; status <= 0x9F; ++status)
        sendExportLocked(Sender::Me2, uint8_t(status), 0, 0);
    // Another value than a channel would turn the modulation reset into some other message.
    if (isChannel(arg)) route(Route::Plain, controllerStatus(arg), 1, 0);
    for (uint8_t controller : kStartResetControllers)
        sendExportLocked(Sender::Me3, 0xB0, controller, 0);
    forgetAccompSettingsSent();
    s_.songState = SONG_PLAYING;
    if (fromTheStart && s_.songLength > 0) songSection();
}

// A song (re)starting plays at the tempo in force where it starts, not at the one it was left at.
void Engine::takeUpTempo() {
    // While songStoreBusy_ is set, the tempo is left alone, just as songSection plays nothing
    // while it is set.
    if (!songStoreBusy_) s_.tempo = tempoInForceAt(s_, s_.songPosition);
}

void Engine::stopSong() {
    // With no output open, nothing is silenced or closed, but the device is still reopened.
    if (out_) {
        s_.songState = SONG_CLOSED;
        // Release what the song holds before the device goes, so no note is left sounding.
        silenceSongRing();
        closeDevice();
        postResetNotice();
    }
    reopenDevice();
}

void Engine::selectDevice(int32_t device) {
    s_.deviceId = device;
    reopenDevice();
    s_.songPosition = 0;
    s_.songDue = 0;
    // The song is rewound but not started; the state reads SONG_DEVICE_SET until a start command.
    s_.songState = SONG_DEVICE_SET;
}

void Engine::setVolume(int32_t volume) {
    if (out_) out_->setVolume(uint32_t(volume) * 65537u);
}

void Engine::changeSongPrograms(int delta, bool set, uint8_t program) {
    for (int c = 0; c < 16; ++c) {
        if (s_.roles[c] != CH_SONG) continue;
        // The uint8_t arithmetic wraps, so program 0 stepped down becomes 255. playSongRecord
        // sends it masked to 7 bits, which gives 127.
        s_.channelPrograms[c] = set ? program : uint8_t(s_.channelPrograms[c] + delta);
    }
    s_.programMode = PROG_USER;
}

void Engine::restoreSongPrograms() {
    s_.programMode = PROG_SONG;
    for (int c = 0; c < 16; ++c) {
        if (s_.roles[c] != CH_SONG) continue;
        // The song's own programs go out at once, so they are heard without waiting for the song's
        // next program change.
        route(Route::Plain, uint8_t(0xC0 + c), s_.songPrograms[c], 0);
        s_.channelPrograms[c] = s_.songPrograms[c];
    }
}

void Engine::skipForward() {
    silenceSongRing();
    if (s_.songPosition < s_.songLength) {
        // A position pushed past songLength is not clamped here; songSection then ends the song on
        // its next tick.
        s_.songPosition += 50;
        seekReplay(s_.songPosition);
    }
}

void Engine::skipBack() {
    silenceSongRing();
    // At position 100 or below, going back only silences the ring and leaves the position
    // unchanged.
    if (s_.songPosition > 100) {
        s_.songPosition -= 100;
        seekReplay(s_.songPosition);
    }
}

void Engine::seekSong(int32_t index) {
    s_.songPosition = 0;
    silenceSongRing();
    s_.songPosition = uint32_t(index);
    seekReplay(s_.songPosition);
}

// The song goes on where it was paused: the time left to its next event is kept.
void Engine::resumeSong() {
    postResetNotice();
    // seekReplay may change songDue, so the time left to the next event is saved before the call
    // and put back after it.
    const int64_t due = s_.songDue;
    seekReplay(s_.songPosition);
    s_.songDue = due;
    s_.songState = SONG_PLAYING;
}

void Engine::muteChannel(uint8_t channel) {
    // Volume 0 is sent on every channel. Only song channels become CH_MUTED, and playSongRecord
    // then passes on only their releases.
    route(Route::Plain, controllerStatus(channel), 7, 0);
    if (s_.roles[channel] == CH_SONG) s_.roles[channel] = CH_MUTED;
}

void Engine::unmuteChannel(uint8_t channel) {
    if (s_.roles[channel] == CH_MUTED) {
        s_.roles[channel] = CH_SONG;
        // An unmuted song channel takes the song's program again, dropping any user program set
        // for it.
        s_.channelPrograms[channel] = s_.songPrograms[channel];
    }
    route(Route::Plain, controllerStatus(channel), 7, 127);
}

void Engine::sendController(int32_t arg) {
    if (!isChannel(arg & 0xFF)) return;
    // arg packs channel, controller and value in bytes 0, 1 and 2, so 0x7F0703 sends 0xB3, 7, 127.
    // It goes by the recording route.
    route(Route::Recording, controllerStatus(arg), uint8_t(arg >> 8), uint8_t(arg >> 16));
}

void Engine::stopAccomp() {
    s_.accompState = ACC_STOPPED;
    silenceAccompRing();
    auto reset = [this](uint8_t controller, uint8_t value) {
        sendExportLocked(Sender::Me3, 0xB0, controller, value);
    };
    for (uint8_t c : {1, 2, 4, 5, 6, 8, 9})
        reset(c, 0);
    // Volume, pan and expression go back to the same values accompSection sends before each note;
    // all the other controllers here go back to 0.
    reset(7, 127);
    reset(10, kAccompPan);
    reset(11, 127);
    for (uint8_t c = 12; c <= 31; ++c)
        reset(c, 0);
    for (uint8_t c = 64; c <= 69; ++c)
        reset(c, 0);
    for (uint8_t c = 80; c <= 83; ++c)
        reset(c, 0);
    for (uint8_t c = 91; c <= 102; ++c)
        reset(c, 0);
    forgetAccompSettingsSent();
}

}  // namespace nw

extern "C" int32_t ControlMidiDrv(int32_t command, int32_t arg, const NwHost *host, const char *data) {
    // The C entry point forwards every command to the one library-wide engine.
    return nw::libraryEngine().command(command, arg, host, data);
}

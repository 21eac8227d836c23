// The engine's commands by name: the only place in the program that knows their numbers.
#include "engine_binding.h"

namespace {

// True only when both data bytes are in 0..127; the status byte is not checked here.
bool areDataBytes(int data1, int data2) {
    return data1 >= 0 && data1 <= 127 && data2 >= 0 && data2 <= 127;
}

}  // namespace

// Every command goes through here: with no engine bound it returns 0 without calling, and a null
// data pointer is passed on as an empty string so the engine always gets a valid C string.
int32_t EngineBinding::call(int32_t command, int32_t arg, const char *data) const {
    if (controlMidiDrv == nullptr) return 0;
    return controlMidiDrv(command, arg, host, data ? data : "");
}

void EngineBinding::open(int device) const {
    call(MDRV_OPEN, device);
}

void EngineBinding::selectDevice(int device) const {
    call(MDRV_SELECT_DEVICE, device);
}

void EngineBinding::closeDevice() const {
    call(MDRV_CLOSE_DEVICE);
}

void EngineBinding::setVolume(int volume) const {
    call(MDRV_SET_VOLUME, volume);
}

void EngineBinding::toggleEcho() const {
    call(MDRV_TOGGLE_ECHO);
}

// The device travels as the command's number argument and the path as its text.
void EngineBinding::loadSong(int device, const char *path) const {
    call(MDRV_LOAD_SONG, device, path);
}

void EngineBinding::startSong() const {
    call(MDRV_START_SONG);
}

void EngineBinding::playFromZero() const {
    call(MDRV_PLAY_FROM_ZERO);
}

void EngineBinding::pauseSong() const {
    call(MDRV_PAUSE_SONG);
}

void EngineBinding::resumeSong() const {
    call(MDRV_RESUME_SONG);
}

void EngineBinding::stopSong() const {
    call(MDRV_STOP_SONG);
}

void EngineBinding::seekSong(int position) const {
    call(MDRV_SEEK_SONG, position);
}

void EngineBinding::skipForward() const {
    call(MDRV_SKIP_FORWARD);
}

void EngineBinding::skipBack() const {
    call(MDRV_SKIP_BACK);
}

void EngineBinding::speedUp() const {
    call(MDRV_SPEED_UP);
}

void EngineBinding::speedDown() const {
    call(MDRV_SPEED_DOWN);
}

void EngineBinding::resetSpeed() const {
    call(MDRV_RESET_SPEED);
}

void EngineBinding::bendUp() const {
    call(MDRV_BEND_ADD);
}

void EngineBinding::bendDown() const {
    call(MDRV_BEND_SUB);
}

void EngineBinding::resetBend() const {
    call(MDRV_RESET_BEND);
}

void EngineBinding::setSongVelocity(int scale) const {
    call(MDRV_SET_SONG_VELOCITY, scale);
}

void EngineBinding::songProgramUp() const {
    call(MDRV_SONG_PROGRAM_UP);
}

void EngineBinding::songProgramDown() const {
    call(MDRV_SONG_PROGRAM_DOWN);
}

void EngineBinding::setSongProgram(int program) const {
    call(MDRV_SET_SONG_PROGRAM, program);
}

void EngineBinding::restoreSongPrograms() const {
    call(MDRV_RESTORE_SONG_PROGRAMS);
}

void EngineBinding::useUserPrograms() const {
    call(MDRV_USER_PROGRAMS);
}

// Queries return the engine's reply as it stands; with no engine bound they read 0.
int EngineBinding::songPosition() const {
    return call(MDRV_GET_SONG_POS);
}

int EngineBinding::songLength() const {
    return call(MDRV_GET_SONG_LENGTH);
}

int EngineBinding::songState() const {
    return call(MDRV_GET_SONG_STATE);
}

int EngineBinding::speed() const {
    return call(MDRV_GET_SPEED);
}

int EngineBinding::bend() const {
    return call(MDRV_GET_BEND);
}

int EngineBinding::programMode() const {
    return call(MDRV_GET_PROGRAM_MODE);
}

// The channel is passed as the argument, and the reply is the engine's value for that channel.
int EngineBinding::channelRole(int channel) const {
    return call(MDRV_GET_CHANNEL_ROLE, channel);
}

int EngineBinding::channelProgram(int channel) const {
    return call(MDRV_GET_CHANNEL_PROGRAM, channel);
}

int EngineBinding::channel0Program() const {
    return call(MDRV_GET_CHANNEL0_PROGRAM);
}

// Program and channel share one argument, program in the high part: program 5 on channel 3 sends 5
// * 256 + 3 = 1283.
void EngineBinding::setChannelProgram(int channel, int program) const {
    call(MDRV_SET_CHANNEL_PROGRAM, program * 256 + channel);
}

void EngineBinding::muteChannel(int channel) const {
    call(MDRV_MUTE_CHANNEL, channel);
}

void EngineBinding::unmuteChannel(int channel) const {
    call(MDRV_UNMUTE_CHANNEL, channel);
}

// Three values packed into one argument, channel in the low byte, controller in the next, value
// above: channel 2, controller 7, value 100 gives 100 * 65536 + 7 * 256 + 2 = 6555394.
void EngineBinding::sendController(int channel, int controller, int value) const {
    call(MDRV_SEND_CONTROLLER, value * 65536 + controller * 256 + channel);
}

// Sends a 128-character text, one '1' or '0' per program in program order, ended by a NUL at index
// 128; with only programs 0 and 127 in use it is "1", 126 zeros, then "1".
void EngineBinding::expectKeyboardPrograms(const std::array<bool, 128> &inUse) const {
    char mask[129];
    for (size_t program = 0; program < inUse.size(); ++program)
        mask[program] = inUse[program] ? '1' : '0';
    mask[128] = '\0';
    call(MDRV_EXPECT_KEYBOARD_PROGRAMS, 0, mask);
}

void EngineBinding::startRecording() const {
    call(MDRV_START_RECORDING);
}

void EngineBinding::playBuffer() const {
    call(MDRV_PLAY_BUFFER);
}

void EngineBinding::stopBuffer() const {
    call(MDRV_STOP_BUFFER);
}

void EngineBinding::clearBuffer() const {
    call(MDRV_CLEAR_BUFFER);
}

int EngineBinding::bufferCount() const {
    return call(MDRV_GET_BUFFER_COUNT);
}

int EngineBinding::bufferPosition() const {
    return call(MDRV_GET_BUFFER_POS);
}

int EngineBinding::bufferState() const {
    return call(MDRV_GET_BUFFER_STATE);
}

// Booleans go to the engine as 1 or 0.
void EngineBinding::setRecordSong(bool on) const {
    call(MDRV_SET_RECORD_SONG, on ? 1 : 0);
}

void EngineBinding::setRecordAccomp(bool on) const {
    call(MDRV_SET_RECORD_ACCOMP, on ? 1 : 0);
}

// Success only when the engine answers exactly 1; an unbound engine answers 0, so saving then
// reports failure.
bool EngineBinding::saveMidiFile(const char *path) const {
    return call(MDRV_SAVE_BUFFER_MIDI, 0, path) == 1;
}

bool EngineBinding::saveTake(const char *path) const {
    return call(MDRV_SAVE_BUFFER_TKB, 0, path) == 1;
}

// The path goes as the command's text, with the number argument 0.
void EngineBinding::loadAccomp(const char *path) const {
    call(MDRV_LOAD_ACCOMP, 0, path);
}

void EngineBinding::startAccomp() const {
    call(MDRV_START_ACCOMP);
}

void EngineBinding::stopAccomp() const {
    call(MDRV_STOP_ACCOMP);
}

int EngineBinding::accompState() const {
    return call(MDRV_GET_ACCOMP_STATE);
}

void EngineBinding::setAccompVelocity(int scale) const {
    call(MDRV_SET_ACCOMP_VELOCITY, scale);
}

void EngineBinding::setAccompSpeed(int speed) const {
    call(MDRV_SET_ACCOMP_SPEED, speed);
}

void EngineBinding::setAccompBend(int bend) const {
    call(MDRV_SET_ACCOMP_BEND, bend);
}

void EngineBinding::setAccompController(int controller) const {
    call(MDRV_SET_ACCOMP_CONTROLLER, controller);
}

void EngineBinding::setAccompControllerValue(int value) const {
    call(MDRV_SET_ACCOMP_CONTROLLER_VALUE, value);
}

void EngineBinding::setAccompProgram(int program) const {
    call(MDRV_SET_ACCOMP_PROGRAM, program);
}

int EngineBinding::accompProgram() const {
    return call(MDRV_GET_ACCOMP_PROGRAM);
}

void EngineBinding::setAccompProgramFlag(int flag) const {
    call(MDRV_SET_ACCOMP_PROGRAM_FLAG, flag);
}

// When sME1 is unbound or either data byte is outside 0..127 (for example a note of 128), nothing
// is sent and kNotSent (5) comes back; otherwise the engine's own result is returned.
int32_t EngineBinding::sendKeyboard(int status, int data1, int data2) const {
    return sME1 && areDataBytes(data1, data2) ? sME1(status, data1, data2) : kNotSent;
}

// Same rules as sendKeyboard, through sME5, the entry point for messages that are neither recorded
// nor reported.
int32_t EngineBinding::sendKeyboardUnrecorded(int status, int data1, int data2) const {
    return sME5 && areDataBytes(data1, data2) ? sME5(status, data1, data2) : kNotSent;
}

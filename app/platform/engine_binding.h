#pragma once

#include <array>

#include <QString>
#include <cstdint>

#include "notewire/notewire.h"

// The engine library as the program sees it: its entry points, the main window's handle passed with every
// command, and one typed function per command.
struct EngineBinding {
    // What a send reports when no engine is bound, as a sender with no device does.
    static constexpr int32_t kNotSent = 5;
    using ControlFn = int32_t (*)(int32_t, int32_t, const NwHost *, const char *);
    using SendFn = int32_t (*)(int32_t, int32_t, int32_t);
    ControlFn controlMidiDrv = nullptr;
    SendFn sME1 = nullptr;
    SendFn sME5 = nullptr;
    // The output device list of the settings dialog; unbound when the library lacks them.
    using DeviceCountFn = int32_t (*)();
    using DeviceCapsFn = int32_t (*)(int32_t, NwDeviceCaps *);
    DeviceCountFn outputDeviceCount = nullptr;
    DeviceCapsFn outputDeviceCaps = nullptr;
    // MIDI input; unbound when the library lacks them (the program then plays without input).
    using SelectInputFn = int32_t (*)(int32_t, const char *);
    using InputCountFn = int32_t (*)();
    using InputNameFn = int32_t (*)(int32_t, char *, int32_t);
    SelectInputFn selectMidiInput = nullptr;
    InputCountFn midiInputSourceCount = nullptr;
    InputNameFn midiInputSourceName = nullptr;
    const NwHost *host = nullptr;  // the main window's handle: passed with every command

    // The engine's commands, one function each (engine_commands.cpp holds their numbers). Unbound, a
    // command does nothing and a query reads 0.
    // Device.
    void open(int device) const;
    void selectDevice(int device) const;
    void closeDevice() const;
    void setVolume(int volume) const;
    void toggleEcho() const;
    // Song.
    void loadSong(int device, const char *path) const;
    void startSong() const;
    void playFromZero() const;
    void pauseSong() const;
    void resumeSong() const;
    void stopSong() const;
    void seekSong(int position) const;
    void skipForward() const;
    void skipBack() const;
    void speedUp() const;
    void speedDown() const;
    void resetSpeed() const;
    void bendUp() const;
    void bendDown() const;
    void resetBend() const;
    void setSongVelocity(int scale) const;
    void songProgramUp() const;
    void songProgramDown() const;
    void setSongProgram(int program) const;
    void restoreSongPrograms() const;
    void useUserPrograms() const;
    int songPosition() const;
    int songLength() const;
    int songState() const;
    int speed() const;
    int bend() const;
    int programMode() const;
    // Channels.
    int channelRole(int channel) const;
    int channelProgram(int channel) const;
    int channel0Program() const;
    void setChannelProgram(int channel, int program) const;
    void muteChannel(int channel) const;
    void unmuteChannel(int channel) const;
    void sendController(int channel, int controller, int value) const;
    // The programs the keyboard may select, so the synthesizer has them in memory before a key plays.
    void expectKeyboardPrograms(const std::array<bool, 128> &inUse) const;
    // Recording buffer.
    void startRecording() const;
    void playBuffer() const;
    void stopBuffer() const;
    void clearBuffer() const;
    int bufferCount() const;
    int bufferPosition() const;
    int bufferState() const;
    void setRecordSong(bool on) const;
    void setRecordAccomp(bool on) const;
    bool saveMidiFile(const char *path) const;
    bool saveTake(const char *path) const;
    // Accompaniment.
    void loadAccomp(const char *path) const;
    void startAccomp() const;
    void stopAccomp() const;
    int accompState() const;
    void setAccompVelocity(int scale) const;
    void setAccompSpeed(int speed) const;
    void setAccompBend(int bend) const;
    void setAccompController(int controller) const;
    void setAccompControllerValue(int value) const;
    void setAccompProgram(int program) const;
    int accompProgram() const;
    void setAccompProgramFlag(int flag) const;

    // Live playing's notes on the keyboard channel: recorded and reported, or neither (a note's extra
    // releases). 0 when sent; a data byte outside 0..127 (a high slot plus an interval, a damaged map)
    // is no MIDI data byte, and such a message is not sent.
    int32_t sendKeyboard(int status, int data1, int data2) const;
    int32_t sendKeyboardUnrecorded(int status, int data1, int data2) const;

    // ControlMidiDrv(command, arg, host, data) as it stands, for tests that drive the engine as a host
    // would; returns 0 when unbound.
    int32_t call(int32_t command, int32_t arg = 0, const char *data = "") const;
};

// The engine library loaded from a file; unloading it stops the engine's clock.
class EngineLibrary {
  public:
    EngineLibrary() = default;
    ~EngineLibrary();
    EngineLibrary(const EngineLibrary &) = delete;
    EngineLibrary &operator=(const EngineLibrary &) = delete;

    bool load(const QString &path);
    bool isLoaded() const { return handle_ != nullptr; }
    // Fills the three entry points (and the device list's two, when present); false (and nothing bound)
    // when one of the three is missing.
    bool bind(EngineBinding &binding) const;
    void release();

  private:
    void *handle_ = nullptr;
};

// How start-up fills the program's binding from the loaded library; tests put a recorder in front of it.
class EngineConnector {
  public:
    virtual ~EngineConnector() = default;
    virtual bool connect(const EngineLibrary &library, EngineBinding &binding) = 0;
};

class DirectEngineConnector final : public EngineConnector {
  public:
    bool connect(const EngineLibrary &library, EngineBinding &binding) override {
        return library.bind(binding);
    }
};

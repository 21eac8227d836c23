// A PulseAudio server of the test's own: a null sink named "out" whose monitor can be recorded, in a
// private runtime folder, started by the constructor and stopped by the destructor. A test may kill it
// and start it again in between, at the same address.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace nwtest {

class PulseServer {
  public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    // The server answers on its socket.
    bool running() const { return running_; }
    std::string failure() const { return "pulseaudio did not answer"; }
    // Kills the server at once, as a crash would.
    void kill();
    // Starts it (again); true once it answers.
    bool start();
    // Kills every playback stream, as a user can from a mixer; true when done.
    bool killStreams();
    // The server's address, as PULSE_SERVER takes it.
    std::string address() const;

  private:
    std::filesystem::path runtimeDir_;
    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace nwtest

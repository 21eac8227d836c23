// A PipeWire server of the test's own, as current desktops run it: pipewire, wireplumber and
// pipewire-pulse (its PulseAudio service, which the engine and pactl reach) on a private D-Bus session
// in a private runtime folder, with a null sink named "out" as the default sink. Started by the
// constructor and stopped by the destructor; a test may kill it and start it again in between.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace nwtest {

class PipeWireServer {
  public:
    PipeWireServer();
    ~PipeWireServer();
    PipeWireServer(const PipeWireServer &) = delete;
    PipeWireServer &operator=(const PipeWireServer &) = delete;

    // Its PulseAudio service answers and the sink is there.
    bool running() const { return running_; }
    // Why the last start failed, with the server's logs in the runtime folder.
    std::string failure() const { return failure_ + " (logs in " + runtimeDir_.string() + ")"; }
    // Kills every process of the server at once, as a crash of the session would.
    void kill();
    // Starts it (again); true once the sink is there.
    bool start();
    // Destroys every playback stream's node, as a user can from a patchbay; true when done.
    bool killStreams();
    // The server's processes (the pulse service first).
    const std::vector<pid_t> &pids() const { return pids_; }

  private:
    pid_t spawn(const char *program, const char *log);

    std::filesystem::path runtimeDir_;
    pid_t bus_ = -1;
    std::vector<pid_t> pids_;
    bool running_ = false;
    std::string failure_;
};

}  // namespace nwtest

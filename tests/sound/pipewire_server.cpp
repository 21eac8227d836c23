#include "pipewire_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace nwtest {
namespace {

bool succeeds(const std::string &command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void stop(pid_t pid, int signal) {
    if (pid <= 0) return;
    ::kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

}  // namespace

PipeWireServer::PipeWireServer() {
    char pattern[] = "/tmp/notewire-pipewire-XXXXXX";
    runtimeDir_ = mkdtemp(pattern);
    setenv("XDG_RUNTIME_DIR", runtimeDir_.c_str(), 1);
    setenv("HOME", runtimeDir_.c_str(), 1);
    // Named outright, so that no PulseAudio client (pactl before pipewire-pulse is up) spawns a
    // PulseAudio server of its own in its place.
    setenv("PULSE_SERVER", ("unix:" + (runtimeDir_ / "pulse" / "native").string()).c_str(), 1);
    const std::string bus = "unix:path=" + (runtimeDir_ / "bus").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.c_str(), 1);
    bus_ = fork();
    if (bus_ == 0) {
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile",
               ("--address=" + bus).c_str(), nullptr);
        _exit(127);
    }
    start();
}

pid_t PipeWireServer::spawn(const char *program, const char *log) {
    const std::string path = (runtimeDir_ / log).string();
    const pid_t pid = fork();
    if (pid == 0) {
        freopen(path.c_str(), "a", stdout);
        freopen(path.c_str(), "a", stderr);
        execlp(program, program, nullptr);
        _exit(127);
    }
    return pid;
}

bool PipeWireServer::start() {
    running_ = false;
    pids_.clear();
    const pid_t core = spawn("pipewire", "pipewire.log");
    // The session manager and the pulse service connect to the core; give it its socket first.
    for (int n = 0; n < 50 && !std::filesystem::exists(runtimeDir_ / "pipewire-0"); ++n)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    failure_ = "pipewire opened no socket";
    if (!std::filesystem::exists(runtimeDir_ / "pipewire-0")) return false;
    const pid_t session = spawn("wireplumber", "wireplumber.log");
    pids_ = {spawn("pipewire-pulse", "pipewire-pulse.log"), session, core};
    for (int n = 0; n < 100 && !running_; ++n) {
        running_ = succeeds("pactl info");
        if (!running_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    failure_ = "pipewire-pulse did not answer";
    if (!running_) return false;
    failure_ = "the null sink could not be loaded";
    if (!succeeds("pactl load-module module-null-sink sink_name=out")) return running_ = false;
    failure_ = "the null sink did not become the default";
    // The sink appears a moment after its module is loaded.
    running_ = false;
    for (int n = 0; n < 100 && !running_; ++n) {
        running_ = succeeds("pactl set-default-sink out");
        if (!running_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return running_;
}

void PipeWireServer::kill() {
    for (pid_t pid : pids_)
        stop(pid, SIGKILL);
    pids_.clear();
    running_ = false;
    // A killed core leaves its sockets behind: the next start must wait for its own, not find these.
    std::error_code ignored;
    for (const char *name :
         {"pipewire-0", "pipewire-0.lock", "pipewire-0-manager", "pipewire-0-manager.lock"})
        std::filesystem::remove(runtimeDir_ / name, ignored);
}

bool PipeWireServer::killStreams() {
    return succeeds(
        "pw-cli ls Node | awk '/^\\tid/ { id = $2 } /media.class = \"Stream\\/Output\\/Audio\"/ "
        "{ print id }' | tr -d , | xargs -r -n1 pw-cli destroy");
}

PipeWireServer::~PipeWireServer() {
    for (pid_t pid : pids_)
        stop(pid, SIGTERM);
    stop(bus_, SIGTERM);
    std::error_code ignored;
    if (failure_.empty())
        std::filesystem::remove_all(runtimeDir_, ignored);  // kept to be read after a failure
}

}  // namespace nwtest

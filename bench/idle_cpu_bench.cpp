// What silence costs: the CPU share of a process whose built-in synthesizer is open and quiet, over 10 s,
// through a PulseAudio server the benchmark starts (a null sink), or with --pipewire through a PipeWire
// server with its PulseAudio service, side by side:
//   engine   the engine library's synthesizer as the program opens it (its own audio path)
//   fluid    FluidSynth's own audio driver on the same synthesizer settings and the same period
//            (128 frames at 48 kHz, two periods), as the engine played before
// Each runs in a child process that plays one note, lets it and its reverb die away for 3 s and then
// idles; the benchmark reads the child's (and each of its threads') and the server's CPU time from
// /proc. It also prints the server's view of each stream's latency, and then times five notes, each
// struck after seconds of silence, from the note-on to its sound arriving from the sink's monitor (a
// recorder with 2 ms fragments: the same for both, so the difference is the audio path's).
#include <dlfcn.h>
#include <fluidsynth.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "notewire/notewire.h"
#include "pipewire_server.h"
#include "pulse_server.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kMeasure = 10s;
constexpr const char *kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// User plus system CPU time of a process (or of one of its threads, "pid/task/tid") so far, in seconds.
double cpuSeconds(const std::string &pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14) utime = std::stoull(field);
        if (n == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}
double cpuSeconds(pid_t pid) {
    return cpuSeconds(std::to_string(pid));
}

// Each thread of a process by its id, with its name and CPU time so far.
std::map<std::string, std::pair<std::string, double>> threads(pid_t pid) {
    std::map<std::string, std::pair<std::string, double>> result;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto &entry : std::filesystem::directory_iterator(tasks)) {
        const std::string id = entry.path().filename().string();
        std::ifstream comm(entry.path() / "comm");
        std::string name;
        std::getline(comm, name);
        result[id] = {name, cpuSeconds(std::to_string(pid) + "/task/" + id)};
    }
    return result;
}

// What a child process plays: strike(true) strikes middle C, strike(false) releases it.
using Strike = void (*)(bool);

// Tells the parent it is ready, then strikes a note for every byte the parent writes.
[[noreturn]] void serve(int ready, int commands, Strike strike) {
    strike(true);
    std::this_thread::sleep_for(500ms);
    strike(false);
    std::this_thread::sleep_for(3s);  // the note and its reverb die away
    const char byte = 1;
    (void)!write(ready, &byte, 1);
    char command = 0;
    while (read(commands, &command, 1) == 1)
        strike(command == 1);
    _exit(0);
}

decltype(&sME1) engineKeyboard = nullptr;

[[noreturn]] void runEngine(int ready, int commands) {
    setenv("NOTEWIRE_AUDIO_DRIVER", "pulseaudio", 1);
    void *library = dlopen(NOTEWIRE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!library) _exit(1);
    auto control = reinterpret_cast<decltype(&ControlMidiDrv)>(dlsym(library, "ControlMidiDrv"));
    engineKeyboard = reinterpret_cast<decltype(&sME1)>(dlsym(library, "sME1"));
    control(MDRV_OPEN, 0, nullptr, "");
    control(MDRV_SET_VOLUME, 45000, nullptr, "");
    std::this_thread::sleep_for(2s);  // the SoundFont loads
    serve(ready, commands, [](bool on) { engineKeyboard(on ? 0x90 : 0x80, 60, on ? 100 : 0); });
}

fluid_synth_t *fluidSynth = nullptr;

[[noreturn]] void runFluidSynth(int ready, int commands) {
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setnum(settings, "synth.sample-rate", 48000.0);
    fluid_settings_setint(settings, "audio.period-size", 128);
    fluid_settings_setint(settings, "audio.periods", 2);
    fluid_settings_setint(settings, "audio.pulseaudio.adjust-latency", 0);
    fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
    fluidSynth = new_fluid_synth(settings);
    if (fluid_synth_sfload(fluidSynth, kSoundFont, 1) == FLUID_FAILED) _exit(1);
    if (!new_fluid_audio_driver(settings, fluidSynth)) _exit(2);
    serve(ready, commands, [](bool on) {
        if (on)
            fluid_synth_noteon(fluidSynth, 0, 60, 100);
        else
            fluid_synth_noteoff(fluidSynth, 0, 60);
    });
}

// Records the sink's monitor (2 ms fragments) and notes when sound first arrives after being armed.
class Listener {
  public:
    static inline bool pipeWire = false;

    Listener() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            if (pipeWire)
                execlp("pw-record", "pw-record", "-P", "{ stream.capture.sink=true }", "--target", "out",
                       "--latency", "96", "--format", "s16", "--rate", "48000", "--channels", "2", "-",
                       nullptr);
            else
                execlp("parec", "parec", "-d", "out.monitor", "--raw", "--format=s16le", "--rate=48000",
                       "--channels=2", "--latency-msec=2", nullptr);
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
        reader_ = std::thread([this] { listen(); });
    }
    ~Listener() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        reader_.join();
        close(fd_);
    }
    void arm() {
        heard_ = Clock::time_point{};
        armed_ = true;
    }
    // When sound arrived since arm(), or the epoch when it has not yet.
    Clock::time_point heard() const { return armed_ ? Clock::time_point{} : heard_; }

  private:
    void listen() {
        int16_t samples[512];
        for (;;) {
            const ssize_t bytes = read(fd_, samples, sizeof samples);
            if (bytes <= 0) return;
            if (!armed_) continue;
            for (ssize_t i = 0; i < bytes / 2; ++i)
                if (std::abs(samples[i]) > 30) {
                    heard_ = Clock::now();
                    armed_ = false;
                    break;
                }
        }
    }
    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::atomic<bool> armed_{false};
    Clock::time_point heard_{};
};

// The time from a note-on, after seconds of silence, to its sound on the sink's monitor, in ms.
std::vector<double> firstNoteLatencies(int commands) {
    Listener listener;
    std::this_thread::sleep_for(500ms);
    std::vector<double> latencies;
    for (int n = 0; n < 5; ++n) {
        listener.arm();
        const char on = 1, off = 0;
        const auto struck = Clock::now();
        (void)!write(commands, &on, 1);
        for (int wait = 0; wait < 500 && listener.heard() == Clock::time_point{}; ++wait)
            std::this_thread::sleep_for(1ms);
        if (listener.heard() != Clock::time_point{})
            latencies.push_back(std::chrono::duration<double, std::milli>(listener.heard() - struck).count());
        std::this_thread::sleep_for(300ms);
        (void)!write(commands, &off, 1);
        std::this_thread::sleep_for(3s);
    }
    return latencies;
}

pid_t serverPid() {
    FILE *pipe = popen("pactl info >/dev/null && pgrep -n -x pulseaudio", "r");
    int pid = -1;
    if (pipe && std::fscanf(pipe, "%d", &pid) != 1) pid = -1;
    if (pipe) pclose(pipe);
    return pid_t(pid);
}

double cpuSeconds(const std::vector<pid_t> &pids) {
    double seconds = 0.0;
    for (pid_t pid : pids)
        seconds += cpuSeconds(pid);
    return seconds;
}

void measure(const char *name, void (*run)(int, int), const std::vector<pid_t> &server) {
    int fds[2], commands[2];
    if (pipe(fds) != 0 || pipe(commands) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        close(commands[1]);
        run(fds[1], commands[0]);
    }
    close(fds[1]);
    close(commands[0]);
    char byte = 0;
    if (read(fds[0], &byte, 1) != 1) {
        std::printf("%-7s did not start\n", name);
        waitpid(child, nullptr, 0);
        return;
    }
    close(fds[0]);
    const auto threadsBefore = threads(child);
    const double childBefore = cpuSeconds(child), serverBefore = cpuSeconds(server);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasure);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double childShare = 100.0 * (cpuSeconds(child) - childBefore) / seconds;
    const double serverShare = 100.0 * (cpuSeconds(server) - serverBefore) / seconds;
    std::printf("%-7s idle CPU %5.2f%% of a core (server %5.2f%%) over %.1f s\n", name, childShare,
                serverShare, seconds);
    for (const auto &[id, thread] : threads(child)) {
        const auto before = threadsBefore.find(id);
        const double spent = thread.second - (before == threadsBefore.end() ? 0.0 : before->second.second);
        if (spent > 0.0)
            std::printf("          thread %-16s %5.2f%%\n", thread.first.c_str(), 100.0 * spent / seconds);
    }
    std::fflush(stdout);
    std::system("pactl list sink-inputs | grep -E 'Latency|[0-9]Hz|Corked' | sed 's/^/          /'");
    std::printf("%-7s first note after silence heard on the monitor after", name);
    for (double ms : firstNoteLatencies(commands[1]))
        std::printf(" %.1f", ms);
    std::printf(" ms\n");
    close(commands[1]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main(int argc, char **argv) {
    const bool pipeWire = argc > 1 && std::string(argv[1]) == "--pipewire";
    std::unique_ptr<nwtest::PulseServer> pulse;
    std::unique_ptr<nwtest::PipeWireServer> pipeWireServer;
    std::vector<pid_t> server;
    if (pipeWire) {
        pipeWireServer = std::make_unique<nwtest::PipeWireServer>();
        if (!pipeWireServer->running()) {
            std::fprintf(stderr, "the PipeWire server did not start: %s\n",
                         pipeWireServer->failure().c_str());
            return 1;
        }
        server = pipeWireServer->pids();
        Listener::pipeWire = true;
    } else {
        pulse = std::make_unique<nwtest::PulseServer>();
        if (!pulse->running()) {
            std::fprintf(stderr, "the PulseAudio server did not start\n");
            return 1;
        }
        server = {serverPid()};
    }
    std::printf("idle CPU with the synthesizer open and quiet, 128-frame periods at 48 kHz (2.7 ms), %s\n",
                pipeWire ? "PipeWire 0.3 through pipewire-pulse" : "PulseAudio");
    measure("fluid", runFluidSynth, server);
    measure("engine", runEngine, server);
    return 0;
}

// What silence costs: the CPU share of a process whose built-in synthesizer is open and quiet, over 10 s,
// through a PulseAudio server the benchmark starts (a null sink), side by side:
//   engine   the engine library's synthesizer as the program opens it (its own audio path)
//   fluid    FluidSynth's own audio driver on the same synthesizer settings and the same period
//            (128 frames at 48 kHz, two periods), as the engine played before
// Each runs in a child process that plays one note, lets it and its reverb die away for 3 s and then
// idles; the benchmark reads the child's (and each of its threads') and the server's CPU time from
// /proc. It also prints the server's view of each stream's latency.
#include <dlfcn.h>
#include <fluidsynth.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "notewire/notewire.h"
#include "pulse_server.h"

namespace {

using namespace std::chrono_literals;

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

[[noreturn]] void idleForever(int ready) {
    const char byte = 1;
    (void)!write(ready, &byte, 1);
    for (;;)
        pause();
}

[[noreturn]] void runEngine(int ready) {
    setenv("NOTEWIRE_AUDIO_DRIVER", "pulseaudio", 1);
    void *library = dlopen(NOTEWIRE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!library) _exit(1);
    auto control = reinterpret_cast<decltype(&ControlMidiDrv)>(dlsym(library, "ControlMidiDrv"));
    auto keyboard = reinterpret_cast<decltype(&sME1)>(dlsym(library, "sME1"));
    control(MDRV_OPEN, 0, nullptr, "");
    control(MDRV_SET_VOLUME, 45000, nullptr, "");
    std::this_thread::sleep_for(2s);  // the SoundFont loads
    keyboard(0x90, 60, 100);
    std::this_thread::sleep_for(500ms);
    keyboard(0x80, 60, 0);
    std::this_thread::sleep_for(3s);
    idleForever(ready);
}

[[noreturn]] void runFluidSynth(int ready) {
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setnum(settings, "synth.sample-rate", 48000.0);
    fluid_settings_setint(settings, "audio.period-size", 128);
    fluid_settings_setint(settings, "audio.periods", 2);
    fluid_settings_setint(settings, "audio.pulseaudio.adjust-latency", 0);
    fluid_settings_setstr(settings, "audio.driver", "pulseaudio");
    fluid_synth_t *synth = new_fluid_synth(settings);
    if (fluid_synth_sfload(synth, kSoundFont, 1) == FLUID_FAILED) _exit(1);
    if (!new_fluid_audio_driver(settings, synth)) _exit(2);
    fluid_synth_noteon(synth, 0, 60, 100);
    std::this_thread::sleep_for(500ms);
    fluid_synth_noteoff(synth, 0, 60);
    std::this_thread::sleep_for(3s);
    idleForever(ready);
}

pid_t serverPid() {
    FILE *pipe = popen("pactl info >/dev/null && pgrep -n -x pulseaudio", "r");
    int pid = -1;
    if (pipe && std::fscanf(pipe, "%d", &pid) != 1) pid = -1;
    if (pipe) pclose(pipe);
    return pid_t(pid);
}

void measure(const char *name, void (*run)(int), pid_t server) {
    int fds[2];
    if (pipe(fds) != 0) return;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        run(fds[1]);
    }
    close(fds[1]);
    char byte = 0;
    if (read(fds[0], &byte, 1) != 1) {
        std::printf("%-7s did not start\n", name);
        waitpid(child, nullptr, 0);
        return;
    }
    close(fds[0]);
    const auto threadsBefore = threads(child);
    const double childBefore = cpuSeconds(child), serverBefore = server > 0 ? cpuSeconds(server) : 0.0;
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kMeasure);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double childShare = 100.0 * (cpuSeconds(child) - childBefore) / seconds;
    const double serverShare = server > 0 ? 100.0 * (cpuSeconds(server) - serverBefore) / seconds : -1.0;
    std::printf("%-7s idle CPU %5.2f%% of a core (server %5.2f%%) over %.1f s\n", name, childShare,
                serverShare, seconds);
    for (const auto &[id, thread] : threads(child)) {
        const auto before = threadsBefore.find(id);
        const double spent = thread.second - (before == threadsBefore.end() ? 0.0 : before->second.second);
        if (spent > 0.0)
            std::printf("          thread %-16s %5.2f%%\n", thread.first.c_str(), 100.0 * spent / seconds);
    }
    std::fflush(stdout);
    std::system(
        "pactl list sink-inputs | grep -E 'Latency|Sample Specification|Corked' | sed 's/^/          /'");
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

}  // namespace

int main() {
    nwtest::PulseServer server;
    if (!server.running()) {
        std::fprintf(stderr, "the PulseAudio server did not start\n");
        return 1;
    }
    const pid_t pid = serverPid();
    std::printf("idle CPU with the synthesizer open and quiet, 128-frame periods at 48 kHz (2.7 ms)\n");
    measure("fluid", runFluidSynth, pid);
    measure("engine", runEngine, pid);
    return 0;
}

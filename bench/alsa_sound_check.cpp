// The built-in synthesizer on plain ALSA, on a machine with the loopback card (snd-aloop): what it plays
// on the card's playback side is recorded from its capture side. Run by scripts/check-alsa-sound
// inside a virtual machine with ALSA's virtual cards, as root (it unbinds and binds the card's driver).
//   - the sound is heard: a note's level on the capture side
//   - latency: from a note-on, struck after a second of silence, to its first sound captured (the
//     capture's own 64-frame period included), five times
//   - an underrun (the process stopped for a second): the note is heard again
//   - the card goes away (its driver unbound, as a USB card unplugged) and comes back (bound again):
//     the engine tells the host the output was lost and is back, and the note is heard again (in the
//     virtual machine the rebound loopback card passes no sound at all, for any program, so there the
//     last step can only show that the output is back)
// Prints the figures; exits non-zero when a step fails.
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "notewire/notewire.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char *kDriverFolder = "/sys/bus/platform/drivers/snd_aloop/";
constexpr const char *kCard = "snd_aloop.0";

// Records the loopback's capture side (arecord, in 64-frame periods) and notes when sound first arrives
// after each arm().
class Capture {
  public:
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            execlp("arecord", "arecord", "-q", "-D", "plughw:Loopback,1,0", "-f", "S16_LE", "-r", "48000",
                   "-c", "2", "--period-size=64", "--buffer-size=1024", "-t", "raw", nullptr);
            _exit(127);
        }
        close(fds[1]);
        pipe_ = fdopen(fds[0], "r");
        if (!pipe_) return false;
        running_ = true;
        thread_ = std::thread([this] { run(); });
        return true;
    }
    void stop() {
        running_ = false;
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            if (thread_.joinable()) thread_.join();
            fclose(pipe_);
        }
        pid_ = -1;
        pipe_ = nullptr;
    }
    ~Capture() { stop(); }

    void arm() {
        std::lock_guard<std::mutex> guard(mutex_);
        heardAt_ = {};
        peak_ = 0;
        armed_ = true;
    }
    // When sound was first heard since arm(), and the loudest sample since.
    std::pair<Clock::time_point, int> heard() {
        std::lock_guard<std::mutex> guard(mutex_);
        return {heardAt_, peak_};
    }

  private:
    void run() {
        int16_t frames[2 * 64];
        for (;;) {
            const size_t got = fread(frames, 2 * sizeof(int16_t), 64, pipe_);
            const Clock::time_point now = Clock::now();
            if (got == 0) return;
            int loudest = 0;
            for (size_t i = 0; i < 2 * got; ++i)
                loudest = std::max(loudest, std::abs(int(frames[i])));
            std::lock_guard<std::mutex> guard(mutex_);
            if (!armed_) continue;
            peak_ = std::max(peak_, loudest);
            if (loudest > 300 && heardAt_ == Clock::time_point{}) heardAt_ = now;
        }
    }

    pid_t pid_ = -1;
    FILE *pipe_ = nullptr;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::mutex mutex_;
    bool armed_ = false;
    Clock::time_point heardAt_{};
    int peak_ = 0;
};

std::mutex changesMutex;
std::vector<uint32_t> changes;

void post(void *, uint32_t message, uint32_t wparam, uint32_t) {
    if (message != WM_MDRV_OUTPUT) return;
    std::lock_guard<std::mutex> guard(changesMutex);
    changes.push_back(wparam);
    std::printf("  the host is told: %s\n", wparam == NW_OUTPUT_LOST ? "output lost" : "output back");
}

bool waitForChange(size_t count, std::chrono::seconds limit) {
    for (auto until = Clock::now() + limit; Clock::now() < until; std::this_thread::sleep_for(50ms)) {
        std::lock_guard<std::mutex> guard(changesMutex);
        if (changes.size() >= count) return true;
    }
    return false;
}

// Waits until the host has been told `count` changes; prints how long after `since` it was, or a failure.
// The number of failures it adds.
int expectTold(size_t count, std::chrono::seconds limit, const char *what, Clock::time_point since) {
    if (!waitForChange(count, limit)) {
        std::printf("FAIL: the host was not told the output %s\n", what);
        return 1;
    }
    std::printf("  %s told after %.0f ms\n", what,
                std::chrono::duration<double, std::milli>(Clock::now() - since).count());
    return 0;
}

bool driver(const char *action) {
    std::ofstream(std::string(kDriverFolder) + action) << kCard;
    return true;
}

decltype(&sME1) keyboard = nullptr;

// Strikes middle C and returns the time to its first captured sound in ms (or -1) and its peak in dBFS.
std::pair<double, double> strike(Capture &capture) {
    capture.arm();
    const Clock::time_point struck = Clock::now();
    keyboard(0x90, 60, 100);
    std::this_thread::sleep_for(400ms);
    keyboard(0x80, 60, 0);
    const auto [heardAt, peak] = capture.heard();
    const double latency = heardAt == Clock::time_point{}
                               ? -1.0
                               : std::chrono::duration<double, std::milli>(heardAt - struck).count();
    return {latency, peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -200.0};
}

// A crash tells where it happened (library and offset), for addr2line on the building machine.
void tellCrash(int) {
    void *frames[32];
    const int n = backtrace(frames, 32);
    for (int i = 0; i < n; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_fname)
            std::fprintf(stderr, "crash: %s+%#lx\n", info.dli_fname,
                         static_cast<unsigned long>(static_cast<char *>(frames[i]) -
                                                    static_cast<char *>(info.dli_fbase)));
    }
    _exit(139);
}

}  // namespace

int main(int argc, char **argv) {
    signal(SIGSEGV, tellCrash);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LIBNOTEWIRE\n", argv[0]);
        return 2;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("NOTEWIRE_AUDIO_DRIVER", "alsa", 1);
    setenv("NOTEWIRE_MIDI_API", "none", 1);
    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) return 2;
    auto control = reinterpret_cast<decltype(&ControlMidiDrv)>(dlsym(library, "ControlMidiDrv"));
    keyboard = reinterpret_cast<decltype(&sME1)>(dlsym(library, "sME1"));
    static const NwHost host{nullptr, post, [](void *, const char *text, const char *, uint32_t) {
                                 std::printf("  message box: %s\n", text);
                                 return int32_t(NW_IDOK);
                             }};
    Capture capture;
    if (!capture.start()) {
        std::printf("FAIL: no loopback card to record\n");
        return 1;
    }
    control(MDRV_OPEN, 0, &host, "");
    std::this_thread::sleep_for(10s);  // the SoundFont loads (slowly, in an emulated machine)

    int failures = 0;
    std::vector<double> latencies;
    double level = -200.0;
    for (int n = 0; n < 5; ++n) {
        std::this_thread::sleep_for(1s);
        const auto [latency, peak] = strike(capture);
        if (latency >= 0) latencies.push_back(latency);
        level = std::max(level, peak);
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("sound heard: peak %.1f dBFS; note-on to sound: ", level);
    for (double l : latencies)
        std::printf("%.1f ", l);
    std::printf("ms (%zu of 5 heard)\n", latencies.size());
    if (latencies.size() < 5) ++failures;

    // An underrun: the whole process stops for a second (as under a heavy load), its stream runs dry.
    std::printf("the process stops for a second (the card runs dry)\n");
    if (const pid_t stopper = fork(); stopper == 0) {
        kill(getppid(), SIGSTOP);
        sleep(1);
        kill(getppid(), SIGCONT);
        _exit(0);
    } else {
        waitpid(stopper, nullptr, 0);
    }
    std::this_thread::sleep_for(1s);
    {
        const auto [latency, peak] = strike(capture);
        std::printf("after the underrun: peak %.1f dBFS, note-on to sound %.1f ms\n", peak, latency);
        if (latency < 0) ++failures;
    }

    std::printf("the card goes away\n");
    capture.stop();
    const auto gone = Clock::now();
    driver("unbind");
    failures += expectTold(1, 10s, "was lost", gone);
    // Everything else goes on.
    keyboard(0x90, 64, 100);
    keyboard(0x80, 64, 0);
    std::this_thread::sleep_for(2s);
    std::printf("the card comes back\n");
    const auto back = Clock::now();
    driver("bind");
    failures += expectTold(2, 15s, "is back", back);
    capture.start();
    std::this_thread::sleep_for(1s);
    const auto [latency, peak] = strike(capture);
    std::printf("after the card came back: peak %.1f dBFS, note-on to sound %.1f ms\n", peak, latency);
    if (latency < 0) ++failures;

    control(MDRV_CLOSE_DEVICE, 0, nullptr, "");
    capture.stop();
    std::printf("%s\n", failures ? "FAILED" : "all heard");
    return failures ? 1 : 0;
}

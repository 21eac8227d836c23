// What holding only the presets in use costs and saves:
//   memory   the resident size of a process whose built-in synthesizer has started, with the whole
//            SoundFont in memory (as the engine was) and as the engine is now (the engine library, its
//            SoundFont in, a song and a pattern loaded and the keyboard played), each in a child process
//   changes  program changes made while notes sound and an audio thread renders 128-frame periods in
//            real time, to each of the 128 melodic programs in turn: the time of the change on the
//            sending thread, the longest render and the periods rendered late, for
//              all      every sample in memory
//              loads    only the samples in use, the change loading its preset's samples itself
//              pinned   only the samples in use, every preset pinned ahead by the engine's keeper
//            and, for the keeper, how long each of its loads holds the gate (what a message sent
//            meanwhile waits, at most).
#include <dlfcn.h>
#include <fluidsynth.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine.h"
#include "output/output.h"
#include "output/preset_keeper.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using nw::output::PresetKeeper;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

long residentKb() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void quiet(int, const char *, void *) {}

// Runs `measure` in a child process and prints what it reports through a pipe.
template <typename Measure>
long inChild(Measure measure) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        const long kb = measure();
        (void)!write(fds[1], &kb, sizeof kb);
        _exit(0);
    }
    close(fds[1]);
    long kb = -1;
    (void)!read(fds[0], &kb, sizeof kb);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return kb;
}

long wholeSoundFont() {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, quiet, nullptr);
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_synth_t *synth = new_fluid_synth(settings);
    fluid_synth_sfload(synth, nw::output::soundFontPath().c_str(), 1);
    return residentKb();
}

// A song as the engine scans it: piano, strings, bass and drums.
void writeSong(const std::string &path) {
    const unsigned char song[] = {'M', 'T', 'h',  'd',  0,   0,    0,  6,    0,    0,  0, 1,
                                  0,   96,  'M',  'T',  'r', 'k',  0,  0,    0,    30, 0, 0xC0,
                                  0,   0,   0xC1, 48,   0,   0xC2, 33, 0,    0xC9, 0,  0, 0x90,
                                  60,  100, 96,   0x80, 60,  0,    0,  0xFF, 0x2F, 0};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(song), sizeof song);
}

// The engine as the library makes it, its clock running, started as the program starts it.
long engineStarted(const std::string &song, const std::string &pattern) {
    setenv("NOTEWIRE_AUDIO_DRIVER", "file", 1);
    setenv("NOTEWIRE_AUDIO_FILE", "/dev/null", 1);
    auto state = std::make_unique<nw::EngineState>();
    nw::Engine engine(*state, nw::Engine::ClockMode::Thread);
    const NwHost host{nullptr, [](void *, uint32_t, uint32_t, uint32_t) {},
                      [](void *, const char *, const char *, uint32_t) { return int32_t(NW_IDOK); }};
    engine.command(MDRV_OPEN, 0, &host, "");
    nw::output::settle();
    if (!song.empty()) engine.command(MDRV_LOAD_SONG, 0, &host, song.c_str());
    if (!pattern.empty()) engine.command(MDRV_LOAD_ACCOMP, 0, &host, pattern.c_str());
    for (int program : {0, 1}) {  // a key pressed and released
        engine.send(nw::Sender::Me1, 0xC0, program, 0);
        engine.send(nw::Sender::Me1, 0x90, 60, program == 0 ? 100 : 0);
    }
    std::this_thread::sleep_for(500ms);
    nw::output::settleSynthPresets();
    std::this_thread::sleep_for(200ms);
    return residentKb();
}

enum class Mode { All, Loads, Pinned };

struct Changes {
    double changeMedian = 0, changeMax = 0, renderMax = 0, pinMax = 0;
    int late = 0, periods = 0;
};

Changes programChanges(Mode mode) {
    fluid_settings_t *settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.polyphony", 256);
    fluid_settings_setnum(settings, "synth.sample-rate", 48000.0);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", mode != Mode::All);
    fluid_synth_t *synth = new_fluid_synth(settings);
    const int font = fluid_synth_sfload(synth, nw::output::soundFontPath().c_str(), 1);
    Changes result;
    std::vector<double> pins;
    std::unique_ptr<PresetKeeper> keeper;
    if (mode == Mode::Pinned) {
        keeper = std::make_unique<PresetKeeper>(synth);
        keeper->fontLoaded(font);
        nw::output::ProgramSet all;
        for (int program = 0; program < 128; ++program)
            all.addChange(0, program);
        const auto from = Clock::now();
        keeper->expect(nw::output::Expected::Song, all);
        keeper->settle();
        std::printf("  (the keeper pinned all 128 melodic presets in %.0f ms)\n", msSince(from));
    }
    if (mode == Mode::Loads) {
        // Each load as the keeper makes it, holding its gate: on a synthesizer of its own, every preset
        // pinned in turn.
        fluid_synth_t *other = new_fluid_synth(settings);
        const int id = fluid_synth_sfload(other, nw::output::soundFontPath().c_str(), 1);
        for (int program = 1; program < 128; ++program) {
            const auto from = Clock::now();
            fluid_synth_pin_preset(other, id, 0, program);
            pins.push_back(msSince(from));
        }
        delete_fluid_synth(other);
    }
    std::atomic<bool> stop{false};
    std::atomic<double> renderMax{0};
    std::atomic<int> late{0}, periods{0};
    std::thread audio([&] {
        float left[128], right[128];
        float *out[2] = {left, right}, *fx[4] = {left, right, left, right};
        auto due = Clock::now();
        while (!stop) {
            due += std::chrono::microseconds(2667);
            std::fill(left, left + 128, 0.0f);
            std::fill(right, right + 128, 0.0f);
            const auto from = Clock::now();
            fluid_synth_process(synth, 128, 4, fx, 2, out);
            const double took = msSince(from);
            if (took > renderMax) renderMax = took;
            if (Clock::now() > due) ++late;
            ++periods;
            std::this_thread::sleep_until(due);
        }
    });
    fluid_synth_noteon(synth, 1, 48, 100);  // a note sounds throughout
    std::vector<double> changes;
    for (int program = 1; program < 128; ++program) {
        const auto from = Clock::now();
        fluid_synth_program_change(synth, 0, program);
        changes.push_back(msSince(from));
        fluid_synth_noteon(synth, 0, 60, 100);
        std::this_thread::sleep_for(10ms);
        fluid_synth_noteoff(synth, 0, 60);
    }
    stop = true;
    audio.join();
    std::sort(changes.begin(), changes.end());
    result.changeMedian = changes[changes.size() / 2];
    result.changeMax = changes.back();
    result.renderMax = renderMax;
    result.late = late;
    result.periods = periods;
    result.pinMax = pins.empty() ? 0.0 : *std::max_element(pins.begin(), pins.end());
    keeper.reset();
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return result;
}

}  // namespace

int main() {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, quiet, nullptr);
    char folder[] = "/tmp/preset-bench-XXXXXX";
    const std::string dir = mkdtemp(folder);
    const std::string song = dir + "/song.mid";
    writeSong(song);
    std::string pattern;
    for (const auto &entry : std::filesystem::directory_iterator(PATTERN_DIR))
        if (entry.path().extension() == ".tkb") pattern = entry.path().string();

    std::printf("resident memory after start-up\n");
    std::printf("  whole SoundFont in memory (bare FluidSynth):       %6.1f MB\n",
                inChild(wholeSoundFont) / 1024.0);
    std::printf("  engine, opened, keyboard played:                   %6.1f MB\n",
                inChild([] { return engineStarted("", ""); }) / 1024.0);
    std::printf("  engine, and a song and a pattern loaded:           %6.1f MB\n",
                inChild([&] { return engineStarted(song, pattern); }) / 1024.0);

    std::printf("program changes while notes sound (127 changes, 128-frame periods at 48 kHz)\n");
    const char *names[] = {"all", "loads", "pinned"};
    for (Mode mode : {Mode::All, Mode::Loads, Mode::Pinned}) {
        const Changes c = programChanges(mode);
        std::printf(
            "  %-7s change median %.3f ms, max %.3f ms; longest render %.3f ms, %d of %d periods late",
            names[int(mode)], c.changeMedian, c.changeMax, c.renderMax, c.late, c.periods);
        if (mode == Mode::Loads)
            std::printf("\n          a preset's load (a pin), as the keeper makes it: longest %.2f ms",
                        c.pinMax);
        std::printf("\n");
    }
    std::filesystem::remove_all(dir);
}

// Keeps the samples of the presets about to be played in memory, and loads them off the engine's
// threads. The synthesizer loads a preset's samples only while a channel selects it or it is pinned
// (FluidSynth's dynamic sample loading): the whole General MIDI SoundFont is no longer held in memory,
// but a program change to a preset whose samples are not in memory reads them from the file, for up to
// several milliseconds, inside the synthesizer's lock. The keeper's thread does those reads instead, by
// pinning ahead of use:
//   - every program a loaded song selects (the engine scans the song when it loads),
//   - every program of the loaded accompaniment pattern,
//   - the presets selected lately (the keyboard's voices, its layers and its release program), the
//     least recently selected dropped beyond kRecentCapacity, and the reset state (piano, standard kit).
// A load holds the gate; the device never waits for it (it answers "later" while the gate is taken, or
// while the preset a program change selects is not in memory yet, and the engine hands the message on
// at a later clock tick). The audio thread never takes the synthesizer's lock, so it never waits for a load.
#pragma once

#include <fluidsynth.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "program_set.h"

namespace nw::output {

class PresetKeeper {
  public:
    static constexpr int kRecentCapacity = 24;

    explicit PresetKeeper(fluid_synth_t *synth);
    ~PresetKeeper();
    PresetKeeper(const PresetKeeper &) = delete;
    PresetKeeper &operator=(const PresetKeeper &) = delete;

    // The SoundFont `id` is loaded (it replaced any other): everything wanted is pinned in it.
    void fontLoaded(int id);

    // Held while a preset's samples load or unload; whoever replaces the SoundFont holds it too.
    std::mutex &gate() { return gate_; }

    // True when a program change to `key` finds its samples in memory (or there is no SoundFont yet,
    // so there is nothing to load). Never waits.
    bool ready(int key) const;
    // A program change selects `key`: it counts as recently selected, and is loaded when it is not in
    // memory. Never waits for a load.
    void selected(int key);
    // Replaces the song's or the pattern's programs.
    void expect(Expected which, const ProgramSet &programs);

    // For tests and measurements: waits until every wanted preset is pinned and every other unpinned.
    void settle();
    // The keys pinned now.
    ProgramSet pinned();

  private:
    void run();
    ProgramSet wantedLocked();
    void pin(int key, int font);
    void unpin(int key, int font);
    std::pair<int, int> resolve(int key, int font) const;

    fluid_synth_t *synth_;
    std::mutex gate_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable settled_;
    bool dirty_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<int> font_{-1};
    ProgramSet song_;
    ProgramSet pattern_;
    ProgramSet keyboard_;
    ProgramSet recent_;
    // Keys pinned by the keeper's thread, with the preset each resolved to.
    std::map<int, std::pair<int, int>> pinnedKeys_;
    std::map<std::pair<int, int>, int> presetPins_;  // a preset pinned for several keys
    std::array<std::atomic<bool>, kPresetKeys> inMemory_{};
    std::array<std::atomic<bool>, kPresetKeys> recentFlag_{};  // recent_, read without the mutex
    std::array<std::atomic<uint32_t>, kPresetKeys> lastSelected_{};
    std::atomic<uint32_t> selections_{0};
    std::thread thread_;
};

}  // namespace nw::output

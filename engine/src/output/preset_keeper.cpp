#include "preset_keeper.h"

#include <malloc.h>

#include <vector>

namespace nw::output {
namespace {

// The state every channel is reset to: always wanted.
constexpr int kResetKeys[] = {presetKey(0, 0), presetKey(kDrumBank, 0)};

}  // namespace

PresetKeeper::PresetKeeper(fluid_synth_t *synth) : synth_(synth), thread_([this] { run(); }) {}

PresetKeeper::~PresetKeeper() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = true;
    }
    work_.notify_all();
    thread_.join();
}

void PresetKeeper::fontLoaded(int id) {
    std::lock_guard<std::mutex> guard(mutex_);
    // The pins of a SoundFont that was replaced went with it; nothing of the new one is pinned yet.
    for (auto &flag : inMemory_)
        flag.store(false, std::memory_order_release);
    font_.store(id, std::memory_order_release);
    dirty_ = true;
    work_.notify_one();
}

bool PresetKeeper::ready(int key) const {
    return font_.load(std::memory_order_acquire) < 0 ||
           inMemory_[size_t(key)].load(std::memory_order_acquire);
}

void PresetKeeper::selected(int key) {
    lastSelected_[size_t(key)].store(selections_.fetch_add(1, std::memory_order_relaxed) + 1,
                                     std::memory_order_relaxed);
    if (recentFlag_[size_t(key)].load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> guard(mutex_);
    recent_.add(key);
    recentFlag_[size_t(key)].store(true, std::memory_order_release);
    dirty_ = true;
    work_.notify_one();
}

void PresetKeeper::expect(Expected which, const ProgramSet &programs) {
    std::lock_guard<std::mutex> guard(mutex_);
    switch (which) {
        case Expected::Song:
            song_ = programs;
            break;
        case Expected::Pattern:
            pattern_ = programs;
            break;
        case Expected::Keyboard:
            keyboard_ = programs;
            break;
    }
    dirty_ = true;
    work_.notify_one();
}

void PresetKeeper::settle() {
    std::unique_lock<std::mutex> lock(mutex_);
    settled_.wait(lock, [this] { return !dirty_ && !busy_; });
}

ProgramSet PresetKeeper::pinned() {
    ProgramSet set;
    for (int key = 0; key < kPresetKeys; ++key)
        if (inMemory_[size_t(key)].load(std::memory_order_acquire)) set.add(key);
    return set;
}

// The recently selected beyond the capacity are dropped, least recently selected first.
ProgramSet PresetKeeper::wantedLocked() {
    while (int(recent_.size()) > kRecentCapacity) {
        int oldest = -1;
        for (int key = 0; key < kPresetKeys; ++key)
            if (recent_.contains(key) &&
                (oldest < 0 || lastSelected_[size_t(key)].load(std::memory_order_relaxed) <
                                   lastSelected_[size_t(oldest)].load(std::memory_order_relaxed)))
                oldest = key;
        recent_.remove(oldest);
        recentFlag_[size_t(oldest)].store(false, std::memory_order_release);
    }
    ProgramSet wanted = recent_;
    wanted.merge(song_);
    wanted.merge(pattern_);
    wanted.merge(keyboard_);
    for (int key : kResetKeys)
        wanted.add(key);
    return wanted;
}

void PresetKeeper::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    int pinnedFont = -1;
    for (;;) {
        work_.wait(lock, [this] { return dirty_ || stopping_; });
        if (stopping_) return;
        dirty_ = false;
        busy_ = true;
        const int font = font_.load(std::memory_order_acquire);
        const ProgramSet wanted = wantedLocked();
        lock.unlock();
        if (font != pinnedFont) {
            pinnedKeys_.clear();
            presetPins_.clear();
            pinnedFont = font;
        }
        // What is no longer wanted goes first, so a new song's presets never sit beside the old one's.
        std::vector<int> unwanted;
        for (const auto &[key, preset] : pinnedKeys_)
            if (!wanted.contains(key)) unwanted.push_back(key);
        for (int key : unwanted)
            unpin(key, font);
        if (font >= 0) {
            for (int key = 0; key < kPresetKeys; ++key)
                if (wanted.contains(key) && !pinnedKeys_.count(key)) pin(key, font);
        }
        // Freed samples would otherwise stay in the process's heap.
        if (!unwanted.empty()) malloc_trim(0);
        lock.lock();
        busy_ = false;
        if (!dirty_) settled_.notify_all();
    }
}

// The preset a program change to `key` selects: FluidSynth falls back to the standard kit for a missing
// drum kit, and to bank 0 and then its piano for a missing melodic preset. {-1, -1} when there is none.
std::pair<int, int> PresetKeeper::resolve(int key, int font) const {
    fluid_sfont_t *sfont = fluid_synth_get_sfont_by_id(synth_, font);
    if (!sfont) return {-1, -1};
    const int bank = keyBank(key), program = keyProgram(key);
    const std::pair<int, int> tries[] = {
        {bank, program}, bank == kDrumBank ? std::pair{kDrumBank, 0} : std::pair{0, program}, {0, 0}};
    for (const auto &[b, p] : tries) {
        if (fluid_sfont_get_preset(sfont, b, p)) return {b, p};
        if (bank == kDrumBank && b == kDrumBank && p == 0) break;  // a kit never falls back to a piano
    }
    return {-1, -1};
}

void PresetKeeper::pin(int key, int font) {
    std::unique_lock<std::mutex> gate(gate_);  // the SoundFont is not replaced meanwhile
    const std::pair<int, int> preset = resolve(key, font);
    if (preset.first >= 0 && presetPins_[preset]++ == 0)
        fluid_synth_pin_preset(synth_, font, preset.first, preset.second);
    gate.unlock();
    // A preset the SoundFont does not have selects nothing, so there is nothing to load for it either.
    pinnedKeys_[key] = preset;
    inMemory_[size_t(key)].store(true, std::memory_order_release);
}

void PresetKeeper::unpin(int key, int font) {
    inMemory_[size_t(key)].store(false, std::memory_order_release);
    const std::pair<int, int> preset = pinnedKeys_[key];
    pinnedKeys_.erase(key);
    if (preset.first < 0) return;
    std::lock_guard<std::mutex> gate(gate_);
    if (--presetPins_[preset] == 0) {
        presetPins_.erase(preset);
        fluid_synth_unpin_preset(synth_, font, preset.first, preset.second);
    }
}

}  // namespace nw::output

// The presets a song, an accompaniment pattern or the keyboard selects, as the synthesizer finds them: a
// bank (0..127, or 128 for the drum kits the drum channel plays) and a program. A fixed-size set, so
// the engine can fill it without allocating.
#pragma once

#include <bitset>
#include <cstdint>

namespace nw::output {

inline constexpr int kDrumBank = 128;
inline constexpr int kDrumChannel = 9;
inline constexpr int kPresetKeys = (kDrumBank + 1) * 128;

// A bank and program packed into one index 0..kPresetKeys-1.
constexpr int presetKey(int bank, int program) {
    return bank * 128 + (program & 0x7F);
}
constexpr int keyBank(int key) {
    return key / 128;
}
constexpr int keyProgram(int key) {
    return key % 128;
}

class ProgramSet {
  public:
    // A program change on `channel` in bank 0 (the drum channel plays the kits).
    void addChange(int channel, int program) {
        bits_.set(size_t(presetKey(channel == kDrumChannel ? kDrumBank : 0, program)));
    }
    void add(int key) { bits_.set(size_t(key)); }
    void remove(int key) { bits_.reset(size_t(key)); }
    bool contains(int key) const { return bits_.test(size_t(key)); }
    size_t size() const { return bits_.count(); }
    void merge(const ProgramSet &other) { bits_ |= other.bits_; }

  private:
    std::bitset<kPresetKeys> bits_;
};

// What the engine expects to select soon, each replacing the last of its kind.
enum class Expected : uint8_t { Song, Pattern, Keyboard };
inline constexpr Expected kEveryExpected[] = {Expected::Song, Expected::Pattern, Expected::Keyboard};

}  // namespace nw::output

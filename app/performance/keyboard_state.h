#pragma once
// The keyboard model: the voice and pitch of every note slot, the function of every virtual-key code, the
// controller numbers of the buttons and channels and the layer voices of the harmony effects. How these
// lie in the `Key` file and the key map file is the business of the code that reads and writes them.
#include <array>
#include <cstdint>
#include <string>

namespace piano {

constexpr int kSlotCount = 60;
constexpr int kKeyCodeCount = 250;  // codes 250 and above have no entry in the map
constexpr int kControllerButtonCount = 4;
constexpr int kMidiChannelCount = 16;
constexpr int kFirstLayeredEffect = 6;  // effects 6..11 layer two voices
constexpr int kLastLayeredEffect = 11;
// The controller target 1..4 is a controller button; this one is the accompaniment's controller slider.
constexpr int kControllerTargetAccomp = 5;

struct KeyboardState {
    // Slots count from 1. The map files keep one byte before slot 1's voice, held in slotVoices[0].
    std::array<uint8_t, kSlotCount + 1> slotVoices{};
    std::array<uint8_t, kSlotCount + 1> slotPitches{};  // [0] unused
    std::array<uint8_t, kKeyCodeCount> keyFunctions{};
    std::array<uint8_t, kControllerButtonCount + 1> buttonControllers{};  // buttons 1..4; [0] unused
    std::array<uint8_t, kMidiChannelCount> channelControllers{};
    std::array<uint8_t, kMidiChannelCount> channelControlValues{};
    std::array<uint8_t, kMidiChannelCount> channelVoices{};
    std::array<uint8_t, kLastLayeredEffect + 1> layerVoices1{};  // effects 6..11
    std::array<uint8_t, kLastLayeredEffect + 1> layerVoices2{};
    uint8_t controllerTargetValue = 0;

    uint8_t &slotVoice(int slot) { return slotVoices[slot]; }
    uint8_t slotVoice(int slot) const { return slotVoices[slot]; }
    uint8_t &slotPitch(int slot) { return slotPitches[slot]; }
    uint8_t slotPitch(int slot) const { return slotPitches[slot]; }
    uint8_t &keyFunction(int code) { return keyFunctions[code]; }
    uint8_t keyFunction(int code) const { return keyFunctions[code]; }
    uint8_t &buttonController(int button) { return buttonControllers[button]; }
    uint8_t buttonController(int button) const { return buttonControllers[button]; }
    uint8_t &channelController(int channel) { return channelControllers[channel]; }
    uint8_t channelController(int channel) const { return channelControllers[channel]; }
    uint8_t &channelControlValue(int channel) { return channelControlValues[channel]; }
    uint8_t channelControlValue(int channel) const { return channelControlValues[channel]; }
    uint8_t &channelVoice(int channel) { return channelVoices[channel]; }
    uint8_t channelVoice(int channel) const { return channelVoices[channel]; }
    uint8_t &chordVoice1(int effect) { return layerVoices1[effect]; }
    uint8_t chordVoice1(int effect) const { return layerVoices1[effect]; }
    uint8_t &chordVoice2(int effect) { return layerVoices2[effect]; }
    uint8_t chordVoice2(int effect) const { return layerVoices2[effect]; }
    uint8_t &controllerTarget() { return controllerTargetValue; }
    uint8_t controllerTarget() const { return controllerTargetValue; }

    bool operator==(const KeyboardState &) const = default;

    // The bare pitches: slot n sounds 35 + n; nothing else is touched.
    void installDefaultMap() {
        for (int slot = 1; slot <= kSlotCount; ++slot)
            slotPitch(slot) = static_cast<uint8_t>(35 + slot);
    }
};

// Both map files (`Key` and the key map file) begin alike: the byte before slot 1's voice, the voices of
// slots 1..60, the pitches of slots 1..`lastPitchSlot` and the key functions. Calls visit(offset, field)
// for each in file order; returns the offset after them.
template <typename State, typename Visit>
int ForEachMapHeadField(State &state, int lastPitchSlot, Visit visit) {
    int at = 0;
    for (int slot = 0; slot <= kSlotCount; ++slot)
        visit(at++, state.slotVoices[slot]);
    for (int slot = 1; slot <= lastPitchSlot; ++slot)
        visit(at++, state.slotPitches[slot]);
    for (auto &function : state.keyFunctions)
        visit(at++, function);
    return at;
}

// Key function values.
constexpr int kFirstControllerStep = 60;  // 60..75: controller step 1..16
constexpr int kLastControllerStep = 75;
constexpr int kFirstButtonSelect = 76;  // 76..79: select controller button 1..4
constexpr int kLastButtonSelect = 79;

}  // namespace piano

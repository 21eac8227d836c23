// The built-in synthesizer as a device, and what plays messages on it.
//
// A layer strikes the same key twice on one channel, each time with another program. FluidSynth's own
// note-on releases whatever sounds on that channel and key, so only the last layer would be heard (and
// with only the samples in use in memory, FluidSynth starts no voice of a preset outside its channels).
// Each channel therefore has layer channels beyond the sixteen, which follow every controller, bend and
// pressure of their channel: while a key is held, a strike with another preset sounds on a layer
// channel set to that preset, beside the others; the key's note-off releases them all. A strike with
// the same preset still restarts the note, as a re-struck key should.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <memory>

#include "output.h"

namespace nw::output {

class PresetKeeper;
class SynthAudio;

// The master volume (0..65535) as the synthesizer's gain.
double gainForVolume(uint32_t volume);

// Plays packed short messages on a FluidSynth synthesizer, layers included.
class SynthPlayer {
  public:
    // The channel itself and its layer channels: this many presets sound on one key at once.
    static constexpr int kLayers = 4;
    // The channels the synthesizer must have (synth.midi-channels).
    static constexpr int kSynthChannels = 16 * kLayers;

    explicit SynthPlayer(fluid_synth_t *synth);

    void send(uint32_t packed);

  private:
    void noteOn(int channel, int key, int velocity);
    void noteOff(int channel, int key);
    template <typename Apply>
    void toEveryLayer(int channel, Apply apply) {
        for (int layer = 0; layer < kLayers; ++layer)
            apply(channel + 16 * layer);
    }

    fluid_synth_t *synth_;
    // The preset that struck each held key last on each layer; null once the key is released. An entry
    // left behind by an all-notes-off only makes the next strike take another layer.
    fluid_preset_t *struckWith_[kLayers][16][128] = {};
};

// What a device asks of the synthesizer it plays on. Every device open on it shares its ownership, so a
// device still open at process exit keeps it alive until it closes.
class SharedSynth {
  public:
    virtual fluid_synth_t *synth() const = 0;
    virtual SynthAudio &audioPath() = 0;
    virtual PresetKeeper &presets() = 0;
    // NW_OUTPUT_LOST or NW_OUTPUT_BACK when the sound output was lost or came back since the last call.
    virtual uint32_t takeChange() = 0;

  protected:
    ~SharedSynth() = default;
};

// Messages wait (in the engine, in order) while a preset's samples load, and a program change waits
// until the samples of the preset it selects are in memory: the engine's threads never wait for a load.
class SynthDevice final : public Device {
  public:
    explicit SynthDevice(std::shared_ptr<SharedSynth> synth);
    ~SynthDevice() override;

    int32_t send(uint32_t packed) override;
    void setVolume(uint32_t volume) override;
    uint32_t takeOutputChange() override;
    void expect(Expected which, const ProgramSet &programs) override;

  private:
    std::shared_ptr<SharedSynth> owner_;
    fluid_synth_t *synth_;
    SynthAudio &audio_;
    PresetKeeper &presets_;
    SynthPlayer player_;
    uint8_t bank_[16] = {};  // each channel's bank select (the synthesizer takes its first byte alone)
};

}  // namespace nw::output

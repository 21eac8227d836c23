// Plays packed short messages on a FluidSynth synthesizer.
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

namespace nw::output {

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

}  // namespace nw::output

/*
 * Turns packed short messages into FluidSynth calls on a channel and its layer channels (channel +
 * 16 × layer). Controllers, bends and pressures reach every layer so they stay in step, while a
 * program change sets the base channel alone; a layer channel takes that preset only when a note
 * lands on it. struckWith_ ties note-ons and note-offs together.
 */
#include "synth_player.h"

namespace nw::output {

// Layers 1 to 3 of drum channel 9 are channels 25, 41 and 57.
SynthPlayer::SynthPlayer(fluid_synth_t *synth) : synth_(synth) {
    // The drum channel's layers play kits too.
    for (int layer = 1; layer < kLayers; ++layer)
        fluid_synth_set_channel_type(synth_, 9 + 16 * layer, CHANNEL_TYPE_DRUM);
}

void SynthPlayer::send(uint32_t packed) {
    const int status = int(packed & 0xFF), d1 = int(packed >> 8 & 0x7F), d2 = int(packed >> 16 & 0x7F);
    const int channel = status & 0x0F;
    switch (status & 0xF0) {
        case 0x80:
            noteOff(channel, d1);
            break;
        case 0x90:
            // A note-on with velocity 0 is a note-off.
            d2 ? noteOn(channel, d1, d2) : noteOff(channel, d1);
            break;
        case 0xA0:
            toEveryLayer(channel, [&](int c) { fluid_synth_key_pressure(synth_, c, d1, d2); });
            break;
        case 0xB0:
            toEveryLayer(channel, [&](int c) { fluid_synth_cc(synth_, c, d1, d2); });
            break;
        case 0xC0:
            fluid_synth_program_change(synth_, channel, d1);
            break;
        case 0xD0:
            toEveryLayer(channel, [&](int c) { fluid_synth_channel_pressure(synth_, c, d1); });
            break;
        case 0xE0:
            // Fourteen bits, low seven first: d1 = 0, d2 = 0x40 gives 8192, the centre.
            toEveryLayer(channel, [&](int c) { fluid_synth_pitch_bend(synth_, c, d1 | d2 << 7); });
            break;
        default:
            break;  // system messages mean nothing to the synthesizer
    }
}

void SynthPlayer::noteOn(int channel, int key, int velocity) {
    fluid_preset_t *preset = fluid_synth_get_channel_preset(synth_, channel);
    // The layer the preset holds the key on (it restarts there), else the first free one.
    int layer = -1;
    // Re-striking with the same preset reuses its layer, so the note restarts instead of stacking.
    for (int l = 0; l < kLayers && layer < 0; ++l)
        if (struckWith_[l][channel][key] == preset) layer = l;
    for (int l = 0; l < kLayers && layer < 0; ++l)
        if (!struckWith_[l][channel][key]) layer = l;
    if (layer < 0) layer = kLayers - 1;  // every layer busy: the last one is struck over
    const int target = channel + 16 * layer;
    // Layer 0 is the channel itself and keeps its own program.
    if (layer > 0 && preset && fluid_synth_get_channel_preset(synth_, target) != preset)
        fluid_synth_program_select(synth_, target, fluid_sfont_get_id(fluid_preset_get_sfont(preset)),
                                   fluid_preset_get_banknum(preset), fluid_preset_get_num(preset));
    fluid_synth_noteon(synth_, target, key, velocity);
    struckWith_[layer][channel][key] = preset;
}

void SynthPlayer::noteOff(int channel, int key) {
    // The base channel is released even with no entry, so notes struck before an entry existed
    // still end.
    fluid_synth_noteoff(synth_, channel, key);
    struckWith_[0][channel][key] = nullptr;
    for (int layer = 1; layer < kLayers; ++layer) {
        if (!struckWith_[layer][channel][key]) continue;
        fluid_synth_noteoff(synth_, channel + 16 * layer, key);
        struckWith_[layer][channel][key] = nullptr;
    }
}

}  // namespace nw::output

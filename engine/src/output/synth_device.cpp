#include "synth_device.h"

#include <mutex>

#include "preset_keeper.h"
#include "synth_audio.h"

namespace nw::output {
namespace {

// The gain at the top of the master volume: a ten-key layered chord over a loud song still stays below
// full scale there.
constexpr double kFullScaleGain = 0.7;

}  // namespace

// The gain follows the square of the volume, as loudness controls do: half volume is -12 dB, so the
// whole slider is useful, and the program's default place sits 6.5 dB below the top, which leaves the
// headroom for everything playing at once.
double gainForVolume(uint32_t volume) {
    const double share = double(volume & 0xFFFF) / 65535.0;
    return kFullScaleGain * share * share;
}

SynthDevice::SynthDevice(std::shared_ptr<SharedSynth> synth)
    : owner_(std::move(synth)),
      synth_(owner_->synth()),
      audio_(owner_->audioPath()),
      presets_(owner_->presets()),
      player_(synth_) {}

SynthDevice::~SynthDevice() {
    fluid_synth_all_sounds_off(synth_, -1);
    fluid_synth_system_reset(synth_);
    audio_.wake();
}

int32_t SynthDevice::send(uint32_t packed) {
    std::unique_lock<std::mutex> gate(presets_.gate(), std::try_to_lock);
    if (!gate) return kSendLater;
    const int status = int(packed & 0xF0), channel = int(packed & 0x0F), data1 = int(packed >> 8 & 0x7F);
    if (status == 0xB0 && data1 == 0 && channel != kDrumChannel)
        bank_[channel] = uint8_t(packed >> 16 & 0x7F);
    if (status == 0xC0) {
        const int key = presetKey(channel == kDrumChannel ? kDrumBank : bank_[channel], data1);
        presets_.selected(key);
        if (!presets_.ready(key)) return kSendLater;
    }
    player_.send(packed);
    audio_.wake();
    return 0;
}

void SynthDevice::setVolume(uint32_t volume) {
    fluid_synth_set_gain(synth_, float(gainForVolume(volume)));
    audio_.wake();
}

uint32_t SynthDevice::takeOutputChange() {
    return owner_->takeChange();
}

void SynthDevice::expect(Expected which, const ProgramSet &programs) {
    presets_.expect(which, programs);
}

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
    for (int l = 0; l < kLayers && layer < 0; ++l)
        if (struckWith_[l][channel][key] == preset) layer = l;
    for (int l = 0; l < kLayers && layer < 0; ++l)
        if (!struckWith_[l][channel][key]) layer = l;
    if (layer < 0) layer = kLayers - 1;  // every layer busy: the last one is struck over
    const int target = channel + 16 * layer;
    if (layer > 0 && preset && fluid_synth_get_channel_preset(synth_, target) != preset)
        fluid_synth_program_select(synth_, target, fluid_sfont_get_id(fluid_preset_get_sfont(preset)),
                                   fluid_preset_get_banknum(preset), fluid_preset_get_num(preset));
    fluid_synth_noteon(synth_, target, key, velocity);
    struckWith_[layer][channel][key] = preset;
}

void SynthPlayer::noteOff(int channel, int key) {
    fluid_synth_noteoff(synth_, channel, key);
    struckWith_[0][channel][key] = nullptr;
    for (int layer = 1; layer < kLayers; ++layer) {
        if (!struckWith_[layer][channel][key]) continue;
        fluid_synth_noteoff(synth_, channel + 16 * layer, key);
        struckWith_[layer][channel][key] = nullptr;
    }
}

}  // namespace nw::output

#include "synth_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nw::output {
namespace {

// Half a second of silence before the synthesizer rests: longer than any envelope's delay before a
// voice is heard.
constexpr float kQuietSecondsBeforeSleep = 0.5f;

float peakOf(const float *left, const float *right, int frames) {
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    return peak;
}

}  // namespace

SynthAudio::SynthAudio(fluid_synth_t *synth, float sampleRate)
    : synth_(synth), limiter_(sampleRate), gate_(uint32_t(kQuietSecondsBeforeSleep * sampleRate)) {}

int SynthAudio::render(int frames, int outputs, float *out[]) {
    if (outputs < 2 || frames <= 0) return FLUID_FAILED;
    frames_.fetch_add(uint64_t(frames), std::memory_order_release);
    float *left = out[0], *right = out[1];
    const bool runs = gate_.runs(woken_.exchange(false, std::memory_order_acq_rel));
    running_.store(runs, std::memory_order_relaxed);
    if (!runs) {
        std::memset(left, 0, sizeof(float) * size_t(frames));
        std::memset(right, 0, sizeof(float) * size_t(frames));
        return FLUID_OK;
    }
    // The drivers give no buffers of their own for the effects: reverb and chorus mix into the dry pair.
    float *effects[4] = {left, right, left, right};
    std::memset(left, 0, sizeof(float) * size_t(frames));
    std::memset(right, 0, sizeof(float) * size_t(frames));
    const int result = fluid_synth_process(synth_, frames, 4, effects, 2, out);
    gate_.rendered(peakOf(left, right, frames), uint32_t(frames));
    limiter_.process(left, right, size_t(frames));
    return result;
}

int SynthAudio::callback(void *data, int frames, int, float *[], int outputs, float *out[]) {
    return static_cast<SynthAudio *>(data)->render(frames, outputs, out);
}

}  // namespace nw::output

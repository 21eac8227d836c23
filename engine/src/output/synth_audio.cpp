#include "synth_audio.h"

#include <sys/eventfd.h>
#include <unistd.h>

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
    : synth_(synth),
      limiter_(sampleRate),
      gate_(uint32_t(kQuietSecondsBeforeSleep * sampleRate)),
      wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SynthAudio::~SynthAudio() {
    if (wakeFd_ >= 0) close(wakeFd_);
}

void SynthAudio::wake() {
    woken_.store(true);
    if (resting_.load() && wakeFd_ >= 0) {
        const uint64_t one = 1;
        (void)!write(wakeFd_, &one, sizeof one);
    }
}

int SynthAudio::render(int frames, int outputs, float *out[]) {
    if (outputs < 2 || frames <= 0) return FLUID_FAILED;
    frames_.fetch_add(uint64_t(frames), std::memory_order_release);
    float *left = out[0], *right = out[1];
    bool runs = gate_.runs(woken_.exchange(false));
    if (!runs && !resting_.load()) {
        resting_.store(true);
        // A wake that came while the rest began is not lost: it is seen here, or it saw the rest.
        if (woken_.exchange(false)) runs = gate_.runs(true);
    }
    if (runs) resting_.store(false);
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

#include "limiter.h"

#include <algorithm>
#include <cmath>

namespace nw::output {

Limiter::Limiter(float sampleRate) : release_(std::exp(-1.0f / (0.08f * sampleRate))) {}

void Limiter::process(float *left, float *right, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(left[i]), std::fabs(right[i]));
        envelope_ = std::max(peak, envelope_ * release_);
        if (envelope_ <= kThreshold) continue;
        // The envelope is at least this sample's peak, so the product stays at or below the threshold.
        const float gain = kThreshold / envelope_;
        left[i] *= gain;
        right[i] *= gain;
    }
}

}  // namespace nw::output

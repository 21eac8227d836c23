// Keeps the synthesizer's output below full scale whatever plays at once. Stereo-linked, with an instant
// attack and no look-ahead (look-ahead would delay every key): the gain drops at the very sample that
// would pass the threshold, then recovers smoothly. Sound that stays below the threshold passes
// untouched, sample for sample.
#pragma once

#include <cstddef>

namespace nw::output {

class Limiter {
  public:
    // -1 dBFS: room for the sound server's own conversion to integers.
    static constexpr float kThreshold = 0.891f;

    explicit Limiter(float sampleRate);

    // Limits one block of left and right samples in place.
    void process(float *left, float *right, size_t frames);

  private:
    float release_;          // per-sample decay of the envelope, about 80 ms to recover
    float envelope_ = 0.0f;  // the recent peak, never below what is playing now
};

}  // namespace nw::output

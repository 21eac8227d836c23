// The built-in synthesizer's audio path: the sound server's driver thread calls render() for every
// period. Silence costs nothing: while nothing sounds the synthesizer is not run and the period is
// written as zeros, and the path rests; a stream that can stop asking (pulse_stream.h) stops until the
// next message makes the wake descriptor readable. What is rendered passes the limiter. The frames asked for
// are counted, so a watcher can tell a stream that plays (asking in real time) from one that stopped being
// served or that races (a driver whose writes fail at once asks again at once).
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>

#include "limiter.h"
#include "quiet_gate.h"

namespace nw::output {

class SynthAudio {
  public:
    SynthAudio(fluid_synth_t *synth, float sampleRate);
    ~SynthAudio();
    SynthAudio(const SynthAudio &) = delete;
    SynthAudio &operator=(const SynthAudio &) = delete;

    // Something was sent to the synthesizer: the next period runs it. Never blocks.
    void wake();

    // Nothing sounds: the synthesizer is not run until the next wake.
    bool resting() const { return resting_.load(); }
    // An eventfd that becomes readable when a wake ends a rest.
    int wakeFd() const { return wakeFd_; }

    // Renders one period into two (left, right) buffers; called by one thread at a time.
    int render(int frames, int outputs, float *out[]);

    // Counts the frames asked for so far.
    uint64_t frames() const { return frames_.load(std::memory_order_acquire); }

    // fluid_audio_func_t for new_fluid_audio_driver2, `data` being a SynthAudio.
    static int callback(void *data, int frames, int nfx, float *fx[], int outputs, float *out[]);

  private:
    fluid_synth_t *synth_;
    Limiter limiter_;
    QuietGate gate_;
    int wakeFd_ = -1;
    // A wake and the start of a rest may cross; both are sequentially consistent, so either the rest
    // sees the wake or the wake sees the rest and signals it.
    std::atomic<bool> woken_{true};
    std::atomic<bool> resting_{false};
    std::atomic<uint64_t> frames_{0};
};

}  // namespace nw::output

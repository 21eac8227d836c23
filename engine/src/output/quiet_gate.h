// Decides, period by period, whether the synthesizer needs to run. It runs from the moment it is woken
// (any message sent to it) until its output has stayed below audibility for a while: then every voice
// has ended and the reverb's and chorus's tails have died away, and rendering would only compute
// silence. Voices FluidSynth still keeps then are below its own noise floor; they go on from where they
// were at the next message.
#pragma once

#include <cstdint>

namespace nw::output {

class QuietGate {
  public:
    // Well below what 16 bits can carry (-96 dBFS).
    static constexpr float kInaudible = 1e-5f;  // -100 dBFS

    explicit QuietGate(uint32_t quietFramesBeforeSleep) : sleepAfter_(quietFramesBeforeSleep) {}

    // Whether this period is rendered; `woken` tells that something was sent since the last period.
    bool runs(bool woken) {
        if (woken) {
            running_ = true;
            quietFrames_ = 0;
        }
        return running_;
    }

    // After a rendered period: its loudest sample.
    void rendered(float peak, uint32_t frames) {
        quietFrames_ = peak > kInaudible ? 0 : quietFrames_ + frames;
        if (quietFrames_ >= sleepAfter_) running_ = false;
    }

    bool running() const { return running_; }

  private:
    uint32_t sleepAfter_;
    uint32_t quietFrames_ = 0;
    bool running_ = true;  // the first periods settle whatever the synthesizer starts with
};

}  // namespace nw::output

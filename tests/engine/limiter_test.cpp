// The synthesizer's output stage: the limiter keeps every sample below full scale and leaves quieter
// sound as it was; the quiet gate lets the synthesizer rest only once its output has died away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "output/limiter.h"
#include "output/quiet_gate.h"

namespace nw::output {
namespace {

constexpr float kRate = 48000.0f;

// One second of a 440 Hz tone at `amplitude`, as a left and a right channel (the right a little
// quieter), with an attack from nothing to the full amplitude in the first millisecond.
struct Tone {
    explicit Tone(float amplitude) : left(size_t(kRate)), right(size_t(kRate)) {
        for (size_t i = 0; i < left.size(); ++i) {
            const float attack = std::min(1.0f, float(i) / 48.0f);
            left[i] = attack * amplitude * std::sin(2.0f * float(M_PI) * 440.0f * float(i) / kRate);
            right[i] = 0.8f * left[i];
        }
    }
    std::vector<float> left, right;
};

void limit(Tone &tone) {
    Limiter limiter(kRate);
    // In periods, as the sound server asks for them.
    for (size_t at = 0; at < tone.left.size(); at += 128) {
        const size_t frames = std::min<size_t>(128, tone.left.size() - at);
        limiter.process(tone.left.data() + at, tone.right.data() + at, frames);
    }
}

float peak(const std::vector<float> &samples) {
    float p = 0.0f;
    for (float s : samples)
        p = std::max(p, std::fabs(s));
    return p;
}

TEST(Limiter, SoundBelowTheThresholdPassesSampleForSample) {
    for (float amplitude : {0.01f, 0.5f, 0.89f}) {
        Tone tone(amplitude);
        const Tone original = tone;
        limit(tone);
        EXPECT_EQ(tone.left, original.left) << amplitude;
        EXPECT_EQ(tone.right, original.right) << amplitude;
    }
}

TEST(Limiter, NoSampleReachesTheThresholdHoweverLoudTheInput) {
    for (float amplitude : {0.95f, 1.5f, 4.0f, 100.0f}) {
        Tone tone(amplitude);
        limit(tone);
        EXPECT_LE(peak(tone.left), Limiter::kThreshold * 1.0001f) << amplitude;
        EXPECT_LE(peak(tone.right), Limiter::kThreshold * 1.0001f) << amplitude;
        // Held loud, the tone is turned down, not squared off: the limited tone keeps the original's
        // shape, the two channels the same gain.
        const size_t late = tone.left.size() - 100;
        EXPECT_NEAR(tone.right[late] / tone.left[late], 0.8f, 1e-4f) << amplitude;
        EXPECT_GT(peak(tone.left), 0.8f * Limiter::kThreshold) << amplitude;
    }
}

TEST(QuietGate, RunsFromAWakeUntilItsOutputHasStayedInaudible) {
    QuietGate gate(1000);
    EXPECT_TRUE(gate.runs(false));  // at start, whatever the synthesizer begins with is settled
    gate.rendered(0.0f, 1000);
    EXPECT_FALSE(gate.runs(false));

    EXPECT_TRUE(gate.runs(true));  // a message wakes it
    gate.rendered(0.0f, 900);
    gate.rendered(0.2f, 100);  // a voice sounds after a delay: the quiet starts again
    gate.rendered(0.0f, 900);
    EXPECT_TRUE(gate.runs(false));
    gate.rendered(QuietGate::kInaudible / 2, 100);  // a reverb tail below audibility counts as quiet
    EXPECT_FALSE(gate.runs(false));
}

}  // namespace
}  // namespace nw::output

// The sound comes back by itself: the engine's built-in synthesizer plays into a sound server of the
// test's own (PulseAudio, or PipeWire when built with NWTEST_PIPEWIRE), the server is killed (or only
// the stream is), and the sound must return once the server is there again, with the synthesizer as it
// was, the host told once of the loss and once of the return.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "monitor_recording.h"
#include "notewire/notewire.h"
#ifdef NWTEST_PIPEWIRE
#include "pipewire_server.h"
#else
#include "pulse_server.h"
#endif
#include "song_support.h"

namespace nwtest {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
#ifdef NWTEST_PIPEWIRE
using Server = PipeWireServer;
#else
using Server = PulseServer;
#endif

// The output changes the engine posted, in order.
struct Host {
    std::mutex mutex;
    std::vector<uint32_t> changes;

    static void post(void *context, uint32_t message, uint32_t wparam, uint32_t) {
        if (message != WM_MDRV_OUTPUT) return;
        auto *self = static_cast<Host *>(context);
        std::lock_guard<std::mutex> guard(self->mutex);
        self->changes.push_back(wparam);
    }
    static int32_t messageBox(void *, const char *text, const char *, uint32_t) {
        ADD_FAILURE() << "a message box stopped the program: " << text;
        return NW_IDOK;
    }
    std::vector<uint32_t> seen() {
        std::lock_guard<std::mutex> guard(mutex);
        return changes;
    }
    // Waits (a generous while, never asserting on the time) for the `count`th change; returns it or 0.
    uint32_t waitFor(size_t count) {
        for (int n = 0; n < 300; ++n) {
            if (const auto now = seen(); now.size() >= count) return now[count - 1];
            std::this_thread::sleep_for(50ms);
        }
        return 0;
    }
};

// A level over part of a recording: the peak, and the RMS level of its last 300 ms (what a held note
// keeps), in dBFS.
struct Held {
    double peak = -200.0;
    double late = -200.0;
};

class SoundComesBack : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = new Server;
        ASSERT_TRUE(server_->running()) << "the sound server did not start: " << server_->failure();
#ifdef NWTEST_PIPEWIRE
        MonitorRecording::pipeWire = true;
#endif
        setenv("NOTEWIRE_AUDIO_DRIVER", "pulseaudio", 1);
        unsetenv("NOTEWIRE_AUDIO_FILE");
        unsetenv("NOTEWIRE_CAPTURE");
        library_ = dlopen(NOTEWIRE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        control_ = reinterpret_cast<decltype(&ControlMidiDrv)>(dlsym(library_, "ControlMidiDrv"));
        keyboard_ = reinterpret_cast<decltype(&sME1)>(dlsym(library_, "sME1"));
        ASSERT_TRUE(control_ && keyboard_);
        static const NwHost host{&host_, &Host::post, &Host::messageBox};
        control_(MDRV_OPEN, 0, &host, "");
        // What the synthesizer must keep: a quiet master volume, an organ (it sounds while held) at a
        // lowered channel volume.
        control_(MDRV_SET_VOLUME, 30000, nullptr, "");
        keyboard_(0xC0, 19, 0);
        keyboard_(0xB0, 7, 70);
        waitUntilHeard();
    }

    // Strikes a key until it is heard (a generous number of times); false if it never is.
    static bool waitUntilHeard() {
        for (int n = 0; n < 40; ++n)
            if (hold(60, 250ms).peak > -60.0) return true;
        return false;
    }

    static void TearDownTestSuite() {
        if (control_) control_(MDRV_CLOSE_DEVICE, 0, nullptr, "");
        if (library_) dlclose(library_);
        delete server_;
    }

    // Holds `key` for `length` and records it with what follows (until the organ's release has ended).
    static Held hold(int key, std::chrono::milliseconds length) {
        return recordWhile(
            [&] {
                keyboard_(0x90, key, 100);
                std::this_thread::sleep_for(length);
            },
            [&] { keyboard_(0x80, key, 0); });
    }

    static Held recordWhile(const std::function<void()> &play, const std::function<void()> &end) {
        MonitorRecording recording(tempDir_.file("take.raw"));
        for (int n = 0; n < 100 && !recording.started(); ++n)
            std::this_thread::sleep_for(50ms);
        const size_t from = recording.samples().size();
        play();
        const size_t until = recording.samples().size();
        end();
        std::this_thread::sleep_for(300ms);
        recording.stop();
        const std::vector<int16_t> all = recording.samples();
        auto span = [&all](size_t begin, size_t end) {
            end = std::min(end, all.size());
            return std::vector<int16_t>(all.begin() + long(std::min(begin, end)), all.begin() + long(end));
        };
        auto rms = [](const std::vector<int16_t> &samples) {
            double sum = 0.0;
            for (int16_t s : samples)
                sum += double(s) * double(s);
            return samples.empty() || sum == 0.0 ? -200.0
                                                 : 10.0 * std::log10(sum / double(samples.size())) - 90.3;
        };
        constexpr size_t kLate = 2 * 14400;  // 300 ms of stereo at 48 kHz
        Held held;
        held.peak = measure(span(from, all.size())).peakDbfs;
        held.late = rms(span(until > from + kLate ? until - kLate : from, until));
        return held;
    }

    // The sound that returns must be the sound that was there: the same note as loud while held (a
    // reset program, channel volume or master volume is several dB away). The peaks of the organ's
    // chorus wander more from strike to strike (seen up to 2.2 dB apart on the same sound), so they
    // only show that the note sounds at all.
    static void expectSameSound(const Held &before, const Held &after) {
        std::printf("[ level    ] before: peak %.1f, held %.1f dBFS; after: peak %.1f, held %.1f dBFS\n",
                    before.peak, before.late, after.peak, after.late);
        EXPECT_GT(before.peak, -40.0);
        EXPECT_NEAR(after.peak, before.peak, 4.0);
        EXPECT_NEAR(after.late, before.late, 1.0);
    }

    static inline Server *server_ = nullptr;
    static inline void *library_ = nullptr;
    static inline decltype(&ControlMidiDrv) control_ = nullptr;
    static inline decltype(&sME1) keyboard_ = nullptr;
    static inline Host host_;
    static inline nw::test::TempDir tempDir_;
};

TEST_F(SoundComesBack, AfterTheServerIsKilledAndStartedAgain) {
    const Held before = hold(60, 1500ms);
    const size_t told = host_.seen().size();

    keyboard_(0x90, 67, 100);  // held across the gap
    server_->kill();
    EXPECT_EQ(host_.waitFor(told + 1), uint32_t(NW_OUTPUT_LOST));
    // Everything else goes on meanwhile: the engine answers and takes notes.
    EXPECT_EQ(control_(MDRV_SET_VOLUME, 30000, nullptr, ""), 1);
    EXPECT_EQ(keyboard_(0x90, 72, 100), 0);
    EXPECT_EQ(keyboard_(0x80, 72, 0), 0);

    ASSERT_TRUE(server_->start()) << "the sound server did not start again: " << server_->failure();
    const auto answered = Clock::now();
    EXPECT_EQ(host_.waitFor(told + 2), uint32_t(NW_OUTPUT_BACK));
    std::printf("[ recovery ] sound back %lld ms after the server answered\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - answered).count()));

    // The note held across the gap has ended: nothing plays until a key does.
    const Held gap = recordWhile([] { std::this_thread::sleep_for(1s); }, [] {});
    EXPECT_LT(gap.peak, -80.0) << "a note held across the gap still sounds";
    keyboard_(0x80, 67, 0);

    expectSameSound(before, hold(60, 1500ms));
    EXPECT_EQ(host_.seen().size(), told + 2) << "told more than once";
}

// Only the stream goes: a new one is there before the user would need telling.
TEST_F(SoundComesBack, AfterItsStreamIsKilled) {
    const Held before = hold(64, 1500ms);
    const size_t told = host_.seen().size();

    // Stream numbers are never reused: the new stream is one that was not there.
    const std::string killed = tempDir_.file("killed");
    ASSERT_EQ(std::system(("pactl list short sink-inputs | cut -f1 >" + killed).c_str()), 0);
    ASSERT_TRUE(server_->killStreams());
    const std::string newStream = "pactl list short sink-inputs | cut -f1 | grep -qvxFf " + killed;
    for (int n = 0; n < 200 && std::system(newStream.c_str()) != 0; ++n)
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(waitUntilHeard());

    expectSameSound(before, hold(64, 1500ms));
    EXPECT_EQ(host_.seen().size(), told);
}

}  // namespace
}  // namespace nwtest

/*
 * Creates a float stereo 48 kHz playback stream on a threaded PulseAudio main loop and feeds it
 * from SynthAudio. open builds the object, and connect runs the setup under the loop lock. It
 * blocks on the loop's condition until first the context and then the stream leave their
 * transitional states, and the state callbacks record failure and signal that wait. Once running,
 * the server's loop calls writable, which renders blocks into the server's buffer and corks the
 * stream when the audio path rests; a read on SynthAudio's wake descriptor uncorks it.
 */
#include "pulse_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "synth_audio.h"

namespace nw::output {
namespace {

constexpr uint32_t kSampleRate = 48000;
// fill's stack buffers hold one block, so a request larger than 128 frames is rendered over
// several render calls.
constexpr int kBlock = 128;  // frames rendered at a time
// One interleaved frame: a left float, then a right float, 8 bytes.
constexpr size_t kFrameBytes = 2 * sizeof(float);

void drop(pa_operation *operation) {
    if (operation) pa_operation_unref(operation);
}

bool contextReady(pa_context *context) {
    return context && pa_context_get_state(context) == PA_CONTEXT_READY;
}
bool contextGone(pa_context *context) {
    return !context || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context));
}

}  // namespace

PulseStream::PulseStream(SynthAudio &audio) : audio_(audio) {}

std::unique_ptr<PulseStream> PulseStream::open(SynthAudio &audio, int periodFrames) {
    std::unique_ptr<PulseStream> stream(new PulseStream(audio));
    // A failed connect returns null, and the destructor then frees whatever was created before the
    // failure.
    if (!stream->connect(periodFrames)) return nullptr;
    return stream;
}

bool PulseStream::connect(int periodFrames) {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return false;
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop_);
    context_ = pa_context_new(api, "Piano");
    if (!context_) return false;
    pa_context_set_state_callback(context_, &PulseStream::contextState, this);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) return false;
    if (pa_threaded_mainloop_start(loop_) < 0) return false;

    // The callbacks run on the loop thread, so the setup below holds the loop lock;
    // pa_threaded_mainloop_wait releases it while waiting.
    pa_threaded_mainloop_lock(loop_);
    // Stops on READY or on failure; a refused connection would otherwise leave it waiting forever.
    waitReady([](PulseStream &s) { return contextReady(s.context_) || contextGone(s.context_); });
    bool ok = contextReady(context_);
    if (ok) {
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kSampleRate, 2};
        stream_ = pa_stream_new(context_, "Piano", &spec, nullptr);
        ok = stream_ != nullptr;
    }
    if (ok) {
        pa_stream_set_state_callback(stream_, &PulseStream::streamState, this);
        pa_stream_set_write_callback(stream_, &PulseStream::writable, this);
        // As small as FluidSynth's own PulseAudio driver keeps it (a period in the server's buffer,
        // asked for half a period at a time): a key sounds within the period.
        pa_buffer_attr attr{};
        attr.maxlength = uint32_t(-1);
        // For a 256-frame period: tlength is 256 × 8 = 2048 bytes and minreq 128 × 8 = 1024 bytes.
        attr.tlength = uint32_t(periodFrames) * kFrameBytes;
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(periodFrames / 2) * kFrameBytes;
        attr.fragsize = uint32_t(-1);
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                             PA_STREAM_AUTO_TIMING_UPDATE);
        ok = pa_stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) == 0;
    }
    if (ok) {
        waitReady([](PulseStream &s) {
            const pa_stream_state_t state = pa_stream_get_state(s.stream_);
            // Any state past CREATING ends the wait (READY, FAILED or TERMINATED); only READY
            // counts as success.
            return state != PA_STREAM_CREATING && state != PA_STREAM_UNCONNECTED;
        });
        ok = pa_stream_get_state(stream_) == PA_STREAM_READY;
    }
    if (ok) {
        // The server's loop watches the wake descriptor, so woken runs on the same thread as fill
        // and can share corked_ without a lock.
        wakeEvent_ = api->io_new(api, audio_.wakeFd(), PA_IO_EVENT_INPUT, &PulseStream::woken, this);
        ok = wakeEvent_ != nullptr;
    }
    pa_threaded_mainloop_unlock(loop_);
    return ok;
}

void PulseStream::waitReady(bool (*ready)(PulseStream &)) {
    while (!ready(*this))
        pa_threaded_mainloop_wait(loop_);
}

PulseStream::~PulseStream() {
    if (!loop_) return;
    // The callbacks are cleared before disconnecting, under the lock, so none reaches this object
    // while it is torn down; the loop is stopped only after unlocking.
    pa_threaded_mainloop_lock(loop_);
    if (wakeEvent_) pa_threaded_mainloop_get_api(loop_)->io_free(wakeEvent_);
    if (stream_) {
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseStream::contextState(pa_context *context, void *data) {
    auto *self = static_cast<PulseStream *>(data);
    // A state outside the good ones is final; the signal also wakes waitReady in connect.
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) self->failed_.store(true);
    pa_threaded_mainloop_signal(self->loop_, 0);
}

void PulseStream::streamState(pa_stream *stream, void *data) {
    auto *self = static_cast<PulseStream *>(data);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) self->failed_.store(true);
    pa_threaded_mainloop_signal(self->loop_, 0);
}

void PulseStream::writable(pa_stream *, size_t bytes, void *data) {
    static_cast<PulseStream *>(data)->fill(bytes);
}

// The server asks for `bytes`: the audio path renders them (or writes silence while it rests).
void PulseStream::fill(size_t bytes) {
    float left[kBlock], right[kBlock];
    float *planes[2] = {left, right};
    while (bytes >= kFrameBytes) {
        void *buffer = nullptr;
        size_t size = bytes;
        // begin_write may offer a buffer of another size; on failure the rest of the request is
        // left unfilled.
        if (pa_stream_begin_write(stream_, &buffer, &size) < 0 || !buffer) return;
        // Rounded down to whole frames: an offer of 1004 bytes becomes 1004 / 8 × 8 = 1000 bytes,
        // 125 frames.
        size = std::min(size, bytes) / kFrameBytes * kFrameBytes;
        auto *out = static_cast<float *>(buffer);
        for (size_t frame = 0, frames = size / kFrameBytes; frame < frames;) {
            const int block = int(std::min<size_t>(kBlock, frames - frame));
            audio_.render(block, 2, planes);
            for (int i = 0; i < block; ++i, ++frame) {
                out[2 * frame] = left[i];
                out[2 * frame + 1] = right[i];
            }
        }
        if (pa_stream_write(stream_, buffer, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= size;
    }
    // Nothing sounds any more and what was written ends in silence: the stream rests with the path.
    if (audio_.resting() && !corked_) {
        corked_ = true;
        drop(pa_stream_cork(stream_, 1, nullptr, nullptr));
    }
}

void PulseStream::woken(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *data) {
    auto *self = static_cast<PulseStream *>(data);
    uint64_t count = 0;
    (void)!read(fd, &count, sizeof count);
    if (!self->corked_) return;
    self->corked_ = false;
    // The silence left in the buffer would only delay the note.
    drop(pa_stream_flush(self->stream_, nullptr, nullptr));
    drop(pa_stream_cork(self->stream_, 0, nullptr, nullptr));
}

}  // namespace nw::output

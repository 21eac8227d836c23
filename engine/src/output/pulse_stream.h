// A playback stream on a PulseAudio server (or PipeWire's PulseAudio service) fed by the synthesizer's
// audio path. It is the sound server's own asynchronous interface rather than FluidSynth's driver, for
// one reason: a stream can be corked. Once the audio path rests the stream is corked, so neither this
// process nor the server wakes for silence; a message to the synthesizer uncorks it through an eventfd
// the server's event loop watches, and the server asks for the first period at once.
#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <memory>

namespace nw::output {

class SynthAudio;

class PulseStream {
  public:
    // Connects to the server and starts playing; null when there is no server or no stream.
    static std::unique_ptr<PulseStream> open(SynthAudio &audio, int periodFrames);
    ~PulseStream();
    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    // The server went away or the stream was killed: it will not play again.
    bool failed() const { return failed_.load(std::memory_order_acquire); }

  private:
    explicit PulseStream(SynthAudio &audio);
    bool connect(int periodFrames);
    void waitReady(bool (*ready)(PulseStream &));

    static void contextState(pa_context *context, void *self);
    static void streamState(pa_stream *stream, void *self);
    static void writable(pa_stream *stream, size_t bytes, void *self);
    static void woken(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *self);
    void fill(size_t bytes);

    SynthAudio &audio_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    pa_io_event *wakeEvent_ = nullptr;
    bool corked_ = false;  // touched on the server's event loop only
    std::atomic<bool> failed_{false};
};

}  // namespace nw::output

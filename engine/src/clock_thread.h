// The 1 ms clock: a thread that runs a tick on absolute deadlines, so ticks do not drift. A tick that
// reports nothing to do lets the clock rest until it is woken (or a rest has passed): with nothing
// playing, recording or waiting for a port, the engine costs next to nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace nw {

class ClockThread {
  public:
    // Ticks run late after a stall are caught up to this many at once; older ones are dropped.
    static constexpr int kMaxCatchUp = 20;
    // The longest rest between two ticks while there is nothing to do.
    static constexpr int kRestMs = 20;

    // Receives, after every tick, how late it started in nanoseconds (for measurements).
    using LatenessObserver = void (*)(void *context, int64_t latenessNs);

    ~ClockThread() { stop(); }

    // `tick` returns true while it has work every millisecond.
    void start(std::function<bool()> tick, bool wantRealtime = true);
    void stop();
    // Ends a rest at once: something may have started.
    void wake();
    bool running() const { return thread_.joinable(); }
    bool realtime() const { return realtime_.load(); }
    uint64_t ticks() const { return ticks_.load(std::memory_order_relaxed); }
    void setLatenessObserver(LatenessObserver observer, void *context);

  private:
    void run(bool wantRealtime);

    void rest();

    std::function<bool()> tick_;
    std::thread thread_;
    std::mutex restMutex_;
    std::condition_variable restEnd_;
    bool woken_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> realtime_{false};
    std::atomic<uint64_t> ticks_{0};
    std::atomic<LatenessObserver> observer_{nullptr};
    std::atomic<void *> observerContext_{nullptr};
};

}  // namespace nw

/*
 * Runs a caller-supplied tick every millisecond on its own thread, timed against absolute
 * CLOCK_MONOTONIC deadlines so that lateness in one tick does not push back the ones after it.
 * start and stop own the thread, and the tick's return value decides whether the loop keeps its 1
 * ms pace or rests on a condition variable. wake ends a rest early. The lateness observer and the
 * tick counter are atomics, so other threads can read or swap them while the clock runs.
 */
#include "clock_thread.h"

#include <pthread.h>
#include <sched.h>
#include <time.h>

namespace nw {
namespace {

constexpr int64_t kPeriodNs = 1'000'000;

int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void sleepUntil(int64_t deadlineNs) {
    timespec ts{};
    ts.tv_sec = deadlineNs / 1'000'000'000;
    ts.tv_nsec = deadlineNs % 1'000'000'000;
    // The deadline is absolute, so sleeping again after an interrupted sleep still ends at the
    // same instant instead of adding a fresh wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) != 0) {
    }
}

// Real-time priority keeps the clock steady under load; without permission it runs at normal priority.
bool askForRealtime() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
    // This is called from inside the clock thread, so the priority applies to that thread only and
    // not to the thread that called start.
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

}  // namespace

void ClockThread::start(std::function<bool()> tick, bool wantRealtime) {
    // A second start while the thread runs returns here; assigning a new std::thread over a
    // joinable one would call std::terminate.
    if (running()) return;
    tick_ = std::move(tick);
    stop_ = false;
    thread_ = std::thread([this, wantRealtime] { run(wantRealtime); });
}

void ClockThread::stop() {
    if (!running()) return;
    stop_ = true;
    // Without the wake, a clock resting at that moment would hold up the join for up to kRestMs.
    wake();
    thread_.join();
}

void ClockThread::wake() {
    {
        std::lock_guard<std::mutex> guard(restMutex_);
        woken_ = true;
    }
    restEnd_.notify_one();
}

void ClockThread::rest() {
    std::unique_lock<std::mutex> lock(restMutex_);
    restEnd_.wait_for(lock, std::chrono::milliseconds(kRestMs),
                      [this] { return woken_ || stop_.load(std::memory_order_relaxed); });
    woken_ = false;
}

void ClockThread::setLatenessObserver(LatenessObserver observer, void *context) {
    observerContext_ = context;
    observer_ = observer;
}

void ClockThread::run(bool wantRealtime) {
    realtime_ = wantRealtime && askForRealtime();
    int64_t deadline = nowNs() + kPeriodNs;
    while (!stop_.load(std::memory_order_relaxed)) {
        sleepUntil(deadline);
        int64_t late = nowNs() - deadline;
        // After a long stall, play a bounded number of the missed ticks and move the deadline on.
        int64_t missed = late / kPeriodNs;
        if (missed > kMaxCatchUp) {
            deadline += (missed - kMaxCatchUp) * kPeriodNs;
            late = nowNs() - deadline;
        }
        const bool busy = tick_();
        ticks_.fetch_add(1, std::memory_order_relaxed);
        if (auto observer = observer_.load()) observer(observerContext_.load(), late);
        deadline += kPeriodNs;
        if (!busy) {
            rest();
            deadline = nowNs() + kPeriodNs;  // the next millisecond counts from the end of the rest
        }
    }
}

}  // namespace nw

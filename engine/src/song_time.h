// Song time kept exactly in integers. The clock counts the time to the song's next event in units that
// make every file tick a whole number of them at any tempo and every millisecond a whole number of them
// at any speed, so no rounding is ever made and none accumulates:
//
//   metrical timing (division d ticks a quarter, tempo t microseconds a quarter):
//     a file tick is 5 t units, a millisecond at speed s is 1000 d s units
//     (t / d microseconds a tick at speed 5, twice as fast at 10, five times slower at 1);
//   frame timing (the division's high byte is minus the frames a second, its low byte ticks a frame r):
//     a file tick is 5000 units (5005 at 29.97 frames), a millisecond at speed s is f r s units
//     (with f = 30 at 29.97: 1001 / 30 r milliseconds a tick); tempo records do not count.
//
// A unit's length in real time depends on the speed, but the count of units to the next event does not:
// after a change of speed the time left to the next event is simply played at the new speed.
#pragma once

#include <cstdint>

namespace nw {

struct SongTimeBase {
    uint64_t unitsPerMsAtSpeed1;  // multiplied by the speed for one millisecond
    bool framed;                  // frame timing: tempo records have no effect
    uint32_t unitsPerFrameTick;   // frame timing only
    bool timeless;                // a division of 0: every time step is one millisecond
};

inline SongTimeBase songTimeBase(uint32_t division) {
    division &= 0xFFFF;
    if (division & 0x8000) {
        const int frames = -int(int8_t(division >> 8));
        const uint32_t ticksPerFrame = division & 0xFF;
        if (frames <= 0 || ticksPerFrame == 0) return {1, true, 0, true};
        if (frames == 29) return {30u * ticksPerFrame, true, 5005, false};  // 29.97 frames a second
        return {uint64_t(frames) * ticksPerFrame, true, 5000, false};
    }
    if (division == 0) return {1, false, 0, true};
    return {1000u * uint64_t(division), false, 0, false};
}

inline uint64_t songUnitsPerMs(const SongTimeBase &base, uint32_t speed) {
    return base.unitsPerMsAtSpeed1 * (speed ? speed : 1);
}

// The length of `delta` file ticks at `tempo` (ignored under frame timing).
inline uint64_t songUnitsFor(const SongTimeBase &base, uint32_t tempo, uint32_t delta, uint32_t speed) {
    if (base.timeless) return delta ? songUnitsPerMs(base, speed) : 0;
    if (base.framed) return uint64_t(delta) * base.unitsPerFrameTick;
    return uint64_t(delta) * tempo * 5;
}

}  // namespace nw

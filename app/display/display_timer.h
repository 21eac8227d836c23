#pragma once

#include <cstdint>

struct Program;

// What the display shows at each 50 ms timer step, and of the messages the engine posts to the window.
namespace DisplayTimer {

// A buffer holding more events than this is full.
constexpr int kBufferFullCount = 65024;

// One step: the level meter, the song's progress, a full recording buffer, and the lamp and background
// that tell whether the main window has the keyboard (`windowActive`).
void tick(Program &program, bool windowActive);
// A message sent to the device, for the level meter.
void messageSent(Program &program, uint32_t packed);
// The sound output's loss and return, told on the status line.
void soundOutputChanged(Program &program, bool lost);

}  // namespace DisplayTimer

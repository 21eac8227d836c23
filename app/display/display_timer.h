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
// The sent messages (the level meter) and the sound output's loss and return (the status line).
void engineMessage(Program &program, uint32_t message, uint32_t wparam, uint32_t lparam);

}  // namespace DisplayTimer

#pragma once
// The on-screen keyboard: hit test, mouse playing with glissando, key drawing and the engine's echo.
#include <cstdint>

#include "performance.h"

namespace piano {

// 1 white key with a black key on its right, 2 between two black keys, 3 with one on its left, 4 black.
int KeyShape(int slot);

// Slot 1..60 under a point of the keyboard picture, or 0 where there is none.
int HitKey(const LayoutTables &layout, int x, int y);

// How a key is drawn: one of eight pictures (its shape, lit or unlit) at its place in the layout.
struct KeyPicture {
    int picture;  // 1..4 lit, 5..8 unlit
    int x;
};
KeyPicture KeyPictureFor(const LayoutTables &layout, int slot, bool lit);

void KeyboardMousePress(Performance &p, int x, int y);
void KeyboardMouseMove(Performance &p, int x, int y);
void KeyboardMouseRelease(Performance &p);

// A keyboard note as the engine played it (status | note << 8 | velocity << 16): its key lights or
// unlights, never over a slot the user holds.
void EchoKeyboardNote(Performance &p, uint32_t packed);
// The device was reset: every key unlit, and the controller buttons' values go out again before the
// next note.
void DeviceWasReset(Performance &p);

}  // namespace piano

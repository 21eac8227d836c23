#pragma once
// The four controller buttons with their value bar.
#include "performance.h"

namespace piano {

void SelectControllerButton(Performance &p, int button);
// Start-up: the saved selection 1, 2, 3 or 5 (button 4); other values select nothing.
void RestoreControllerSelection(Performance &p, int savedSelection);
void ApplyValueBar(Performance &p);
void ValueBarPress(Performance &p, int x);
void ValueBarMove(Performance &p, int x);
void ValueBarRelease(Performance &p);

// Shown on the display while the mouse is over the value bar and not dragging it.
constexpr const char *kValueBarHoverText = "数值控制.LRU ";

// Sends each controller button's value that the synthesizer has not had yet.
void SendChangedControllers(Performance &p);
// After the engine reset or reopened its device: every button's value goes out before the next note.
void ForgetControllersSent(Performance &p);

}  // namespace piano

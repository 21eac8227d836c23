// The four controller buttons: which one the value bar sets, their values, and sending the values the
// synthesizer has not had yet.
#include "controller_buttons.h"

#include <algorithm>

namespace piano {
namespace {

constexpr int kMaxControllerValue = 16;

int valueBarMaximum(const Performance &p) {
    return p.layout[kValueBarMaximum];
}

void selectButton(Performance &p, int button) {
    if (button < 1 || button > 4) return;
    p.buttons.navyGauge = button;
    p.buttons.selected = button == 4 ? 5 : button;
    p.state.controllerTarget() = static_cast<uint8_t>(button);
    p.buttons.valueBarPosition = p.buttons.value[button] * p.layout[kValueBarFactor];
    p.listener.controllersChanged();
}

}  // namespace

void SelectControllerButton(Performance &p, int button) {
    selectButton(p, button);
    SendChangedControllers(p);
}

void RestoreControllerSelection(Performance &p, int saved) {
    p.buttons.selected = saved;
    p.state.controllerTarget() = static_cast<uint8_t>(saved);
    // Start-up: the device is still opening, the first note sends the values.
    if (saved >= 1 && saved <= 3) selectButton(p, saved);
    if (saved == 5) selectButton(p, 4);
    p.listener.controllersChanged();
}

void ApplyValueBar(Performance &p) {
    const int sel = p.buttons.selected;
    if (sel == 1 || sel == 2 || sel == 3 || sel == 5) {
        const int button = sel == 5 ? 4 : sel;
        p.buttons.value[button] =
            std::clamp(p.buttons.valueBarPosition / p.layout[kValueBarFactor], 0, kMaxControllerValue);
        // Heard at once: a pedal goes down or up when it is set, not with the next note.
        SendChangedControllers(p);
    }
    p.listener.controllersChanged();
}

void ValueBarPress(Performance &p, int x) {
    p.buttons.valueBarDragging = true;
    p.buttons.valueBarPosition = std::clamp(x, 0, valueBarMaximum(p));
    p.listener.controllersChanged();
}

void ValueBarMove(Performance &p, int x) {
    if (!p.buttons.valueBarDragging) return;
    p.buttons.valueBarPosition = std::clamp(x, 0, valueBarMaximum(p));
    p.listener.controllersChanged();
}

void ValueBarRelease(Performance &p) {
    p.buttons.valueBarDragging = false;
    ApplyValueBar(p);
}

void SendChangedControllers(Performance &p) {
    for (int i = 1; i <= 4; ++i) {
        const int value = p.buttons.value[i];
        if (value == p.buttons.lastSent[i]) continue;
        p.engine.sendKeyboard(NW_CONTROL_CHANGE, p.state.buttonController(i), 7 * value);
        p.buttons.lastSent[i] = static_cast<uint8_t>(value);
    }
}

void ForgetControllersSent(Performance &p) {
    for (int i = 1; i <= 4; ++i)
        p.buttons.lastSent[i] = kControllerNotSent;
}

}  // namespace piano

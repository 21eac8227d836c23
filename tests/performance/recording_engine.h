#pragma once
// The stand-in engine as the live-playing tests read it, and a recorder of every key picture drawn.
#include <functional>
#include <string>
#include <vector>

#include "fake_engine.h"
#include "keyboard_view.h"
#include "performance.h"
#include "scripted_host.h"

namespace piano::test {

using Call = EngineCallRecord;

// The calls the current stand-in engine received.
inline std::vector<Call> &calls() {
    return FakeEngine::current().calls;
}

inline Call sent(int status, int d1, int d2) {
    return {'1', status, d1, d2, ""};
}
inline Call silent(int status, int d1, int d2) {
    return {'5', status, d1, d2, ""};
}
inline Call command(int cmd, int arg = 0, std::string data = "") {
    return {'C', cmd, arg, 0, std::move(data)};
}

struct Drawn {
    int picture;  // 1..8, or 0 for a cleared keyboard
    int x;
    bool operator==(const Drawn &) const = default;
};

// The keys as the on-screen keyboard would draw them, picture and place.
struct RecordingCanvas {
    std::vector<Drawn> drawn;
};

// The scripted host and the stand-in engine, made before the performance that is given them.
struct RecordingPeers {
    ScriptedHost peers;
    FakeEngine fakeEngine;
    EngineBinding binding;
    RecordingCanvas recordingCanvas;
    RecordingPeers() { fakeEngine.bind(binding); }
};

// A performance wired to the recorders, with the controller values already sent.
struct RecordingPerformance : RecordingPeers, PerformanceListener, Performance {
    RecordingPerformance() : Performance(peers, binding, *this) {
        state.installDefaultMap();
        buttons.lastSent = {0, 8, 8, 8, 8};
    }
    void keyShown(int slot, bool lit) override {
        const KeyPicture key = KeyPictureFor(layout, slot, lit);
        recordingCanvas.drawn.push_back({key.picture, key.x});
    }
    void allKeysUnlit() override { recordingCanvas.drawn.push_back({0, 0}); }
    // The controls are read from the model itself.
    void controllersChanged() override {}
    void slidersChanged() override {}
    void panelChanged() override {}
    void beatLampsChanged() override {}
    // A press tells the display a note was played.
    int notesPlayed = 0;
    void notePlayed() override { ++notesPlayed; }
};

}  // namespace piano::test

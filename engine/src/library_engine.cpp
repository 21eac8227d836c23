// The library's one engine. It is made on the first call into the library and goes when the library is
// unloaded, which stops its clock and closes its device; its state, all fixed-size stores, lies in
// zero-filled static storage.
#include "engine.h"

namespace nw {

Engine &libraryEngine() {
    static EngineState state;
    static Engine engine(state, Engine::ClockMode::Thread);
    return engine;
}

}  // namespace nw

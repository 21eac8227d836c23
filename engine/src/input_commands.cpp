// The engine's side of MIDI input: the choice of port and the list of sources, for the host's dialog, and
// the library's entry points to them.
#include <algorithm>
#include <cstring>

#include "engine.h"

namespace nw {

// Copies the host's callbacks under the engine lock and lets it go before taking the input lock,
// so the two are never held at once.
int32_t Engine::selectMidiInput(int32_t choice, const char *source) {
    NwHost host{};
    {
        std::lock_guard<std::mutex> guard(mutex_);
        host = host_.callbacks();
    }
    input::Choice c = input::Choice::None;
    if (choice == NW_MIDI_IN_AUTO) c = input::Choice::Auto;
    // Any value other than auto or source means none.
    if (choice == NW_MIDI_IN_SOURCE) c = input::Choice::Source;
    std::lock_guard<std::mutex> guard(inputMutex_);
    return input_.select(c, source ? source : "", host) ? 1 : 0;
}

// Reads the sources afresh; midiInputSourceName indexes this list, so the count is asked first.
int32_t Engine::midiInputSourceCount() {
    std::lock_guard<std::mutex> guard(inputMutex_);
    return int32_t(input_.listSources().size());
}

int32_t Engine::midiInputSourceName(int32_t index, char *name, int32_t size) {
    std::lock_guard<std::mutex> guard(inputMutex_);
    const std::vector<std::string> &sources = input_.listedSources();
    // Returns 0 for an index outside the last list read, a null buffer or a size of 0 or less.
    if (index < 0 || std::size_t(index) >= sources.size() || !name || size <= 0) return 0;
    // Names are cut to fit with the terminator: "Keyboard" into size 5 gives "Keyb".
    const std::size_t n = std::min(sources[std::size_t(index)].size(), std::size_t(size - 1));
    std::memcpy(name, sources[std::size_t(index)].data(), n);
    name[n] = '\0';
    return 1;
}

}  // namespace nw

extern "C" {

int32_t nwSelectMidiInput(int32_t choice, const char *source) {
    return nw::libraryEngine().selectMidiInput(choice, source);
}

int32_t nwMidiInputSourceCount(void) {
    return nw::libraryEngine().midiInputSourceCount();
}

int32_t nwMidiInputSourceName(int32_t index, char *name, int32_t size) {
    return nw::libraryEngine().midiInputSourceName(index, name, size);
}

}  // extern "C"

#pragma once
// The file `Key`, where the user's key map is kept between runs.
#include <string>

#include "keyboard_state.h"

namespace piano {

// The file `Key`: 419 bytes in seven blocks (the layer voices come before the channel blocks).
constexpr int kKeyFileSize = 419;

enum class KeyFileLoad {
    Read,           // opened for reading and writing and read
    ReadOnly,       // could only be opened for reading; read all the same
    CreatedDefault  // missing (created empty), empty or unreadable: the shipped map is in force
};

// Fills `state` from the file at `path` (as far as the file reaches); without a map to read, it takes
// the map the program ships (BuildDefaultKeyMap), not the bare state where every key plays slot 1.
KeyFileLoad LoadKeyboardState(KeyboardState &state, const std::string &path);
// Writes the seven blocks at the start of the file, whole or not at all (a longer file keeps its tail);
// false if it cannot be written.
bool SaveKeyboardState(const KeyboardState &state, const std::string &path);

}  // namespace piano

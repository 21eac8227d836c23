#include "key_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "default_key_map.h"
#include "whole_file.h"

namespace piano {
namespace {

// The `Key` file, 419 bytes: the slot voices (the byte before slot 1's, then slots 1..60), the slot
// pitches, the key functions, the four button controllers, the layer voices of effects 6..11 (first,
// then second) and the controller number and value of each channel. The channel voices and the
// controller target are not kept.
template <typename State, typename Visit>
void forEachKeyFileField(State &state, Visit visit) {
    int at = ForEachMapHeadField(state, kSlotCount, visit);
    for (int button = 1; button <= kControllerButtonCount; ++button)
        visit(at++, state.buttonControllers[button]);
    for (int effect = kFirstLayeredEffect; effect <= kLastLayeredEffect; ++effect)
        visit(at++, state.layerVoices1[effect]);
    for (int effect = kFirstLayeredEffect; effect <= kLastLayeredEffect; ++effect)
        visit(at++, state.layerVoices2[effect]);
    for (auto &controller : state.channelControllers)
        visit(at++, controller);
    for (auto &value : state.channelControlValues)
        visit(at++, value);
}

// Reads up to the whole file; returns the number of bytes read.
int readAll(int fd, uint8_t *buffer, int capacity) {
    int total = 0;
    while (total < capacity) {
        ssize_t n = ::read(fd, buffer + total, capacity - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        total += static_cast<int>(n);
    }
    return total;
}

}  // namespace

KeyFileLoad LoadKeyboardState(KeyboardState &state, const std::string &path) {
    KeyFileLoad result = KeyFileLoad::Read;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) {
        // A read-only or otherwise unwritable file still holds the user's map.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        result = KeyFileLoad::ReadOnly;
    }
    if (fd < 0) {
        if (errno == ENOENT) {
            int created = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (created >= 0) ::close(created);
        }
        BuildDefaultKeyMap(state);
        return KeyFileLoad::CreatedDefault;
    }
    uint8_t file[kKeyFileSize] = {};
    const int got = readAll(fd, file, kKeyFileSize);
    ::close(fd);
    if (got == 0) {
        // Left empty by a run that ended before it could write the map: there is no map in it.
        BuildDefaultKeyMap(state);
        return KeyFileLoad::CreatedDefault;
    }
    // A short file fills the map as far as it reaches.
    forEachKeyFileField(state, [&](int at, uint8_t &field) {
        if (at < got) field = file[at];
    });
    return result;
}

bool SaveKeyboardState(const KeyboardState &state, const std::string &path) {
    const QString name = QFile::decodeName(path.c_str());
    // Bytes past the seven blocks are not the map's; they are kept as they were.
    QByteArray file;
    if (QFile old(name); old.open(QIODevice::ReadOnly)) file = old.readAll();
    if (file.size() < kKeyFileSize) file.resize(kKeyFileSize, '\0');
    forEachKeyFileField(state, [&](int at, const uint8_t &field) { file[at] = char(field); });
    return writeWholeFile(name, file);
}

}  // namespace piano

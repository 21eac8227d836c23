#include "key_map_file.h"
#include "key_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "whole_file.h"

namespace piano {
namespace {

// The key map file, 370 bytes: the map files' common head without the pitch of slot 60.
template <typename State, typename Visit>
void forEachKeyMapField(State &state, Visit visit) {
    ForEachMapHeadField(state, kSlotCount - 1, visit);
}

}  // namespace

bool SaveKeyMapFile(const KeyboardState &state, const std::string &path) {
    const QString name = QFile::decodeName(path.c_str());
    QByteArray file;
    if (QFile old(name); old.open(QIODevice::ReadOnly)) file = old.readAll();
    if (file.size() < kKeyMapFileSize) file.resize(kKeyMapFileSize, '\0');
    forEachKeyMapField(state, [&](int at, const uint8_t &field) { file[at] = char(field); });
    return writeWholeFile(name, file);
}

KeyMapLoad LoadKeyMapFile(KeyboardState &state, const std::string &path) {
    const QString name = QFile::decodeName(path.c_str());
    // Only a regular file is read: a pipe or a device would never end.
    const QFileInfo info(name);
    if (!info.isFile()) return KeyMapLoad::CannotOpen;
    if (info.size() == kKeyFileSize) return KeyMapLoad::KeyboardFile;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return KeyMapLoad::CannotOpen;
    const QByteArray bytes = file.read(kKeyMapFileSize);
    const int got = static_cast<int>(bytes.size());
    forEachKeyMapField(state, [&](int at, uint8_t &field) {
        if (at < got) field = uint8_t(bytes[at]);
    });
    return KeyMapLoad::Read;
}

}  // namespace piano

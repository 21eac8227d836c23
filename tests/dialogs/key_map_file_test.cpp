/*
 * Tests the keyboard-map file: its layout (slot voices 0 to 60 at bytes 0 to 60, slot pitches 1 to
 * 59 at bytes 61 to 119, key functions at bytes 120 to 369), that a new file is kKeyMapFileSize
 * bytes while a longer existing one keeps its tail, that loading never touches slot 60's pitch and
 * reads a short file only as far as it goes, which paths load as nothing and leave the state
 * alone, and how read-only files and symbolic links behave. Every test builds a distinct state
 * with patterned and compares it byte by byte against the file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "key_file.h"
#include "key_map_file.h"

namespace piano {
namespace {

// The open result is not checked; an unopened file yields empty bytes, which the size checks in
// the tests then catch.
QByteArray readAll(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// Every slot voice, pitch and key function a value of its own.
KeyboardState patterned() {
    KeyboardState s;
    // n rises by 7 before each store and the uint8_t cast wraps it mod 256, so neighbouring fields
    // differ: slotVoice(0) is 10, slotVoice(1) is 17.
    int n = 3;
    // Voices run over slots 0 to kSlotCount and pitches over 1 to kSlotCount, so slot 0 has a
    // voice but no pitch.
    for (int slot = 0; slot <= kSlotCount; ++slot)
        s.slotVoice(slot) = static_cast<uint8_t>(n += 7);
    for (int slot = 1; slot <= kSlotCount; ++slot)
        s.slotPitch(slot) = static_cast<uint8_t>(n += 7);
    for (int code = 0; code < kKeyCodeCount; ++code)
        s.keyFunction(code) = static_cast<uint8_t>(n += 7);
    return s;
}

TEST(KeyMapFile, LayoutLeavesOutTheLastSlotsPitchAndKeepsALongerTail) {
    QTemporaryDir dir;
    const QString path = dir.filePath("map");
    // The file is first filled with 400 'x' bytes; after saving its size must still be 400, which
    // shows saving writes over the start without truncating.
    writeAll(path, QByteArray(400, 'x'));
    const KeyboardState s = patterned();
    ASSERT_TRUE(SaveKeyMapFile(s, path.toStdString()));

    const QByteArray bytes = readAll(path);
    ASSERT_EQ(bytes.size(), 400);
    for (int i = 0; i <= 60; ++i)
        ASSERT_EQ(uint8_t(bytes[i]), s.slotVoice(i)) << i;
    for (int slot = 1; slot < 60; ++slot)
        ASSERT_EQ(uint8_t(bytes[60 + slot]), s.slotPitch(slot)) << slot;
    for (int i = 0; i < 250; ++i)
        ASSERT_EQ(uint8_t(bytes[120 + i]), s.keyFunction(i)) << i;
    // Bytes 370 to 399 lie past the map and must still be the original 'x' fill.
    EXPECT_EQ(bytes.mid(370), QByteArray(30, 'x'));
}

TEST(KeyMapFile, NewFileIsExactly370Bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("new");
    ASSERT_TRUE(SaveKeyMapFile(patterned(), path.toStdString()));
    EXPECT_EQ(readAll(path).size(), kKeyMapFileSize);
}

// Slot 60's pitch has no place in the file, so the 99 set after saving survives loading while slot
// 59's pitch and key 65's function are restored from the file.
TEST(KeyMapFile, LoadingKeepsTheLastSlotsPitch) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("map").toStdString();
    KeyboardState s = patterned();
    ASSERT_TRUE(SaveKeyMapFile(s, path));
    const KeyboardState saved = s;
    s.slotPitch(60) = 99;
    s.slotPitch(59) = 98;
    s.keyFunction(65) = 7;
    ASSERT_EQ(LoadKeyMapFile(s, path), KeyMapLoad::Read);
    EXPECT_EQ(s.slotPitch(60), 99);
    EXPECT_EQ(s.slotPitch(59), saved.slotPitch(59));
    EXPECT_EQ(s.keyFunction(65), saved.keyFunction(65));
}

TEST(KeyMapFile, ShortFileLoadsAsFarAsItReaches) {
    QTemporaryDir dir;
    const QString path = dir.filePath("short");
    // 130 bytes: the whole head and the functions of codes 0..9.
    QByteArray bytes(130, char(5));
    writeAll(path, bytes);
    KeyboardState s = patterned();
    const KeyboardState before = s;
    ASSERT_EQ(LoadKeyMapFile(s, path.toStdString()), KeyMapLoad::Read);
    EXPECT_EQ(s.slotVoice(0), 5);
    EXPECT_EQ(s.slotPitch(59), 5);
    // Slot 60's pitch is never loaded whatever the size, and function 10 stays because the file
    // ends at byte 129, just before it.
    EXPECT_EQ(s.slotPitch(60), before.slotPitch(60));
    EXPECT_EQ(s.keyFunction(9), 5);
    EXPECT_EQ(s.keyFunction(10), before.keyFunction(10));
}

TEST(KeyMapFile, FilesThatAreNoMapLeaveTheMapAlone) {
    QTemporaryDir dir;
    // A file of exactly kKeyFileSize bytes is taken as the keyboard-state file and refused with
    // KeyMapLoad::KeyboardFile.
    writeAll(dir.filePath("Key"), QByteArray(kKeyFileSize, char(9)));  // the program's own state file
    struct Case {
        const char *what;
        QString path;
        KeyMapLoad result;
    } cases[] = {{"missing", dir.filePath("missing"), KeyMapLoad::CannotOpen},
                 {"a folder", dir.path(), KeyMapLoad::CannotOpen},
                 {"the keyboard-state file", dir.filePath("Key"), KeyMapLoad::KeyboardFile}};
    for (const Case &c : cases) {
        KeyboardState s = patterned();
        EXPECT_EQ(LoadKeyMapFile(s, c.path.toStdString()), c.result) << c.what;
        // patterned is deterministic, so a fresh call gives the state as it was before the failed
        // load.
        EXPECT_TRUE(s == patterned()) << c.what;
    }
    // Saving into a folder that does not exist reports failure instead of creating it.
    EXPECT_FALSE(SaveKeyMapFile(patterned(), dir.filePath("no/such/folder/map").toStdString()));
}

TEST(KeyMapFile, AReadOnlyMapLoadsAndASymlinkStaysALink) {
    QTemporaryDir dir;
    const QString target = dir.filePath("real.map");
    ASSERT_TRUE(SaveKeyMapFile(patterned(), target.toStdString()));
    // Only read permissions are left, so a load must not need write access to succeed.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    KeyboardState s;
    EXPECT_EQ(LoadKeyMapFile(s, target.toStdString()), KeyMapLoad::Read);
    EXPECT_EQ(s.keyFunction(65), patterned().keyFunction(65));

    // Write permission comes back so the save through the link below can reach the target.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString link = dir.filePath("link.map");
    ASSERT_TRUE(QFile::link(target, link));
    KeyboardState other;
    other.keyFunction(65) = 3;
    ASSERT_TRUE(SaveKeyMapFile(other, link.toStdString()));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // Byte 120 + 65 is key 65's function in the target file, so the save went through the link
    // while the link itself stayed a link.
    EXPECT_EQ(uint8_t(readAll(target)[120 + 65]), 3);
}

}  // namespace
}  // namespace piano

/*
 * Reads and writes the INI settings file through SimpleIni, loading the whole file afresh on every
 * call so each read sees what is on disk. Writes go through an Edit, which loads the file once,
 * takes any number of set calls and replaces the whole file on commit. No write starts from a file
 * that exists but could not be read, so its other values are not lost.
 */
#include "settings_file.h"

#include <SimpleIni.h>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <string>

#include "whole_file.h"

namespace {

// UTF-8 text, and "key=value" with no spaces around the equals sign, for loading and saving alike.
void configure(CSimpleIniA &ini) {
    ini.SetUnicode(true);
    ini.SetSpaces(false);
}

// Read here rather than by the library, which takes a folder in the file's place for a file of
// impossible size.
bool loadInto(CSimpleIniA &ini, const QString &path) {
    configure(ini);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    // SimpleIni reports failure as a negative error code.
    return ini.LoadData(bytes.constData(), size_t(bytes.size())) >= 0;
}

// A missing file is an empty one; a file that exists but cannot be read must not be replaced by one
// holding only the new value.
bool loadForWriting(CSimpleIniA &ini, const QString &path) {
    configure(ini);
    // No file gives true with an empty document; an existing file that cannot be read gives false.
    return !QFileInfo::exists(path) || loadInto(ini, path);
}

bool saveWhole(CSimpleIniA &ini, const QString &path) {
    std::string text;
    // False here asks SimpleIni for no byte-order mark at the start of the text.
    if (ini.Save(text, false) < 0) return false;
    return writeWholeFile(path, QByteArray::fromStdString(text));
}

// Reads the integer at the start of the value: " 42abc" gives 42, while "abc" or an empty value
// gives 0.
int leadingInteger(const char *text) {
    while (*text == ' ' || *text == '\t')
        ++text;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text) return 0;
    return static_cast<int>(value);
}

}  // namespace

bool SettingsFile::exists() const {
    return QFileInfo(path_).isFile();
}

bool SettingsFile::createEmpty() const {
    return writeWholeFile(path_, {});
}

// A value that is present but not numeric reads as 0, not as the fallback; a missing file, section
// or key gives the fallback.
int SettingsFile::readInt(const char *section, const char *key, int fallback) const {
    CSimpleIniA ini;
    if (!loadInto(ini, path_)) return fallback;
    const char *value = ini.GetValue(section, key, nullptr);
    return value ? leadingInteger(value) : fallback;
}

QString SettingsFile::readString(const char *section, const char *key, const QString &fallback) const {
    CSimpleIniA ini;
    if (!loadInto(ini, path_)) return fallback;
    const char *value = ini.GetValue(section, key, nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

// Each call loads and saves the whole file; several values are better set through one Edit.
bool SettingsFile::writeString(const char *section, const char *key, const QString &value) const {
    Edit edit(*this);
    edit.setString(section, key, value);
    return edit.commit();
}

bool SettingsFile::writeInt(const char *section, const char *key, int value) const {
    return writeString(section, key, QString::number(value));
}

bool SettingsFile::removeKey(const char *section, const char *key) const {
    CSimpleIniA ini;
    if (!loadForWriting(ini, path_)) return false;
    // False from Delete means there was nothing to delete: the file is left untouched and that
    // counts as success.
    if (!ini.Delete(section, key)) return true;
    return saveWhole(ini, path_);
}

struct SettingsFile::Edit::Document {
    CSimpleIniA ini;
};

// The file is read once, here; readable_ remembers whether that worked.
SettingsFile::Edit::Edit(const SettingsFile &file) : file_(file), document_(std::make_unique<Document>()) {
    readable_ = loadForWriting(document_->ini, file_.path_);
}

// Defined here, where Document is complete, as the unique_ptr needs.
SettingsFile::Edit::~Edit() = default;

void SettingsFile::Edit::setString(const char *section, const char *key, const QString &value) {
    document_->ini.SetValue(section, key, value.toUtf8().constData());
}

void SettingsFile::Edit::setInt(const char *section, const char *key, int value) {
    setString(section, key, QString::number(value));
}

// An Edit whose load failed never writes, so its values are dropped rather than replacing the
// unreadable file.
bool SettingsFile::Edit::commit() {
    return readable_ && saveWhole(document_->ini, file_.path_);
}

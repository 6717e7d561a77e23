/*
 * Keeps settings as text in a map and writes the whole map to one file on each change. The first
 * access loads the file; getters then parse what find() returns, and setters pass text to store(),
 * which saves before returning. A failed save sets _unsaved, so the next write or delete tries
 * again even if it changes nothing. A file that cannot be read or decoded is renamed aside and the
 * store starts empty.
 */
#include "engine/platform/UserDefault.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/WholeFile.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

template <typename Number>
std::string numberText(Number value) {
    char buffer[64];
    // Writes the shortest text that parses back to the same number, independent of locale; 64
    // bytes are ample for an int or a float.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

template <typename Number>
Number parseOr(const std::string* text, Number fallback) {
    if (!text || text->empty()) return fallback;
    Number value{};
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number in range: for an int, "12" gives 12, while "12px", "1.5" and
    // "99999999999" give the fallback.
    return ec == std::errc() && end == text->data() + text->size() ? value : fallback;
}

std::string freeAsideName(const std::string& path) {
    std::string candidate = path + ".corrupt";
    std::error_code ec;
    // Tries ".corrupt", then ".corrupt.2", ".corrupt.3" and so on, so earlier set-aside files are
    // kept. An error from exists() reads as false and ends the search.
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = path + ".corrupt." + std::to_string(n);
    return candidate;
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

void UserDefault::reload() {
    UserDefault& store = getInstance();
    // Drops the memory state, changes that failed to save included; the next access works out the
    // path and reads the file again.
    store._loaded = false;
    store._unsaved = false;
    store._entries.clear();
    store._path.clear();
}

const std::string& UserDefault::getFilePath() {
    ensureLoaded();
    return _path;
}

void UserDefault::ensureLoaded() {
    if (_loaded) return;
    // Set before loading, so a failed load is not repeated on every access.
    _loaded = true;
    _path = FileUtils::getInstance().getWritablePath() + kFileName;
    load();
}

void UserDefault::load() {
    std::error_code ec;
    // No file yet is the normal first run: the store stays empty and nothing is logged.
    if (!fs::exists(_path, ec)) return;
    // A store that cannot be read is set aside like a damaged one: the app starts all the same.
    std::string problem;
    auto bytes = readWholeFile(_path, &problem);
    if (!bytes) {
        setAsideDamaged("unreadable: " + problem);
        return;
    }
    auto entries = decodeStore(*bytes, &problem);
    if (!entries) {
        setAsideDamaged(problem);
        return;
    }
    _entries = std::move(*entries);
}

void UserDefault::setAsideDamaged(const std::string& problem) {
    std::string aside = freeAsideName(_path);
    std::error_code ec;
    // Moving the file away keeps the next save from replacing it.
    fs::rename(_path, aside, ec);
    if (ec)
        log("UserDefault: %s is damaged (%s) and cannot be set aside (%s); starting empty", _path.c_str(),
            problem.c_str(), ec.message().c_str());
    else
        log("UserDefault: %s is damaged (%s); kept as %s, starting empty", _path.c_str(), problem.c_str(),
            aside.c_str());
}

const std::string* UserDefault::find(const std::string& key) {
    ensureLoaded();
    auto it = _entries.find(key);
    // Null means the key is absent, which differs from an entry with empty text. The pointer goes
    // stale once the entry is erased or the store reloaded.
    return it == _entries.end() ? nullptr : &it->second;
}

void UserDefault::store(const std::string& key, std::string text) {
    ensureLoaded();
    Trace::emit("store", {{"key", key}, {"value", text}});
    auto [it, inserted] = _entries.try_emplace(key);
    // Skips the write when the value is unchanged and the last save worked. The inserted test
    // matters for a new key set to empty text: it equals the fresh entry but must still be saved.
    if (!inserted && it->second == text && !_unsaved) return;
    it->second = std::move(text);
    save();
}

void UserDefault::save() { _unsaved = !replaceFileDurably(_path, encodeStore(_entries)); }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* text = find(key);
    // Text other than these two exact words, such as "1", gives the default.
    if (text && *text == "true") return true;
    if (text && *text == "false") return false;
    return defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) { return parseOr(find(key), defaultValue); }

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return parseOr(find(key), defaultValue);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, value ? "true" : "false"); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, numberText(value)); }
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, numberText(value)); }
void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Deleting an absent key writes nothing unless an earlier save failed.
    if (_entries.erase(key) > 0 || _unsaved) save();
}

}  // namespace eng

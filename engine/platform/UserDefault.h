#pragma once
// The key-value settings store. Values are kept as text in one file in the writable
// folder, read on first use. Every set replaces the file durably, so a crash loses at
// most the write in progress. A damaged file is logged, set aside as
// "<file>.corrupt" (numbered when taken) and the store starts empty.
//
// Typed getters return the default when the key is missing or its text is not a value
// of that type ("true"/"false" for bools, whole decimal text for ints and floats).
#include <string>

#include "engine/platform/StoreFormat.h"

namespace eng {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.store";

    static UserDefault& getInstance();
    // Forgets what was read; the next access reads the file in the current writable folder.
    static void reload();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    void deleteValueForKey(const std::string& key);

    // The file in use (loads the store first).
    const std::string& getFilePath();

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    void setAsideDamaged(const std::string& problem);
    const std::string* find(const std::string& key);
    void store(const std::string& key, std::string text);
    void save();

    bool _loaded = false;
    // A failed write is retried with the next change even when the value is the same.
    bool _unsaved = false;
    std::string _path;
    StoreEntries _entries;
};

}  // namespace eng

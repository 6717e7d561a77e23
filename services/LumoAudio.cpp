/*
 * Turns sound names into file paths and hands them to the audio engine. Effects, voices,
 * preloading and unloading share one route: the extension is added, the file is looked for, then
 * the effect switch and the path length are checked, and an empty result means the engine is not
 * called. Music takes a shorter route with only the length check. The lookup reads the current
 * language, the resource root and the _autoLanguage flag on each call, so a change in any of them
 * can send the same name to another file.
 */
#include "services/LumoAudio.h"

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "services/GlobalVar.h"
#include "services/LumoRes.h"

bool LumoAudio::_autoLanguage = true;

namespace {

constexpr const char* kExtension = ".ogg";
constexpr const char* kVoiceFolder = "sfx/voices_id";
// The part of a name that the voice folder stands in for.
constexpr std::size_t kSoundFolderLength = 3;

// isSFXExist returns these as plain ints, so the numbers are part of its contract with callers.
enum Found { kMissing = 0, kUnderRoot = 1, kInVoiceFolder = 2 };

bool fileExists(const std::string& path) { return eng::FileUtils::getInstance().isFileExist(path); }

// Indonesian and English share one voice folder; other languages have none.
std::string voiceFolder() { return GlobalVar::language == 0 || GlobalVar::language == 1 ? kVoiceFolder : ""; }

// "sfx/Shared/01Monyet.ogg" -> root + "sfx/voices_id/Shared/01Monyet.ogg".
std::string voicePath(const std::string& root, const std::string& file) {
    // Drops the leading "sfx" and keeps the slash after it. The min keeps substr from throwing on
    // a name shorter than three characters.
    std::string rest = file.substr(std::min(kSoundFolderLength, file.size()));
    // Removes a three-letter extension with its dot, since kExtension is appended below:
    // "/Shared/01Monyet.ogg" becomes "/Shared/01Monyet". The size test comes first so that the
    // index cannot wrap below zero.
    if (LumoAudio::_autoLanguage && rest.size() > 4 && rest[rest.size() - 4] == '.') rest.resize(rest.size() - 4);
    return root + voiceFolder() + rest + kExtension;
}

// The root is tried first, so a file there wins over one of the same name in the voice folder.
int existence(const std::string& root, const std::string& file) {
    if (!LumoAudio::_autoLanguage || fileExists(root + file)) return kUnderRoot;
    if (fileExists(voicePath(root, file))) return kInVoiceFolder;
    eng::log("path/format SALAH!");
    return kMissing;
}

// A path of exactly 1023 characters passes and one of 1024 is refused; the log shows only its
// first 64 characters.
std::optional<std::string> checkedLength(std::string path) {
    if (path.size() <= LumoAudio::kMaxPathLength) return path;
    eng::log("LumoAudio: sound path longer than %zu characters: %.64s...", LumoAudio::kMaxPathLength, path.c_str());
    return std::nullopt;
}

// The path to hand to the player, or none when nothing is to be played.
std::optional<std::string> resolve(const std::string& name, bool direct) {
    std::string file = LumoAudio::getFullPath(name);
    // Leaves before the root, the search and the switch come into play; only the length limit
    // still applies.
    if (direct) return checkedLength(file);
    std::string root = LumoRes::getResourcesPath();
    int found = existence(root, file);
    // The check runs first so that a missing file is logged even with effects off.
    if (found == kMissing || !LumoAudio::isEffectEnabled()) return std::nullopt;
    // Built from the same root and file that existence() tested, so the player gets the path that
    // was found.
    return checkedLength(found == kUnderRoot ? root + file : voicePath(root, file));
}

}  // namespace

std::string LumoAudio::getFullPath(const std::string& name) { return name + kExtension; }

int LumoAudio::isSFXExist(const std::string& nameWithExtension) {
    return existence(LumoRes::getResourcesPath(), nameWithExtension);
}

std::string LumoAudio::getNewPath(const std::string& nameWithExtension) {
    return voicePath(LumoRes::getResourcesPath(), nameWithExtension);
}

int LumoAudio::playEffect(const std::string& name, float gain, bool loop, bool direct) {
    std::optional<std::string> path = resolve(name, direct);
    return path ? eng::AudioEngine::playEffect(*path, loop, 1.0f, 0.0f, gain) : -1;
}

int LumoAudio::playVoice(const std::string& name, bool direct) { return playEffect(name, 1.0f, false, direct); }

void LumoAudio::preloadEffect(const std::string& name, bool direct) {
    if (std::optional<std::string> path = resolve(name, direct)) eng::AudioEngine::preloadEffect(*path);
}

// Works the path out anew instead of remembering the one used for preloading, so language, root
// and _autoLanguage should be the same as they were then.
void LumoAudio::unloadEffect(const std::string& name, bool direct) {
    if (std::optional<std::string> path = resolve(name, direct)) eng::AudioEngine::unloadEffect(*path);
}

void LumoAudio::playBackgroundMusic(const std::string& name, bool loop) {
    if (std::optional<std::string> path = checkedLength(LumoRes::getResourcesPath() + getFullPath(name))) {
        eng::AudioEngine::playBackgroundMusic(*path, loop);
    }
}

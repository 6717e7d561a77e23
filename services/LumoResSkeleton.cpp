// The cache of skeletal-animation data under "spine/".
#include <algorithm>

#include "engine/base/Log.h"
#include "services/LumoRes.h"

// Growing or erasing moves the records but not the skeleton data they point to, so pointers handed
// out stay valid until their own record is unloaded. Names may repeat: preloading adds a record
// without looking for an older one, and lookup by name takes the first match.
std::vector<LumoRes::preloadedSkeletonData> LumoRes::preloadPool;

namespace {

constexpr std::string_view kSpineFolder = "spine/";
constexpr std::string_view kJson = ".json";
constexpr std::string_view kAtlas = ".atlas";
constexpr std::string_view kSameAsJson = "samadenganjson";

// Gives one key for the spellings of a name: "hero", "hero.json" and "spine/hero.atlas" all become
// "spine/hero".
std::string normalised(const std::string& name) {
    return LumoRes::_removeSpExtensionIfExist(LumoRes::_setSpineDirIfNotExist(name));
}

struct Files {
    std::string json;  // respath + normalised name, without extension
    std::string atlas;
};

Files filesOf(const std::string& json, const std::string& atlas) {
    // kSameAsJson in place of an atlas name means that the atlas shares the json's name.
    const std::string& atlasName = atlas == kSameAsJson ? json : atlas;
    return {LumoRes::respath + normalised(json), LumoRes::respath + normalised(atlasName)};
}

// Unloads at most one record. It is emptied before the erase, because erasing moves later records
// over it and would leave the order of release to the record's members.
template <typename Matches>
void unloadFirst(Matches matches) {
    auto& pool = LumoRes::preloadPool;
    auto it = std::find_if(pool.begin(), pool.end(), matches);
    if (it == pool.end()) return;
    LumoRes::_unloadSkeletonData(*it);
    pool.erase(it);
}

}  // namespace

std::string LumoRes::_setSpineDirIfNotExist(const std::string& name) {
    return name.starts_with(kSpineFolder) ? name : std::string(kSpineFolder) + name;
}

// Takes off one extension at most, so "a.json.atlas" becomes "a.json"; a name that is nothing but
// the extension stays whole.
std::string LumoRes::_removeSpExtensionIfExist(const std::string& name) {
    if (name.size() > kJson.size() && name.ends_with(kJson)) return name.substr(0, name.size() - kJson.size());
    if (name.size() > kAtlas.size() && name.ends_with(kAtlas)) return name.substr(0, name.size() - kAtlas.size());
    return name;
}

// Reads the files anew on each call. The scale is applied while reading, so it stays with the
// pooled data.
eng::SkeletonData* LumoRes::preloadSkeletonData(const std::string& json, const std::string& atlas, float scale) {
    preloadedSkeletonData record;
    record.name = normalised(json);
    const std::string jsonPath = respath + record.name + std::string(kJson);
    const std::string atlasPath = respath + normalised(atlas) + std::string(kAtlas);
    record.atlas = eng::SkeletonAtlas::createFromFile(atlasPath);
    // The loader gets a raw pointer to the atlas, so both go into the record with the data; the
    // reader is needed only during this call.
    record.attachmentLoader = std::make_unique<eng::AttachmentLoader>(record.atlas.get());
    eng::SkeletonJson reader(record.attachmentLoader.get());
    reader.setScale(scale);
    record.skeletonData = reader.readSkeletonDataFile(jsonPath);
    preloadPool.push_back(std::move(record));
    return preloadPool.back().skeletonData.get();
}

eng::SkeletonData* LumoRes::preloadSkeletonData(const std::string& name, float scale) {
    return preloadSkeletonData(name, name, scale);
}

// Null when no record has the name, and also when the first match holds no data; the create and
// init methods then read the files.
eng::SkeletonData* LumoRes::getPreloadedSkeletonDataByName(const std::string& name) {
    const std::string key = normalised(name);
    auto it = std::find_if(preloadPool.begin(), preloadPool.end(),
                           [&](const preloadedSkeletonData& r) { return r.name == key; });
    return it == preloadPool.end() ? nullptr : it->skeletonData.get();
}

eng::SkeletonAnimation* LumoRes::createSkeletonByDataName(const std::string& json, const std::string& atlas,
                                                          float scale) {
    // Preloaded data wins: atlas and scale are then ignored, and the node shows the data as it was
    // scaled at preload.
    if (eng::SkeletonData* data = getPreloadedSkeletonDataByName(json))
        return eng::SkeletonAnimation::createWithData(data);
    const Files files = filesOf(json, atlas);
    eng::SkeletonAnimation* node = eng::SkeletonAnimation::createWithJsonFile(files.json + std::string(kJson),
                                                                              files.atlas + std::string(kAtlas), scale);
    eng::log("Info : LumoRes::createSkeletonByDataName : %s created without preload", files.json.c_str());
    return node;
}

void LumoRes::initSkeletonByDataName(eng::SkeletonAnimation* node, const std::string& json, const std::string& atlas,
                                     float scale) {
    if (!node) {
        eng::log("LumoRes::initSkeletonByDataName: no node for %s", json.c_str());
        return;
    }
    if (eng::SkeletonData* data = getPreloadedSkeletonDataByName(json)) {
        node->initWithData(data);
        return;
    }
    const Files files = filesOf(json, atlas);
    node->initWithJsonFile(files.json + std::string(kJson), files.atlas + std::string(kAtlas), scale);
}

// Releases in the reverse order of creation, since the loader was built on a raw pointer to the
// atlas. Pointers to the data handed out before must not be used afterwards.
void LumoRes::_unloadSkeletonData(preloadedSkeletonData& record) {
    record.skeletonData.reset();
    record.attachmentLoader.reset();
    record.atlas.reset();
}

// Matches by address, so among records of one name it removes the very one that was handed out.
void LumoRes::unloadSkeletonData(eng::SkeletonData* data) {
    unloadFirst([&](const preloadedSkeletonData& r) { return r.skeletonData.get() == data; });
}

void LumoRes::unloadSkeletonDataByName(const std::string& name) {
    const std::string key = _setSpineDirIfNotExist(name);
    unloadFirst([&](const preloadedSkeletonData& r) { return r.name == key; });
}

void LumoRes::unloadAllSkeletonData() {
    for (preloadedSkeletonData& record : preloadPool) _unloadSkeletonData(record);
    preloadPool.clear();
}

/*
 * Puts skeleton data behind a node, either borrowed from the caller or read from an atlas file and
 * a JSON file and then owned. The create functions hand out the node only when its init succeeds,
 * and either init can run again later to switch the data.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"

namespace eng {

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    SkeletonAnimation* node = make<SkeletonAnimation>();
    return node && node->initWithData(data) ? node : nullptr;
}

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    SkeletonAnimation* node = make<SkeletonAnimation>();
    return node && node->initWithJsonFile(jsonFile, atlasFile, scale) ? node : nullptr;
}

SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithData(SkeletonData* data) {
    if (!data) {
        log("SkeletonAnimation: no skeleton data");
        return false;
    }
    _ownedData.reset();
    _ownedLoader.reset();
    _ownedAtlas.reset();
    _data = data;
    return true;
}

bool SkeletonAnimation::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto atlas = SkeletonAtlas::createFromFile(atlasFile);
    if (!atlas) return false;
    // The loader and the data keep raw pointers into the atlas; moving the unique_ptrs below
    // passes on ownership without moving the objects, so those pointers stay valid.
    auto loader = std::make_unique<AttachmentLoader>(atlas.get());
    SkeletonJson reader(loader.get());
    reader.setScale(scale);
    auto data = reader.readSkeletonDataFile(jsonFile);
    if (!data) return false;
    // The data points into the atlas: the new ones replace the old together.
    _ownedData = std::move(data);
    _ownedLoader = std::move(loader);
    _ownedAtlas = std::move(atlas);
    _data = _ownedData.get();
    return true;
}

}  // namespace eng

#pragma once
// What a skeleton file holds: bones, slots and animations (format: FORMAT.md), and the
// reader that makes it from JSON at a scale.
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAtlas.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for none
    float x = 0, y = 0, rotation = 0, length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;               // empty for none
    const AtlasRegion* region = nullptr;  // the attachment's region, in the reader's atlas
};

struct AnimationData {
    std::string name;
    float duration = 0;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    const BoneData* findBone(const std::string& boneName) const;
    const SlotData* findSlot(const std::string& slotName) const;
    const AnimationData* findAnimation(const std::string& animationName) const;
};

class SkeletonJson {
public:
    explicit SkeletonJson(const AttachmentLoader* loader) : _loader(loader) {}

    // Bone positions and lengths are multiplied by it; 1 until set.
    void setScale(float scale) { _scale = scale; }
    float getScale() const { return _scale; }

    // Null (the reason in getError, logged once) when the file cannot be read or does not
    // follow the format.
    std::unique_ptr<SkeletonData> readSkeletonDataFile(const std::string& path);
    std::unique_ptr<SkeletonData> readSkeletonData(const std::string& json);
    const std::string& getError() const { return _error; }

private:
    const AttachmentLoader* _loader;
    float _scale = 1;
    std::string _error;
};

}  // namespace eng

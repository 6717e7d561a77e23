#pragma once
// A node that shows a skeleton: made from skeleton data that someone else keeps, or from
// the two skeleton files, whose atlas, loader and data it then owns. Nothing is drawn.
#include <memory>
#include <string>

#include "engine/nodes/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

class SkeletonAnimation : public Node {
public:
    // Null (one log line) without data.
    static SkeletonAnimation* createWithData(SkeletonData* data);
    // Null (logged by the readers) when either file cannot be read.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1);
    ~SkeletonAnimation() override;

    // False, and nothing changes, on the same failures.
    bool initWithData(SkeletonData* data);
    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale = 1);

    SkeletonData* getSkeletonData() const { return _data; }
    bool ownsSkeletonData() const { return _ownedData != nullptr; }

private:
    SkeletonData* _data = nullptr;
    std::unique_ptr<SkeletonAtlas> _ownedAtlas;
    std::unique_ptr<AttachmentLoader> _ownedLoader;
    std::unique_ptr<SkeletonData> _ownedData;
};

}  // namespace eng

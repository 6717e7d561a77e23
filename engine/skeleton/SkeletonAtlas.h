#pragma once
// The regions of a skeleton's pictures, read from an atlas file (format: FORMAT.md).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Texture2D.h"

namespace eng {

struct AtlasPage {
    std::string file;
    RefPtr<Texture2D> texture;  // null when the picture cannot be loaded
};

struct AtlasRegion {
    std::string name;
    size_t page = 0;
    Rect rect;
};

class SkeletonAtlas {
public:
    // Null (one log line) when the file cannot be read or does not follow the format.
    static std::unique_ptr<SkeletonAtlas> createFromFile(const std::string& path);

    const std::vector<AtlasPage>& getPages() const { return _pages; }
    const AtlasRegion* findRegion(const std::string& name) const;

private:
    std::vector<AtlasPage> _pages;
    std::vector<AtlasRegion> _regions;
};

// Resolves the attachments a skeleton names to the regions of its atlas.
class AttachmentLoader {
public:
    // The atlas may be null: then no attachment resolves.
    explicit AttachmentLoader(const SkeletonAtlas* atlas) : _atlas(atlas) {}
    const AtlasRegion* findRegion(const std::string& name) const { return _atlas ? _atlas->findRegion(name) : nullptr; }

private:
    const SkeletonAtlas* _atlas;
};

}  // namespace eng

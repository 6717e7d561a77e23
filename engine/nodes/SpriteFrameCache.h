#pragma once
// Sprite frames by name, loaded from sprite sheets: a property list that names each
// frame and its rectangle, and the sheet's picture. The property list is an XML plist
// whose top dictionary has "frames": a dictionary from frame name to a dictionary with
// "frame" (or "textureRect") as "{{x,y},{w,h}}", x and y from the picture's top left.
// Other keys are ignored. A name used by two sheets is the later sheet's frame.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/SpriteFrame.h"

namespace eng {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // False (one log line) when the list cannot be read or parsed or the picture cannot be
    // loaded; nothing is added then. A sheet already loaded is read again.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // The frames that this sheet added and that no later sheet replaced.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

    // Null when no loaded sheet has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t count() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;

    struct Cached {
        RefPtr<SpriteFrame> frame;
        std::string sheet;
    };
    std::map<std::string, Cached> _frames;
    std::map<std::string, std::vector<std::string>> _sheets;
};

}  // namespace eng

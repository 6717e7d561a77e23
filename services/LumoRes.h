#pragma once
// The app's resources: the resource root put in front of every asset path.
#include <string>

class LumoRes {
public:
    // Resource root: empty (assets from the engine's search path) unless a resource
    // pack was unpacked; a stored root ends with "/". Four characters or fewer is unset.
    static std::string respath;

    // The root, loaded from the scrambled store while it is unset. A stored root that
    // cannot be read is logged and counts as none.
    static std::string getResourcesPath();
};

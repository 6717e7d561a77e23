/*
 * Finds the resource root in the settings store and keeps it in respath; while that is shorter
 * than kShortestRoot, each call loads it again.
 */
#include <stdexcept>

#include "engine/base/Log.h"
#include "services/LumoRes.h"
#include "services/LumoUserData.h"

std::string LumoRes::respath;

std::string LumoRes::getResourcesPath() {
    if (respath.size() < kShortestRoot) {
        try {
            // With no scrambling key set this throws std::invalid_argument, which the catch below
            // does not take.
            respath = LumoUserData::LoadStringData("resourcespath", "");
        } catch (const std::out_of_range& e) {
            eng::log("LumoRes: stored resource root unreadable (%s), using none", e.what());
            respath.clear();
        }
    }
    return respath;
}

#pragma once
// The app's screens run in this process, one after another, over the pictures, sounds and
// fonts under an asset root, in automatic reading with the voice on; whatever they store
// goes to a folder of its own, removed after. What the book learns from the screens
// (their lines, the cells of their frame sheets) is read this way.
#include <functional>
#include <string>

#include "services/screen/Destinations.h"

namespace eng {
class Scene;
}  // namespace eng

namespace placeholders {

class ScreenRuns {
public:
    explicit ScreenRuns(const std::string& root);
    ~ScreenRuns();
    ScreenRuns(const ScreenRuns&) = delete;
    ScreenRuns& operator=(const ScreenRuns&) = delete;

    static constexpr double kFrame = 1.0 / 60;

    // Builds the screen (nothing happens when it does not exist), hands it to `built`, then
    // runs it frame by frame while `goOn` says so, for `seconds` at most, and lets it go.
    // `goOn` is asked before each frame, with the time that frame starts at (0 when built).
    void run(Destination screen, double seconds, const std::function<void(eng::Scene*)>& built,
             const std::function<bool(double now)>& goOn);

private:
    std::string _scratch;
};

}  // namespace placeholders

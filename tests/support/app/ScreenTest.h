#pragma once
// Base fixture for screen and whole-app tests: the engine fixture plus an app
// environment of its own: a temporary asset root and writable folder, fixture pictures
// and sounds on demand, a recording sound player and message box, a fresh settings
// store with its key set up, the services' shared state at its starting values, and a
// record of every trace event (Java calls, music, effects, screens, ...).
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/backends/headless/RecordingMessageBox.h"
#include "engine/base/Trace.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fixtures/Fixtures.h"
#include "tools/placeholders/PlaceholderAssets.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace test {

struct TraceEvent {
    std::string event;
    eng::TraceFields fields;
    // The field's text, or its number as text; empty when absent.
    std::string field(const std::string& key) const;
};

class ScreenTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string assets() const { return temp.file("assets/"); }
    std::string data() const { return temp.file("data/"); }
    // A picture under the asset root's "gfx/" folder ("SceneRead01/Apel.png").
    void addPicture(const std::string& name, int width, int height) const;
    // A sound by its name without extension ("sfx/touch").
    void addSound(const std::string& name) const;
    // The stand-in pictures and sounds of one or more screens.
    void addPlaceholders(const placeholders::AssetSet& set) const;

    // Trace events of one kind, in order.
    std::vector<TraceEvent> events(const std::string& event) const;
    // Paths of the effects played so far, in order.
    std::vector<std::string> effectPaths() const;
    // How many times this sound effect ("sfx/touch") was played so far.
    int played(const std::string& sound) const;
    int count(const std::string& event) const { return static_cast<int>(events(event).size()); }
    // The nth sprite under root (root included, depth first) showing this picture
    // ("ButtonClose.png"); null when there is none.
    static eng::Sprite* pictureUnder(eng::Node* root, const std::string& name, int nth = 0);
    // Steps frames until this many seconds of engine time have passed.
    static void at(double seconds);
    // The screen class whose layer entered last ("SceneMenu"), empty before any.
    std::string currentScreen() const;

    fixtures::TempDir temp;
    std::shared_ptr<eng::RecordingAudioBackend> player = std::make_shared<eng::RecordingAudioBackend>();
    std::shared_ptr<eng::RecordingMessageBox> messageBoxes = std::make_shared<eng::RecordingMessageBox>();
    std::vector<TraceEvent> trace;
};

}  // namespace test

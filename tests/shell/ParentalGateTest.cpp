/*
 * Opens a parental gate with chosen targets, then works it by touches and reads the result from
 * the pictures in the scene tree. The targets can't be passed in, so open steers the shared random
 * engine until the gate draws them. Everything that inspects the gate goes through gateLayer, so
 * it holds only while the gate is the running scene.
 */
#include "tests/shell/ParentalGateTest.h"

#include <cstdio>

#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Scene.h"
#include "services/screen/Destinations.h"
#include "tests/support/app/StandInScreens.h"

void ParentalGateTest::SetUp() {
    ScreenTest::SetUp();
    addPlaceholders(placeholders::kParentalGate);
    Destinations::row(Destination::Menu) = &standins::menu;
    Destinations::row(Destination::Settings) = &standins::settings;
}

// The targets are drawn from the shared random engine: find a seed that draws these.
void ParentalGateTest::open(const ScenePersetujuan::Objects& targets, bool settle) {
    // The search has no upper limit, so the targets must be drawable: objects 1 to 5, the first
    // two different. {1, 1, 2} would loop forever.
    uint32_t seed = 1;
    for (;; ++seed) {
        eng::seedRandom(seed);
        if (ScenePersetujuan::drawTargets() == targets) break;
    }
    // The search's own draw has moved the engine on; seeding again lets the scene repeat that
    // draw.
    eng::seedRandom(seed);
    runScene(ScenePersetujuan::scene());
    for (int slot = 0; slot < ScenePersetujuan::kSlotCount; ++slot) {
        char name[32];
        std::snprintf(name, sizeof name, "PersetujuanTeks%d.png", targets[slot]);
        ASSERT_NE(pictureUnder(gateLayer(), name), nullptr) << name;
    }
    if (settle) advance(2.0f);
}

ScenePersetujuan* ParentalGateTest::gateLayer() const {
    return static_cast<ScenePersetujuan*>(runningScene()->getChildByTag(1));
}

std::vector<int> ParentalGateTest::slots() const {
    std::vector<int> objects;
    // Going by slot position gives left-to-right order whatever the order of the children.
    for (float x : {287.0f, 512.0f, 737.0f}) {
        for (eng::Node* child : gateLayer()->getChildren()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (!sprite || sprite->getPosition() != eng::Vec2(x, 405) || !sprite->isVisible()) continue;
            const std::string path = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
            const auto at = path.find("PersetujuanObject");
            // "PersetujuanObject" has 17 characters, so "PersetujuanObject4.png" yields 4.
            if (at != std::string::npos) objects.push_back(path[at + 17] - '0');
        }
    }
    return objects;
}

bool ParentalGateTest::shown(const std::string& picture, int nth) const {
    const eng::Sprite* sprite = pictureUnder(gateLayer(), picture, nth);
    return sprite && sprite->isVisible() && sprite->getScale() > 0;
}

bool ParentalGateTest::choicesShown() const {
    for (int object = 1; object <= ScenePersetujuan::kObjectCount; ++object)
        if (!shown("PersetujuanPilihan" + std::to_string(object) + ".png")) return false;
    return true;
}

void ParentalGateTest::press(const eng::Vec2& at) {
    tap(at);
    advance(gate::kBounce + 2 * test::kFrame);
}

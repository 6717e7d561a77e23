#pragma once
// The last screen: the farewell, the mascot popping up in the middle, and 2 s after the
// screen is built the end of the app, whatever the reader does meanwhile. Touches and
// the back key change nothing.
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class Sprite;
class Touch;
}  // namespace eng

class SceneBye : public Screen {
public:
    static eng::Scene* scene();
    std::string screenName() const override { return "SceneBye"; }
    void build() override;

    // Claimed, so nothing under the screen sees it; nothing else.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void exitApp();

private:
    // Reports nothing.
    std::string analyticsName() const override { return {}; }

    eng::Sprite* mascot = nullptr;
};

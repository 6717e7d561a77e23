#pragma once
// The first screen: the maker's logo with its jingle for 4 s, then the title, the mascot
// dropping in, a timed loading bar and a star burst; 10 s after it is built it hands over
// to the menu hub. Touches and keys change nothing.
#include "engine/base/Ref.h"
#include "engine/nodes/Texture2D.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Event;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace eng

class SceneSplash : public Screen {
public:
    static eng::Scene* scene();
    std::string screenName() const override { return "SceneSplash"; }
    void build() override;

    // Claimed (and so swallowed) during the logo screen, not after; nothing else.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // The timeline, each step from the one before (see SceneSplashTimeline.cpp).
    void playOpening();
    void sStar();
    void afterOpening();
    void playClosing();
    void afterClosing();

private:
    // Reports nothing.
    std::string analyticsName() const override { return {}; }
    void addPictures();

    bool isFreeze = false;
    eng::RefPtr<eng::Texture2D> starTexture;
    eng::ProgressTimer* barFill = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* mascot = nullptr;
    eng::Sprite* star = nullptr;
    eng::Sprite* logoScreen = nullptr;
};

#pragma once
// The ending page, after page 9 in both reading modes: the moral of the tale under
// "Pesan Moral", the mascot hopping on the left and the grandmother swaying on the right,
// and a recorded narration of the ending on the music channel. In automatic reading it
// goes home by itself 8.5 s after it was built; otherwise it then plays the theme and an
// idle loop in which the two speak in turn, until Close or the back key.
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/screen/Screen.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

class SceneTamat : public Screen {
public:
    static eng::Scene* scene();

    std::string screenName() const override { return "SceneTamat"; }
    // Reported with the reading mode.
    std::string analyticsName() const override;
    void build() override;

    // Taps work from the moment the page is built, in both modes; every touch is taken.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    eng::Sprite* backdrop = nullptr;  // runs the idle loop
    eng::Sprite* panel = nullptr;
    eng::Sprite* title = nullptr;
    eng::Sprite* closeButton = nullptr;
    eng::Sprite* mascot = nullptr;
    eng::Sprite* grandmother = nullptr;
    eng::Label* heading = nullptr;
    eng::Label* moral = nullptr;

    // The mascot and the grandmother speak again only once their last words are over.
    bool readyPelo = true;
    bool readyNenek = true;
    // The narration still holds the music channel.
    bool isNarrating = false;

    // How long after it was built the page goes home or turns to its idle loop.
    static constexpr float kNarrationSeconds = 8.5f;

private:
    void buildPictures();
    void buildLabels();
    void startMascot();
    void startGrandmother();

    void playOpening();
    void afterOpening();
    // Close or the back key: the first one wins; after the bounce (and `extraDelay`) the
    // page closes.
    void pressClose(float extraDelay);
    void closeScene();

    void playAnimPelo();
    void playAnimNenek();
    void bPeloFinish();
    void bNenekFinish();
};

#include "shell/SceneMenuPageChooser.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/CustomVar.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/Screen.h"

namespace {

constexpr float kGridX[] = {232, 512, 792};
constexpr float kGridY[] = {545, 385, 225};
constexpr int kGridPlaces = 9;
constexpr float kPreviewScale = 0.9f;
constexpr float kPulseScale = 0.75f;

}  // namespace

// The previews are added last, so they draw above the glows.
PageChooser::PageChooser(SceneMenu& menu, eng::Node* storiesButton)
    : Chooser(menu, storiesButton, "TitlePilihHalaman.png") {
    title->setScaleX(0);
    addCloseButton();
    for (eng::Sprite*& glow : glows) glow = addPicture(backdrop, "GlowPreviewScene.png", {});
    automaticReadingButton = addPicture(backdrop, "ButtonOtomatis.png", {292, 60});
    readAloneButton = addPicture(backdrop, "ButtonBacaSendiri.png", {732, 60});
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) button->setOpacity(0);
    const int count = std::min(CustomVar::numScene, kGridPlaces);
    for (int i = 0; i < count; ++i) {
        const eng::Vec2 place{kGridX[i % 3], kGridY[i / 3]};
        previews.push_back(addPicture(backdrop, numberedPicture("PreviewScene%d.png", i + 1), place));
    }
}

void PageChooser::select(int index) {
    if (index < 0 || index >= static_cast<int>(previews.size())) return;
    selected = index;
    for (eng::Sprite* preview : previews) {
        preview->stopAllActions();
        preview->setScale(kPreviewScale);
    }
    previews[selected]->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5f, kPulseScale), eng::ScaleTo::create(0.5f, kPreviewScale)})));
    for (eng::Sprite* glow : glows) glow->setPosition(previews[selected]->getPosition());
}

void PageChooser::turnGlows() {
    const eng::Vec2 behind = previews[selected]->getPosition();
    glows[0]->setPosition(behind);
    glows[1]->setPosition(behind);
    glows[0]->runAction(eng::RepeatForever::create(eng::RotateBy::create(10, 360)));
    glows[1]->runAction(eng::RepeatForever::create(eng::RotateBy::create(5, -360)));
}

// The reading modes fade in and the title unfolds while the panel comes down.
void PageChooser::open() {
    MenuPanel::open();
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) {
        button->setOpacity(0);
        button->runAction(eng::Sequence::create({eng::DelayTime::create(0.7f), eng::FadeIn::create(0.3f)}));
    }
    title->setScaleX(0);
    title->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1))}));
}

// The first hit ends the tests; a page not built yet takes no touch. Once the hub is on
// its way to a page, only the close button still takes a touch: the page and the mode
// are settled.
bool PageChooser::touchBegan(const eng::Vec2& at) {
    if (pressesClose(at)) return true;
    if (wayOutTaken()) return false;
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) {
        if (isTouched(button, at)) {
            press(button);
            return true;
        }
    }
    for (size_t i = 0; i < previews.size(); ++i) {
        const bool built = Destinations::exists(Destinations::page(static_cast<int>(i) + 1));
        if (built && isTouched(previews[i], at)) {
            select(static_cast<int>(i));
            playSound(kTouchSound);
            return true;
        }
    }
    return false;
}

// The close button fades the reading modes out as the panel goes up; the back key does not.
bool PageChooser::touchEnded(const eng::Vec2& at) {
    bool acted = false;
    if (closesOnTouchEnded(at)) {
        for (eng::Sprite* button : {automaticReadingButton, readAloneButton})
            button->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f), eng::FadeOut::create(0.3f)}));
        acted = true;
    }
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) {
        if (!isTouched(button, at)) continue;
        chooseReadingMode(button == automaticReadingButton);
        acted = true;
    }
    return acted;
}

// Both modes voice the lines; automatic reading hides the text panel.
void PageChooser::chooseReadingMode(bool automatic) {
    if (!takeWayOut()) return;
    CustomVar::autoPlay = automatic;
    CustomVar::showNaration = !automatic;
    CustomVar::playVoice = true;
    handOverTo(Destinations::page(selected + 1));
}

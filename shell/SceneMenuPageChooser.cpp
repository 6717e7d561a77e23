// The page chooser: a preview of every story page on a 3 x 3 grid, the selected one
// pulsing between two turning glows, and the two reading modes that open it.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "services/CustomVar.h"
#include "services/LumoAudio.h"
#include "shell/MenuPanel.h"
#include "services/screen/Pictures.h"
#include "shell/SceneMenu.h"
#include "services/screen/Steps.h"
#include "services/screen/HitTest.h"

namespace {

constexpr float kGridX[] = {232, 512, 792};
constexpr float kGridY[] = {545, 385, 225};
constexpr int kGridPlaces = 9;
constexpr float kPreviewScale = 0.9f;
constexpr float kPulseScale = 0.75f;
// The hub leaves this long after a reading mode is chosen.
constexpr float kHandOverDelay = 0.5f;

std::string previewPicture(int page) {
    char name[32];
    std::snprintf(name, sizeof name, "PreviewScene%d.png", page);
    return name;
}

}  // namespace

// The previews are added last, so they draw above the glows.
void SceneMenu::addPageChooser() {
    pageChooser = MenuPanel::create();
    addPicture(pageChooser, "PanelPilihHalaman.png", {512, 384});
    pageChooserTitle = addPicture(pageChooser, "TitlePilihHalaman.png", {512, 705});
    pageChooserTitle->setScaleX(0);
    pageChooserClose = addPicture(pageChooser, "ButtonClose.png", {970, 714});
    for (eng::Sprite*& glow : glows) glow = addPicture(pageChooser, "GlowPreviewScene.png", {});
    automaticReadingButton = addPicture(pageChooser, "ButtonOtomatis.png", {292, 60});
    readAloneButton = addPicture(pageChooser, "ButtonBacaSendiri.png", {732, 60});
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) button->setOpacity(0);
    const int count = std::min(CustomVar::numScene, kGridPlaces);
    for (int i = 0; i < count; ++i)
        previews.push_back(addPicture(pageChooser, previewPicture(i + 1), {kGridX[i % 3], kGridY[i / 3]}));
    addChild(pageChooser, MenuPanel::kZOrder);
}

void SceneMenu::changeStory(int index) {
    if (index < 0 || index >= static_cast<int>(previews.size())) return;
    idStory = index;
    for (eng::Sprite* preview : previews) {
        preview->stopAllActions();
        preview->setScale(kPreviewScale);
    }
    previews[idStory]->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5f, kPulseScale), eng::ScaleTo::create(0.5f, kPreviewScale)})));
    for (eng::Sprite* glow : glows) glow->setPosition(previews[idStory]->getPosition());
}

// The reading modes fade in and the title unfolds while the panel comes down.
void SceneMenu::openPageChooser() {
    changeBtnAktif(kPageChooser);
    MenuPanel::open(pageChooser);
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) {
        button->setOpacity(0);
        button->runAction(eng::Sequence::create({eng::DelayTime::create(0.7f), eng::FadeIn::create(0.3f)}));
    }
    pageChooserTitle->setScaleX(0);
    pageChooserTitle->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.8f), eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, 1))}));
    isPressed = false;
}

// The first hit ends the tests; a page not built yet takes no touch. Once the hub is on
// its way to a page, only the close button still takes a touch: the page and the mode
// are settled.
void SceneMenu::pageChooserTouchBegan(const eng::Vec2& at) {
    if (isTouched(pageChooserClose, at)) {
        bTitleEnd();
        LumoAudio::stopAllEffects();
        pressWithSound(pageChooserClose);
        isPressed = true;
        return;
    }
    if (wayOutTaken()) return;
    for (eng::Sprite* button : {automaticReadingButton, readAloneButton}) {
        if (isTouched(button, at)) {
            pressWithSound(button);
            isPressed = true;
            return;
        }
    }
    for (size_t i = 0; i < previews.size(); ++i) {
        const bool built = Destinations::exists(Destinations::page(static_cast<int>(i) + 1));
        if (built && isTouched(previews[i], at)) {
            changeStory(static_cast<int>(i));
            playSound(kTouchSound);
            isPressed = true;
            return;
        }
    }
}

void SceneMenu::pageChooserTouchEnded(const eng::Vec2& at) {
    if (isTouched(pageChooserClose, at)) {
        changeBtnAktif(kMainPanel);
        MenuPanel::close(pageChooser);
        for (eng::Sprite* button : {automaticReadingButton, readAloneButton})
            button->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f), eng::FadeOut::create(0.3f)}));
        isPressed = false;
    }
    if (isTouched(automaticReadingButton, at)) chooseReadingMode(true);
    if (isTouched(readAloneButton, at)) chooseReadingMode(false);
}

// Both modes voice the lines; automatic reading hides the text panel.
void SceneMenu::chooseReadingMode(bool automatic) {
    isPressed = false;
    if (!takeWayOut()) return;
    handOverTo = Destinations::page(idStory + 1);
    CustomVar::autoPlay = automatic;
    CustomVar::showNaration = !automatic;
    CustomVar::playVoice = true;
    storiesButton->runAction(afterDelay(kHandOverDelay, [this] { afterClosing(); }));
}

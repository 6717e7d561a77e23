#include "games/SceneResult.h"

#include <string>

#include "bridge/LumoAds.h"
#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoAudio.h"
#include "services/screen/Destinations.h"
#include "services/screen/HitTest.h"
#include "services/screen/Pictures.h"
#include "services/screen/PressBounce.h"
#include "services/screen/ScreenProtocol.h"

namespace {

constexpr const char* kPreloaded[] = {"sfx/star",    "sfx/starall", "sfx/result1", "sfx/result2",
                                      "sfx/result3", "sfx/result4", "sfx/result5"};
constexpr float kStarX[] = {458, 558, 658, 758, 858};
constexpr float kStarY = 289;
const eng::Vec2 kScorePanel{658, 488};
constexpr float kGrowTime = 0.5f;
constexpr float kResultPictureScale = 0.7f;
constexpr float kFade = 1;

std::string numbered(const char* stem, int number) { return stem + std::to_string(number) + ".png"; }

// The gold star k (1 to 5) begins to grow half a second after the one before, from 1 s.
float starDelay(int k) { return 0.5f + 0.5f * static_cast<float>(k); }

bool showsStars(int stars) { return stars >= 1 && stars <= SceneResult::kMaxStars; }

}  // namespace

eng::Scene* SceneResult::scene() { return sceneWithScreen<SceneResult>(); }

void SceneResult::build() {
    addPictures();
    playOpening();
}

// In drawing order: the gold stars over the grey ones, the score over everything.
void SceneResult::addPictures() {
    addPicture(this, "BackgroundNotif.jpg", {512, 384});
    addPicture(this, "ResultsDialogBox.png", {512, 414});
    addPicture(this, "ResultsTitle.png", {512, 678});
    for (size_t i = 0; i < gamePictures.size(); ++i)
        gamePictures[i] = addPicture(this, numbered("ButtonPermainan", static_cast<int>(i) + 1), {238, 384});
    addPicture(this, "ResultsPanelSkordanBintang.png", kScorePanel);
    addPicture(this, "ResultsPanelSkordanBintang.png", {658, 282});
    for (float x : kStarX) addPicture(this, "ResultsBintangAbu.png", {x, kStarY});
    for (size_t i = 0; i < goldStars.size(); ++i)
        goldStars[i] = addPicture(this, "ResultsBintangGold.png", {kStarX[i], kStarY});
    playAgainButton = addPicture(this, "ResultsButtonMainLagi.png", {960, 690});
    menuButton = addPicture(this, "ResultsButtonMenu.png", {65, 690});
    for (size_t i = 0; i < resultPictures.size(); ++i) {
        resultPictures[i] = addPicture(this, numbered("ResultsHasil", static_cast<int>(i) + 1), kScorePanel);
        resultPictures[i]->setScale(0);
    }
    scoreLabel = eng::Label::createWithTTF(std::to_string(GlobalVar::resultsScore), "fonts/MarkerFelt.ttf", 55,
                                           eng::Size(120, 96), eng::TextHAlignment::CENTER,
                                           eng::TextVAlignment::CENTER);
    scoreLabel->setColor(eng::Color3B::BLACK);
    scoreLabel->setPosition(kScorePanel);
    scoreLabel->setVisible(GlobalVar::resultsType != 0);
    addChild(scoreLabel);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

void SceneResult::playOpening() {
    for (const char* sound : kPreloaded) LumoAudio::preloadEffect(sound);
    for (size_t i = 0; i < gamePictures.size(); ++i)
        gamePictures[i]->setVisible(static_cast<int>(i) + 1 == GlobalVar::resultsGame);
    for (eng::Sprite* star : goldStars) star->setScale(0);
    playAgainButton->setScale(0);
    menuButton->setScale(0);

    const int stars = GlobalVar::resultsStar;
    if (stars > 0) playSound("sfx/applause");
    if (!showsStars(stars)) return showFinal();
    for (int k = 1; k <= stars; ++k) {
        std::vector<eng::FiniteTimeAction*> steps{
            eng::DelayTime::create(starDelay(k)),
            eng::CallFunc::create([this, k] { k < kMaxStars ? sStar() : sStarAll(); }),
            eng::EaseBackOut::create(eng::ScaleTo::create(kGrowTime, 1))};
        if (k == stars) steps.push_back(eng::CallFunc::create([this] { showFinal(); }));
        goldStars[k - 1]->runAction(eng::Sequence::create(steps));
    }
}

// The verdict of the star count (none for no star), then the buttons grow in together.
void SceneResult::showFinal() {
    const int stars = GlobalVar::resultsStar;
    if (showsStars(stars)) {
        playSound("sfx/result" + std::to_string(stars));
        if (GlobalVar::resultsType == 0)
            resultPictures[stars - 1]->runAction(
                eng::EaseBackOut::create(eng::ScaleTo::create(kGrowTime, kResultPictureScale)));
    }
    playAgainButton->runAction(eng::ScaleTo::create(kGrowTime, 1));
    menuButton->runAction(eng::ScaleTo::create(kGrowTime, 1));
}

void SceneResult::sStar() { playSound("sfx/star"); }

void SceneResult::sStarAll() { playSound("sfx/starall"); }

// A button answers at its full size only: not before it has grown in, not in its bounce.
// A game not built yet takes no touch.
bool SceneResult::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 at = touch->getLocation();
    auto answers = [&at](eng::Sprite* button) { return button->getScale() == 1.0f && isTouched(button, at); };
    const Destination again = Destinations::game(GlobalVar::resultsGame);
    if (answers(playAgainButton) && (again == Destination::Count || Destinations::exists(again)))
        press(playAgainButton, GlobalVar::resultsGame);
    else if (answers(menuButton))
        press(menuButton, 0);
    return true;
}

// A number that names no game presses as usual but leads nowhere: it takes no way out,
// so the screen stays and its buttons still answer.
void SceneResult::press(eng::Sprite* button, int target) {
    if (wayOutTaken()) return;
    const bool leaves = target == 0 || Destinations::game(target) != Destination::Count;
    if (leaves) takeWayOut();
    pressWithSound(button, [this, target] {
        closeTarget = target;
        afterClosing();
    });
}

void SceneResult::onKeyReleased(eng::KeyCode key, eng::Event*) {
    if (key != eng::KeyCode::BACK || !takeWayOut()) return;
    playSound(kTouchSound);
    closeTarget = 0;
    afterClosing();
}

// A number that names no game leads nowhere, and the screen stays as it was. The sounds
// already playing play on; nothing of this screen starts a sound after this.
void SceneResult::afterClosing() {
    const Destination next = closeTarget == 0 ? Destination::Menu : Destinations::game(closeTarget);
    if (next == Destination::Count) return;
    leave(next, Passage::fade(kFade), {then([] { LumoAds::showInterstitial(false); }), then([] {
                                           for (const char* sound : kPreloaded) LumoAudio::unloadEffect(sound);
                                       })});
}

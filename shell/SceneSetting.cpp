// The panel's construction: its pictures, its six buttons in one menu over everything,
// and the badges on the five that lead out of the app.
#include "shell/SceneSetting.h"

#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "services/GlobalVar.h"
#include "services/LumoRes.h"
#include "services/screen/Pictures.h"
#include "services/screen/ScreenProtocol.h"

namespace {

constexpr const char* kBadge = "internal/MoreApps/AddColor.png";
constexpr float kBadgeScale = 0.5f;
// A badge sits this far in from its button's top corner.
constexpr float kBadgeInset = 10;
// The note's top edge lies this far under the sticker picture.
constexpr float kNoteGap = 5;

eng::Sprite* badge() {
    eng::Sprite* sprite = spriteFromPath(kBadge);
    sprite->setScale(kBadgeScale);
    return sprite;
}

}  // namespace

eng::Scene* SceneSetting::scene() { return sceneWithScreen<SceneSetting>(); }

void SceneSetting::build() {
    addPictures();
    addButtons();
    addBadges();
    playOpening();
}

// In drawing order; the button panel waits left of the screen.
void SceneSetting::addPictures() {
    addPicture(this, "BackgroundNotif.jpg", {512, 384});
    addPicture(this, "PanelDialog.png", {512, 380});
    stickerPicture = addPicture(this, "SettingDapatkanSticker.png", {302, 375});
    buttonPanel = addPicture(this, "PanelButtonSetting.png", {-242, 710});
}

// The rate, more, mail and Facebook buttons wait above the screen; the note goes under
// the sticker picture.
void SceneSetting::addButtons() {
    auto button = [this](const char* name, void (SceneSetting::*callback)(eng::Ref*), eng::Vec2 at) {
        eng::MenuItemSprite* item = LumoRes::createButton(
            name, [this, callback](eng::Ref* sender) { (this->*callback)(sender); }, 0, 0);
        item->setPosition(at);
        return item;
    };
    closeButton = button("ButtonClose.png", &SceneSetting::ButtonCloseCallback, {960, 710});
    rateButton = button("ButtonRate.png", &SceneSetting::ButtonRateCallback, {100, 810});
    moreButton = button("ButtonMore.png", &SceneSetting::ButtonMoreCallback, {230, 810});
    mailButton = button("ButtonMail.png", &SceneSetting::ButtonMailCallback, {360, 810});
    facebookButton = button("ButtonFacebook.png", &SceneSetting::ButtonFacebookCallback, {490, 810});
    getStickerButton = button("SettingButtonUnduhSticker.png", &SceneSetting::ButtonGetStickerCallback, {302, 80});

    eng::Sprite* note = spriteFromPath("internal/MoreApps/PanelGameAd.png");
    const float stickerBottom = stickerPicture->getPositionY() -
                                stickerPicture->getContentSize().height * 0.5f * stickerPicture->getScaleY();
    note->setPosition(302, stickerBottom - note->getContentSize().height * 0.5f - kNoteGap);
    addChild(note);
}

// The get-sticker badge near the button's top right corner; the others near their top
// left corner, on each of the button's images.
void SceneSetting::addBadges() {
    const eng::Size& sticker = getStickerButton->getContentSize();
    GlobalVar::addChildFromParent(badge(), getStickerButton, sticker.width / 2 - kBadgeInset,
                                  sticker.height / 2 - kBadgeInset);
    for (eng::MenuItemSprite* button : {rateButton, moreButton, mailButton, facebookButton}) {
        const eng::Size& size = button->getContentSize();
        GlobalVar::addChildNodeToButton(badge(), button, false, kBadgeInset - size.width / 2,
                                        size.height / 2 - kBadgeInset);
    }
    menu = eng::Menu::create({closeButton, rateButton, moreButton, mailButton, facebookButton, getStickerButton});
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

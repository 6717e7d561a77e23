// Building the frame and opening the page.
#include "story/StoryPage.h"

#include <cstdio>

#include "engine/base/Color.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "services/LumoAudio.h"
#include "services/LumoRes.h"
#include "services/screen/ScreenProtocol.h"
#include "story/StoryPageLayout.h"

using namespace StoryPageLayout;

// Puts a story page together and sets it going. The subclass's picture goes in first, then the
// narration panel with its lines, then the buttons, all kept in members that the narration, panel
// and leaving code use later. Opening comes last and reads CustomVar to decide whether the voice
// timeline and the automatic animations start.
std::string StoryPage::screenName() const {
    // Page 3 gives "SceneRead03", 11 characters and the terminator, which fits in 16.
    char screen[16];
    std::snprintf(screen, sizeof screen, "SceneRead%02d", params.number);
    return screen;
}

void StoryPage::build() {
    buildPicture();
    buildNarration();
    // Their menu lies above the layer and swallows the touches on its items, so taps on
    // the buttons and switches never reach the picture.
    buildButtons();
    // Must stay last: it uses toggleVoice, and the hooks it calls work on the parts made by
    // buildPicture.
    playOpening();
}

void StoryPage::buildNarration() {
    const bool shown = CustomVar::showNaration;
    panelStory = LumoRes::createSprite("PanelStory.png", false);
    panelStory->setPosition(kPanel.at(shown));
    // Added before the lines, so that they are drawn over it.
    addChild(panelStory);
    for (std::size_t i = 0; i < labelNaration.size(); ++i) {
        eng::Label* line = eng::Label::createWithTTF(params.lines[i], kFont, kFontSize, eng::Size(),
                                                     eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
        line->setColor(eng::Color3B::BLACK);
        line->setPosition(kLines[i].at(shown));
        addChild(line);
        labelNaration[i] = line;
    }
}

void StoryPage::buildButtons() {
    // One callback serves all five controls; it tells them apart by comparing the sender with the
    // member pointers.
    auto callback = [this](eng::Ref* sender) { defaultButtonCallback(sender); };
    btnHome = LumoRes::createButton("ButtonHome.png", callback, 0, false);
    btnPrev = LumoRes::createButton("ButtonPrev.png", callback, 0, false);
    btnNext = LumoRes::createButton("ButtonNext.png", callback, 0, false);
    eng::MenuItemSprite* voiceOn = LumoRes::createButton("ButtonVoice1.png", 0, false);
    eng::MenuItemSprite* voiceOff = LumoRes::createButton("ButtonVoice2.png", 0, false);
    eng::MenuItemSprite* panelHidden = LumoRes::createButton("ButtonNaration1.png", 0, false);
    eng::MenuItemSprite* panelShown = LumoRes::createButton("ButtonNaration2.png", 0, false);
    // The order fixes the indexes: 0 is voice on, 1 is off, as switchVoice reads them.
    toggleVoice = eng::MenuItemToggle::createWithCallback(callback, {voiceOn, voiceOff});
    toggleNaration = eng::MenuItemToggle::createWithCallback(callback, {panelHidden, panelShown});

    const eng::Vec2 raised(0, CustomVar::dyNextPrev);
    btnHome->setPosition(kHome);
    btnPrev->setPosition(kPrevious + raised);
    btnNext->setPosition(kNext + raised);
    enableWayTo(btnPrev, params.previous);
    enableWayTo(btnNext, params.next);
    const bool shown = CustomVar::showNaration;
    toggleVoice->setPosition(kVoiceSwitch.at(shown));
    toggleNaration->setPosition(kPanelSwitch.at(shown));
    // The index has to agree with showNaration, because slidePanel moves nothing when the two
    // already match after a press.
    toggleNaration->setSelectedIndex(shown ? 1 : 0);

    menu = eng::Menu::create({btnHome, btnPrev, btnNext, toggleVoice, toggleNaration});
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

void StoryPage::playOpening() {
    playOpeningExtras();
    if (LumoAudio::isMusicEnabled()) LumoAudio::playBackgroundMusic(params.music, true);
    // The timeline started by sVoice ends in cekOtomatis, which turns the page in automatic
    // reading.
    if (CustomVar::playVoice)
        sVoice();
    else
        toggleVoice->setSelectedIndex(1);
    if (CustomVar::autoPlay) {
        // Automatic reading always voices the page; a hidden switch cannot be pressed.
        toggleVoice->setVisible(false);
        playChainHead();
    }
}

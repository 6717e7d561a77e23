#pragma once
// The frame every story page stands on: a painted page of picture parts with tap
// targets; a panel of four narration lines, voiced one after another while the line
// being read turns red; Home, Previous and Next; the voice and text-panel switches;
// the page's music; automatic reading, which loops the page's animations and turns the
// page when the narration ends.
//
// A page is a short class: its parameters (StoryPage::Params), its picture parts (a
// layout table, StoryPageParts.h), its tap targets, and its animations and sounds.
// The frame calls it back through four hooks: buildPicture, playChainHead,
// playOpeningExtras and tapPictures.
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/base/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Scene.h"
#include "services/CustomVar.h"
#include "services/screen/Destinations.h"
#include "services/screen/Screen.h"
#include "story/StoryPageParts.h"

namespace eng {
class Event;
class Label;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Ref;
class Sprite;
class Touch;
}  // namespace eng

class StoryPage : public Screen {
public:
    // How Previous or Next leaves the page.
    enum class Way {
        Fade,      // a fade of 1 s, depth test off
        PageTurn,  // a page turn of 1 s, depth test on; backwards for Previous
    };
    struct Exit {
        Destination to;
        Way way;
    };

    static constexpr int kLineCount = 4;

    // What a page names of the frame.
    struct Params {
        int number;  // 1 to 9: reported as "SceneReadNN"; voices "sfx/vidNNa" to "sfx/vidNNd"
        const char* music;
        // The wait after each line is voiced; the last one ends the narration.
        std::array<float, kLineCount> delays;
        std::array<const char*, kLineCount> lines;  // UTF-8
        Exit previous;
        Exit next;
    };

    enum class CloseTarget { Home, Previous, Next };

    std::string screenName() const override;
    void build() override;

    // Input, as every screen takes it. In automatic reading the page does not take the
    // touch: the picture is not for tapping.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // The frame's nodes, for whoever reads the page.
    eng::Sprite* panel() const { return panelStory; }
    eng::Label* narrationLine(int index) const { return labelNaration.at(static_cast<std::size_t>(index)); }
    eng::MenuItemSprite* homeButton() const { return btnHome; }
    eng::MenuItemSprite* previousButton() const { return btnPrev; }
    eng::MenuItemSprite* nextButton() const { return btnNext; }
    eng::MenuItemToggle* voiceSwitch() const { return toggleVoice; }
    eng::MenuItemToggle* panelSwitch() const { return toggleNaration; }
    eng::Menu* buttons() const { return menu; }
    CloseTarget closingTo() const { return closeTarget; }

protected:
    explicit StoryPage(const Params& pageParams) : params(pageParams) {}

    // --- Hooks ---
    // Makes, places and adds the page's picture parts, back to front (addParts).
    virtual void buildPicture() = 0;
    // The first animation of automatic reading.
    virtual void playChainHead() = 0;
    // Loops started and parts made transparent before the music starts.
    virtual void playOpeningExtras() {}
    // A tap on the picture outside automatic reading. The frame's rule: the first target
    // (in the order added) whose rectangle holds the point and whose flags are all set
    // plays; a busy target lets the tap through to the next.
    virtual void tapPictures(const eng::Vec2& at);

    // --- For the pages ---
    // Adds a tap target after those already added.
    void addTapTarget(const eng::Rect& rect, std::initializer_list<const bool*> ready, std::function<void()> play);

    template <class Page, std::size_t N>
    void addParts(const PagePart<Page> (&parts)[N]);

    // A callback step that runs one of the page's members (a sound, a finish step).
    template <class Page>
    eng::CallFunc* call(void (Page::*step)());

    // The end of a finish step: in automatic reading the chain goes on with `next`, until
    // the page has left.
    template <class Page>
    void handOn(void (Page::*next)());

private:
    struct TapTarget {
        eng::Rect rect;
        std::vector<const bool*> ready;
        std::function<void()> play;
    };
    // Line 1 is voiced this long after the narration starts.
    static constexpr float kFirstLineDelay = 1.0f;
    static constexpr float kTransitionDuration = 1.0f;
    static constexpr float kPanelSlideDuration = 1.0f;

    // Makes one part, places it and adds it to the layer.
    eng::Sprite* addPart(const char* picture, const eng::Vec2& position, const PartAnchor& anchor,
                         const eng::Rect& cell);

    void buildNarration();
    void buildButtons();

    void playOpening();
    // The narration timeline, an action of the layer itself: stopping the layer's actions
    // stops the narration and nothing else.
    void sVoice();
    void sVoiceLine(int index);
    void cekOtomatis();

    void defaultButtonCallback(eng::Ref* sender);
    void press(eng::MenuItemSprite* button, CloseTarget target);
    void slidePanel();
    void switchVoice();
    void afterClosing();
    void leaveBy(const Exit& exit, bool backwards);
    void enableWayTo(eng::MenuItemSprite* button, const Exit& exit);

    Params params;
    std::vector<TapTarget> tapTargets;

    eng::Menu* menu = nullptr;
    eng::Sprite* panelStory = nullptr;
    std::array<eng::Label*, kLineCount> labelNaration{};
    eng::MenuItemSprite* btnHome = nullptr;
    eng::MenuItemSprite* btnNext = nullptr;
    eng::MenuItemSprite* btnPrev = nullptr;
    eng::MenuItemToggle* toggleVoice = nullptr;
    eng::MenuItemToggle* toggleNaration = nullptr;
    // Player ids of the line voices as playEffect gave them (-1: not played, 0: not yet).
    std::array<int, kLineCount> voiceId{};
    CloseTarget closeTarget = CloseTarget::Home;
};

template <class Page, std::size_t N>
void StoryPage::addParts(const PagePart<Page> (&parts)[N]) {
    Page& page = static_cast<Page&>(*this);
    for (const PagePart<Page>& part : parts)
        page.*part.member = addPart(part.picture, part.position, part.anchor, part.cell);
}

template <class Page>
eng::CallFunc* StoryPage::call(void (Page::*step)()) {
    Page* page = static_cast<Page*>(this);
    return eng::CallFunc::create([page, step] { (page->*step)(); });
}

template <class Page>
void StoryPage::handOn(void (Page::*next)()) {
    if (CustomVar::autoPlay && !isSilent()) (static_cast<Page*>(this)->*next)();
}

// Page 1 as it opens: its text, its parts in drawing order, its frame, its music, and a
// page built whatever pictures are missing.
#include <string>

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/MenuItemToggle.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Texture2D.h"
#include "engine/platform/Utf8.h"
#include "services/CustomVar.h"
#include "services/LumoAudio.h"
#include "tests/story/StoryPageTest.h"

namespace {

// The picture a sprite shows, as a path under the asset root; empty when it has none.
std::string pictureOf(const eng::Node* node) {
    // A null node, a node that is no sprite and a sprite without a texture all end up as the empty
    // string, so a missing picture fails a comparison instead of crashing the test.
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    const eng::Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    return texture ? texture->getPath() : "";
}

class SceneRead01PageTest : public test::StoryPageTest {
protected:
    // Hides the free function of the same name, hence the :: in the call below. A path outside the
    // asset root is returned whole, so a failed check shows where the picture really came from.
    std::string pictureOf(const eng::Node* node) const {
        const std::string path = ::pictureOf(node);
        return path.starts_with(assets()) ? path.substr(assets().size()) : path;
    }
};

// The opening words are compared as text and the rest through its length. The length is counted in
// decoded characters, not bytes, so a letter that takes several bytes in UTF-8 counts once.
TEST_F(SceneRead01PageTest, TheNarrationOpensAsWrittenAndHasItsLengthInCharacters) {
    const struct {
        const char* opening;
        std::size_t characters;
    } lines[] = {
        {"Monyet dan Kura-kura sudah lama", 43},
        {"Seperti biasa, setiap hari mereka", 72},
        {"Sering kali, Monyet berpura-pura kelelahan", 87},
        {"Namun, Kura-Kura selalu memaafkan", 56},
    };
    openPageOne();
    for (int i = 0; i < 4; ++i) {
        const std::string& text = page1->narrationLine(i)->getString();
        EXPECT_TRUE(text.starts_with(lines[i].opening)) << text;
        EXPECT_EQ(eng::decodeUtf8(text).size(), lines[i].characters) << text;
        EXPECT_EQ(page1->narrationLine(i)->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(page1->narrationLine(i)->getTTFConfig().fontFilePath, "fonts/Arial.ttf");
        EXPECT_EQ(page1->narrationLine(i)->getTTFConfig().fontSize, 20);
        EXPECT_EQ(page1->narrationLine(i)->getDimensions(), eng::Size());
        EXPECT_EQ(page1->narrationLine(i)->getHorizontalAlignment(), eng::TextHAlignment::LEFT);
        EXPECT_EQ(page1->narrationLine(i)->getVerticalAlignment(), eng::TextVAlignment::TOP);
    }
}

TEST_F(SceneRead01PageTest, PartsArePaintedBackToFrontUnderThePanelTheLinesAndTheButtons) {
    addPlaceholders(placeholders::kStoryFrame);
    addPlaceholders(placeholders::kPage1);
    openPageOne();
    // The child list is put into drawing order first, as the checks below read it by index.
    page1->sortChildren();
    const auto& drawn = page1->getChildren();
    // 25 picture parts, the panel, four lines and the menu make 31 children: indices 0 to 24, 25,
    // 26 to 29 and 30. The check is fatal because the fixed indices below rely on it.
    ASSERT_EQ(drawn.size(), 25u + 1 + 4 + 1);
    const char* const parts[] = {
        "Background.jpg",
        "Rubah.png",
        "PohonSembunyiRubah.png",
        "Apel.png",
        "BatuSembunyiAkarBunga.png",
        "BungaKupu01.png",
        "BungaKupu02.png",
        "BungaKupu03.png",
        "KupuKupu.png",
        "KuraBadan.png",
        "KuraLeher.png",
        "KuraKepala.png",
        "KuraKeringat01.png",
        "KuraKeringat02.png",
        "KuraKeringat03.png",
        "KuraKeringat04.png",
        "KuraKeringat05.png",
        "KuraKeringat02.png",  // the sixth drop is a second copy of the second
        "MonyetBadan.png",
        "MonyetKepala.png",
        "MonyetGigi.png",
        "MonyetTanganKanan.png",
        "MonyetKakiKanan.png",
        "MonyetTanganKiri.png",
        "Foreground.png",
    };
    for (std::size_t i = 0; i < std::size(parts); ++i)
        EXPECT_EQ(pictureOf(drawn[i]), std::string("gfx/SceneRead01/") + parts[i]) << "part " << i;
    EXPECT_EQ(drawn[8], page1->kupuKupu);
    EXPECT_EQ(drawn[25], page1->panel());
    EXPECT_EQ(pictureOf(drawn[25]), "gfx/PanelStory.png");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn[static_cast<std::size_t>(26 + i)], page1->narrationLine(i));
    EXPECT_EQ(drawn.back(), page1->buttons());
    // The menu's z-order of 1 is what keeps it last after sorting, whatever order the children
    // were added in.
    EXPECT_EQ(page1->buttons()->getLocalZOrder(), 1);
}

// Only the head gets a picture, since its bounding box needs a size; the anchor points of the
// other parts are checked without one.
TEST_F(SceneRead01PageTest, AnchoredPartsStandOnTheirAnchorPoint) {
    addPicture("SceneRead01/KuraKepala.png", 60, 40);
    openPageOne();
    EXPECT_EQ(page1->kuraKepala->getAnchorPoint(), eng::Vec2(1, 0));
    EXPECT_EQ(page1->kuraKepala->getPosition(), eng::Vec2(455, 178));
    // The head's bottom right corner is where it stands.
    const eng::Rect box = page1->kuraKepala->getBoundingBox();
    // With anchor (1, 0) the picture extends left and up from (455, 178): 455 - 60 = 395 is the
    // left edge, and the bottom stays at 178.
    EXPECT_EQ(box, eng::Rect(395, 178, 60, 40));
    EXPECT_EQ(page1->monyetTanganKanan->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(page1->monyetKakiKanan->getAnchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(page1->monyetTanganKiri->getAnchorPoint(), eng::Vec2(1, 0));
    EXPECT_EQ(page1->apel->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
}

// The raise is set before the page opens, because the positions are checked straight after opening
// with no frame run in between.
TEST_F(SceneRead01PageTest, TheFramesButtonsStandInTheirCornersWithNextAndPreviousRaised) {
    CustomVar::dyNextPrev = 30;
    openPageOne();
    EXPECT_EQ(page1->homeButton()->getPosition(), eng::Vec2(47, 710));
    EXPECT_EQ(page1->previousButton()->getPosition(), eng::Vec2(50, 75));
    EXPECT_EQ(page1->nextButton()->getPosition(), eng::Vec2(974, 75));
}

// The order of the menu's children is checked by identity, then the picture of each button and of
// each state of the two switches.
TEST_F(SceneRead01PageTest, TheMenuHoldsTheButtonsThenTheSwitchesEachWithItsPictures) {
    openPageOne();
    const auto& items = page1->buttons()->getChildren();
    const std::vector<const eng::Node*> order{page1->homeButton(), page1->previousButton(), page1->nextButton(),
                                              page1->voiceSwitch(), page1->panelSwitch()};
    ASSERT_EQ(items.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(items[i], order[i]) << "item " << i;

    // The cast is unchecked, so it holds only while the buttons and the switches' sub-items are
    // all MenuItemSprite objects.
    auto imageOf = [](const eng::MenuItem* item) {
        return static_cast<const eng::MenuItemSprite*>(item)->getNormalImage();
    };
    const auto& voice = page1->voiceSwitch()->getSubItems();
    const auto& panel = page1->panelSwitch()->getSubItems();
    // Both sizes are fatal checks, as the table below takes items 0 and 1 of each switch. Those
    // positions are the selected indices other tests compare: 0 for voice on or panel hidden, 1
    // for voice off or panel shown.
    ASSERT_EQ(voice.size(), 2u);
    ASSERT_EQ(panel.size(), 2u);
    const struct {
        const eng::Node* image;
        const char* picture;
    } pictures[] = {
        {imageOf(page1->homeButton()), "gfx/ButtonHome.png"},
        {imageOf(page1->previousButton()), "gfx/ButtonPrev.png"},
        {imageOf(page1->nextButton()), "gfx/ButtonNext.png"},
        {imageOf(voice[0].get()), "gfx/ButtonVoice1.png"},     // voice running
        {imageOf(voice[1].get()), "gfx/ButtonVoice2.png"},     // voice off, or the narration over
        {imageOf(panel[0].get()), "gfx/ButtonNaration1.png"},  // panel hidden
        {imageOf(panel[1].get()), "gfx/ButtonNaration2.png"},  // panel shown
    };
    for (const auto& p : pictures) EXPECT_EQ(pictureOf(p.image), p.picture);
}

// Page 1 has no page before it: Previous goes home like Home does.
TEST_F(SceneRead01PageTest, PreviousGoesHomeAndNextTurnsToPageTwo) {
    // Takes a getter rather than a button, because each call opens a new page and the button has
    // to come from that one. The trace is cleared first so that an earlier transition is not
    // counted.
    auto leaveBy = [&](eng::MenuItemSprite* (StoryPage::*button)() const) {
        trace.clear();
        openPageOne();
        press((page1->*button)());
        // Long enough for the button's bounce of 0.5 s and a page turn of 1 s to finish before the
        // screen is read.
        advance(1.6f);
        const auto turns = events("transition");
        // Kind and destination are joined into one string so a single comparison covers both. No
        // transition, or more than one, gives a text that matches neither expectation.
        return turns.size() == 1 ? turns.front().field("kind") + " to " + currentScreen() : "no single turn";
    };
    EXPECT_EQ(leaveBy(&StoryPage::previousButton), "fade to SceneMenu");
    EXPECT_EQ(leaveBy(&StoryPage::nextButton), "page_turn to StoryPageStandIn");
}

TEST_F(SceneRead01PageTest, ReportsItselfAndStartsItsMusicLooped) {
    openPageOne();
    EXPECT_EQ(currentScreen(), "SceneRead01");
    EXPECT_EQ(runningScene()->getChildByTag(1), page);
    const auto reports = events("java_missing");
    // Fatal, because front() on an empty list would be undefined; the same goes for the null check
    // before the music is dereferenced below.
    ASSERT_EQ(reports.size(), 1u);  // no Java layer here: the analytics call is reported missing
    EXPECT_EQ(reports.front().field("method"), "logScreen");
    ASSERT_NE(player->currentMusic(), nullptr);
    EXPECT_TRUE(player->currentMusic()->path.ends_with("sfx/Shared/BS1.ogg"));
    EXPECT_TRUE(player->currentMusic()->loop);
}

// Music and voice are separate settings: with the music disabled before opening, no track exists,
// yet the first line is still voiced 1 s after the page opens.
TEST_F(SceneRead01PageTest, WithTheMusicSwitchedOffThePageIsSilentButReads) {
    LumoAudio::setMusicEnabled(false);
    CustomVar::playVoice = true;
    openPageOne();
    EXPECT_EQ(player->currentMusic(), nullptr);
    advance(1.0f);
    EXPECT_TRUE(played("sfx/vid01a"));
}

// No pictures are added, so these fail to load. The sprites must exist all the same, with an empty
// size but their usual position, since the animations go on using them.
TEST_F(SceneRead01PageTest, MissingPicturesAreLoggedAndThePageIsBuiltAllTheSame) {
    openPageOne();
    for (const char* picture : {"gfx/SceneRead01/Background.jpg", "gfx/SceneRead01/Foreground.png",
                                "gfx/SceneRead01/KupuKupu.png", "gfx/PanelStory.png"})
        EXPECT_TRUE(eng::Log::contains(std::string("HILANG ") + picture)) << picture;
    EXPECT_EQ(page1->background->getContentSize(), eng::Size());
    EXPECT_EQ(page1->kupuKupu->getPosition(), eng::Vec2(943, 363));
}

}  // namespace

// The settings panel: its six buttons' entrances, the badges, the five ways out of the
// app (the Java layer's pages and the system browser) and Close, the one way back.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/Config.h"
#include "engine/nodes/MenuItem.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "services/LumoAudio.h"
#include "services/screen/Destinations.h"
#include "shell/SceneSetting.h"
#include "tests/support/app/BrowserApplication.h"
#include "tests/support/app/ScreenTest.h"
#include "tests/support/app/StandInScreens.h"

namespace {

// Where each button comes to rest.
const eng::Vec2 kClose{960, 710};
const eng::Vec2 kRate{100, 710};
const eng::Vec2 kMore{230, 710};
const eng::Vec2 kMail{360, 710};
const eng::Vec2 kFacebook{490, 710};
const eng::Vec2 kGetSticker{302, 80};
constexpr float kEntrance = 1.0f;
constexpr float kBounce = 0.5f;

class SettingsPanelTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addPlaceholders(placeholders::kSettings);
        Destinations::row(Destination::Menu) = &standins::menu;
    }
    void open(bool settle = true) {
        runScene(SceneSetting::scene());
        if (settle) advance(kEntrance);
    }
    eng::Node* panel() const { return runningScene()->getChildByTag(1); }
    // The menu item showing this picture.
    eng::Node* button(const std::string& picture) const {
        eng::Sprite* image = pictureUnder(panel(), picture);
        return image ? image->getParent() : nullptr;
    }
    // The Java methods asked for, in order (no Java layer here: each shows up missing).
    std::vector<std::string> javaMethods() const {
        std::vector<std::string> methods;
        for (const auto& e : events("java_missing")) {
            if (e.field("class") == "com/lumoworks/wrapper/CreativeWrapper") methods.push_back(e.field("method"));
        }
        return methods;
    }

    test::BrowserApplication browser;
};

struct Entrance {
    const char* picture;
    double time;
    eng::Vec2 position;
    float scale;
};

// The buttons drop 100 points in 0.3 s after 0.3, 0.45, 0.6 and 0.75 s and hop 10 points
// in 0.25 s; Close pops from 0.5 s to 1 s; the panel slides in for 1 s.
const Entrance kEntrances[] = {
    {"ButtonRate.png", 0.3, {100, 810}, 1},
    {"ButtonRate.png", 0.6, {100, 710}, 1},
    {"ButtonRate.png", 0.725, {100, 720}, 1},
    {"ButtonRate.png", 0.85, {100, 710}, 1},
    {"ButtonMore.png", 0.45, {230, 810}, 1},
    {"ButtonMore.png", 0.75, {230, 710}, 1},
    {"ButtonMail.png", 0.6, {360, 810}, 1},
    {"ButtonMail.png", 0.9, {360, 710}, 1},
    {"ButtonFacebook.png", 0.75, {490, 810}, 1},
    {"ButtonFacebook.png", 1.05, {490, 710}, 1},
    {"ButtonFacebook.png", 1.3, {490, 710}, 1},
    {"ButtonClose.png", 0.5, {960, 710}, 0},
    {"ButtonClose.png", 1.0, {960, 710}, 1},
    {"SettingButtonUnduhSticker.png", 0.5, {302, 80}, 0},
    {"SettingButtonUnduhSticker.png", 1.0, {302, 80}, 1},
};

TEST_F(SettingsPanelTest, ButtonsComeInAtTheirTimes) {
    open(false);
    std::vector<Entrance> inTimeOrder(std::begin(kEntrances), std::end(kEntrances));
    std::stable_sort(inTimeOrder.begin(), inTimeOrder.end(),
                     [](const Entrance& a, const Entrance& b) { return a.time < b.time; });
    for (const Entrance& e : inTimeOrder) {
        at(e.time);
        const eng::Node* item = button(e.picture);
        ASSERT_NE(item, nullptr) << e.picture;
        EXPECT_NEAR(item->getPositionX(), e.position.x, 0.5f) << e.picture << " at " << e.time;
        EXPECT_NEAR(item->getPositionY(), e.position.y, 0.5f) << e.picture << " at " << e.time;
        EXPECT_NEAR(item->getScale(), e.scale, 0.01f) << e.picture << " at " << e.time;
    }
    const eng::Node* sticker = button("SettingButtonUnduhSticker.png");
    EXPECT_FLOAT_EQ(sticker->getRotation(), 360);
    EXPECT_EQ(sticker->getOpacity(), 255);
    EXPECT_FLOAT_EQ(pictureUnder(panel(), "PanelButtonSetting.png")->getPositionX(), 270);
}

// The get-sticker badge 10 points in from the button's top right corner; the others 10
// points in from the top left, on the button's three images.
TEST_F(SettingsPanelTest, BadgesSitOnTheFiveWaysOutOfTheApp) {
    open();
    const eng::Sprite* onSticker = pictureUnder(button("SettingButtonUnduhSticker.png"), "AddColor.png");
    ASSERT_NE(onSticker, nullptr);
    EXPECT_EQ(onSticker->getPosition(), eng::Vec2(260 - 10, 80 - 10));
    EXPECT_FLOAT_EQ(onSticker->getScale(), 0.5f);
    for (const char* picture : {"ButtonRate.png", "ButtonMore.png", "ButtonMail.png", "ButtonFacebook.png"}) {
        const eng::Node* item = button(picture);
        for (int image = 0; image < 3; ++image) {
            const eng::Sprite* badge = pictureUnder(const_cast<eng::Node*>(item), "AddColor.png", image);
            ASSERT_NE(badge, nullptr) << picture << " image " << image;
            EXPECT_EQ(badge->getPosition(), eng::Vec2(10, 100 - 10)) << picture;
        }
    }
    EXPECT_EQ(pictureUnder(button("ButtonClose.png"), "AddColor.png"), nullptr);
    // The sticker note's top edge 5 points under the sticker picture (bottom at 225).
    EXPECT_FLOAT_EQ(pictureUnder(panel(), "PanelGameAd.png")->getPositionY(), 225 - 30 - 5);
}

struct WayOut {
    eng::Vec2 at;
    const char* javaMethod;  // or none
    std::string_view url;    // or none
};

const WayOut kWaysOut[] = {
    {kRate, "showRate", {}},
    {kMore, "showMore", {}},
    {kMail, "showMail", {}},
    {kFacebook, nullptr, config::kFacebookPageUrl},
    {kGetSticker, nullptr, config::kStickerStorePageUrl},
};

TEST_F(SettingsPanelTest, EachWayOutOfTheAppActsAtTheEndOfItsBounce) {
    open();
    for (const WayOut& w : kWaysOut) {
        trace.clear();
        eng::Application::clearOpenedUrls();
        const int touches = played("sfx/touch");
        tap(w.at);
        EXPECT_EQ(played("sfx/touch"), touches + 1) << w.at.x;
        advance(kBounce - 0.05f);
        EXPECT_TRUE(javaMethods().empty() && eng::Application::openedUrls().empty()) << w.at.x;
        advance(0.1f);
        const std::vector<std::string> methods = javaMethods();
        if (w.javaMethod)
            EXPECT_EQ(methods, std::vector<std::string>{w.javaMethod});
        else
            EXPECT_TRUE(methods.empty());
        const std::vector<std::string> urls = eng::Application::openedUrls();
        if (w.javaMethod)
            EXPECT_TRUE(urls.empty());
        else
            EXPECT_EQ(urls, std::vector<std::string>{std::string(w.url)});
    }
    EXPECT_EQ(count("transition"), 0);
}

TEST_F(SettingsPanelTest, RatePressedTwiceAsksTwice) {
    open();
    tap(kRate);
    advance(0.2f);
    tap(kRate);
    advance(1.0f);
    EXPECT_EQ(javaMethods(), (std::vector<std::string>{"showRate", "showRate"}));
}

TEST_F(SettingsPanelTest, NothingAnswersDuringTheEntrance) {
    open(false);
    at(0.95);
    for (eng::Vec2 at : {kRate, kMore, kMail, kFacebook, kClose}) tap(at);
    pressBack();
    advance(1.0f);
    EXPECT_EQ(played("sfx/touch"), 0);
    EXPECT_TRUE(javaMethods().empty());
    EXPECT_EQ(count("transition"), 0);
}

// Close leaves 0.4 s after the press, while its bounce still runs; a second Close, the
// back key and the other buttons then do nothing.
TEST_F(SettingsPanelTest, CloseLeavesForTheHubOnce) {
    open();
    tap(kClose);
    EXPECT_EQ(played("sfx/touch"), 1);
    advance(0.2f);
    tap(kClose);
    pressBack();
    tap(kRate);
    advance(0.15f);
    EXPECT_EQ(count("transition"), 0);
    advance(0.1f);
    ASSERT_EQ(count("transition"), 1);
    EXPECT_EQ(events("transition")[0].field("duration"), std::to_string(0.5));
    advance(1.0f);
    EXPECT_EQ(count("transition"), 1);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_TRUE(javaMethods().empty());
}

TEST_F(SettingsPanelTest, BackActsLikeCloseAndTheThemePlaysOn) {
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    open();
    pressBack();
    advance(1.0f);
    EXPECT_EQ(currentScreen(), "MenuStandIn");
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    EXPECT_EQ(count("music_stop"), 0);
}

}  // namespace

// The ending page: its timeline in both reading modes with the music switch on and off,
// the music on leaving, one way out, taps on the hopping and swaying characters, and its
// labels with and without their fonts.
#include <filesystem>
#include <string>
#include <vector>

#include "bridge/LumoAds.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "services/CustomVar.h"
#include "services/LumoAudio.h"
#include "story/SceneTamat.h"
#include "tests/story/LastPagesTest.h"

namespace {

using test::kFrame;

// The mascot says the first, the grandmother the second. Both come from taps as well as from the
// idle loop, so a test tells the two sources apart only by the time.
constexpr const char* kBye = "sfx/tamat_bye";
constexpr const char* kGrandmother = "sfx/tamat_nenek";

// Each test opens the page, steps to a moment and reads what the trace has recorded since it was
// last cleared. A test that loops over cases must therefore clear the trace itself wherever older
// events would count.
class SceneTamatTest : public test::LastPagesTest {
protected:
    // Sets the zero of the clock that until() steps by, so it must run before until() or
    // pressClose(). Calling it again replaces both the page and the zero, which lets each case of
    // a table start afresh.
    SceneTamat* open() {
        ending = openPage<SceneTamat>();
        opened = now();
        return ending;
    }
    // Steps until `seconds` after the page opened.
    void until(double seconds) const {
        while (now() - opened < seconds - kFrame / 2) frames(1);
    }
    // Turns the trace into short words in the order things happened: a started track becomes its
    // file name without folder and extension, with " looped" added when it repeats, and a halt
    // becomes "stop". The theme started as a loop thus reads "theme looped".
    std::vector<std::string> music() const {
        std::vector<std::string> played;
        for (const auto& e : trace) {
            if (e.event == "music")
                played.push_back(std::filesystem::path(e.field("path")).stem().string() +
                                 (e.field("loop") == "true" ? " looped" : ""));
            if (e.event == "music_stop") played.push_back("stop");
        }
        return played;
    }
    std::size_t count(const std::string& event) const { return events(event).size(); }
    // Drops every other sound, such as the touch sound of a button, so that expectations list only
    // what the two characters say.
    std::vector<TimedSound> voices(const std::vector<TimedSound>& heard) const {
        std::vector<TimedSound> kept;
        for (const TimedSound& s : heard)
            if (s.name == kBye || s.name == kGrandmother) kept.push_back(s);
        return kept;
    }
    void pressClose() const { tap(ending->closeButton->getPosition()); }

    SceneTamat* ending = nullptr;
    double opened = 0;
};

TEST_F(SceneTamatTest, TimelineInBothModesWithTheMusicOnAndOff) {
    using Sounds = std::vector<TimedSound>;
    // The first round comes 2 s and 4 s after the timed step at 8.5 s, and the next one 6.5 s
    // later: 10.5 + 6.5 = 17.0 and 12.5 + 6.5 = 19.0. A third would begin at 23.5 s, outside the
    // 20 s listened to.
    const Sounds idle{{10.5, kBye}, {12.5, kGrandmother}, {17.0, kBye}, {19.0, kGrandmother}};
    const struct {
        const char* label;
        bool automatic, musicOn;
        // The music channel by 8.5 s: the narration whatever the switch, then ...
        std::vector<std::string> music;
        bool goesHome;
        Sounds voices;  // the first 20 s
    } cases[] = {
        {"automatic, music on: home with the theme", true, true, {"tamat", "stop", "theme looped"}, true, {}},
        {"automatic, music off: home in silence", true, false, {"tamat", "stop"}, true, {}},
        {"manual, music on: the theme takes over, the pair speaks",
         false,
         true,
         {"tamat", "theme looped"},
         false,
         idle},
        {"manual, music off: the narration runs on", false, false, {"tamat"}, false, idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // music() and count() read the whole trace, so events of the case before would otherwise
        // be counted in this one.
        trace.clear();
        CustomVar::autoPlay = c.automatic;
        LumoAudio::setMusicEnabled(c.musicOn);
        open();
        EXPECT_EQ(music(), std::vector<std::string>{"tamat"});
        // Stops two frames short of the timed step to show that nothing has changed yet. The three
        // frames further down then carry the page one frame past 8.5 s, so the step has run.
        until(8.5 - 2 * kFrame);
        EXPECT_EQ(music(), std::vector<std::string>{"tamat"});
        EXPECT_EQ(count("transition"), 0u);
        frames(3);
        EXPECT_EQ(music(), c.music);
        // Must be an ASSERT: the lines below take the front of the list of transitions, which has
        // to hold one.
        ASSERT_EQ(count("transition"), c.goesHome ? 1u : 0u);
        if (c.goesHome) {
            EXPECT_EQ(events("transition").front().field("kind"), "fade");
            frames(1);
            EXPECT_EQ(currentScreen(), "SceneMenu");
            continue;
        }
        // Listens for what is left of the 20 s, about 11.5 s.
        const auto heard = record(20 - (now() - opened));
        Sounds shifted;
        // Recorded times count from the start of the recording, about 8.5 s into the page. A voice
        // heard at 2.0 is thus moved to 10.5, the clock the table uses.
        for (TimedSound s : voices(heard)) shifted.push_back({s.at + 8.5, s.name});
        expectSounds(shifted, c.voices);
    }
}

// Leaving is silent: no idle call during the fade speaks.
TEST_F(SceneTamatTest, LeavingFromTheNarrationStartsTheThemeLeavingFromIdleLeavesTheMusic) {
    // The idle cases need manual reading, since an automatic page has gone home by 8.5 s. In the
    // last case the press at 9.5 s starts the fade at 10.0 s, so the mascot's call due at 10.5 s
    // falls inside it.
    const struct {
        const char* label;
        double pressAt;
        bool musicOn;
        std::vector<std::string> musicOnLeaving;
    } cases[] = {
        {"narrating, music on", 3, true, {"stop", "theme looped"}},
        {"narrating, music off", 3, false, {"stop"}},
        {"idle, music on", 10, true, {}},
        {"idle, music off", 10, false, {}},
        {"idle, half a second before the mascot speaks", 9.5, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        LumoAudio::setMusicEnabled(c.musicOn);
        open();
        until(c.pressAt);
        // Forgets the narration's start, so that music() lists only what leaving does. It has to
        // come before the press, whose touch sound and music stop are both checked.
        trace.clear();
        pressClose();
        EXPECT_EQ(sounds().back(), "sfx/touch");
        const double bounce = secondsUntil([&] { return count("transition") > 0; }, 2);
        EXPECT_NEAR(bounce, 0.5, 2 * kFrame);
        EXPECT_EQ(music(), c.musicOnLeaving);
        EXPECT_EQ(count("effects_stop_all"), 1u);
        EXPECT_FALSE(LumoAds::_isFirstAd);  // a full-screen ad was asked for
        // Set again for the next case: left cleared, the check above would hold there even if no
        // ad had been asked for.
        LumoAds::_isFirstAd = true;
        // The characters go on moving through the fade, but the page has nothing more to say.
        EXPECT_TRUE(voices(record(1 - kFrame)).empty());
    }
}

// The ad layer marks each request; the mark is set again after the first close, so a
// second request would clear it.
TEST_F(SceneTamatTest, TheFirstCloseWinsLaterOnesAndTheTimedStepChangeNothing) {
    // The first press alone fixes the time of leaving: a close takes 0.5 s (3 to 3.5, 8.2 to 8.7),
    // the back key 1 s (3 to 4.0). The two presses at 8.2 s are still waiting when the timed step
    // falls due at 8.5 s.
    const struct {
        const char* label;
        bool automatic;
        double firstAt;
        bool byKey;
        std::vector<std::pair<double, bool>> later;  // seconds, by key
        double leavesAt;
        std::vector<std::string> music;
    } cases[] = {
        {"close, close again and back during the bounce",
         false,
         3,
         false,
         {{3.2, false}, {3.3, true}},
         3.5,
         {"tamat", "stop", "theme looped"}},
        {"back, then close during its wait", false, 3, true, {{3.7, false}}, 4.0, {"tamat", "stop", "theme looped"}},
        {"manual: close just before the timed step; no theme, no idle loop from it",
         false,
         8.2,
         false,
         {},
         8.7,
         {"tamat", "stop", "theme looped"}},
        {"automatic: close just before the automatic close",
         true,
         8.2,
         false,
         {{8.4, true}},
         8.7,
         {"tamat", "stop", "theme looped"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        trace.clear();
        CustomVar::autoPlay = c.automatic;
        LumoAds::_isFirstAd = true;
        open();
        until(c.firstAt);
        c.byKey ? pressBack() : pressClose();
        for (const auto& [at, byKey] : c.later) {
            until(at);
            byKey ? pressBack() : pressClose();
        }
        secondsUntil([&] { return count("transition") > 0; }, 3);
        EXPECT_NEAR(now() - opened, c.leavesAt, 2 * kFrame);
        EXPECT_FALSE(LumoAds::_isFirstAd);
        LumoAds::_isFirstAd = true;
        EXPECT_EQ(ending->getNumberOfRunningActions(), 0u);            // the timed step is gone
        EXPECT_EQ(ending->backdrop->getNumberOfRunningActions(), 0u);  // no idle loop
        // Long enough for a later press to show if it counted: back at 3.3 s would leave at 4.3 s,
        // close at 3.7 s at 4.2 s and back at 8.4 s at 9.4 s.
        advance(3);
        EXPECT_TRUE(LumoAds::_isFirstAd);
        EXPECT_EQ(count("transition"), 1u);
        EXPECT_EQ(count("scene"), 2u);  // the ending page, then the hub once
        EXPECT_EQ(currentScreen(), "SceneMenu");
        EXPECT_EQ(music(), c.music);
    }
}

TEST_F(SceneTamatTest, OtherKeysDoNothing) {
    open();
    eng::Director::getInstance()->getEventDispatcher()->keyReleased(eng::KeyCode::ENTER);
    // Longer than the 1 s the back key waits before leaving, so a key treated like it would show
    // as a transition.
    advance(2);
    EXPECT_EQ(count("transition"), 0u);
}

// The boxes at the instant of the tap: the mascot is 30 points up at the top of its hop
// 0.4 s into each 1.2 s, the grandmother leans the other way 0.5 to 0.8 s into each 1.6 s.
TEST_F(SceneTamatTest, TapsHitTheCharactersWhereTheyAreAtThatInstant) {
    // Each point lies outside the character's box at rest and inside it only while the character
    // is moved, so the same tap must succeed at one moment and miss at another.
    const eng::Vec2 aboveTheMascot{130, 335};
    const eng::Vec2 leftOfTheGrandmother{695, 250};
    const struct {
        const char* label;
        eng::Vec2 at;
        double when;
        const char* sound;  // null: nothing
    } taps[] = {
        {"the mascot at the top of its hop", aboveTheMascot, 0.4, kBye},
        {"the same point with the mascot down", aboveTheMascot, 1.05, nullptr},
        {"the grandmother swayed over", leftOfTheGrandmother, 0.65, kGrandmother},
        {"the same point with her upright", leftOfTheGrandmother, 1.5, nullptr},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.label);
        // A fresh page for each tap starts the hop and the sway from zero, which the times in the
        // table count from.
        open();
        until(t.when);
        // Opening the page may already have made sounds, so the tap is judged by how many it adds:
        // exactly one on a character, none beside it.
        const std::size_t before = sounds().size();
        tap(t.at);
        const auto after = sounds();
        if (t.sound) {
            ASSERT_EQ(after.size(), before + 1);
            EXPECT_EQ(after.back(), t.sound);
        } else {
            EXPECT_EQ(after.size(), before);
        }
    }
}

TEST_F(SceneTamatTest, ACharacterSpeaksAgainOnlyOnceItsWordsAreOverIdleCallsIncluded) {
    open();
    const eng::Vec2 mascot = ending->mascot->getPosition();
    auto byes = [&] {
        const auto all = sounds();
        return std::count(all.begin(), all.end(), std::string(kBye));
    };
    // The words last 1.2 s, so those begun at 1.05 s end at 2.25 s: the tap at 2.0 s is ignored
    // and the one at 2.3 s speaks.
    until(1.05);
    tap(mascot);
    until(2.0);
    tap(mascot);
    EXPECT_EQ(byes(), 1);
    until(2.3);
    tap(mascot);
    EXPECT_EQ(byes(), 2);
    // The idle loop's call at 10.5 s falls within a tap's 1.2 s and is skipped.
    until(10.0);
    tap(mascot);
    until(11.5);
    // Three, not four: the tap at 10.0 s keeps the mascot busy until 11.2 s, past the idle call at
    // 10.5 s.
    EXPECT_EQ(byes(), 3);
}

TEST_F(SceneTamatTest, TheLabelsTakeTheirFontsFromTheAssetRootAndAreEmptyWithoutThem) {
    const struct {
        const char* label;
        bool fonts;
    } cases[] = {{"with the fonts", true}, {"without them", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.fonts) {
            // Any TrueType font stands in; Debian's fonts-dejavu-core is the usual one.
            const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
            // The folder comes first because copy_file does not create it. A missing source font
            // makes copy_file throw, which ends the test here.
            std::filesystem::create_directories(assets() + "fonts");
            for (const char* name : {"fonts/ARLRDBD.ttf", "fonts/MarkerFelt.ttf"})
                std::filesystem::copy_file(font, assets() + name, std::filesystem::copy_options::overwrite_existing);
        } else {
            std::filesystem::remove_all(assets() + "fonts");
        }
        // Cleared before the page opens, so that the lines about missing fonts checked below come
        // from this opening.
        eng::Log::clear();
        open();
        const eng::Label* heading = ending->heading;
        const eng::Label* moral = ending->moral;
        // Checked in both cases: without its font a label still exists with its colour, and only
        // its text and size are empty.
        EXPECT_EQ(heading->getPosition(), eng::Vec2(498, 550));
        EXPECT_EQ(heading->getColor(), (eng::Color3B{0, 68, 110}));
        EXPECT_EQ(moral->getColor(), (eng::Color3B{0, 117, 191}));
        if (c.fonts) {
            EXPECT_EQ(heading->getString(), "Pesan Moral");
            EXPECT_EQ(heading->getTTFConfig().fontFilePath, "fonts/ARLRDBD.ttf");
            EXPECT_EQ(heading->getTTFConfig().fontSize, 60);
            EXPECT_EQ(heading->getContentSize(), eng::Size(600, 70));
            EXPECT_EQ(heading->getHorizontalAlignment(), eng::TextHAlignment::CENTER);
            EXPECT_EQ(heading->getVerticalAlignment(), eng::TextVAlignment::TOP);
            EXPECT_TRUE(moral->getString().starts_with("Dalam bersahabat, "));
            EXPECT_EQ(std::count(moral->getString().begin(), moral->getString().end(), '\n'), 2);
            EXPECT_EQ(moral->getTTFConfig().fontFilePath, "fonts/MarkerFelt.ttf");
            EXPECT_EQ(moral->getTTFConfig().fontSize, 30);
            // Its top edge 50 points below the heading's centre.
            EXPECT_EQ(moral->getPosition(), eng::Vec2(498, 300));
            EXPECT_EQ(moral->getContentSize(), eng::Size(600, 400));
        } else {
            for (const eng::Label* label : {heading, moral}) {
                EXPECT_EQ(label->getString(), "");
                EXPECT_EQ(label->getContentSize(), eng::Size());
            }
            EXPECT_TRUE(eng::Log::contains("HILANG fonts/ARLRDBD.ttf"));
            EXPECT_TRUE(eng::Log::contains("HILANG fonts/MarkerFelt.ttf"));
        }
    }
}

}  // namespace

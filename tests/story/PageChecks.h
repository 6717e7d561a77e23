#pragma once
// Checks every story page's tests make: the narration as written, and a table of tap
// targets, each played in turn on one page (its flag clear meanwhile, its finish time, its
// sounds at their times, the parts back in their starting pose).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Utf8.h"
#include "services/CustomVar.h"
#include "tests/story/StoryPageTest.h"

namespace test {

struct Pose {
    const eng::Node* node;
    eng::Vec2 position;
    float rotation, scaleX, scaleY;
    int opacity;
};

// The pose of every child of the page but those left out (parts that never rest).
inline std::vector<Pose> poses(const eng::Node* page, const std::vector<const eng::Node*>& leftOut = {}) {
    std::vector<Pose> all;
    for (const eng::Node* part : page->getChildren())
        if (std::find(leftOut.begin(), leftOut.end(), part) == leftOut.end())
            all.push_back({part, part->getPosition(), part->getRotation(), part->getScaleX(), part->getScaleY(),
                           part->getOpacity()});
    return all;
}

// Whole turns look the same: a flower's or a banana's spin adds 360 degrees.
inline void expectSamePoses(const std::vector<Pose>& before, const std::vector<Pose>& after) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "child " << i);
        EXPECT_TRUE(after[i].position.equals(before[i].position, 1e-3f))
            << "(" << after[i].position.x << ", " << after[i].position.y << ")";
        const double turned = std::fmod(std::fabs(after[i].rotation - before[i].rotation) + 1e-3, 360.0);
        EXPECT_NEAR(turned, 1e-3, 2e-3) << after[i].rotation;
        EXPECT_NEAR(after[i].scaleX, before[i].scaleX, 1e-4f);
        EXPECT_NEAR(after[i].scaleY, before[i].scaleY, 1e-4f);
        EXPECT_EQ(after[i].opacity, before[i].opacity);
    }
}

struct Line {
    const char* opening;
    std::size_t characters;
};

inline void expectNarration(const StoryPage* page, const std::vector<Line>& lines) {
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const std::string& text = page->narrationLine(i)->getString();
        EXPECT_TRUE(text.starts_with(lines[static_cast<std::size_t>(i)].opening)) << text;
        EXPECT_EQ(eng::decodeUtf8(text).size(), lines[static_cast<std::size_t>(i)].characters) << text;
    }
}

// A page on the harness with its own sounds present, so every effect is recorded; its
// pictures only where a test adds them.
template <class Page>
class PageTest : public StoryPageTest {
protected:
    struct Sound {
        double at;  // seconds after the tap
        const char* name;
    };
    struct TapTargetCase {
        const char* label;
        eng::Vec2 hitAt;
        eng::Sprite* Page::*part;  // the picture under the hit point
        bool Page::*ready;
        double seconds;
        std::vector<Sound> sounds;
        bool backToStart = true;  // the page's parts back where the page opened with them
    };

    void addSounds(const placeholders::AssetSet& set) const {
        for (const char* sound : set.sounds) addSound(sound);
    }

    Page* open() { return shown = openPage<Page>(); }

    // Plays the cases one after another on the page, each from a tap on its hit point.
    void expectTapTargets(const std::vector<TapTargetCase>& cases,
                          const std::vector<const eng::Node*>& neverResting = {}) {
        const auto opening = poses(shown, neverResting);
        for (const TapTargetCase& c : cases) {
            SCOPED_TRACE(c.label);
            EXPECT_TRUE((shown->*c.part)->getBoundingBox().containsPoint(c.hitAt)) << "the hit point is off its part";
            ASSERT_TRUE(shown->*c.ready);
            tap(c.hitAt);
            EXPECT_FALSE(shown->*c.ready);
            const double start = now();
            const auto heard = recordUntil([&] { return shown->*c.ready; });
            EXPECT_NEAR(now() - start, c.seconds, 2 * kFrame);
            ASSERT_EQ(heard.size(), c.sounds.size());
            for (std::size_t i = 0; i < heard.size(); ++i) {
                EXPECT_EQ(heard[i].name, c.sounds[i].name) << "sound " << i;
                EXPECT_NEAR(heard[i].at, c.sounds[i].at, 2 * kFrame) << heard[i].name;
            }
            frames(2);
            if (!c.backToStart) continue;
            for (const eng::Node* part : shown->getChildren()) {
                const bool resting = std::find(neverResting.begin(), neverResting.end(), part) == neverResting.end();
                if (resting) {
                    EXPECT_EQ(part->getNumberOfRunningActions(), 0u);
                }
            }
            expectSamePoses(opening, poses(shown, neverResting));
        }
    }

    struct ChainStart {
        double at;          // seconds after the page opened
        const char* sound;  // the animation's first
    };
    // Opens the page in automatic reading: the chain head starts with the page (its first
    // sound `head`), the chain goes on at `starts`, the narration turns the page at
    // `turnAt` seconds; from then on the page is silent.
    void expectAutomaticReading(const char* head, const std::vector<ChainStart>& starts, double turnAt) {
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
        open();
        EXPECT_EQ(sounds().front(), head);
        const double opened = now();
        const auto heard = recordUntil([&] { return !events("transition").empty(); });
        EXPECT_NEAR(now() - opened, turnAt, 2 * kFrame);
        std::size_t next = 0;
        for (const auto& sound : heard) {
            if (next < starts.size() && sound.name == starts[next].sound) {
                EXPECT_NEAR(sound.at, starts[next].at, 2 * kFrame) << sound.name;
                ++next;
            }
        }
        EXPECT_EQ(next, starts.size());
        EXPECT_EQ(events("transition").front().field("kind"), "page_turn");
        const auto afterTurn = record(2);
        EXPECT_TRUE(afterTurn.empty()) << afterTurn.size() << " sounds after the turn";
        EXPECT_EQ(currentScreen(), "StoryPageStandIn");
    }

    static void expectLoggedOnceMissing(const std::vector<std::string>& pictures) {
        const auto& lines = eng::Log::lines();
        for (const std::string& picture : pictures)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), "HILANG " + picture), 1) << picture;
    }

    Page* shown = nullptr;
};

}  // namespace test

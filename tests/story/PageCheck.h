#pragma once
// Checks of pages 2 to 5, each from its page's own tables, on top of the shared page
// checks: its tap targets on the page's stand-in assets (the tap point on its own part,
// the flags a target holds, how long it runs, the sounds at their times, the parts back
// where they began, mirror and frame included), its overlaps, and its automatic reading
// (when each animation of the chain starts, whatever else sounds meanwhile, and when the
// page turns).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "services/CustomVar.h"
#include "services/screen/HitTest.h"
#include "tests/story/PageChecks.h"

namespace test {

struct Heard {
    double at;  // seconds after the tap, or after the page opened
    std::string name;
};

template <class Page>
struct Target {
    const char* label;
    eng::Vec2 tapAt;
    eng::Sprite* Page::*part;         // a part of the target that the tap point lies on
    std::vector<bool Page::*> flags;  // cleared by the tap, set again by the finish
    double finish;
    std::vector<Heard> sounds;
};

// A point inside two targets' rectangles.
template <class Page>
struct Overlap {
    const char* label;
    eng::Vec2 at;
    bool Page::*first;   // plays when it is ready
    bool Page::*second;  // plays while the first is busy
};

class PageCheck : public StoryPageTest {
protected:
    // What a pose leaves out: the mirror, the frame a sheet shows, and whether it still moves.
    struct Look {
        bool flipped;
        eng::Rect frame;
        std::size_t actions;
        bool operator==(const Look&) const = default;
    };
    static std::vector<Look> looks(const eng::Node* page, const std::vector<const eng::Node*>& leftOut) {
        std::vector<Look> all;
        for (const eng::Node* part : page->getChildren()) {
            if (std::find(leftOut.begin(), leftOut.end(), part) != leftOut.end()) continue;
            const auto* sprite = dynamic_cast<const eng::Sprite*>(part);
            all.push_back({sprite && sprite->isFlippedX(), sprite ? sprite->getTextureRect() : eng::Rect(),
                           part->getNumberOfRunningActions()});
        }
        return all;
    }

    // Each target on the page's stand-in assets, one at a time on a fresh page. Parts that
    // rest elsewhere after their animation, as the page's steps make them, are left out of
    // the pose check.
    template <class Page>
    void expectTargets(const placeholders::AssetSet& assets, const std::vector<Target<Page>>& targets,
                       const std::vector<eng::Sprite * Page::*>& restElsewhere = {}) {
        addPlaceholders(placeholders::kStoryFrame);
        addPlaceholders(assets);
        for (const Target<Page>& t : targets) {
            SCOPED_TRACE(t.label);
            Page* opened = openPage<Page>();
            EXPECT_TRUE(isTouched(opened->*t.part, t.tapAt)) << "the tap point lies off the part";
            std::vector<const eng::Node*> leftOut;
            for (eng::Sprite* Page::*part : restElsewhere) leftOut.push_back(opened->*part);
            const auto posesBefore = poses(opened, leftOut);
            const auto looksBefore = looks(opened, leftOut);
            tap(t.tapAt);
            for (bool Page::*flag : t.flags) EXPECT_FALSE(opened->*flag);
            auto finished = [&] {
                for (bool Page::*flag : t.flags)
                    if (!(opened->*flag)) return false;
                return true;
            };
            const double start = now();
            const auto heard = recordUntil(finished);
            EXPECT_NEAR(now() - start, t.finish, 2 * kFrame);
            expectHeard(heard, t.sounds);
            frames(2);
            expectSamePoses(posesBefore, poses(opened, leftOut));
            EXPECT_TRUE(looks(opened, leftOut) == looksBefore) << "a part is mirrored, shows another frame or moves";
        }
    }

    // In automatic reading: each animation's first sound at its start, in order, from the
    // head at the opening; the page turns `turnAt` seconds after it opened.
    template <class Page>
    std::vector<Heard> expectChain(const placeholders::AssetSet& assets, const std::vector<Heard>& starts,
                                   double turnAt) {
        addPlaceholders(assets);
        CustomVar::autoPlay = true;
        CustomVar::playVoice = true;
        openPage<Page>();
        std::vector<Heard> heard;
        for (const std::string& name : sounds()) heard.push_back({0, name});
        const double start = now();
        for (const auto& later : recordUntil([&] { return !events("transition").empty(); }))
            heard.push_back({later.at, later.name});
        EXPECT_NEAR(now() - start, turnAt, 2 * kFrame);
        EXPECT_EQ(events("transition").size(), 1u);
        for (const Heard& expected : starts) {
            bool found = false;
            for (const Heard& h : heard) found |= h.name == expected.name && std::abs(h.at - expected.at) <= 2 * kFrame;
            EXPECT_TRUE(found) << expected.name << " at " << expected.at;
        }
        return heard;
    }

    // A tap on the overlap plays the earlier target of the hit-test order, a second tap
    // while that one is busy the later.
    template <class Page>
    void expectOverlaps(const std::vector<Overlap<Page>>& overlaps) {
        for (const Overlap<Page>& o : overlaps) {
            SCOPED_TRACE(o.label);
            Page* opened = openPage<Page>();
            tap(o.at);
            EXPECT_FALSE(opened->*o.first);
            EXPECT_TRUE(opened->*o.second);
            tap(o.at);
            EXPECT_FALSE(opened->*o.second);
        }
    }

    // How many log lines so far hold the text.
    static long logLinesWith(const std::string& text) {
        const auto& lines = eng::Log::lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    static void expectHeard(const std::vector<TimedSound>& heard, const std::vector<Heard>& expected) {
        ASSERT_EQ(heard.size(), expected.size());
        for (std::size_t i = 0; i < heard.size(); ++i) {
            EXPECT_EQ(heard[i].name, expected[i].name) << "sound " << i;
            EXPECT_NEAR(heard[i].at, expected[i].at, 2 * kFrame) << heard[i].name;
        }
    }
};

}  // namespace test

/*
 * Drives the director through scene changes, transitions, the frame loop and view setup, and
 * checks what scenes and input see of it. For scene changes, a layer in each scene writes its
 * lifecycle calls into a journal shared by the whole test, and the test compares that journal with
 * the exact order expected. A replacement is requested first and takes effect when frames run, so
 * the tests step frames between a request and its check. Tests that loop over several director
 * setups reset the director and then empty the journal before each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/platform/Backends.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Director;
using test::EngineTest;

// A screen layer that records its lifecycle into a shared journal.
class JournalLayer : public eng::Layer {
public:
    // Keeps a reference to the journal, not a copy. The journal must outlive the layer, whose
    // destructor still writes to it.
    JournalLayer(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
    std::string screenName() const override { return "JournalLayer"; }
    // The base class goes first in each of these overrides, so a line in the journal means that
    // the layer has already done that part of its own work.
    void onEnter() override {
        eng::Layer::onEnter();
        _journal.push_back(_name + " enter");
    }
    void onEnterTransitionDidFinish() override {
        eng::Layer::onEnterTransitionDidFinish();
        _journal.push_back(_name + " ready");
    }
    void onExit() override {
        eng::Layer::onExit();
        _journal.push_back(_name + " exit");
    }
    void cleanup() override {
        eng::Layer::cleanup();
        _journal.push_back(_name + " cleanup");
    }
    // Written when the last reference goes, which lets a test tell a scene that was cleaned up
    // from one that was really let go.
    ~JournalLayer() override { _journal.push_back(_name + " freed"); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

// The journal layer is the scene's first child; tests reach it through `getChildren()[0]` to give
// it actions and timers.
eng::Scene* journalScene(const std::string& name, std::vector<std::string>& journal) {
    auto* scene = eng::Scene::create();
    scene->addChild(eng::make<JournalLayer>(name, journal));
    return scene;
}

class DirectorTest : public EngineTest {
protected:
    // Outlives the scenes: the fixture's tear-down frees them.
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, ReplaceSwitchesOnTheNextFrameAndFreesTheOldScene) {
    runScene(journalScene("a", journal));
    eng::Scene* b = journalScene("b", journal);
    Director::getInstance()->replaceScene(b);
    // The request alone changes nothing: until a frame runs, the old scene is still the running
    // one and the journal has no new lines.
    EXPECT_NE(runningScene(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a ready"}));
    frames(1);
    EXPECT_EQ(runningScene(), b);
    // The old scene is gone completely, freed included, before the new one enters, so in a plain
    // replace the two do not overlap.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a enter", "a ready", "a exit", "a cleanup", "a freed", "b enter", "b ready"}));
}

TEST_F(DirectorTest, TransitionKeepsBothScenesRunningWithInputOffThenEndsTheOldOne) {
    eng::Scene* a = runScene(journalScene("a", journal));
    int oldTicks = 0;
    // An interval of 0 ticks on each frame, which makes the counter a measure of whether the
    // outgoing scene still gets updates.
    a->getChildren()[0]->schedule([&](float) { ++oldTicks; }, 0, "tick");
    auto* b = journalScene("b", journal);
    Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, b));
    frames(1);
    // Drops the lines from the start of the transition, so the list below holds just what its end
    // causes.
    journal.clear();
    auto* input = Director::getInstance()->getEventDispatcher();
    EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    const int ticksAtStart = oldTicks;
    // About 54 frames, still inside the one second transition, hence more than 50 further ticks.
    advance(0.9f);
    EXPECT_GT(oldTicks, ticksAtStart + 50);  // the outgoing scene still runs
    EXPECT_TRUE(journal.empty());
    advance(0.15f);
    EXPECT_EQ(runningScene(), b);
    EXPECT_TRUE(input->isEnabled());
    // The incoming scene is told that the transition is over after the old one has exited and been
    // cleaned up. The old scene is freed last.
    EXPECT_EQ(journal, (std::vector<std::string>{"a exit", "a cleanup", "b ready", "a freed"}));
    // The timer was never unscheduled by hand; the cleanup of its layer has to end it.
    const int ticksAtEnd = oldTicks;
    frames(3);
    EXPECT_EQ(oldTicks, ticksAtEnd);
}

// A second replacement made while a first transition is under way, with the whole journal it must
// leave.
struct LaterReplaceCase {
    const char* name;
    float first;   // length of the transition to b
    float second;  // length of the transition to c, started 0.5 s into the first; 0: a plain replace
    std::vector<std::string> journal;
    bool backToA = false;  // the second goes back to the scene the first left, in place of c
};

// The latest replace wins whatever the lengths: the first transition's end replaces
// nothing, and its incoming scene, seen but replaced, exits and is cleaned up with the rest.
TEST_F(DirectorTest, AReplaceDuringATransitionWinsAndEndsTheSceneItWasBringingIn) {
    // Shared by three cases: the lengths change when things happen but not their order. `b` enters
    // but gets no "ready", as it was replaced before its transition finished.
    const std::vector<std::string> afterTransitions = {"a enter", "a ready",   "b enter", "c enter",
                                                       "a exit",  "a cleanup", "b exit",  "b cleanup",
                                                       "c ready", "a freed",   "b freed"};
    const LaterReplaceCase cases[] = {
        {"same lengths", 1.0f, 1.0f, afterTransitions},
        {"shorter second", 1.0f, 0.25f, afterTransitions},
        {"longer second", 0.75f, 2.0f, afterTransitions},
        {"plain replace",
         1.0f,
         0,
         {"a enter", "a ready", "b enter", "a exit", "a cleanup", "b exit", "b cleanup", "a freed", "b freed",
          "c enter", "c ready"}},
        {"back to the scene it left",
         1.0f,
         1.0f,
         {"a enter", "a ready", "b enter", "b exit", "b cleanup", "a ready", "b freed"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the clear, so anything the previous case's layers write on their
        // way out is wiped and does not show up in this case's journal.
        Director::getInstance()->reset();
        journal.clear();
        eng::Scene* a = runScene(journalScene("a", journal));
        eng::Scene* b = journalScene("b", journal);
        eng::Scene* third = nullptr;
        // The second replacement comes from an action on the incoming layer. That action runs once
        // the first transition has brought `b` in, which places the request 0.5 s into it.
        b->getChildren()[0]->runAction(
            eng::Sequence::create({eng::DelayTime::create(0.5f), eng::CallFunc::create([&] {
                                       // `a` can be used again because the first transition has
                                       // not ended, so it has neither exited nor been freed. Its
                                       // journal therefore shows a second "ready" but no second
                                       // "enter".
                                       third = c.backToA ? a : journalScene("c", journal);
                                       Director::getInstance()->replaceScene(
                                           c.second > 0 ? eng::TransitionFade::create(c.second, third) : third);
                                   })}));
        Director::getInstance()->replaceScene(eng::TransitionFade::create(c.first, b));
        // Waits for whichever ends later, the second transition or the moment when the first would
        // have ended. With 1.0 and 0.25 that is max(1.0, 0.75) + 0.1 = 1.1 s, long enough for a
        // late switch by the first to show.
        advance(std::max(c.first, 0.5f + c.second) + 0.1f);
        EXPECT_EQ(runningScene(), third);
        EXPECT_EQ(journal, c.journal);
        EXPECT_TRUE(Director::getInstance()->getEventDispatcher()->isEnabled());
    }
}

TEST_F(DirectorTest, ScenesPassedOverBeforeTheyRanAreReleasedWithTheirActions) {
    for (bool inTransition : {false, true}) {
        SCOPED_TRACE(inTransition ? "inside a transition" : "plain");
        Director::getInstance()->reset();
        journal.clear();
        runScene(journalScene("a", journal));
        eng::Scene* b = journalScene("b", journal);
        // An action and a timer on a scene that will not run. Both are registered before it
        // enters, so releasing the scene has to remove them too.
        b->getChildren()[0]->runAction(eng::MoveBy::create(1, eng::Vec2(10, 0)));
        b->getChildren()[0]->schedule([](float) {}, 1, "tick");
        Director::getInstance()->replaceScene(inTransition ? static_cast<eng::Scene*>(eng::TransitionFade::create(1, b))
                                                           : b);
        // Requested before any frame has run, so `b`, or the transition around it, is passed over
        // without having entered.
        Director::getInstance()->replaceScene(journalScene("c", journal));
        frames(2);
        // The transition held a as its outgoing scene until it went.
        const char* aFreed = "a freed";
        std::vector<std::string> expected = {"a enter", "a ready", "a exit",    "a cleanup",
                                             "c enter", "c ready", "b cleanup", "b freed"};
        // In the plain case `a` is freed right after its cleanup, at index 4. Inside a transition
        // that moves to index 7, between the cleanup of `b` and its release.
        expected.insert(inTransition ? expected.begin() + 7 : expected.begin() + 4, aFreed);
        EXPECT_EQ(journal, expected);
        EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(Director::getInstance()->getScheduler()->timerCount(), 0u);
    }
}

struct NullSceneCase {
    const char* name;
    // What it makes: null every time.
    std::function<eng::Scene*()> misuse;
    // The start of the expected log line; the rest of the line is not checked.
    const char* logged;
};

// Handing the director no scene, or a transition no scene to bring in, is logged in one
// line and changes nothing: the running scene stays and nothing is pending.
TEST_F(DirectorTest, ANullSceneIsLoggedInOneLineAndChangesNothing) {
    Director* director = Director::getInstance();
    const NullSceneCase cases[] = {
        {"run with no scene",
         [director]() -> eng::Scene* {
             // This call gives no scene to check, so the lambda returns null itself and fits the
             // same check as the transition cases.
             director->runWithScene(nullptr);
             return nullptr;
         },
         "runWithScene"},
        {"replace with no scene",
         [director]() -> eng::Scene* {
             director->replaceScene(nullptr);
             return nullptr;
         },
         "replaceScene"},
        {"fade", [] { return eng::TransitionFade::create(1, nullptr); }, "transition"},
        {"tiles to the bottom left", [] { return eng::TransitionFadeBL::create(1, nullptr); }, "transition"},
        {"tiles to the top right", [] { return eng::TransitionFadeTR::create(1, nullptr); }, "transition"},
        {"tiles upward", [] { return eng::TransitionFadeUp::create(1, nullptr); }, "transition"},
        {"tiles downward", [] { return eng::TransitionFadeDown::create(1, nullptr); }, "transition"},
        {"page turn", [] { return eng::TransitionPageTurn::create(1, nullptr, true); }, "transition"},
    };
    eng::Scene* a = runScene(journalScene("a", journal));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the count of one line below belongs to this misuse alone.
        eng::Log::clear();
        EXPECT_EQ(c.misuse(), nullptr);
        // Stops the test when the count is wrong, since the next line reads the first entry and
        // needs one to be there.
        ASSERT_EQ(eng::Log::lines().size(), 1u);
        EXPECT_TRUE(eng::Log::lines().front().starts_with(c.logged)) << eng::Log::lines().front();
        EXPECT_FALSE(director->isReplacePending());
        // Gives a replacement that was wrongly left pending the frame it would need to take
        // effect.
        frames(1);
        EXPECT_EQ(runningScene(), a);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a ready"}));
}

TEST_F(DirectorTest, InputIsIgnoredDuringATransition) {
    runScene(eng::Scene::create());
    auto* b = eng::Scene::create();
    auto* layer = eng::Layer::create();
    b->addChild(layer);
    int touches = 0, keys = 0;
    auto* touch = eng::EventListenerTouchOneByOne::create();
    // The comma expression counts the touch and returns true, which claims it.
    touch->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++touches, true; };
    auto* key = eng::EventListenerKeyboard::create();
    key->onKeyReleased = [&](eng::KeyCode, eng::Event*) { ++keys; };
    auto* input = Director::getInstance()->getEventDispatcher();
    // Both listeners hang on a layer of the incoming scene, which already runs during the
    // transition, so silence there has to come from the input being off.
    input->addEventListenerWithSceneGraphPriority(touch, layer);
    input->addEventListenerWithSceneGraphPriority(key, layer);
    Director::getInstance()->replaceScene(eng::TransitionPageTurn::create(1.0f, b, false));
    frames(2);
    tap({10, 10});
    pressBack();
    EXPECT_EQ(touches + keys, 0);
    advance(1.1f);
    // The same tap and back key as before now arrive, once each. This also shows that the
    // listeners were set up properly while they heard nothing.
    tap({10, 10});
    pressBack();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(DirectorTest, TraceNamesTheScreenLayerAndTheTransition) {
    std::vector<std::string> events;
    // Joins the event's name with those of its fields that hold a string and leaves out values of
    // other types.
    eng::Trace::setSink([&](const std::string& ev, const eng::TraceFields& fields) {
        std::string line = ev;
        for (const auto& [k, v] : fields)
            if (auto* s = std::get_if<std::string>(&v)) line += " " + *s;
        events.push_back(line);
    });
    runScene(journalScene("a", journal));
    Director::getInstance()->replaceScene(eng::TransitionFadeUp::create(0.5f, journalScene("b", journal)));
    frames(1);
    // The sink refers to `events`, so it is taken off before that list goes out of scope and
    // before the fixture's tear-down can trace anything more.
    eng::Trace::setSink({});
    // The second scene line is there after one frame of a half second transition, so the incoming
    // screen is named at the start of the transition and not at its end.
    EXPECT_EQ(events, (std::vector<std::string>{"scene JournalLayer", "transition fade_up", "scene JournalLayer"}));
}

TEST_F(DirectorTest, StoppedFrameLoopRunsNoFrames) {
    runScene(eng::Scene::create());
    auto* director = Director::getInstance();
    const double before = director->getTotalTime();
    director->stopAnimation();
    // A stopped loop reports false and leaves the total time alone, so the stopped stretch does
    // not count as game time.
    EXPECT_FALSE(director->mainLoop());
    EXPECT_EQ(director->getTotalTime(), before);
    director->startAnimation();
    EXPECT_TRUE(director->mainLoop());
    // The step is narrowed to float before it is added, and the expected sum does the same. The
    // double interval would differ by more than this comparison allows.
    EXPECT_DOUBLE_EQ(director->getTotalTime(), before + static_cast<float>(director->getAnimationInterval()));
}

// A frame size and policy, with the window size the director should report for a design of 1024 by
// 768.
struct ResolutionCase {
    const char* name;
    eng::Size frame;
    eng::ResolutionPolicy policy;
    eng::Size winSize;
    bool windowed = false;  // a desktop window, not a device's screen
};

TEST_F(DirectorTest, DesignResolutionPolicies) {
    using P = eng::ResolutionPolicy;
    // Fixed height keeps 768 and derives the width from the frame: 1280 * 768 / 1024 = 960, and
    // 1920 * 768 / 1080 = 1365.3, expected as 1366. A square frame gives 768 on a device, but in a
    // window the width does not drop below the design's 1024.
    const ResolutionCase cases[] = {
        {"4:3 fixed height", {2048, 1536}, P::FIXED_HEIGHT, {1024, 768}},
        {"16:9 fixed height", {1920, 1080}, P::FIXED_HEIGHT, {1366, 768}},
        {"16:9 show all", {1920, 1080}, P::SHOW_ALL, {1024, 768}},
        {"5:4 fixed height", {1280, 1024}, P::FIXED_HEIGHT, {960, 768}},
        {"1:1 fixed height", {800, 800}, P::FIXED_HEIGHT, {768, 768}},
        {"1:1 fixed height in a window", {800, 800}, P::FIXED_HEIGHT, {1024, 768}, true},
        {"7:10 fixed height in a window", {700, 1000}, P::FIXED_HEIGHT, {1024, 768}, true},
        {"16:9 fixed height in a window", {1920, 1080}, P::FIXED_HEIGHT, {1366, 768}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The windowed setting has to be in place when the view is created. The default backends
        // go back in right after, so the setting does not leak into the next case or test.
        eng::installBackends({.windowed = c.windowed});
        auto* view = eng::GLView::createWithRect("t", {0, 0, c.frame.width, c.frame.height});
        eng::installBackends();
        Director::getInstance()->setOpenGLView(view);
        view->setDesignResolutionSize(1024, 768, c.policy);
        EXPECT_EQ(Director::getInstance()->getWinSize(), c.winSize);
        EXPECT_EQ(Director::getInstance()->getVisibleSize(), c.winSize);
    }
}

TEST_F(DirectorTest, ShowAllMapsScreenPixelsIntoTheLetterboxedDesignSpace) {
    auto* view = eng::GLView::createWithRect("t", {0, 0, 1920, 1080});
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::SHOW_ALL);
    // Scale 1080/768; the design space is centred with bars at the sides.
    const float scale = 1080.0f / 768.0f;
    // In numbers: the scale is 1.40625, the design is 1440 pixels wide on screen, and each bar is
    // (1920 - 1440) / 2 = 240 pixels.
    const float bar = (1920 - 1024 * scale) / 2;
    // Screen y runs down and design y runs up, so the bottom left of the picture, (240, 1080), is
    // the design's origin, and the top right, (1680, 0), is (1024, 768).
    EXPECT_TRUE(view->viewToDesign({bar, 1080}).equals({0, 0}, 1e-3f));
    EXPECT_TRUE(view->viewToDesign({1920 - bar, 0}).equals({1024, 768}, 1e-3f));
    // A point off the corners goes through both directions: (700, 300) becomes about (327.1,
    // 554.7) in the design and must come back unchanged within the tolerance.
    EXPECT_TRUE(view->designToView(view->viewToDesign({700, 300})).equals({700, 300}, 1e-3f));
}

}  // namespace

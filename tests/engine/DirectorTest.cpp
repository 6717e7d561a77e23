#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/nodes/Layer.h"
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
    JournalLayer(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}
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
    ~JournalLayer() override { _journal.push_back(_name + " freed"); }

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

eng::Scene* journalScene(const std::string& name, std::vector<std::string>& journal) {
    auto* scene = eng::Scene::create();
    scene->addChild(eng::createNode<JournalLayer>(name, journal));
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
    EXPECT_NE(runningScene(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a ready"}));
    frames(1);
    EXPECT_EQ(runningScene(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"a enter", "a ready", "a exit", "a cleanup", "a freed", "b enter",
                                                 "b ready"}));
}

TEST_F(DirectorTest, TransitionKeepsBothScenesRunningWithInputOffThenEndsTheOldOne) {
    eng::Scene* a = runScene(journalScene("a", journal));
    int oldTicks = 0;
    a->getChildren()[0]->schedule([&](float) { ++oldTicks; }, 0, "tick");
    auto* b = journalScene("b", journal);
    Director::getInstance()->replaceScene(eng::TransitionFade::create(1.0f, b));
    frames(1);
    journal.clear();
    auto* input = Director::getInstance()->getEventDispatcher();
    EXPECT_FALSE(input->isEnabled());
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    const int ticksAtStart = oldTicks;
    advance(0.9f);
    EXPECT_GT(oldTicks, ticksAtStart + 50);  // the outgoing scene still runs
    EXPECT_TRUE(journal.empty());
    advance(0.15f);
    EXPECT_EQ(runningScene(), b);
    EXPECT_TRUE(input->isEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"a exit", "a cleanup", "b ready", "a freed"}));
    const int ticksAtEnd = oldTicks;
    frames(3);
    EXPECT_EQ(oldTicks, ticksAtEnd);
}

TEST_F(DirectorTest, InputIsIgnoredDuringATransition) {
    runScene(eng::Scene::create());
    auto* b = eng::Scene::create();
    auto* layer = eng::Layer::create();
    b->addChild(layer);
    int touches = 0, keys = 0;
    auto* touch = eng::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&](eng::Touch*, eng::Event*) { return ++touches, true; };
    auto* key = eng::EventListenerKeyboard::create();
    key->onKeyReleased = [&](eng::KeyCode, eng::Event*) { ++keys; };
    auto* input = Director::getInstance()->getEventDispatcher();
    input->addEventListenerWithSceneGraphPriority(touch, layer);
    input->addEventListenerWithSceneGraphPriority(key, layer);
    Director::getInstance()->replaceScene(eng::TransitionPageTurn::create(1.0f, b, false));
    frames(2);
    tap({10, 10});
    pressBack();
    EXPECT_EQ(touches + keys, 0);
    advance(1.1f);
    tap({10, 10});
    pressBack();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(keys, 1);
}

TEST_F(DirectorTest, TraceNamesTheScreenLayerAndTheTransition) {
    std::vector<std::string> events;
    eng::Trace::setSink([&](const std::string& ev, const eng::TraceFields& fields) {
        std::string line = ev;
        for (const auto& [k, v] : fields)
            if (auto* s = std::get_if<std::string>(&v)) line += " " + *s;
        events.push_back(line);
    });
    runScene(journalScene("a", journal));
    Director::getInstance()->replaceScene(eng::TransitionFadeUp::create(0.5f, journalScene("b", journal)));
    frames(1);
    eng::Trace::setSink({});
    EXPECT_EQ(events, (std::vector<std::string>{"scene JournalLayer", "transition fade_up", "scene JournalLayer"}));
}

TEST_F(DirectorTest, StoppedFrameLoopRunsNoFrames) {
    runScene(eng::Scene::create());
    auto* director = Director::getInstance();
    const auto before = director->getTotalFrames();
    director->stopAnimation();
    EXPECT_FALSE(director->mainLoop());
    director->startAnimation();
    EXPECT_TRUE(director->mainLoop());
    EXPECT_EQ(director->getTotalFrames(), before + 1);
}

struct ResolutionCase {
    const char* name;
    eng::Size frame;
    eng::ResolutionPolicy policy;
    eng::Size winSize;
};

TEST_F(DirectorTest, DesignResolutionPolicies) {
    using P = eng::ResolutionPolicy;
    const ResolutionCase cases[] = {
        {"4:3 fixed height", {2048, 1536}, P::FIXED_HEIGHT, {1024, 768}},
        {"16:9 fixed height", {1920, 1080}, P::FIXED_HEIGHT, {1366, 768}},
        {"16:9 show all", {1920, 1080}, P::SHOW_ALL, {1024, 768}},
        {"5:4 fixed height", {1280, 1024}, P::FIXED_HEIGHT, {960, 768}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* view = eng::GLView::createWithRect("t", {0, 0, c.frame.width, c.frame.height});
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
    const float bar = (1920 - 1024 * scale) / 2;
    EXPECT_TRUE(view->viewToDesign({bar, 1080}).equals({0, 0}, 1e-3f));
    EXPECT_TRUE(view->viewToDesign({1920 - bar, 0}).equals({1024, 768}, 1e-3f));
    EXPECT_TRUE(view->designToView(view->viewToDesign({700, 300})).equals({700, 300}, 1e-3f));
}

}  // namespace

// The window's input, on SDL's offscreen video driver: the mouse is a finger in design
// points, Escape and Backspace are the back key, resizing keeps the view's policy (a
// window narrower than the design shows it whole), a message box shown takes the input,
// minimising sends the app to the background, and closing the window ends the app.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "engine/platform/Backends.h"
#include "engine/platform/GLView.h"
#include "engine/platform/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

// Counts the trips to the background and back.
class CountingApplication : public eng::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int backgrounds = 0, foregrounds = 0;
};

class WindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string why;
        window = eng::SdlWindow::open(800, 600, &why);
        ASSERT_TRUE(window) << why;
        eng::installBackends(window->backends());
        eng::GLView* view = eng::GLView::create("Tiko");
        view->setFrameSize(800, 600);
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
        scene = runScene(eng::Scene::create());
    }

    void TearDown() override {
        EngineTest::TearDown();
        eng::installBackends();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    static SDL_Event windowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
    static void click(int x, int y) {
        push(mouse(SDL_MOUSEBUTTONDOWN, x, y));
        push(mouse(SDL_MOUSEBUTTONUP, x, y));
    }
    static void pressEscape() {
        push(key(SDL_KEYDOWN, SDLK_ESCAPE));
        push(key(SDL_KEYUP, SDLK_ESCAPE));
    }
    static bool aMessageBoxShows() {
        auto boxes = std::dynamic_pointer_cast<eng::WindowMessageBoxes>(eng::installedBackends().messageBoxes);
        return boxes && boxes->showing();
    }
    // What reaches the scene, in `seen`: 'b', 'e' for touches begun and ended, 'p', 'r' for
    // the back key pressed and released.
    void watchTheScene() {
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            seen += 'b';
            return true;
        };
        touches->onTouchEnded = [this](eng::Touch*, eng::Event*) { seen += 'e'; };
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](eng::KeyCode, eng::Event*) { seen += 'p'; };
        keys->onKeyReleased = [this](eng::KeyCode, eng::Event*) { seen += 'r'; };
        eng::EventDispatcher* input = eng::Director::getInstance()->getEventDispatcher();
        input->addEventListenerWithSceneGraphPriority(touches, scene);
        input->addEventListenerWithSceneGraphPriority(keys, scene);
    }

    std::unique_ptr<eng::SdlWindow> window;
    eng::Scene* scene = nullptr;
    std::string seen;
};

TEST_F(WindowTest, TheMouseIsAFingerInDesignPoints) {
    std::vector<std::pair<char, eng::Vec2>> touched;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        touched.push_back({'b', t->getLocation()});
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) { touched.push_back({'m', t->getLocation()}); };
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event*) { touched.push_back({'e', t->getLocation()}); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    push(mouse(SDL_MOUSEMOTION, 10, 10));  // no button down: nothing
    push(mouse(SDL_MOUSEBUTTONDOWN, 400, 300));
    push(mouse(SDL_MOUSEMOTION, 0, 600));
    push(mouse(SDL_MOUSEBUTTONUP, 0, 600));
    window->pollEvents();
    ASSERT_EQ(touched.size(), 3u);
    EXPECT_EQ(touched[0].first, 'b');
    EXPECT_NEAR(touched[0].second.x, 512, 1);
    EXPECT_NEAR(touched[0].second.y, 384, 1);
    EXPECT_EQ(touched[1].first, 'm');
    EXPECT_EQ(touched[2].first, 'e');
    EXPECT_NEAR(touched[2].second.x, 0, 1);
    EXPECT_NEAR(touched[2].second.y, 0, 1);
}

TEST_F(WindowTest, EscapeAndBackspaceAreTheBackKey) {
    std::vector<eng::KeyCode> pressed;
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](eng::KeyCode code, eng::Event*) { pressed.push_back(code); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
        push(key(SDL_KEYDOWN, code));
        push(key(SDL_KEYUP, code));
    }
    window->pollEvents();
    EXPECT_EQ(pressed, (std::vector<eng::KeyCode>{eng::KeyCode::BACK, eng::KeyCode::BACK}));
}

TEST_F(WindowTest, ClosingTheWindowEndsTheApp) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    window->pollEvents();
    EXPECT_TRUE(eng::Director::getInstance()->isEnded());
}

TEST_F(WindowTest, AResizedWindowResizesTheView) {
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1600;
    resize.window.data2 = 900;
    push(resize);
    window->pollEvents();
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getFrameSize(), eng::Size(1600, 900));
    // Shown whole: the height decides the scale.
    EXPECT_NEAR(view->getScaleY(), 900.0f / 768, 1e-4);
}

// A device is held landscape and cuts the sides of a narrower screen; a window can take any
// shape, and shows the whole design space with bands above and below.
TEST_F(WindowTest, ANarrowWindowShowsTheWholeDesignSpace) {
    eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::FIXED_HEIGHT);
    push(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 780));
    window->pollEvents();
    EXPECT_EQ(eng::Director::getInstance()->getVisibleSize(), eng::Size(1024, 768));
    EXPECT_TRUE(eng::Director::getInstance()->getVisibleOrigin().equals({0, 0}));
    const float band = (780 - 768 * 600.0f / 1024) / 2;
    EXPECT_TRUE(view->viewToDesign({0, 780 - band}).equals({0, 0}, 1e-3f));
    EXPECT_TRUE(view->viewToDesign({600, band}).equals({1024, 768}, 1e-3f));
}

TEST_F(WindowTest, MinimisingSendsTheAppToTheBackgroundOnceAndRestoringBringsItBack) {
    CountingApplication app;
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));  // not minimised: nothing
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    window->pollEvents();
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 0);
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    push(windowEvent(SDL_WINDOWEVENT_RESTORED));
    window->pollEvents();
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_EQ(app.foregrounds, 1);
}

// Shown, the box takes every touch that begins and the back key, press and release; the
// back key closes it, and then reaches the scene again.
TEST_F(WindowTest, AMessageBoxTakesTheInputWhileItShows) {
    watchTheScene();
    eng::MessageBox("Connection Failed", "Could not connect to server.");
    click(400, 100);
    pressEscape();
    window->pollEvents();
    EXPECT_EQ(seen, "");
    EXPECT_FALSE(aMessageBoxShows());
    click(400, 100);
    pressEscape();
    window->pollEvents();
    EXPECT_EQ(seen, "bepr");
}

// A finger already down on the scene when a box comes stays the scene's until it lifts.
TEST_F(WindowTest, AFingerDownBeforeAMessageBoxStaysTheScenes) {
    watchTheScene();
    push(mouse(SDL_MOUSEBUTTONDOWN, 400, 100));
    window->pollEvents();
    eng::MessageBox("Connection Failed", "");
    push(mouse(SDL_MOUSEBUTTONUP, 400, 100));
    window->pollEvents();
    EXPECT_EQ(seen, "be");
    EXPECT_TRUE(aMessageBoxShows());
}

}  // namespace

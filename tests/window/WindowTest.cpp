// The window's input, on SDL's offscreen video driver: the mouse is a finger in design
// points, Escape and Backspace are the back key, resizing keeps the view's policy, and
// closing the window ends the app.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

// Gives each test an open window, a view and a running scene. Tests put SDL events in the queue
// with push() and then call pollEvents(), which carries them through the window to the engine.
class WindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the window is opened, because SDL picks its video driver when video
        // starts. The final 1 replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string why;
        window = eng::SdlWindow::open(800, 600, &why);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null window.
        ASSERT_TRUE(window) << why;
        eng::GLView* view = eng::GLView::create("Tiko");
        view->setFrameSize(800, 600);
        // 800 x 600 and 1024 x 768 have the same 4:3 shape, so the design area fills the frame
        // without bars at a scale of 800 / 1024 = 0.78125.
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::SHOW_ALL);
        eng::Director::getInstance()->setOpenGLView(view);
        scene = runScene(eng::Scene::create());
    }

    // SDL copies the event into its queue, so passing the address of this parameter is enough.
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and the motion and button members keep x and y at different
        // offsets, so the member filled in has to match the type.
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

    std::unique_ptr<eng::SdlWindow> window;
    eng::Scene* scene = nullptr;
};

TEST_F(WindowTest, TheMouseIsAFingerInDesignPoints) {
    // One letter for each callback with its location, so that order and position are checked
    // together.
    std::vector<std::pair<char, eng::Vec2>> seen;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](eng::Touch* t, eng::Event*) {
        seen.push_back({'b', t->getLocation()});
        return true;
    };
    listener->onTouchMoved = [&](eng::Touch* t, eng::Event*) { seen.push_back({'m', t->getLocation()}); };
    listener->onTouchEnded = [&](eng::Touch* t, eng::Event*) { seen.push_back({'e', t->getLocation()}); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    push(mouse(SDL_MOUSEMOTION, 10, 10));  // no button down: nothing
    push(mouse(SDL_MOUSEBUTTONDOWN, 400, 300));
    push(mouse(SDL_MOUSEMOTION, 0, 600));
    push(mouse(SDL_MOUSEBUTTONUP, 0, 600));
    // Pushed events only wait in the queue; the callbacks run during this call.
    window->pollEvents();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 'b');
    // The window's centre maps to the design centre: 400 * 1024 / 800 = 512 and (600 - 300) * 768
    // / 600 = 384.
    EXPECT_NEAR(seen[0].second.x, 512, 1);
    EXPECT_NEAR(seen[0].second.y, 384, 1);
    EXPECT_EQ(seen[1].first, 'm');
    EXPECT_EQ(seen[2].first, 'e');
    EXPECT_NEAR(seen[2].second.x, 0, 1);
    // SDL's y grows downwards and the design's grows upwards, so the bottom left of the window,
    // (0, 600), is the design origin.
    EXPECT_NEAR(seen[2].second.y, 0, 1);
}

TEST_F(WindowTest, EscapeAndBackspaceAreTheBackKey) {
    std::vector<eng::KeyCode> pressed;
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](eng::KeyCode code, eng::Event*) { pressed.push_back(code); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // The letter key is the control case: it must add nothing to the list.
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_a}) {
        push(key(SDL_KEYDOWN, code));
        push(key(SDL_KEYUP, code));
    }
    window->pollEvents();
    // Two entries for two keys also shows that a release is not reported as a second press.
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
    // For this window event data1 is the new width and data2 the new height.
    resize.window.data1 = 1600;
    resize.window.data2 = 900;
    push(resize);
    window->pollEvents();
    const eng::GLView* view = eng::Director::getInstance()->getOpenGLView();
    // The axes would allow 1600 / 1024 = 1.5625 and 900 / 768 = 1.171875; SHOW_ALL takes the
    // smaller, leaving bars at the sides.
    EXPECT_EQ(view->getFrameSize(), eng::Size(1600, 900));
    // Shown whole: the height decides the scale.
    EXPECT_NEAR(view->getScaleY(), 900.0f / 768, 1e-4);
}

}  // namespace

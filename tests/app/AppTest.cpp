/*
 * Starts the app in the platform's order and, after each test, puts back the static state that a
 * launch or a test's chosen screen size would hand on to the next.
 */
#include "tests/app/AppTest.h"

#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "services/GlobalVar.h"

extern "C" void tiko_application_init(void* env);

void AppTest::TearDown() {
    ScreenTest::TearDown();
    eng::GLView::setDefaultFrameSize({1024, 768});
    eng::GLView::setGLContextAttrs({});
    GlobalVar::winSize = {};
    GlobalVar::relativeSize = {};
}

void AppTest::boot() {
    tiko_application_init(nullptr);
    eng::Application* app = eng::Application::getInstance();
    // A failure here leaves only boot(); the calling test goes on.
    ASSERT_NE(app, nullptr);
    app->initGLContextAttrs();
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    frames(1);
}

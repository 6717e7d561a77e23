#pragma once
// The whole app started the way the platform starts it: the init hook, then the GL
// context attributes and the launch of the application object.
#include "tests/support/app/ScreenTest.h"

class AppTest : public test::ScreenTest {
protected:
    void TearDown() override;
    // Starts the app and steps one frame, so its first screen enters.
    static void boot();
};

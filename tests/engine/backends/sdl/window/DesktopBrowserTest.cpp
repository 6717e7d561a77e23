// The desktop's browser: xdg-open, found first on PATH, gets the link as its one argument,
// read by no shell, and is never waited for; without one on PATH nothing opens, and says so.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/backends/sdl/DesktopBrowser.h"
#include "engine/base/Log.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

// Where a shell would have gone had one read the link.
const std::string
    kLink = "https://example.com/a page?q='quoted' \"double\"&x=$(touch ${MARK})`touch ${MARK}`;touch ${MARK}|cat";

class DesktopBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::clear();
        path = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override { setenv("PATH", path.c_str(), 1); }

    // A recording xdg-open first on PATH, ending with this code.
    void recordingXdgOpen(int exitCode) {
        ASSERT_TRUE(fixtures::writeRecordingProgram(temp.file("bin/xdg-open"), temp.file("arguments"), exitCode));
        setenv("PATH", (temp.file("bin") + ":" + path).c_str(), 1);
        setenv("MARK", temp.file("shell-was-here").c_str(), 1);
    }
    // Reaped as the frame loop does, once a frame, until every xdg-open has ended.
    void reapAll() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (browser.running() && std::chrono::steady_clock::now() < until) {
            browser.reap();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        EXPECT_EQ(browser.running(), 0u);
    }

    std::string path;
    fixtures::TempDir temp;
    eng::DesktopBrowser browser;
};

TEST_F(DesktopBrowserTest, XdgOpenGetsTheLinkAsItsOneArgument) {
    recordingXdgOpen(0);
    EXPECT_TRUE(browser.open(kLink));
    reapAll();
    EXPECT_EQ(fixtures::recordedArguments(temp.file("arguments")), kLink + '\0');
    EXPECT_FALSE(std::ifstream(temp.file("shell-was-here")).good());
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(DesktopBrowserTest, AnXdgOpenThatFailsIsLogged) {
    recordingXdgOpen(4);
    EXPECT_TRUE(browser.open("https://example.com/"));
    reapAll();
    EXPECT_TRUE(eng::Log::contains("xdg-open could not open https://example.com/ (exit code 4)"));
}

TEST_F(DesktopBrowserTest, WithoutXdgOpenNothingOpens) {
    setenv("PATH", temp.path().c_str(), 1);
    EXPECT_FALSE(browser.open("https://example.com/"));
    EXPECT_EQ(browser.running(), 0u);
    EXPECT_TRUE(
        eng::Log::contains("Cannot open https://example.com/ in the desktop's browser: xdg-open is not on PATH"));
}

}  // namespace

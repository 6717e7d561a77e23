// Screenshots from a headless run of the real runner: written as PNG at their times, the
// size of the frame, showing what the screen showed then, and nothing in the bars beside
// the design space.
#include <stb/stb_image.h>

#include <fstream>
#include <sstream>

#include "tests/support/app/ScreenTest.h"
#include "tools/runner/Runner.h"

namespace {

class ScreenshotRunTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::string error;
        ASSERT_TRUE(placeholders::writeAll(assets(), &error)) << error;
    }

    // Mean brightness (0 to 255) of a PNG of the frame's size; -1 when it is not one.
    static double brightness(const std::string& file, int width, int height) {
        int w = 0, h = 0, channels = 0;
        unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 3);
        if (!pixels || w != width || h != height) {
            stbi_image_free(pixels);
            return -1;
        }
        double sum = 0;
        for (int i = 0; i < w * h * 3; ++i) sum += pixels[i];
        stbi_image_free(pixels);
        return sum / (w * h * 3);
    }
};

TEST_F(ScreenshotRunTest, ShotsShowTheScreenAtTheirTimesWithoutAWindow) {
    runner::Options options;
    options.headless = true;
    options.seconds = 11;
    options.frame = {800, 600};
    std::vector<runner::ScriptEvent> script;
    // The splash, then the middle of its fade to the hub, when the screen is dark.
    for (auto [time, name] : {std::pair{5.0, "splash.png"}, std::pair{10.5, "fade.png"}}) {
        runner::ScriptEvent shot;
        shot.time = time;
        shot.kind = runner::ScriptEvent::Kind::Shot;
        shot.file = temp.file(name);
        script.push_back(shot);
    }
    runner::Runner app(options, script);
    EXPECT_EQ(app.run(), 0);
    const double splash = brightness(temp.file("splash.png"), 800, 600);
    const double fade = brightness(temp.file("fade.png"), 800, 600);
    EXPECT_GT(splash, 100);
    EXPECT_GE(fade, 0);
    EXPECT_LT(fade, 20);
}

// On a screen wider than 4:3 the design space shows whole between black bars; pictures
// that slide in from beyond it (the settings panel's button strip, the exit dialog's
// strip) are not drawn in the bars.
TEST_F(ScreenshotRunTest, NothingIsDrawnInTheBarsBesideTheDesignSpace) {
    std::ifstream in(TIKO_GROWN_UPS_SCRIPT);
    std::stringstream text;
    text << in.rdbuf();
    runner::ScriptParse script = runner::parseScript(text.str());
    ASSERT_EQ(script.error, "");
    // The settings panel's strip slides in from 16.4 s; the exit dialog's strip comes in at
    // 24.8 s and rests half beyond the design space's left edge.
    const std::vector<std::string> times{"16.9", "25", "25.6"};
    for (const std::string& time : times) {
        runner::ScriptEvent shot;
        shot.time = std::stod(time);
        shot.kind = runner::ScriptEvent::Kind::Shot;
        shot.file = temp.file(time + ".png");
        script.events.push_back(shot);
    }
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const runner::ScriptEvent& a, const runner::ScriptEvent& b) { return a.time < b.time; });
    runner::Options options;
    options.headless = true;
    options.seconds = 26;
    options.seed = 6;
    options.frame = {1280, 720};
    runner::Runner app(options, script.events);
    ASSERT_EQ(app.run(), 0);
    // 720 / 768 of the 1024 points: 960 pixels, centred.
    const int barWidth = 160;
    for (const std::string& time : times) {
        int w = 0, h = 0, channels = 0;
        unsigned char* pixels = stbi_load(temp.file(time + ".png").c_str(), &w, &h, &channels, 3);
        ASSERT_TRUE(pixels && w == 1280 && h == 720) << time;
        int lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < barWidth || x >= w - barWidth)
                    lit += pixels[(y * w + x) * 3] || pixels[(y * w + x) * 3 + 1] || pixels[(y * w + x) * 3 + 2];
        stbi_image_free(pixels);
        EXPECT_EQ(lit, 0) << "pixels drawn in the bars at " << time << " s";
    }
}

}  // namespace

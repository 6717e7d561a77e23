// Screenshots from a headless run of the real runner: written as PNG at their times, the
// size of the frame, showing what the screen showed then.
#include <stb/stb_image.h>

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

}  // namespace

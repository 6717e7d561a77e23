// The runner in a real X11 window, each window on an X server of its own, driven by real
// X events and looked at through the server as a person sees it: the hub drawn as the app
// draws it, a resized window showing what a window started at its size shows, clicks landing
// on the drawn buttons, Escape as the back key, and closing the window ending the app.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <thread>

#include "tests/desktop/XClient.h"
#include "tests/desktop/XServer.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

using test::Picture;
using test::Seconds;

struct Frame {
    int width, height;
    std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// 4:3, wider (bars beside the design space), square, tall and a little narrower than 4:3
// (bands above and below it).
const Frame kFrames[] = {{1024, 768}, {1280, 720}, {800, 800}, {700, 1000}, {600, 780}};
// Room for every frame wherever a window of another frame started.
constexpr int kScreenWidth = 2048, kScreenHeight = 1536;
// The hub at rest once its opening is over (it takes touches from 11 s); paused, nothing moves.
constexpr double kHubAtRest = 12.5;
// Generous: a loaded machine runs the app slowly.
constexpr Seconds kLaunch{90};
constexpr Seconds kStep{15};
// Two pictures of one frame match when at most this share of their pixels differ by more
// than kChannelTolerance in a channel.
constexpr int kChannelTolerance = 8;
constexpr double kDifferentShare = 0.001;
// A part of the window has settled when this many grabs 100 ms apart show the same.
constexpr int kSettledGrabs = 4;

// The hub's story button, the page chooser's read-alone button and a story page's Next and
// Home buttons (at the edges a device's narrower screen cuts off), in design points.
const float kStoryButton[] = {382, 270};
const float kReadAloneButton[] = {732, 60};
constexpr float kReadAloneHalf = 40;
const float kNextButton[] = {974, 45};
const float kHomeButton[] = {47, 710};

// A window shows the whole design space at one scale, centred: bars beside a wider window,
// bands above and below a narrower one.
double scaleOf(const Frame& frame) { return std::min(frame.width / 1024.0, frame.height / 768.0); }

void drawnAt(const Frame& frame, const float (&point)[2], int* x, int* y) {
    const double scale = scaleOf(frame);
    *x = static_cast<int>(std::lround((frame.width - 1024 * scale) / 2 + point[0] * scale));
    *y = static_cast<int>(std::lround((frame.height + 768 * scale) / 2 - point[1] * scale));
}

// The share of pixels that differ by more than the tolerance; 1 for pictures of different sizes.
double differingShare(const Picture& a, const Picture& b) {
    if (a.width != b.width || a.height != b.height || a.empty()) return 1;
    size_t differing = 0;
    for (size_t p = 0; p < a.rgb.size(); p += 3) {
        for (size_t c = p; c < p + 3; ++c) {
            if (std::abs(int(a.rgb[c]) - int(b.rgb[c])) > kChannelTolerance) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / (a.rgb.size() / 3);
}

bool matches(const Picture& a, const Picture& b) { return differingShare(a, b) <= kDifferentShare; }

// A PNG the runner wrote; empty while it is not there whole.
Picture loadPng(const std::string& file) {
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (pixels) picture.rgb.assign(pixels, pixels + static_cast<size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return picture;
}

// One runner in its window on its own X server.
struct Session {
    Frame frame;
    std::unique_ptr<test::XServer> server;
    std::unique_ptr<test::XClient> x;
    std::unique_ptr<test::RunnerProcess> app;
    ::Window window = 0;
};

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        spare = test::XServer::start(kScreenWidth, kScreenHeight, &why);
        if (!spare) GTEST_SKIP() << "no X server for the window tests: " << why;
        // What the runner takes for the desktop's browser: nothing a test starts opens a link.
        ASSERT_TRUE(fixtures::writeRecordingProgram(temp.file("bin/xdg-open"), opened()));
    }

    // What the runners' xdg-open was started with.
    std::string opened() const { return temp.file("opened"); }

    // The runner started in a window of the frame, with these options besides the stand-in
    // book and a data folder of its own.
    std::unique_ptr<Session> launch(const Frame& frame, const std::vector<std::string>& options) {
        auto session = std::make_unique<Session>();
        session->frame = frame;
        std::string why;
        session->server = spare ? std::move(spare) : test::XServer::start(kScreenWidth, kScreenHeight, &why);
        if (!session->server) ADD_FAILURE() << why;
        session->x = session->server ? test::XClient::connect(session->server->display(), &why) : nullptr;
        if (!session->x) {
            ADD_FAILURE() << why;
            return nullptr;
        }
        std::vector<std::string> args{"--assets", TIKO_STAND_IN_BOOK, "--data", temp.file("data-" + frame.text()),
                                      "--frame",  frame.text(),       "--seed", "1",
                                      "--trace"};
        args.insert(args.end(), options.begin(), options.end());
        // Mesa's software GL would draw each window with a thread for every core; a few do.
        session->app = std::make_unique<test::RunnerProcess>(
            TIKO_RUNNER, args,
            std::vector<std::string>{"DISPLAY=" + session->server->display(), "SDL_VIDEODRIVER=x11",
                                     "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2",
                                     "PATH=" + temp.file("bin") + ":" + std::getenv("PATH")});
        return session;
    }

    // Waits for the window, shown.
    static bool shown(Session& s) {
        if (!s.app || !s.app->started()) return false;
        s.window = s.x->waitForWindow(s.app->pid(), kLaunch);
        return s.window != 0;
    }

    // The window's picture once it matches expected, within the limit; the last one seen otherwise.
    static Picture waitToShow(Session& s, const Picture& expected, Seconds limit = kStep) {
        Picture seen;
        test::waitUntil([&] { return matches(seen = s.x->grab(s.window), expected); }, limit);
        return seen;
    }

    // The window's pixels up to `half` design points around a point once they have stayed
    // the same over a few grabs in a row, and are not what `unlike` shows; empty when they
    // have not within the limit.
    static Picture settledAround(Session& s, const float (&point)[2], float half, const Picture& unlike = {}) {
        int x = 0, y = 0;
        drawnAt(s.frame, point, &x, &y);
        const int reach = static_cast<int>(half * scaleOf(s.frame));
        Picture last;
        int same = 0;
        test::waitUntil(
            [&] {
                const Picture now = s.x->grab(s.window, x - reach, y - reach, 2 * reach, 2 * reach);
                same = !now.empty() && now.rgb == last.rgb && !matches(now, unlike) ? same + 1 : 0;
                last = now;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return same >= kSettledGrabs;
            },
            kLaunch);
        return same >= kSettledGrabs ? last : Picture();
    }

    static void click(Session& s, const float (&point)[2]) {
        int x = 0, y = 0;
        drawnAt(s.frame, point, &x, &y);
        s.x->click(s.window, x, y);
    }

    // Clicks at the point until the screen comes (a screen takes touches once its opening is over).
    static bool clickUntil(Session& s, const float (&point)[2], const std::string& screen) {
        return test::waitUntil(
            [&] {
                click(s, point);
                return s.app->waitForEvent("scene", Seconds(0.5), "name", screen);
            },
            kStep);
    }

    // From the hub at rest: a click where the story button is drawn opens the page chooser,
    // and a click on its read-alone button page 1.
    static void openPageOne(Session& s, const std::string& road) {
        const Picture hub = settledAround(s, kReadAloneButton, kReadAloneHalf);
        // Pressed, a button sounds.
        ASSERT_TRUE(test::waitUntil(
            [&] {
                click(s, kStoryButton);
                return s.app->waitForEvent("effect", Seconds(0.5), "path", "sfx/touch.ogg");
            },
            kStep))
            << road << ": the story button took no click";
        EXPECT_FALSE(settledAround(s, kReadAloneButton, kReadAloneHalf, hub).empty())
            << road << ": the page chooser did not come";
        click(s, kReadAloneButton);
        ASSERT_TRUE(s.app->waitForEvent("scene", kStep, "name", "SceneRead01")) << road << ": page 1 did not open";
    }

    // Closing the window ends the app with code 0 within a second.
    static void closeAndExpectTheEnd(Session& s) {
        const auto closed = std::chrono::steady_clock::now();
        s.x->close(s.window);
        EXPECT_EQ(s.app->waitForExit(kStep), 0) << "closing the window at " << s.frame.text();
        const Seconds took = std::chrono::steady_clock::now() - closed;
        EXPECT_LE(took.count(), 1) << "closing the window at " << s.frame.text() << " ended the app after "
                                   << took.count() << " s";
    }

    std::unique_ptr<test::XServer> spare;
    fixtures::TempDir temp;
};

// Started at each frame, paused with the hub at rest, and resized to each other frame: the
// window shows what the window started at that frame shows.
TEST_F(WindowRunTest, AResizedWindowShowsWhatAWindowStartedAtItsSizeShows) {
    std::ofstream(temp.file("pause.txt")) << kHubAtRest << " pause\n";
    std::vector<std::unique_ptr<Session>> sessions;
    for (const Frame& frame : kFrames) {
        sessions.push_back(launch(frame, {"--script", temp.file("pause.txt"), "--shot", std::to_string(kHubAtRest),
                                          temp.file("hub-" + frame.text() + ".png")}));
        ASSERT_TRUE(sessions.back());
    }
    std::vector<Picture> started;
    for (auto& s : sessions) {
        ASSERT_TRUE(shown(*s)) << "no window at " << s->frame.text();
        ASSERT_TRUE(s->app->waitForEvent("scene", kLaunch, "name", "SceneMenu")) << "no hub at " << s->frame.text();
        ASSERT_TRUE(s->app->waitForEvent("music_pause", kLaunch)) << "the app never paused at " << s->frame.text();
        const std::string shot = temp.file("hub-" + s->frame.text() + ".png");
        Picture drawn;
        ASSERT_TRUE(test::waitUntil([&] { return !(drawn = loadPng(shot)).empty(); }, kStep)) << shot;
        // The hub, as the app drew it.
        started.push_back(waitToShow(*s, drawn));
        EXPECT_TRUE(matches(started.back(), drawn))
            << s->frame.text() << ": " << differingShare(started.back(), drawn) << " of the pixels differ";
    }
    for (auto& s : sessions) {
        for (size_t i = 0; i < std::size(kFrames); ++i) {
            const Frame& to = kFrames[i];
            if (to.width == s->frame.width && to.height == s->frame.height) continue;
            ASSERT_TRUE(s->x->resize(s->window, to.width, to.height, kStep));
            const Picture resized = waitToShow(*s, started[i]);
            EXPECT_TRUE(matches(resized, started[i])) << s->frame.text() << " resized to " << to.text() << ": "
                                                      << differingShare(resized, started[i]) << " of the pixels differ";
        }
    }
    for (auto& s : sessions) closeAndExpectTheEnd(*s);
}

// Resized, once the hub takes touches, each frame to the next: a click where the story
// button is drawn opens the page chooser, a click on its read-alone button opens page 1,
// and Escape (the back key) leaves the page for the hub; the second time, a click on Next
// opens page 2 and a click on its Home button the hub.
TEST_F(WindowRunTest, ClicksOnAResizedWindowLandOnWhatItDraws) {
    std::vector<std::unique_ptr<Session>> sessions;
    for (const Frame& frame : kFrames) {
        // The hub takes touches from 11 s: the runner's screenshot says when the app is there.
        sessions.push_back(launch(frame, {"--shot", "11.5", temp.file("ready-" + frame.text() + ".png")}));
        ASSERT_TRUE(sessions.back());
    }
    std::vector<std::thread> people;
    for (size_t i = 0; i < sessions.size(); ++i) {
        people.emplace_back([&, i] {
            Session& s = *sessions[i];
            const std::string ready = temp.file("ready-" + s.frame.text() + ".png");
            ASSERT_TRUE(shown(s)) << "no window at " << s.frame.text();
            ASSERT_TRUE(test::waitUntil([&] { return !loadPng(ready).empty(); }, kLaunch)) << ready;
            const Frame from = s.frame;
            s.frame = kFrames[(i + 1) % std::size(kFrames)];
            ASSERT_TRUE(s.x->resize(s.window, s.frame.width, s.frame.height, kStep));
            const std::string road = from.text() + " resized to " + s.frame.text();
            ASSERT_TRUE(s.app->waitForEvent("resize", kStep)) << road << ": the app did not see it";

            openPageOne(s, road);
            // Keys wait while the page comes in.
            EXPECT_TRUE(test::waitUntil(
                [&] {
                    s.x->type(s.window, "Escape");
                    return s.app->waitForEvent("scene", Seconds(0.5), "name", "SceneMenu");
                },
                kStep))
                << road << ": Escape did not leave page 1";

            openPageOne(s, road);
            EXPECT_TRUE(clickUntil(s, kNextButton, "SceneRead02")) << road << ": Next did not open page 2";
            EXPECT_TRUE(clickUntil(s, kHomeButton, "SceneMenu")) << road << ": Home did not leave page 2";
            closeAndExpectTheEnd(s);
        });
    }
    for (std::thread& person : people) person.join();
}

// The OK button's colour, and how far from it a pixel of the button's words may be.
constexpr uint8_t kButtonColour[] = {0, 121, 107};
constexpr int kButtonTolerance = 8;

// Where a message box's button is drawn: the middle of its words; false when none shows.
bool buttonOfABox(const Picture& window, int* x, int* y) {
    int left = window.width, right = -1, top = window.height, bottom = -1;
    for (int row = 0; row < window.height; ++row) {
        for (int column = 0; column < window.width; ++column) {
            const uint8_t* pixel = &window.rgb[(static_cast<size_t>(row) * window.width + column) * 3];
            bool near = true;
            for (int c = 0; c < 3; ++c) near = near && std::abs(pixel[c] - kButtonColour[c]) <= kButtonTolerance;
            if (!near) continue;
            left = std::min(left, column), right = std::max(right, column);
            top = std::min(top, row), bottom = std::max(bottom, row);
        }
    }
    *x = (left + right) / 2;
    *y = (top + bottom) / 2;
    return right >= 0;
}

// The platform a person meets in a window. A web page that fails to load (twice) shows its
// message boxes over the app, the newest on top; a click on its OK button closes it and
// Escape the one under it, the screen staying with its loader; minimising the window pauses
// the app, once, and restoring it resumes it; Escape then leaves the web view. A link the
// settings panel hands to the system browser reaches xdg-open as its one argument.
TEST_F(WindowRunTest, MessageBoxesLinksAndMinimisingAreADesktopsOwn) {
    // The hub's more-apps button at 11.5 s; the stand-in page has loaded 0.6 s later.
    std::ofstream(temp.file("failing-page.txt")) << "11.5 tap 70 80\n13 web_fail https://apps.example.com/\n"
                                                 << "13 web_fail https://apps.example.com/\n";
    // With seed 6 the parental gate names the objects tapped here; the settings panel's
    // Facebook button takes presses from 17.7 s.
    std::ofstream(temp.file("facebook.txt")) << "12 tap 885 725\n14 tap 372 235\n14.5 tap 792 235\n15 tap 372 235\n"
                                             << "16 tap 512 225\n18 tap 490 710\n";
    auto failing = launch({1024, 768}, {"--script", temp.file("failing-page.txt")});
    auto facebook = launch({800, 800}, {"--script", temp.file("facebook.txt"), "--seed", "6"});
    ASSERT_TRUE(failing && facebook);

    ASSERT_TRUE(shown(*facebook));
    ASSERT_TRUE(facebook->app->waitForEvent("scene", kLaunch, "name", "SceneSetting")) << "no settings panel";
    ASSERT_TRUE(facebook->app->waitForEvent("url", kStep)) << "no link for the browser";
    const auto& seen = facebook->app->lines();
    const std::string link = std::find_if(seen.begin(), seen.end(), [](const test::TraceLine& l) {
                                 return l.event == "url";
                             })->field("url");
    std::string arguments;
    EXPECT_TRUE(test::waitUntil([&] { return !(arguments = fixtures::recordedArguments(opened())).empty(); }, kStep))
        << "xdg-open was not started";
    EXPECT_EQ(arguments, link + '\0');
    closeAndExpectTheEnd(*facebook);

    Session& s = *failing;
    ASSERT_TRUE(shown(s));
    ASSERT_TRUE(s.app->waitForEvent("message_box", kLaunch, "message", "Connection Failed"));
    int x = 0, y = 0;
    EXPECT_TRUE(test::waitUntil([&] { return buttonOfABox(s.x->grab(s.window), &x, &y); }, kStep))
        << "no message box in the window";
    s.x->click(s.window, x, y);
    s.x->type(s.window, "Escape");
    EXPECT_TRUE(test::waitUntil([&] { return !buttonOfABox(s.x->grab(s.window), &x, &y); }, kStep))
        << "the message boxes did not close";
    const auto& lines = s.app->lines();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const test::TraceLine& l) {
        return l.event == "scene" && l.time >= 13;
    })) << "closing the boxes left the screen";

    ASSERT_TRUE(s.x->minimise(s.window, kStep));
    EXPECT_TRUE(s.app->waitForEvent("music_pause", kStep)) << "minimised, the app did not pause";
    ASSERT_TRUE(s.x->restore(s.window, kStep));
    EXPECT_TRUE(s.app->waitForEvent("music_resume", kStep)) << "restored, the app did not resume";
    EXPECT_TRUE(test::waitUntil(
        [&] {
            s.x->type(s.window, "Escape");
            return s.app->waitForEvent("scene", Seconds(0.5), "name", "SceneMenu");
        },
        kStep))
        << "Escape did not leave the web view";
    const auto count = [&](const char* event) {
        return std::count_if(lines.begin(), lines.end(), [&](const test::TraceLine& l) { return l.event == event; });
    };
    EXPECT_EQ(count("music_pause"), 1);
    EXPECT_EQ(count("music_resume"), 1);
    closeAndExpectTheEnd(s);
}

}  // namespace

// The runner in a real X11 window, each window on an X server of its own, driven by real
// X events and looked at through the server as a person sees it: the hub drawn as the app
// draws it, a resized window showing what a window started at its size shows, clicks landing
// on the drawn buttons, Escape as the back key, and closing the window ending the app.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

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

// 4:3, wider (bars beside the design space), square and tall (the design space cut at both sides).
const Frame kFrames[] = {{1024, 768}, {1280, 720}, {800, 800}, {700, 1000}};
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

// The hub's story button and the page chooser's read-alone button, in design points.
const float kStoryButton[] = {382, 270};
const float kReadAloneButton[] = {732, 60};
constexpr float kReadAloneHalf = 40;

// Where the start-up rule draws a design point: the full height of 768 points, centred
// across (bars beside a wider screen, cut evenly at both sides of a narrower one).
void drawnAt(const Frame& frame, const float (&point)[2], int* x, int* y) {
    const double scale = frame.height / 768.0;
    *x = static_cast<int>(std::lround((frame.width - 1024 * scale) / 2 + point[0] * scale));
    *y = static_cast<int>(std::lround(frame.height - point[1] * scale));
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
    }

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
                                     "SDL_AUDIODRIVER=dummy", "LP_NUM_THREADS=2"});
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
        const int reach = static_cast<int>(half * s.frame.height / 768.0f);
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
// and Escape (the back key) leaves the page for the hub.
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
            const Picture hub = settledAround(s, kReadAloneButton, kReadAloneHalf);

            click(s, kStoryButton);
            EXPECT_FALSE(settledAround(s, kReadAloneButton, kReadAloneHalf, hub).empty())
                << road << ": the page chooser did not come";
            click(s, kReadAloneButton);
            ASSERT_TRUE(s.app->waitForEvent("scene", kStep, "name", "SceneRead01")) << road << ": page 1 did not open";
            // Keys wait while the page comes in.
            EXPECT_TRUE(test::waitUntil(
                [&] {
                    s.x->type(s.window, "Escape");
                    return s.app->waitForEvent("scene", Seconds(0.5), "name", "SceneMenu");
                },
                kStep))
                << road << ": Escape did not leave page 1";
            closeAndExpectTheEnd(s);
        });
    }
    for (std::thread& person : people) person.join();
}

}  // namespace

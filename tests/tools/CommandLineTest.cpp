// The runner as its command line starts it, in this process: bad input named with its
// reason (exit code 2), the lines said before a run, problems told on standard error with
// standard output left to the trace, and a screenshot that cannot be written.
#include "tools/runner/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/app/ScreenTest.h"
#include "tools/runner/Runner.h"

namespace {

// Counts every place where the part starts, overlaps included, because each search resumes one
// character after the last match: "aa" is found twice in "aaa".
size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class CommandLineTest : public test::ScreenTest {
protected:
    // What one run left behind: its exit code and the full text of both streams, kept apart so a
    // test can tell which stream a line went to.
    struct Ended {
        int code;
        std::string out, err;
    };
    // A run on the test's own data folder unless the arguments name another.
    Ended run(const std::vector<std::string>& args) {
        // The test's own folder goes first and the arguments after it, so a --data among them
        // comes later and replaces it. The data folder case below depends on that order.
        std::vector<std::string> all = {"--data", data()};
        all.insert(all.end(), args.begin(), args.end());
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The run happens in this process, so both captures must already be open here or its lines
        // would go to the test's own output.
        const int code = runner::runCommandLine(all);
        std::string out = ::testing::internal::GetCapturedStdout();
        // Reading a captured stream also ends its capture. Both must end before the next run,
        // since a stream can have only one capture at a time and a test may call this in a loop.
        return {code, out, ::testing::internal::GetCapturedStderr()};
    }
};

TEST_F(CommandLineTest, BadInputIsNamedWithItsReasonAndExitCode2) {
    // A plain file where a folder is needed: "file/data" below cannot be created under it, which
    // gives the reason "Not a directory".
    fixtures::writeFile(temp.file("file"), "not a folder");
    const struct {
        std::vector<std::string> args;
        // The start that standard error must have, not all of it. The script case stops at the
        // bracket and so leaves the wording of the reason open.
        std::string message;
    } cases[] = {
        {{"--bogus"}, "tiko: unknown option '--bogus'\n"},
        {{"--assets", temp.file("nowhere")}, "tiko: asset folder '" + temp.file("nowhere") + "' does not exist\n"},
        {{"--script", temp.file("none.txt")}, "tiko: cannot read script '" + temp.file("none.txt") + "' ("},
        {{"--data", temp.file("file/data")},
         "tiko: cannot use data folder '" + temp.file("file/data") + "' (Not a directory)\n"},
    };
    for (const auto& c : cases) {
        const Ended ended = run(c.args);
        EXPECT_EQ(ended.code, 2) << c.message;
        // Searching backwards from position 0 can match only at the very start, so nothing may be
        // printed before the message, while text after it is allowed.
        EXPECT_EQ(ended.err.rfind(c.message, 0), 0u) << ended.err;
    }
}

TEST_F(CommandLineTest, AScreenshotThatCannotBeWrittenIsNamedAndEndsTheRunWithItsCode) {
    // The folder is never created, so writing this picture has to fail.
    const std::string lost = temp.file("no-folder/first.png");
    // Both shots fall inside the one second of app time. The one that fails comes first, at 0.5,
    // so the one at 0.8 shows whether the run continued.
    const Ended ended = run({"--assets", assets(), "--headless", "--seconds", "1", "--shot", "0.5", lost, "--shot",
                             "0.8", temp.file("second.png")});
    EXPECT_EQ(ended.code, runner::Runner::kShotNotWritten);
    EXPECT_EQ(occurrences(ended.err, "tiko: screenshot " + lost + " not written\n"), 1u) << ended.err;
    EXPECT_TRUE(std::filesystem::exists(temp.file("second.png")));  // the run went on
}

TEST_F(CommandLineTest, WithoutATraceProblemsAreToldOnStandardErrorOnce) {
    // Twelve seconds of app time have to carry the run past the splash and into the hub, as both
    // backgrounds are looked for below.
    const Ended ended = run({"--assets", assets(), "--headless", "--seconds", "12"});
    EXPECT_EQ(ended.code, 0);
    EXPECT_EQ(ended.out, "");
    EXPECT_EQ(occurrences(ended.err, "tiko: no book in '" + assets() + "'"), 1u) << ended.err;
    // The splash's background, then the hub's: the screens' Java calls are missing at each.
    EXPECT_EQ(occurrences(ended.err, "tiko: HILANG gfx/SplashBackground.jpg\n"), 1u) << ended.err;
    EXPECT_EQ(occurrences(ended.err, "tiko: HILANG gfx/BackgroundMenu.jpg\n"), 1u) << ended.err;
    // The call is missing at more than one screen, yet it may be reported only once.
    EXPECT_EQ(occurrences(ended.err, "method hideBanner"), 1u) << ended.err;
}

TEST_F(CommandLineTest, BeforeARunItSaysWhenThereIsNoBookAndWhenHeadlessRunsInRealTime) {
    // One picture is enough to give the assets a gfx/ folder, which is what makes them count as a
    // book here.
    addPicture("Title.png", 4, 4);
    const std::string book = assets();
    const std::string empty = temp.file("empty/");
    // The folder must exist, since a missing one is refused as bad input instead of getting this
    // notice.
    std::filesystem::create_directories(empty);
    const std::string noBook = "no book in '" + empty +
                               "' (no gfx/ folder): every picture, sound and font will be missing. For the stand-in "
                               "book: scripts/run, or build/tiko_placeholders DIR and --assets DIR";
    const std::string realTime =
        "headless without --seconds: running in real time (Ctrl-C stops it; --seconds S runs S seconds of app time "
        "as fast as the machine allows)";
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    } cases[] = {
        {{"--assets", book, "--headless", "--seconds", "5"}, {}},
        {{"--assets", book}, {}},
        {{"--assets", empty, "--headless", "--seconds", "5"}, {noBook}},
        {{"--assets", book, "--headless"}, {realTime}},
        {{"--assets", empty, "--headless"}, {noBook, realTime}},
        {{"--assets", empty, "--monkey", "100"}, {}},  // the monkey keeps standard error for its findings
    };
    for (const auto& c : cases) {
        const runner::ParseResult parsed = runner::parseOptions(c.args);
        ASSERT_EQ(parsed.error, "");
        // Whole lists are compared, so an extra notice fails, and so does the wrong order: the
        // missing book comes before real time.
        EXPECT_EQ(runner::startNotices(parsed.options), c.lines) << c.args.size();
    }
    // With no --assets the current folder is looked at, so this holds only while the tests run
    // from a folder without gfx/.
    const std::vector<std::string> none = runner::startNotices(
        runner::parseOptions({"--headless", "--seconds", "5"}).options);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(
        none[0].rfind("no --assets folder given and no book in the current folder (no gfx/ folder): every picture", 0),
        0u)
        << none[0];
}

}  // namespace

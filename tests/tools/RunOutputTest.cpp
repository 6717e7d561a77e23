// A run's two outputs: the trace on standard output, every event of it; the desktop's system
// log on standard error, each distinct line once, the in-memory log keeping every line.
#include "tools/runner/RunOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"

namespace {

// The stream has just been written to, so it is flushed and rewound before reading starts at its
// first byte. A null file, meaning that output is off, gives an empty vector. fgets keeps the
// newline, which is why the expected lines end in \n; a line over 511 characters would come back
// as several entries.
std::vector<std::string> linesOf(std::FILE* file) {
    std::vector<std::string> lines;
    if (!file) return lines;
    std::fflush(file);
    std::rewind(file);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, file)) lines.emplace_back(buffer);
    return lines;
}

struct OutputCase {
    const char* label;
    bool trace;
    bool systemLog;
};

class RunOutputTest : public ::testing::TestWithParam<OutputCase> {
protected:
    // The in-memory log is static and outlives a test, so lines left by an earlier case would
    // spoil the count of 6.
    void SetUp() override { eng::Log::clear(); }
    void TearDown() override {
        if (trace) std::fclose(trace);
        if (systemLog) std::fclose(systemLog);
        eng::Log::clear();
    }
    // Opened while the fixture is constructed, when GetParam is already valid. Null stands for an
    // output switched off, and TearDown closes only what was opened.
    std::FILE* trace = GetParam().trace ? std::tmpfile() : nullptr;
    std::FILE* systemLog = GetParam().systemLog ? std::tmpfile() : nullptr;
};

TEST_P(RunOutputTest, TheTraceHasEveryEventTheSystemLogEachProblemOnce) {
    {
        runner::RunOutput output(trace, systemLog, [] { return 1.5; });
        for (int screen = 0; screen < 3; ++screen) {
            eng::log("Java method missing: class a/B, method logScreen, signature ()V");
            eng::log("HILANG gfx/Title.png");
        }
        eng::Trace::emit("scene", {{"name", std::string("SceneMenu")}});
        eng::Trace::emit("url", {{"url", std::string("https://example.com/")}});
        eng::Trace::emit("message_box", {{"title", std::string("Could not connect.\nCheck")},
                                         {"message", std::string("Connection Failed")}});
    }
    EXPECT_EQ(eng::Log::lines().size(), 6u);
    const std::string
        java = R"({"t":1.500,"ev":"log","text":"Java method missing: class a/B, method logScreen, signature ()V"})";
    const std::string missing = R"({"t":1.500,"ev":"log","text":"HILANG gfx/Title.png"})";
    const std::vector<std::string> traced = linesOf(trace);
    if (GetParam().trace) {
        ASSERT_EQ(traced.size(), 9u);
        // The two messages alternate over the 3 rounds: even indexes hold the Java line, odd ones
        // the HILANG line. The scene, url and message box events follow at 6, 7 and 8.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(traced[i], (i % 2 ? missing : java) + "\n") << i;
        EXPECT_EQ(traced[6], R"({"t":1.500,"ev":"scene","name":"SceneMenu"})"
                             "\n");
        EXPECT_EQ(traced[7], R"({"t":1.500,"ev":"url","url":"https://example.com/"})"
                             "\n");
    }
    if (GetParam().systemLog) {
        // Six logged lines shrink to two. The scene event adds nothing, and the newline in the
        // message box title becomes a space, so the entry stays on one line.
        EXPECT_EQ(linesOf(systemLog), (std::vector<std::string>{
                                          "tiko: Java method missing: class a/B, method logScreen, signature ()V\n",
                                          "tiko: HILANG gfx/Title.png\n",
                                          "tiko: page for the system browser: https://example.com/\n",
                                          "tiko: message box \"Could not connect. Check\": Connection Failed\n",
                                      }));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RunOutputTest,
                         ::testing::Values(OutputCase{"TraceAndSystemLog", true, true},
                                           OutputCase{"SystemLogOnly", false, true},
                                           OutputCase{"TraceOnlyAsTheMonkeysRuns", true, false}),
                         [](const ::testing::TestParamInfo<OutputCase>& param) { return param.param.label; });

}  // namespace

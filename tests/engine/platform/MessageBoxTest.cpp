/*
 * Checks that a message box call reaches the installed backend and leaves a trace event, with both
 * texts unchanged. Each test installs its own recording backend, calls eng::MessageBox as the app
 * would, and compares what was recorded.
 */
#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/backends/headless/RecordingMessageBox.h"
#include "engine/platform/Backends.h"
#include "tests/engine/platform/TraceRecorder.h"

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the installed recorder, so the tests can read from it
    // directly. TearDown puts the headless defaults back for the tests that follow.
    void SetUp() override { eng::installBackends({.messageBoxes = boxes}); }
    void TearDown() override { eng::installBackends(); }

    std::shared_ptr<eng::RecordingMessageBox> boxes = std::make_shared<eng::RecordingMessageBox>();
};

TEST_F(MessageBoxTest, BoxesAreRecordedInOrderAndTraced) {
    TraceRecorder trace;
    eng::MessageBox("Connection Failed", "Could not connect to server.\nCheck your internet connection");
    eng::MessageBox("saved.png", "Screenshot Captured");
    std::vector<eng::ShownMessage> expected = {
        {"Connection Failed", "Could not connect to server.\nCheck your internet connection"},
        {"saved.png", "Screenshot Captured"}};
    EXPECT_EQ(boxes->shown(), expected);
    ASSERT_EQ(trace.events.size(), 2u);
    EXPECT_EQ(trace.events[1].name, "message_box");
    // The call takes the message first, but the event lists the title first.
    EXPECT_EQ(trace.events[1].fields,
              (eng::TraceFields{{"title", std::string("Screenshot Captured")}, {"message", std::string("saved.png")}}));
}

TEST_F(MessageBoxTest, TextsAreShownAndTracedWholeWithTheirZeroBytes) {
    TraceRecorder trace;
    // The lengths keep the zeros: 5 + 1 + 13 = 19 and 6 + 1 + 4 = 11.
    const std::string message("saved\0/sdcard/a.png", 19), title("Screen\0shot", 11);
    eng::MessageBox(message, title);
    EXPECT_EQ(boxes->shown(), (std::vector<eng::ShownMessage>{{message, title}}));
    ASSERT_EQ(trace.events.size(), 1u);
    EXPECT_EQ(trace.events[0].fields, (eng::TraceFields{{"title", title}, {"message", message}}));
}

TEST_F(MessageBoxTest, NullTextsShowAsEmpty) {
    eng::MessageBox(nullptr, nullptr);
    EXPECT_EQ(boxes->shown(), (std::vector<eng::ShownMessage>{{"", ""}}));
}

TEST_F(MessageBoxTest, BoxesFromAnotherThreadAreRecorded) {
    std::thread java([] { eng::MessageBox("copied", "Screenshot Captured"); });
    // Joined before reading, so the call has finished and its record is visible here.
    java.join();
    EXPECT_EQ(boxes->shown(), (std::vector<eng::ShownMessage>{{"copied", "Screenshot Captured"}}));
}

}  // namespace

// The settings store under a kill at any moment, and on a folder it cannot write to:
// every value stored before stays, readable, and nothing else is damaged.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/DurableFile.h"
#include "tests/engine/platform/TempFolders.h"

namespace {

namespace fs = std::filesystem;

std::string valueOf(int i) { return "value " + std::to_string(i) + std::string(static_cast<size_t>(i % 50), '#'); }

class StoreKillTest : public TempFolders {
protected:
    // A child stores k0, k1, ... and writes each index to the pipe once its set call has
    // returned; the parent kills it after `delay` and returns the indices acknowledged.
    std::vector<int> writeUntilKilled(std::chrono::microseconds delay) const {
        int acks[2];
        if (::pipe(acks) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(acks[0]);
            eng::UserDefault::reload();  // a fresh launch on the folder as it is
            auto& store = eng::UserDefault::getInstance();
            for (int i = 0;; ++i) {
                store.setStringForKey("k" + std::to_string(i), valueOf(i));
                if (::write(acks[1], &i, sizeof i) != sizeof i) ::_exit(1);
            }
        }
        ::close(acks[1]);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::vector<int> acknowledged;
        for (int i = 0; ::read(acks[0], &i, sizeof i) == sizeof i;) acknowledged.push_back(i);
        ::close(acks[0]);
        return acknowledged;
    }
};

TEST_F(StoreKillTest, EveryAcknowledgedValueSurvivesAKillAtAnyMoment) {
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> delayMicros(0, 40000);
    int longest = -1;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(data());
        fs::create_directories(data());
        const std::vector<int> acknowledged = writeUntilKilled(std::chrono::microseconds(delayMicros(random)));
        const int last = acknowledged.empty() ? -1 : acknowledged.back();
        longest = std::max(longest, last);

        eng::UserDefault::reload();
        eng::Log::clear();
        auto& store = eng::UserDefault::getInstance();
        for (int i = 0; i <= last; ++i) ASSERT_EQ(store.getStringForKey("k" + std::to_string(i), ""), valueOf(i));
        // The write in flight at the kill is there whole or not at all; none after it.
        const std::string inFlight = store.getStringForKey("k" + std::to_string(last + 1), "");
        EXPECT_TRUE(inFlight.empty() || inFlight == valueOf(last + 1));
        EXPECT_EQ(store.getStringForKey("k" + std::to_string(last + 2), "none"), "none");
        EXPECT_TRUE(eng::Log::lines().empty()) << eng::Log::lines().front();  // not set aside as damaged
    }
    EXPECT_GT(longest, 0) << "the kills all came before the first write";
}

// A store that cannot be written (a folder in place of its new file, as good as a
// read-only folder, which root could still write to) says so in one line and keeps what
// it stored before; the app goes on with the new value in memory.
TEST_F(StoreKillTest, AStoreThatCannotBeWrittenKeepsWhatItHadAndSaysSo) {
    auto& store = eng::UserDefault::getInstance();
    store.setStringForKey("kept", "before");
    const std::string path = store.getFilePath();
    fs::create_directories(eng::durableTempPath(path));
    eng::Log::clear();

    store.setStringForKey("kept", "after");
    EXPECT_EQ(store.getStringForKey("kept", ""), "after");
    ASSERT_EQ(eng::Log::lines().size(), 1u);
    EXPECT_NE(eng::Log::lines().front().find("cannot write"), std::string::npos);

    eng::UserDefault::reload();
    EXPECT_EQ(eng::UserDefault::getInstance().getStringForKey("kept", ""), "before");
}

// A full disk: the write fails part way (the file size limit stands in for it), in a child
// process so the limit goes with it.
TEST_F(StoreKillTest, AFullDiskKeepsWhatWasStoredBefore) {
    eng::UserDefault::getInstance().setStringForKey("kept", "before");
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        eng::Log::clear();
        eng::UserDefault::getInstance().setStringForKey("big", std::string(100000, 'x'));
        const bool said = eng::Log::contains("cannot replace");
        ::_exit(said ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write was not logged";
    eng::UserDefault::reload();
    auto& store = eng::UserDefault::getInstance();
    EXPECT_EQ(store.getStringForKey("kept", ""), "before");
    EXPECT_EQ(store.getStringForKey("big", "none"), "none");
    EXPECT_FALSE(fs::exists(eng::durableTempPath(store.getFilePath())));
}

}  // namespace

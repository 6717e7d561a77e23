#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "config/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "services/LumoUserData.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/CaseName.h"

namespace {

namespace fs = std::filesystem;

// The names shipped apps and their stored data already use.
constexpr std::string_view kKeyFileFirst = "internal/data/aadt.lumo";
constexpr std::string_view kKeyFileSecond = "internal/data/abdt.lumo";
// init() writes the joined halves under this name in the data folder before it reads the entries.
constexpr const char* kKeyArchiveName = "tbbt.zip";

std::string bytesOf(const std::string& path) {
    std::vector<uint8_t> data = eng::FileUtils::getInstance().getDataFromFile(path);
    return std::string(data.begin(), data.end());
}

// Keeps a path with spaces as one shell argument. The text must not contain a single quote itself.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

class KeyFilesTest : public test::ServicesTest {
protected:
    // The first entry gives key bytes 3..102, the second bytes 0..2.
    const std::string firstEntry = std::string("FIRST-ENTRY:") + std::string(100, 'k');
    const std::string secondEntry = "xyz and more";
    // 3 + 100 = 103 bytes. The first entry is 112 bytes long, so its last 12 and all of the second
    // entry after "xyz" must not show up in the key.
    const std::string expectedKey = "xyz" + firstEntry.substr(0, 100);

    std::string archive() const { return temp.file("keys.zip"); }
    std::string keyFile(std::string_view which) const { return assets() + std::string(which); }

    // The tool's exit code, what it says in `said`; shellFirst runs in its shell before it.
    int runTool(const std::string& arguments, const std::string& shellFirst = "") {
        const std::string saying = temp.file("said.txt");
        const std::string command = shellFirst + quoted(TIKO_KEYFILES_TOOL) + " " + arguments + " 2>" + quoted(saying);
        int status = std::system(command.c_str());
        said = bytesOf(saying);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int makeKeyFiles(const fixtures::ZipEntries& entries, const std::string& split = "",
                     const std::string& shellFirst = "") {
        EXPECT_TRUE(fixtures::writeZip(archive(), entries));
        return runTool(quoted(archive()) + " " + quoted(assets()) + " " + split, shellFirst);
    }
    bool keyFilesExist() const { return fs::exists(keyFile(kKeyFileFirst)) || fs::exists(keyFile(kKeyFileSecond)); }

    std::string said;
};

TEST_F(KeyFilesTest, TheKeyComesFromTheArchiveTheToolSplit) {
    // The third entry shows that entries after the second do not affect the key.
    ASSERT_EQ(makeKeyFiles({{"a.bin", firstEntry}, {"b.bin", secondEntry}, {"c.bin", "ignored"}}), 0);
    LumoUserData::init();

    EXPECT_EQ(LumoUserData::_raw, expectedKey);
    std::string joined = bytesOf(keyFile(kKeyFileFirst)) + bytesOf(keyFile(kKeyFileSecond));
    EXPECT_EQ(joined, bytesOf(archive()));
    EXPECT_EQ(bytesOf(data() + kKeyArchiveName), joined);
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(KeyFilesTest, ValuesSavedUnderTheKeyReadBackAfterARestart) {
    ASSERT_EQ(makeKeyFiles({{"a.bin", firstEntry}, {"b.bin", secondEntry}}, "7"), 0);
    EXPECT_EQ(fs::file_size(keyFile(kKeyFileFirst)), 7u);
    LumoUserData::init();
    LumoUserData::SaveStringData("resourcespath", "/data/Resources/");
    LumoUserData::SaveIntData("UserXP", 12);
    // A value may be as long as the key, here 103 bytes. One byte more throws and leaves the value
    // saved before untouched, as the load after the restart shows.
    std::string longest(expectedKey.size(), 'r');
    LumoUserData::SaveStringData("long", longest);
    EXPECT_THROW(LumoUserData::SaveStringData("long", longest + "r"), std::out_of_range);

    restart();
    LumoUserData::init();
    EXPECT_EQ(LumoUserData::LoadStringData("resourcespath", ""), "/data/Resources/");
    EXPECT_EQ(LumoUserData::LoadIntData("UserXP", 0), 12);
    EXPECT_EQ(LumoUserData::LoadStringData("long", ""), longest);

    // The same entries mean nothing under another key.
    restart();
    // Without init() the archive's key is not set. Entry names are scrambled with the key too, so
    // UserXP is looked up under another name and the default comes back.
    LumoUserData::_setKey();
    EXPECT_EQ(LumoUserData::LoadIntData("UserXP", 0), 0);
}

TEST_F(KeyFilesTest, TheSetUpRunsAgainWithTheSameKey) {
    ASSERT_EQ(makeKeyFiles({{"a.bin", firstEntry}, {"b.bin", secondEntry}}), 0);
    LumoUserData::init();
    // With the joined archive gone, the second init() has to build it again from the two key
    // files.
    fs::remove(data() + kKeyArchiveName);
    LumoUserData::init();
    EXPECT_EQ(LumoUserData::_raw, expectedKey);
    EXPECT_TRUE(fs::exists(data() + kKeyArchiveName));
}

TEST_F(KeyFilesTest, TheToolRefusesArchivesThatGiveNoKey) {
    const std::string zeroByte("xy\0", 3);
    const fixtures::ZipEntries refused[] = {
        {{"a.bin", firstEntry}},
        {{"a.bin", std::string(99, 'k')}, {"b.bin", secondEntry}},
        {{"a.bin", firstEntry}, {"b.bin", "xy"}},
        {{"a.bin", firstEntry}, {"b.bin", zeroByte}},
        {{"folder/", ""}, {"a.bin", firstEntry}},
    };
    for (const auto& entries : refused) {
        EXPECT_EQ(makeKeyFiles(entries), 1) << entries.front().first << ", " << entries.size() << " entries";
        EXPECT_FALSE(keyFilesExist());
    }
    // A file that is not there, or cannot be read, is not taken for a broken archive.
    ASSERT_TRUE(fixtures::writeFile(archive(), std::string(500, 'P')));
    fs::create_directories(temp.file("a-folder"));
    const struct {
        std::string path;
        const char* said;
    } unusable[] = {
        {archive(), "keys.zip: not a zip archive"},
        {temp.file("nowhere.zip"), "nowhere.zip: missing (No such file or directory)"},
        {temp.file("a-folder"), "a-folder: unreadable (Is a directory)"},
    };
    for (const auto& c : unusable) {
        EXPECT_EQ(runTool(quoted(c.path) + " " + quoted(assets())), 1) << c.path;
        EXPECT_THAT(said, testing::HasSubstr(c.said));
        EXPECT_FALSE(keyFilesExist());
    }
}

// A write that fails leaves the key files that were there, and nothing beside them: the
// disk full on the second file (the file size limit stands in for it), or a folder where
// the second goes, which only putting it in place finds, after the first.
TEST_F(KeyFilesTest, AFailedWriteLeavesThePairThatWasThere) {
    std::mt19937 random(7);
    std::string noise(8000, ' ');
    for (char& c : noise) c = static_cast<char>(random());
    const struct {
        const char* label;
        std::string shellFirst;
        bool folderForTheSecond;
        const char* said;
    } cases[] = {
        {"TheDiskFillsOnTheSecond", "trap '' XFSZ; ulimit -f 4; ", false, "abdt.lumo: File too large"},
        {"AFolderWhereTheSecondGoes", "", true, "abdt.lumo: Is a directory"},
    };
    for (const auto& c : cases) {
        fs::remove_all(assets());
        ASSERT_EQ(makeKeyFiles({{"a.bin", firstEntry}, {"b.bin", secondEntry}}), 0) << c.label;
        if (c.folderForTheSecond) {
            fs::remove(keyFile(kKeyFileSecond));
            fs::create_directories(keyFile(kKeyFileSecond));
        }
        const std::string first = bytesOf(keyFile(kKeyFileFirst));
        const std::string second = bytesOf(keyFile(kKeyFileSecond));

        EXPECT_EQ(makeKeyFiles({{"a.bin", firstEntry}, {"b.bin", secondEntry}, {"noise", noise}}, "7", c.shellFirst), 1)
            << c.label;
        EXPECT_THAT(said, testing::HasSubstr(c.said)) << c.label;
        EXPECT_TRUE(bytesOf(keyFile(kKeyFileFirst)) == first) << c.label << ": the first file was replaced";
        EXPECT_TRUE(bytesOf(keyFile(kKeyFileSecond)) == second) << c.label << ": the second file was replaced";
        EXPECT_EQ(fs::is_directory(keyFile(kKeyFileSecond)), c.folderForTheSecond) << c.label;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(keyFile(kKeyFileFirst)).parent_path()))
            names.push_back(entry.path().filename().string());
        EXPECT_THAT(names, testing::UnorderedElementsAre("aadt.lumo", "abdt.lumo")) << c.label;
    }
}

TEST_F(KeyFilesTest, TheToolRejectsBadArguments) {
    ASSERT_TRUE(fixtures::writeZip(archive(), {{"a.bin", firstEntry}, {"b.bin", secondEntry}}));
    const std::string both = quoted(archive()) + " " + quoted(assets());
    // Exit code 2 means the arguments themselves are wrong: too few of them, or a split that is
    // not a positive whole number. A split of 100000 is well formed but larger than this small
    // archive, so it fails with 1 like an unusable archive.
    EXPECT_EQ(runTool(""), 2);
    EXPECT_EQ(runTool(quoted(archive())), 2);
    EXPECT_EQ(runTool(both + " 0"), 2);
    EXPECT_EQ(runTool(both + " -3"), 2);
    EXPECT_EQ(runTool(both + " 12x"), 2);
    EXPECT_EQ(runTool(both + " 100000"), 1);
    EXPECT_FALSE(keyFilesExist());
}

// Any key files that do not make a usable archive leave the fallback key.
struct FallbackCase {
    const char* label;
    // Null means the file is not written at all, while "" writes an empty file. The difference
    // decides whether a line is logged.
    const char* first;
    const char* second;
    bool logged;
};

class KeyFallback : public KeyFilesTest, public testing::WithParamInterface<FallbackCase> {};

TEST_P(KeyFallback, UsesTheFallbackKey) {
    const FallbackCase& c = GetParam();
    if (c.first) {
        ASSERT_TRUE(fixtures::writeFile(keyFile(kKeyFileFirst), std::string(c.first)));
    }
    if (c.second) {
        ASSERT_TRUE(fixtures::writeFile(keyFile(kKeyFileSecond), std::string(c.second)));
    }
    LumoUserData::init();
    EXPECT_EQ(LumoUserData::_raw, config::fallbackKey());
    // The fallback is logged only when both files are there but do not form an archive. One or
    // both missing passes silently.
    EXPECT_EQ(eng::Log::contains("fallback key"), c.logged);
}

INSTANTIATE_TEST_SUITE_P(KeyFiles, KeyFallback,
                         testing::Values(FallbackCase{"None", nullptr, nullptr, false},
                                         FallbackCase{"OnlyTheFirst", "PK", nullptr, false},
                                         FallbackCase{"OnlyTheSecond", nullptr, "PK", false},
                                         FallbackCase{"NotAnArchive", "not a", " zip archive", true},
                                         FallbackCase{"BothEmpty", "", "", true}),
                         test::NamedBy<&FallbackCase::label>());

TEST_F(KeyFilesTest, AnUnwritableTemporaryArchiveGivesTheFallbackKey) {
    ASSERT_EQ(makeKeyFiles({{"a.bin", firstEntry}, {"b.bin", secondEntry}}), 0);
    // /dev/null is a device and not a folder, so nothing can be created below it, whatever rights
    // the test runs with. The key files are good, but their joined archive cannot be written.
    eng::FileUtils::getInstance().setWritablePath("/dev/null/tiko/");
    LumoUserData::init();
    EXPECT_EQ(LumoUserData::_raw, config::fallbackKey());
}

}  // namespace

/*
 * Drives the key-value store through its getters and setters and checks what ends up in its file,
 * the log and the trace. The store is one shared instance, so each test starts with a folder of
 * its own and a reload. Calling restarted() repeats that reload in mid-test: it drops what is in
 * memory and reads the file again. The later tests put damaged, half-written or blocking files in
 * the store's place and check that it still starts and goes on saving.
 */
#include "engine/platform/UserDefault.h"

#include <climits>
#include <filesystem>

#include "engine/base/Trace.h"
#include "engine/platform/DurableFile.h"
#include "tests/engine/platform/TempFolders.h"
#include "tests/support/CaseName.h"

using eng::UserDefault;
namespace fs = std::filesystem;

namespace {

class UserDefaultTest : public TempFolders {
protected:
    // The same object that restarted() returns: after a reload both names see the newly read
    // values, and nothing of the earlier state can be compared through this one.
    UserDefault& store = UserDefault::getInstance();
    std::string file() const { return data() + UserDefault::kFileName; }

    // What the next start of the app would read.
    UserDefault& restarted() {
        UserDefault::reload();
        return store;
    }
};

TEST_F(UserDefaultTest, MissingKeysGiveTheDefault) {
    EXPECT_TRUE(store.getBoolForKey("MUSIC", true));
    EXPECT_FALSE(store.getBoolForKey("MUSIC"));
    EXPECT_EQ(store.getIntegerForKey("USER_LANG", 7), 7);
    EXPECT_EQ(store.getFloatForKey("f", 1.5f), 1.5f);
    EXPECT_EQ(store.getStringForKey("resourcespath", "none"), "none");
    EXPECT_EQ(store.getStringForKey("resourcespath"), "");
    // Reads alone must not create the file.
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    // The count of 16 keeps the zero byte and what follows it; a plain literal would end at "nul".
    // The line breaks and the digits resemble the store's own lines, such as "4 3" in
    // ACrashBetweenWritesLeavesTheOldFile, so the text must come back whole, as a value and as a
    // key, without being taken for structure.
    const std::string awkward("a=b\nnul\0end 3 0\n", 16);
    store.setBoolForKey("EFFECT", false);
    store.setBoolForKey("MUSIC", true);
    store.setIntegerForKey("min", INT_MIN);
    store.setIntegerForKey("max", INT_MAX);
    store.setFloatForKey("tenth", 0.1f);
    store.setStringForKey("text", awkward);
    store.setStringForKey(awkward, "awkward key");

    UserDefault& again = restarted();
    // The default is the opposite of what was stored, here and for MUSIC, so a lost entry cannot
    // pass for a kept one.
    EXPECT_FALSE(again.getBoolForKey("EFFECT", true));
    EXPECT_TRUE(again.getBoolForKey("MUSIC", false));
    EXPECT_EQ(again.getIntegerForKey("min"), INT_MIN);
    EXPECT_EQ(again.getIntegerForKey("max"), INT_MAX);
    // Compared exactly: the text written for 0.1f has to parse back to the very same float.
    EXPECT_EQ(again.getFloatForKey("tenth"), 0.1f);
    EXPECT_EQ(again.getStringForKey("text"), awkward);
    EXPECT_EQ(again.getStringForKey(awkward), "awkward key");
}

TEST_F(UserDefaultTest, TextOfAnotherTypeGivesTheDefault) {
    // Says which typed getters accept a text. "12" is an integer and a float but no bool, "TRUE"
    // is nothing because case counts, and 99999999999 is too large for a 32-bit int, so it reads
    // as a float only.
    struct Case {
        std::string text;
        bool isBool;
        bool isInt;
        bool isFloat;
    } cases[] = {
        {"true", true, false, false},        {"false", true, false, false},  {"TRUE", false, false, false},
        {"12", false, true, true},           {"-3", false, true, true},      {"1.25", false, false, true},
        {" 12", false, false, false},        {"12abc", false, false, false}, {"", false, false, false},
        {"99999999999", false, false, true},
    };
    // A value of the type reads the same whatever the default; otherwise the default comes back.
    for (const auto& c : cases) {
        store.setStringForKey("k", c.text);
        EXPECT_EQ(store.getBoolForKey("k", true) == store.getBoolForKey("k", false), c.isBool) << c.text;
        // For "12" both calls give 12 and are equal; for "12abc" they give the defaults 1 and 2,
        // which differ, so isInt is false.
        EXPECT_EQ(store.getIntegerForKey("k", 1) == store.getIntegerForKey("k", 2), c.isInt) << c.text;
        EXPECT_EQ(store.getFloatForKey("k", 1) == store.getFloatForKey("k", 2), c.isFloat) << c.text;
    }
}

TEST_F(UserDefaultTest, EverySetIsOnDiskWithoutATempFile) {
    store.setIntegerForKey("UserXP", 5);
    // Decoded from the file's own bytes with no reload in between, so the set itself must have
    // written them.
    auto entries = eng::decodeStore(eng::FileUtils::getInstance().getStringFromFile(file()));
    ASSERT_TRUE(entries.has_value());
    EXPECT_EQ(entries->at("UserXP"), "5");
    EXPECT_FALSE(fs::exists(eng::durableTempPath(file())));
}

TEST_F(UserDefaultTest, DeletedValuesStayDeleted) {
    store.setStringForKey("a", "1");
    store.setStringForKey("b", "2");
    store.deleteValueForKey("a");
    // Deleting a key that was never set must leave the other entries alone, which the check of "b"
    // shows.
    store.deleteValueForKey("never there");
    UserDefault& again = restarted();
    EXPECT_EQ(again.getStringForKey("a", "gone"), "gone");
    EXPECT_EQ(again.getStringForKey("b"), "2");
}

TEST_F(UserDefaultTest, ReloadReadsTheCurrentWritableFolder) {
    store.setIntegerForKey("n", 1);
    // The folder is looked up again at each reload: "n" is unknown under the new one, and is 1
    // again once the first folder is back.
    eng::FileUtils::getInstance().setWritablePath(temp.file("other"));
    EXPECT_EQ(restarted().getIntegerForKey("n", 0), 0);
    eng::FileUtils::getInstance().setWritablePath(data());
    EXPECT_EQ(restarted().getIntegerForKey("n", 0), 1);
}

TEST_F(UserDefaultTest, EverySetIsTracedWithTheStoredText) {
    std::vector<std::pair<std::string, std::string>> events;
    eng::Trace::setSink([&](const std::string& event, const eng::TraceFields& fields) {
        // A failed ASSERT leaves the lambda but not the test. It still keeps the indexing below
        // within the two fields.
        ASSERT_EQ(event, "store");
        ASSERT_EQ(fields.size(), 2u);
        events.emplace_back(std::get<std::string>(fields[0].second), std::get<std::string>(fields[1].second));
    });
    store.setBoolForKey("MUSIC", false);
    store.setIntegerForKey("USER_LANG", 1);
    store.setFloatForKey("volume", 0.5f);
    store.setStringForKey("resourcespath", "/data/Resources/");
    // Setting an unchanged value is traced too, as the fifth expected pair.
    store.setBoolForKey("MUSIC", false);
    // The sink refers to the local vector, so it must be gone before the test returns.
    eng::Trace::setSink({});
    std::vector<std::pair<std::string, std::string>> expected = {{"MUSIC", "false"},
                                                                 {"USER_LANG", "1"},
                                                                 {"volume", "0.5"},
                                                                 {"resourcespath", "/data/Resources/"},
                                                                 {"MUSIC", "false"}};
    EXPECT_EQ(events, expected);
}

TEST_F(UserDefaultTest, ACrashBetweenWritesLeavesTheOldFile) {
    store.setStringForKey("kept", "old");
    // A crash after the temporary file was begun but before the rename.
    fixtures::writeFile(eng::durableTempPath(file()), "tiko-store 1\n4 3\nkept");
    // The half-written temporary file is not read in place of the real one, and the next set must
    // get past it and leave none behind.
    UserDefault& again = restarted();
    EXPECT_EQ(again.getStringForKey("kept"), "old");
    again.setStringForKey("kept", "new");
    EXPECT_EQ(restarted().getStringForKey("kept"), "new");
    EXPECT_FALSE(fs::exists(eng::durableTempPath(file())));
}

struct Damage {
    // Becomes part of the test's name through NamedBy.
    const char* name;
    // Makes the bad file from the good one. It is a plain function pointer, so the lambdas in the
    // list below cannot capture anything.
    std::string (*damage)(const std::string& good);
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from TempFolders.
class DamagedStoreTest : public UserDefaultTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndTheStoreStartsEmpty) {
    store.setStringForKey("resourcespath", "/sdcard/Resources/");
    store.setBoolForKey("assetLoaded", true);
    std::string good = eng::FileUtils::getInstance().getStringFromFile(file());
    std::string damaged = GetParam().damage(good);
    fixtures::writeFile(file(), damaged);

    UserDefault& again = restarted();
    // No partial result: even with just three bytes cut from the end, the default comes back.
    EXPECT_EQ(again.getStringForKey("resourcespath", "default"), "default");
    EXPECT_TRUE(eng::Log::contains("damaged"));
    // The bad bytes are kept unchanged under another name, and the store's own path is left free
    // for the next set.
    EXPECT_EQ(eng::FileUtils::getInstance().getStringFromFile(file() + ".corrupt"), damaged);
    EXPECT_FALSE(fs::exists(file()));

    again.setIntegerForKey("fresh", 1);
    EXPECT_EQ(restarted().getIntegerForKey("fresh"), 1);
}

// For a good file of 60 bytes, CutInTheMiddle would keep 30 and EndLineCut 57.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(Damage{"Empty", [](const std::string&) { return std::string(); }},
                      Damage{"CutInTheMiddle", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
                      Damage{"EndLineCut", [](const std::string& g) { return g.substr(0, g.size() - 3); }},
                      Damage{"ValueChanged",
                             [](const std::string& g) {
                                 std::string d = g;
                                 // Relies on the value standing in the file as plain text, or find
                                 // would give no usable index. The length stays the same, so
                                 // counting bytes cannot reveal this damage.
                                 d[d.find("sdcard")] = 'S';
                                 return d;
                             }},
                      Damage{"Garbage", [](const std::string&) { return std::string("\x01\x02<xml>?</xml>", 15); }},
                      Damage{"OtherFormat",
                             [](const std::string&) { return std::string("<?xml version=\"1.0\"?><map/>"); }}),
    test::NamedBy<&Damage::name>());

// A folder where the file should be reads as an error, not an exception: the app starts.
TEST_F(UserDefaultTest, AnUnreadableStoreIsSetAsideAndTheStoreStartsEmpty) {
    ASSERT_TRUE(eng::FileUtils::getInstance().createDirectory(file()));
    UserDefault& again = restarted();
    EXPECT_EQ(again.getStringForKey("resourcespath", "default"), "default");
    EXPECT_TRUE(eng::Log::contains("unreadable"));
    // The folder itself was renamed, which clears the path for the real file written below.
    EXPECT_TRUE(fs::is_directory(file() + ".corrupt"));

    again.setIntegerForKey("fresh", 1);
    EXPECT_EQ(restarted().getIntegerForKey("fresh"), 1);
}

TEST_F(UserDefaultTest, SecondDamagedFileDoesNotReplaceTheFirst) {
    fixtures::writeFile(file(), "first garbage");
    // The value does not matter; the reload and a read make sure the store has looked at the file
    // before the next one is planted.
    restarted().getBoolForKey("x");
    fixtures::writeFile(file(), "second garbage");
    restarted().getBoolForKey("x");
    EXPECT_EQ(eng::FileUtils::getInstance().getStringFromFile(file() + ".corrupt"), "first garbage");
    // The name ending in .corrupt is taken by now, so the second file gets a numbered one.
    EXPECT_EQ(eng::FileUtils::getInstance().getStringFromFile(file() + ".corrupt.2"), "second garbage");
}

TEST_F(UserDefaultTest, UnwritableFolderIsLoggedAndTheValueStillReads) {
    // No folder can be made beneath a plain file, whatever rights the user running the test has.
    fixtures::writeFile(temp.file("blocker"), "a file, not a folder");
    eng::FileUtils::getInstance().setWritablePath(temp.file("blocker/data"));
    UserDefault& cut = restarted();
    cut.setBoolForKey("MUSIC", false);
    // Nothing reached the disk, so this false comes from memory; the default would be true.
    EXPECT_FALSE(cut.getBoolForKey("MUSIC", true));
    EXPECT_TRUE(eng::Log::contains("cannot write"));
}

TEST_F(UserDefaultTest, AFailedWriteIsRetriedBySettingTheSameValue) {
    // Made first, because the blocking folder below goes inside it.
    ASSERT_TRUE(eng::FileUtils::getInstance().createDirectory(data()));
    // A folder in the temporary file's place makes the write fail.
    ASSERT_TRUE(eng::FileUtils::getInstance().createDirectory(eng::durableTempPath(file())));
    store.setIntegerForKey("n", 3);
    fs::remove(eng::durableTempPath(file()));
    // The first set left 3 in memory but not on disk. If an equal value were skipped on the
    // strength of memory alone, the file would never get it and the reload below would give 0.
    store.setIntegerForKey("n", 3);
    EXPECT_EQ(restarted().getIntegerForKey("n"), 3);
}

}  // namespace

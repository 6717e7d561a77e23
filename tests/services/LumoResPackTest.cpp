// The resource pack: making it from a folder, the marker, the unpacking on its worker with
// its progress, and packs that try to write outside their folder.
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <thread>

#include "config/Config.h"
#include "engine/base/Log.h"
#include "services/LumoRes.h"
#include "services/LumoResPackFormat.h"
#include "services/LumoUserData.h"
#include "tests/services/ServicesTest.h"
#include "tools/respack/ResPack.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string, so
// a comparison with non-empty text also proves that the file exists.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Counts log lines, not hits: a line that holds the fragment twice still adds one.
long linesWith(const std::string& fragment) {
    const auto& lines = eng::Log::lines();
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

// Root reads and writes whatever the modes of a file or folder say; for the life of this
// object the calling thread is held to them like anyone else.
class HeldToFileModes {
public:
    // The work is in a helper because ASSERT_EQ leaves its function with a plain return, which
    // GoogleTest does not allow in a constructor or destructor.
    HeldToFileModes() { overrideModes(false); }
    ~HeldToFileModes() { overrideModes(true); }
    // A copy would give the override back when it is destroyed, while the first object still
    // counts on its absence.
    HeldToFileModes(const HeldToFileModes&) = delete;
    HeldToFileModes& operator=(const HeldToFileModes&) = delete;

private:
    // Reads the thread's capability sets, changes the effective ones and writes all of them back.
    // The permitted sets stay as they were, which is what lets the destructor raise the same bits
    // again.
    static void overrideModes(bool on) {
        // A pid of 0 means the calling thread, so other threads keep their rights.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
        ASSERT_EQ(::syscall(SYS_capget, &header, sets), 0);
        for (unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            // Each element of sets covers 32 capabilities. CAP_DAC_OVERRIDE is 1 and
            // CAP_DAC_READ_SEARCH is 2, so both fall in sets[0], as the bits 2 and 4.
            auto& set = sets[capability / 32];
            const uint32_t bit = 1u << (capability % 32);
            // Raising is masked with the permitted set, because capset refuses an effective bit
            // that is not permitted. For an ordinary user the mask is 0 and both directions change
            // nothing.
            set.effective = on ? set.effective | (set.permitted & bit) : set.effective & ~bit;
        }
        ASSERT_EQ(::syscall(SYS_capset, &header, sets), 0);
    }
};

// Runs each test on a fresh store and fresh progress counters. The unpacking state of LumoRes is
// static and outlives a test, so SetUp resets it and TearDown ends whatever still runs.
class LumoResPackTest : public test::ServicesTest {
protected:
    // The base comes first, since data() and the store depend on what it prepares. The counters go
    // back to zero so that a test starts from "(0/0)" whatever ran before it.
    void SetUp() override {
        ServicesTest::SetUp();
        LumoUserData::init();
        LumoRes::unzDone = false;
        LumoRes::unzTotal = 0;
        LumoRes::unzProcessed = 0;
        fs::create_directories(data());
    }
    // The order matters: the worker calls unzEntryStarted, which may point into this fixture, so
    // the hook is cleared after the worker has stopped and before the base takes the folders away.
    void TearDown() override {
        waitForWorker();
        LumoRes::unzEntryStarted = nullptr;
        ServicesTest::TearDown();
    }
    // Polls instead of joining, as the thread belongs to LumoRes. 10000 rounds of at least 1 ms
    // give the worker ten seconds or more before the test fails. The ASSERT leaves this function
    // alone, so the caller goes on after a timeout.
    static void waitForWorker() {
        for (int i = 0; i < 10000 && LumoRes::isUnzipping(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(LumoRes::isUnzipping());
    }
    // Progress as the worker sees it at the start of each entry.
    void recordProgress() {
        // The entry number is ignored; what is recorded is the text that a screen would show at
        // that moment.
        LumoRes::unzEntryStarted = [this](int) {
            // The hook runs on the worker's thread. Tests read seen after waitForWorker(), when no
            // more entries are added.
            std::lock_guard<std::mutex> lock(seenMutex);
            seen.push_back(LumoRes::getUnzipProgress());
        };
    }
    std::mutex seenMutex;
    std::vector<std::string> seen;
};

TEST(PackMarker, TheFirstMatchInTheSearchRangeIsCut) {
    const std::string marker(config::kPackMarker);
    // Longer than the search range of 20000 places, so a pack that ends in this tail is searched
    // to the end of the range and not to the end of its data.
    const std::string tail(30000, 'z');
    struct Case {
        const char* label;
        std::string pack;
        // 0 has two sources: a marker at the very start, and a long pack with no marker in the
        // range. nullopt means that the data ended before the range did and no marker was found.
        // The last start that counts is 19999; a marker at 20000 is not seen.
        std::optional<std::size_t> cut;
    } cases[] = {
        {"AtTheStart", marker + tail, 0},
        {"AtTheLastPlace", std::string(19999, 'a') + marker + tail, 19999},
        {"FirstOfTwo", "ab" + marker + "cd" + marker + tail, 2},
        {"WithoutMarker", tail, 0},
        {"BeyondTheRange", std::string(20000, 'a') + marker + tail, 0},
        {"ShortWithoutMarker", "PK\x03\x04 a small archive", std::nullopt},
        {"PartialMatchAtTheEnd", std::string(100, 'a') + marker.substr(0, 4), std::nullopt},
        {"Empty", "", std::nullopt},
        {"ShortWithMarker", "ab" + marker, 2},
    };
    // The label is printed on failure, since the packs themselves are too long to tell apart.
    for (const auto& c : cases) EXPECT_EQ(lumo_res::findMarkerCut(bytes(c.pack)), c.cut) << c.label;
}

// wrapArchive puts the marker into the archive at the given position, so taking out the marker's
// length at the cut must give the archive back byte for byte. With position 7 the pack is 7 bytes
// of archive, the marker, then the other 24993 bytes.
TEST(PackMarker, WrappingIsUndoneByTheCut) {
    const std::vector<uint8_t> archive = bytes(std::string(25000, 'q'));
    // The first place, one inside, and the last place that findMarkerCut still searches.
    for (std::size_t position : {std::size_t(0), std::size_t(7), std::size_t(19999)}) {
        std::vector<uint8_t> pack = lumo_res::wrapArchive(archive, position);
        // An ASSERT, because erasing at a position that was not confirmed would make the
        // comparison below meaningless.
        ASSERT_EQ(lumo_res::findMarkerCut(pack), position);
        pack.erase(pack.begin() + position, pack.begin() + position + config::kPackMarker.size());
        EXPECT_EQ(pack, archive) << position;
    }
}

// The result is everything before the last slash or backslash, whichever comes later: "a/b\c"
// gives "a/b". A path with no separator comes back whole, and a trailing slash is the one that is
// cut, so "/tmp/x/" gives "/tmp/x".
TEST(PackNames, BasenameIsTheFolderPart) {
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {{"internal/data/lumo.app", "internal/data"},
                 {"lumo.app", "lumo.app"},
                 {"a\\b\\c", "a\\b"},
                 {"/tmp/x/", "/tmp/x"},
                 {"a/b\\c", "a/b"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(LumoRes::basename(c.path), c.folder) << c.path;
}

// "(done)" needs a total above zero that the processed count has reached. 3 of 3 is done, while 0
// of 0 and 5 of 0 are still shown as counts, so an unpacking that has not counted its entries yet
// does not look finished.
TEST_F(LumoResPackTest, ProgressReadsAsCountsOrDone) {
    struct Case {
        int processed, total;
        const char* text;
    } cases[] = {{0, 0, "(0/0)"}, {1, 3, "(1/3)"}, {2, 3, "(2/3)"}, {3, 3, "(done)"}, {5, 0, "(5/0)"}};
    for (const auto& c : cases) {
        LumoRes::unzProcessed = c.processed;
        LumoRes::unzTotal = c.total;
        EXPECT_EQ(LumoRes::getUnzipProgress(), c.text);
    }
}

TEST_F(LumoResPackTest, ARealPackIsRestoredAndUnpackedByTheWorker) {
    const fs::path source = temp.file("source/");
    ASSERT_TRUE(fixtures::writePng(source / "Resources/gfx/logo.png", 12, 8));
    // The length 6 is given because the text starts with a zero byte; without it the string would
    // end there and the file would be empty. The bytes also show that unpacking is not done as
    // text.
    ASSERT_TRUE(fixtures::writeFile(source / "Resources/sfx/touch.ogg", std::string("\0\1\2ogg", 6)));
    ASSERT_TRUE(fixtures::writeFile(source / "Resources/readme.txt", std::string(20000, 'r')));
    std::string problem;
    // The third value ends up in the companion file. Left empty, as here, makePack fills in 16
    // characters of its own, and unzipResources() must manage without being told them.
    ASSERT_TRUE(respack::makePack({source.string(), assets(), "", std::nullopt}, &problem)) << problem;
    EXPECT_THAT(readText(assets() + std::string(config::kPackCompanion)), testing::SizeIs(16));

    recordProgress();
    EXPECT_EQ(LumoRes::getUnzipProgress(), "(0/0)");
    LumoRes::unzipResources();
    // Checked before waiting: the root must be stored and set by the time unzipResources()
    // returns, not when the worker ends.
    EXPECT_EQ(LumoUserData::LoadStringData("resourcespath", ""), data() + "Resources/");
    EXPECT_EQ(LumoRes::respath, data() + "Resources/");
    waitForWorker();

    // This flag is what tells that the unpacking is over. The text already says "(done)" when the
    // sixth and last entry starts, because an entry is counted before it is written.
    EXPECT_TRUE(LumoRes::getUnzIsDone());
    EXPECT_EQ(LumoRes::getUnzipProgress(), "(done)");
    // Resources/, gfx/, gfx/logo.png, readme.txt, sfx/, sfx/touch.ogg
    EXPECT_THAT(seen, ElementsAre("(1/6)", "(2/6)", "(3/6)", "(4/6)", "(5/6)", "(done)"));
    for (const char* file : {"Resources/gfx/logo.png", "Resources/sfx/touch.ogg", "Resources/readme.txt"})
        EXPECT_EQ(readText(data() + file), readText((source / file).string())) << file;
    // The archive restored from the pack is a temporary file in the data folder and goes once its
    // entries are out.
    EXPECT_FALSE(fs::exists(data() + "dat.zip"));
    EXPECT_TRUE(eng::Log::lines().empty());
}

// A source it cannot pack whole fails by the name of what is wrong, and nothing is left
// under the asset root. The tests may run as root, which reads a folder whatever its
// modes say unless held to them.
TEST_F(LumoResPackTest, ASourceThatCannotBePackedWholeFailsByName) {
    const fs::path source = temp.file("source");
    const fs::path resources = source / "Resources";
    const fs::path inside = resources / "out";
    // Each case spoils a fresh source in its own way and names the text that the problem must
    // contain. The lambdas hold references to the paths above, so they are valid within this test
    // alone.
    const struct {
        const char* label;
        std::function<void()> spoil;
        fs::path assetRoot;
        std::string named;
    } cases[] = {
        {"AFileLinkedToNothing", [&] { fs::create_symlink(resources / "nowhere.png", resources / "gone.png"); },
         assets(), "Resources/gone.png"},
        {"AFolderClosedToAll",
         [&] {
             fs::create_directory(inside);
             fs::permissions(inside, fs::perms::none);
         },
         assets(), "the folder " + inside.string() + " (Permission denied)"},
        {"ALinkToAFolderItLiesIn", [&] { fs::create_directory_symlink(source, inside); }, assets(),
         "Resources/out leads back"},
        {"TheAssetRootInside", [] {}, inside, "Resources/out lies inside"},
        {"ALinkToTheAssetRoot", [&] { fs::create_directory_symlink(assets(), inside); }, assets(),
         "lies inside the folder to pack " + inside.string()},
    };
    for (const auto& c : cases) {
        // An earlier case may have left the inner folder closed, which would stop remove_all from
        // entering it. The error is taken and ignored because in some rounds the folder does not
        // exist.
        std::error_code error;
        fs::permissions(inside, fs::perms::owner_all, error);
        // remove_all deletes a link itself and not what it points to, so the asset root outlives
        // the case that links to it.
        fs::remove_all(source);
        ASSERT_TRUE(fixtures::writeFile(resources / "a.txt", "a"));
        c.spoil();
        std::string problem;
        bool packed = false;
        {
            // Held for the packing alone; the clean-up and the checks need the usual rights again.
            HeldToFileModes held;
            packed = respack::makePack({source.string(), c.assetRoot.string(), "", 0}, &problem);
        }
        EXPECT_FALSE(packed) << c.label;
        EXPECT_THAT(problem, testing::HasSubstr(c.named)) << c.label;
        // The asset root may be missing or empty, because a refusal can come before or after the
        // folder is made.
        EXPECT_TRUE(!fs::exists(c.assetRoot) || fs::is_empty(c.assetRoot)) << c.label;
    }
    // Opens whatever the last case left at this path, so that the temporary folder can be deleted.
    fs::permissions(inside, fs::perms::owner_all);
}

// A linked folder's files are packed as if they were there, whether it links to a folder
// beside it or to one outside the source.
TEST_F(LumoResPackTest, ALinkedFolderIsPackedAsIfItWereThere) {
    const fs::path source = temp.file("source/");
    const fs::path shared = temp.file("shared/");
    ASSERT_TRUE(fixtures::writeFile(source / "Resources/own/a.txt", "a"));
    ASSERT_TRUE(fixtures::writeFile(shared / "deep/b.txt", "b"));
    // A link to a sibling folder is no loop: own does not contain alias. The file a.txt is
    // therefore packed twice, under both names.
    fs::create_directory_symlink(source / "Resources/own", source / "Resources/alias");
    fs::create_directory_symlink(shared, source / "Resources/shared");
    std::string problem;
    ASSERT_TRUE(respack::makePack({source.string(), assets(), "", std::nullopt}, &problem)) << problem;

    LumoRes::unzipResources();
    waitForWorker();
    EXPECT_TRUE(LumoRes::getUnzIsDone());
    // Unpacking gives ordinary paths, and the text of each file shows that the contents were
    // packed and not the link.
    const std::pair<const char*, const char*> unpacked[] = {
        {"Resources/own/a.txt", "a"}, {"Resources/alias/a.txt", "a"}, {"Resources/shared/deep/b.txt", "b"}};
    for (const auto& [file, text] : unpacked) EXPECT_EQ(readText(data() + file), text) << file;
}

// The pack and its companion are replaced together: a disk that fills while the new pack
// is written (the file size limit stands in for it, in a child process so the limit goes
// with it) leaves the pair that was there, and nothing beside it.
TEST_F(LumoResPackTest, AFullDiskLeavesThePackThatWasThere) {
    const fs::path source = temp.file("source/");
    ASSERT_TRUE(fixtures::writeFile(source / "Resources/a.txt", std::string(5000, 'a')));
    // The pair that must survive. The companion holds "before", so a half-done replacement would
    // show as "after" beside the old pack.
    ASSERT_TRUE(respack::makePack({source.string(), assets(), "before", 0}));
    const std::string pack = assets() + std::string(config::kPackArchive);
    const std::string before = readText(pack);
    const pid_t child = ::fork();
    // The child ignores SIGXFSZ, whose default action would kill it; the write then fails with
    // "File too large", which makePack can report. It ends with _exit so that it does not run the
    // parent's exit handlers or go on with the tests.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Room for the archive, not for the pack, which is the archive and the marker.
        const rlim_t room = before.size() - 1;
        // Both limits are one byte below the size of the first pack. The new one is built from the
        // same source, so the archive still fits and adding the marker is what crosses the limit.
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child's findings reach the parent as an exit code, 0 for the expected refusal, since
        // a failed EXPECT in the child would not be seen here.
        std::string problem;
        const bool packed = respack::makePack({source.string(), assets(), "after", 0}, &problem);
        ::_exit(!packed && problem.find("lumo.app: File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // WIFEXITED comes first because the exit code has no meaning for a child that was ended by a
    // signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the pack was not refused for its size";
    EXPECT_EQ(readText(pack), before);
    EXPECT_EQ(readText(assets() + std::string(config::kPackCompanion)), "before");
    std::vector<std::string> names;
    // The walk lists folders too: internal, data and the two files make four names. A temporary
    // file left behind would be a fifth.
    for (const auto& entry : fs::recursive_directory_iterator(assets())) names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("internal", "data", "lumo.app", "log_xs.bdc"));
}

TEST_F(LumoResPackTest, ThreeEntriesShowTheirProgressAndDoneComesLast) {
    const std::string archive = data() + "dat.zip";
    ASSERT_TRUE(fixtures::writeZip(archive, {{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}}, "secret"));
    // No mutex is needed: unzipFile has finished with the hook when it returns, and the states are
    // read after that.
    std::vector<std::pair<std::string, bool>> states;
    // Records the text and the flag together. At the start of the third entry the text is "(done)"
    // while the flag is still false, so code that waits for the files must ask the flag.
    LumoRes::unzEntryStarted = [&](int) { states.emplace_back(LumoRes::getUnzipProgress(), LumoRes::getUnzIsDone()); };
    // With true as the second argument the archive is gone after a success; a failure leaves it in
    // place.
    EXPECT_TRUE(LumoRes::unzipFile(archive, true, "secret"));
    EXPECT_THAT(states,
                ElementsAre(std::pair<std::string, bool>{"(1/3)", false}, std::pair<std::string, bool>{"(2/3)", false},
                            std::pair<std::string, bool>{"(done)", false}));
    EXPECT_TRUE(LumoRes::getUnzIsDone());
    EXPECT_EQ(readText(data() + "c.txt"), "c");
    EXPECT_FALSE(fs::exists(archive));
}

// An entry that fails leaves no file of its own behind: an empty or partial file would
// count as an asset that is there.
TEST_F(LumoResPackTest, PackedArchivesOfEveryShape) {
    const std::string archive = data() + "dat.zip";
    // The processed count includes the entry that failed. With a wrong password the first of two
    // entries fails, so the count is 1 and the second is not tried. An archive with no entries is
    // a success with a count of 0.
    struct Case {
        const char* label;
        fixtures::ZipEntries entries;
        std::string packPassword, openPassword;
        bool done;
        int processed;
        // Stored bytes of the last entry to flip one bit of: only its CRC can tell.
        std::string damaged = "";
    } cases[] = {
        {"Empty", {}, "", "pw", true, 0},
        {"PlainWithoutPassword", {{"Resources/gfx/", ""}, {"Resources/x.txt", "x"}}, "", "", true, 2},
        {"PlainWithAPassword", {{"x.txt", "x"}}, "", "pw", true, 1},
        {"WrongPassword", {{"x.txt", "x"}, {"y.txt", "y"}}, "pw", "wp", false, 1},
        {"MissingPassword", {{"x.txt", "x"}}, "pw", "", false, 1},
        {"DamagedData", {{"x.txt", "x"}, {"y.txt", "yyyy"}}, "", "", false, 2, "yyyy"},
    };
    for (const auto& c : cases) {
        LumoRes::unzProcessed = 0;
        // Several cases use x.txt and y.txt. A copy left by an earlier case would look like the
        // output of a later one.
        for (const auto& entry : c.entries) fs::remove(data() + entry.first);
        ASSERT_TRUE(fixtures::writeZip(archive, c.entries, c.packPassword));
        if (!c.damaged.empty()) {
            std::string packed = readText(archive);
            // The entries are stored uncompressed, so the data can be found as plain text. The
            // name y.txt has a single y, so the first match for "yyyy" is the data.
            const std::size_t at = packed.find(c.damaged);
            ASSERT_NE(at, std::string::npos) << c.label;
            // Flipping the lowest bit turns "yyyy" into "xyyy": same length and same place, so the
            // sizes in the archive still agree.
            packed[at] = static_cast<char>(packed[at] ^ 0x01);
            ASSERT_TRUE(fixtures::writeFile(archive, packed));
        }
        EXPECT_EQ(LumoRes::unzipFile(archive, true, c.openPassword), c.done) << c.label;
        EXPECT_EQ(LumoRes::getUnzIsDone(), c.done) << c.label;
        EXPECT_EQ(LumoRes::unzProcessed, c.processed) << c.label;
        EXPECT_EQ(fs::exists(archive), !c.done) << c.label;
        // Goes over the entries that were counted. In DamagedData the first, x.txt, must be there,
        // and the second, y.txt, must not, because it is the one that failed.
        for (int i = 0; i < c.processed; ++i) {
            const bool failedHere = !c.done && i == c.processed - 1;
            EXPECT_EQ(fs::exists(data() + c.entries[i].first), !failedHere) << c.label << " " << c.entries[i].first;
        }
    }
    // Left by PlainWithoutPassword, whose entry name ends in a slash and so stands for a folder.
    EXPECT_TRUE(fs::is_directory(data() + "Resources/gfx"));
    // A path with no folder part and an archive that does not exist both give false and do not
    // throw.
    EXPECT_FALSE(LumoRes::unzipFile("no-folder.zip", false, ""));
    EXPECT_FALSE(LumoRes::unzipFile(data() + "missing.zip", false, ""));
}

// Info-ZIP's archives: deflated entries with data descriptors, folders included.
TEST_F(LumoResPackTest, AnArchiveOfTheZipCommandUnpacks) {
    if (std::system("command -v zip >/dev/null 2>&1") != 0) GTEST_SKIP() << "no zip command";
    const std::string source = temp.file("zipped/");
    ASSERT_TRUE(fixtures::writeFile(source + "Resources/gfx/a.txt", std::string(5000, 'a')));
    ASSERT_TRUE(fixtures::writeFile(source + "Resources/b.txt", "b"));
    // The cd makes the names in the archive start with Resources/ and not with the path of the
    // temporary folder. The quotes keep a password with a space as one argument.
    const std::string command = "cd '" + source + "' && zip -q -r -P 'pass word' '" + data() + "dat.zip' Resources";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The failed try must leave the archive whole, as the next line opens the same file.
    EXPECT_FALSE(LumoRes::unzipFile(data() + "dat.zip", false, "wrong"));
    EXPECT_TRUE(LumoRes::unzipFile(data() + "dat.zip", true, "pass word"));
    EXPECT_EQ(readText(data() + "Resources/gfx/a.txt"), std::string(5000, 'a'));
    EXPECT_EQ(readText(data() + "Resources/b.txt"), "b");
}

TEST_F(LumoResPackTest, EntriesThatLeaveTheFolderRefuseThePackWhole) {
    const std::string outside = temp.file("outside.txt");
    struct Case {
        const char* label;
        // Some of these names would stay in the folder: a backslash is refused even without a
        // parent step, and so is a name of 512 characters.
        std::string name;
    } cases[] = {
        {"ParentStep", "../outside.txt"},
        {"ParentStepInside", "Resources/../../outside.txt"},
        {"Absolute", outside},
        {"DriveLetter", "C:/outside.txt"},
        {"BackSlash", "Resources\\..\\..\\outside.txt"},
        {"BackSlashOnly", "Resources\\x.txt"},
        {"JustParent", "../"},
        {"TooLong", std::string(512, 'n')},
    };
    const std::string folder = data() + "pack/";
    for (const auto& c : cases) {
        // Cleared for every case, so that the count of refusals below belongs to this case alone.
        eng::Log::clear();
        fs::remove_all(folder);
        const std::string archive = folder + "dat.zip";
        // The harmless entry comes first. It must not be written either, which means that all
        // names are checked before the first file is made.
        ASSERT_TRUE(fixtures::writeZip(archive, {{"Resources/ok.txt", "fine"}, {c.name, "evil"}}, "pw"));
        EXPECT_FALSE(LumoRes::unzipFile(archive, true, "pw")) << c.label;
        EXPECT_FALSE(LumoRes::getUnzIsDone()) << c.label;
        EXPECT_FALSE(fs::exists(outside)) << c.label;
        EXPECT_FALSE(fs::exists(temp.file("Resources"))) << c.label;
        EXPECT_FALSE(fs::exists(folder + "Resources")) << c.label << ": nothing is written at all";
        EXPECT_TRUE(fs::exists(archive)) << c.label;
        EXPECT_EQ(linesWith("refused entry"), 1) << c.label;
    }
    // Names that only look alike stay allowed.
    fs::remove_all(folder);
    // Two dots are a step up when they are a whole part of the path. In "a..b", "c..txt" and
    // "..hidden" they are just letters of a longer name.
    ASSERT_TRUE(fixtures::writeZip(folder + "dat.zip", {{"a..b/c..txt", "fine"}, {"..hidden", "too"}}));
    EXPECT_TRUE(LumoRes::unzipFile(folder + "dat.zip", true, ""));
    EXPECT_EQ(readText(folder + "a..b/c..txt"), "fine");
}

// The pack is far shorter than the search range and has no marker, so no cut exists.
// unzipResources() logs it and returns without a worker or a dat.zip, yet the resource root is
// already stored by then.
TEST_F(LumoResPackTest, AMarkerSearchPastTheEndStopsBeforeAnythingIsWritten) {
    ASSERT_TRUE(fixtures::writeFile(assets() + std::string(config::kPackArchive), "PK short and no marker"));
    LumoRes::unzipResources();
    EXPECT_FALSE(LumoRes::isUnzipping());
    EXPECT_EQ(linesWith("no marker before the end"), 1);
    EXPECT_FALSE(fs::exists(data() + "dat.zip"));
    EXPECT_EQ(LumoUserData::LoadStringData("resourcespath", ""), data() + "Resources/");
}

TEST_F(LumoResPackTest, AStoredRootStaysAndAMissingPackIsLogged) {
    // A root that is already stored wins over the default under data(). No pack was made here, and
    // its absence is logged in the same words as a pack without a marker.
    LumoUserData::SaveStringData("resourcespath", "/elsewhere/Resources/");
    LumoRes::unzipResources();
    EXPECT_EQ(LumoRes::respath, "/elsewhere/Resources/");
    EXPECT_EQ(linesWith("no marker before the end"), 1);
}

TEST_F(LumoResPackTest, ASecondUnpackingWaitsItsTurn) {
    const fs::path source = temp.file("source/");
    ASSERT_TRUE(fixtures::writeFile(source / "Resources/a.txt", "a"));
    ASSERT_TRUE(fixtures::writeFile(source / "Resources/b.txt", "b"));
    ASSERT_TRUE(respack::makePack({source.string(), assets(), "", 0}));

    std::mutex gate;
    // Locked before the worker starts, so the worker is sure to be held. Up to the unlock there
    // are EXPECTs and no ASSERT: an early return would destroy the mutex while the worker waits on
    // it.
    gate.lock();
    LumoRes::unzEntryStarted = [&](int entry) {
        // Takes the lock and lets it go at once. It blocks while the test holds the gate and costs
        // nothing afterwards.
        if (entry == 1) std::lock_guard<std::mutex> wait(gate);
    };
    LumoRes::unzipResources();
    EXPECT_TRUE(LumoRes::isUnzipping());
    LumoRes::unzipResources();
    // A direct call is refused as well, so the two entry points share one running state. Together
    // with the repeated unzipResources() that makes two log lines.
    EXPECT_FALSE(LumoRes::unzipFile(data() + "dat.zip", true, ""));
    EXPECT_EQ(linesWith("already running"), 2);
    gate.unlock();
    // Must come before the end of the test, because the hook refers to the local gate.
    waitForWorker();
    EXPECT_TRUE(LumoRes::getUnzIsDone());
    EXPECT_EQ(readText(data() + "Resources/b.txt"), "b");
}

// After restart() the store is not set up, and the exception reaches the caller on its own thread,
// before any worker exists.
TEST_F(LumoResPackTest, WithoutTheStoreSetUpNothingStarts) {
    restart();
    EXPECT_THROW(LumoRes::unzipResources(), std::invalid_argument);
    EXPECT_FALSE(LumoRes::isUnzipping());
}

}  // namespace

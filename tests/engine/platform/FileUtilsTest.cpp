/*
 * Checks that files are found, read, written and removed through the one shared FileUtils object,
 * inside temporary folders. Relative names go through the search path, so most tests first write a
 * file below assets() and then ask for it by its short name, while absolute paths are used as they
 * are. Failures come back as an empty result or false and are told apart from real empty content
 * by the log. The object outlives each test, so a search path set in one stays in it until it is
 * set again.
 */
#include "engine/platform/FileUtils.h"

#include <filesystem>

#include "tests/engine/platform/TempFolders.h"

using eng::FileUtils;

namespace {

class FileUtilsTest : public TempFolders {
protected:
    FileUtils& files = FileUtils::getInstance();
};

// 257 bytes: 0 to 255 in order, then one more zero, so a reader that stops at a zero or drops one
// from the end gives a different result.
std::vector<uint8_t> everyByte() {
    std::vector<uint8_t> bytes;
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(i));
    bytes.push_back(0);
    return bytes;
}

TEST_F(FileUtilsTest, SearchPathIsAbsoluteAndEndsWithSlash) {
    files.setSearchPath(temp.path() + "assets");
    EXPECT_EQ(files.getSearchPath(), assets());

    auto workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(temp.path());
    // A relative search path is made absolute when it is set, not when it is read. The working
    // folder is put back before the check, so resolving later would give another path.
    files.setSearchPath("assets");
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(files.getSearchPath(), assets());

    // Empty stays empty and does not turn into "/" or the working folder.
    files.setSearchPath("");
    EXPECT_EQ(files.getSearchPath(), "");
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreatedWhenAskedFor) {
    files.setWritablePath(temp.path() + "deep/er");
    // This must come before getWritablePath, since it is the getter that creates the folder;
    // setting the path alone touches nothing on disk.
    EXPECT_FALSE(std::filesystem::exists(temp.path() + "deep/er"));
    EXPECT_EQ(files.getWritablePath(), temp.path() + "deep/er/");
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() + "deep/er"));
}

// A relative name resolves only if it exists below the search path, as a file, even an empty one,
// or a folder; otherwise the answer is empty. An absolute name comes back unchanged without having
// to exist, as "/no/such/file.png" shows. The empty name gives "", not the search path itself.
TEST_F(FileUtilsTest, FullPathForFilename) {
    fixtures::writeFile(assets() + "gfx/a.png", "x");
    fixtures::writeFile(assets() + "sfx/touch.ogg", "");
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"gfx/a.png", assets() + "gfx/a.png"},
        {"sfx/touch.ogg", assets() + "sfx/touch.ogg"},
        {"gfx", assets() + "gfx"},
        {"gfx/missing.png", ""},
        {"", ""},
        {"/no/such/file.png", "/no/such/file.png"},
        {assets() + "gfx/a.png", assets() + "gfx/a.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
}

// A path is never both. A folder is recognised with or without its closing slash, and the empty
// path is neither, although joined to the search path it would name an existing folder.
TEST_F(FileUtilsTest, ExistsTellsFilesFromFolders) {
    fixtures::writeFile(assets() + "gfx/a.png", "x");
    struct Case {
        std::string path;
        bool file, folder;
    } cases[] = {
        {"gfx/a.png", true, false},       {assets() + "gfx/a.png", true, false}, {"gfx", false, true},
        {assets() + "gfx/", false, true}, {"gfx/b.png", false, false},           {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(files.isFileExist(c.path), c.file) << c.path;
        EXPECT_EQ(files.isDirectoryExist(c.path), c.folder) << c.path;
    }
}

TEST_F(FileUtilsTest, BytesRoundTripUnchangedWithZeros) {
    ASSERT_TRUE(files.createDirectory(data()));
    std::vector<uint8_t> bytes = everyByte();
    ASSERT_TRUE(files.writeDataToFile(bytes, data() + "all.bin"));
    EXPECT_EQ(files.getDataFromFile(data() + "all.bin"), bytes);
    EXPECT_EQ(files.getStringFromFile(data() + "all.bin"), std::string(bytes.begin(), bytes.end()));

    // The length is given because a string built from the literal alone would stop at the zero
    // after 12 characters. The 20 are 9 for the first line, 3 for "nul", 1 zero, 5 for "after" and
    // 2 for the line ending, which must not be translated either.
    std::string text("line one\nnul\0after\r\n", 20);
    ASSERT_TRUE(files.writeDataToFile(std::vector<uint8_t>(text.begin(), text.end()), data() + "text.txt"));
    EXPECT_EQ(files.getStringFromFile(data() + "text.txt"), text);
}

TEST_F(FileUtilsTest, ReadsRelativePathsFromTheSearchPath) {
    fixtures::writeFile(assets() + "data/song.json", "{\"song\":[3]}");
    EXPECT_EQ(files.getStringFromFile("data/song.json"), "{\"song\":[3]}");
}

// An empty file and a failed read return the same empty data, so only the silent log shows that
// this one was read properly.
TEST_F(FileUtilsTest, EmptyFileReadsEmptyWithoutComplaint) {
    fixtures::writeEmptySound(assets() + "sfx/touch.ogg");
    EXPECT_TRUE(files.getDataFromFile("sfx/touch.ogg").empty());
    EXPECT_TRUE(eng::Log::lines().empty());
}

TEST_F(FileUtilsTest, FailuresAreLoggedAndReturned) {
    EXPECT_TRUE(files.getDataFromFile("missing.bin").empty());
    EXPECT_EQ(files.getStringFromFile("/no/such/file"), "");
    // Writing does not create missing parent folders; callers use createDirectory first.
    EXPECT_FALSE(files.writeDataToFile({'x'}, temp.path() + "no/folder/file.txt"));
    EXPECT_FALSE(files.writeDataToFile({1}, ""));
    EXPECT_FALSE(files.removeFile(temp.path() + "missing"));
    EXPECT_TRUE(eng::Log::contains("missing.bin"));
    EXPECT_TRUE(eng::Log::contains("no/folder/file.txt"));
}

TEST_F(FileUtilsTest, AFolderReadAsAFileIsAFailureNotAnException) {
    ASSERT_TRUE(files.createDirectory(assets() + "gfx"));
    EXPECT_TRUE(files.getDataFromFile("gfx").empty());
    EXPECT_EQ(files.getStringFromFile(assets() + "gfx"), "");
    // One line for each of the two failed reads, so neither reader may log twice, and creating the
    // folder must log nothing.
    EXPECT_EQ(eng::Log::lines().size(), 2u);
    EXPECT_TRUE(eng::Log::contains("gfx"));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesParentsAndAcceptsExisting) {
    std::string deep = data() + "Resources/gfx/SceneRead01";
    EXPECT_TRUE(files.createDirectory(deep));
    EXPECT_TRUE(files.isDirectoryExist(deep));
    // Asking again for a folder that is already there counts as success, so callers need not check
    // first.
    EXPECT_TRUE(files.createDirectory(deep));
}

TEST_F(FileUtilsTest, CreateDirectoryFailsWhereAFileStands) {
    // A plain file where a parent folder is needed makes the path impossible to create, whatever
    // rights the user has.
    fixtures::writeFile(temp.file("blocker"), "x");
    EXPECT_FALSE(files.createDirectory(temp.file("blocker/sub")));
    EXPECT_TRUE(eng::Log::contains("blocker/sub"));
}

TEST_F(FileUtilsTest, RemoveFileRemovesFilesOnly) {
    fixtures::writeFile(data() + "dat.zip", "zip");
    EXPECT_TRUE(files.removeFile(data() + "dat.zip"));
    EXPECT_FALSE(files.isFileExist(data() + "dat.zip"));

    // The folder is left empty on purpose: std::filesystem::remove would delete an empty folder,
    // so the refusal has to come from removeFile itself.
    ASSERT_TRUE(files.createDirectory(data() + "folder"));
    EXPECT_FALSE(files.removeFile(data() + "folder"));
    EXPECT_TRUE(files.isDirectoryExist(data() + "folder"));
}

TEST_F(FileUtilsTest, SuitableFOpenPathIsThePathOnTheDesktop) {
    EXPECT_EQ(files.getSuitableFOpen(data() + "dat.zip"), data() + "dat.zip");
}

}  // namespace

/*
 * Checks the helpers that other tests rely on for their files: a temporary folder that lives as
 * long as its object, and writers that create the parent folders they need.
 */
#include "tests/support/fixtures/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(FixturesTest, TempDirIsFreshAndRemovedWithEverythingInIt) {
    // Declared outside the block so the path can still be checked after both folders are
    // destroyed.
    std::string path;
    {
        fixtures::TempDir first;
        fixtures::TempDir second;
        path = first.path();
        EXPECT_NE(first.path(), second.path());
        EXPECT_EQ(path.back(), '/');
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        ASSERT_TRUE(fixtures::writeEmptySound(first.file("sfx/voices_id/vid01a.ogg")));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(FixturesTest, WritersCreateParentsAndWriteExactBytes) {
    fixtures::TempDir temp;
    ASSERT_TRUE(fixtures::writeEmptySound(temp.file("sfx/Shared/01Monyet.ogg")));
    EXPECT_EQ(fs::file_size(temp.file("sfx/Shared/01Monyet.ogg")), 0u);
    // The length 2 keeps the leading zero byte, which would otherwise end the string at once.
    ASSERT_TRUE(fixtures::writeFile(temp.file("a/b/c.bin"), std::string("\0\1", 2)));
    EXPECT_EQ(fs::file_size(temp.file("a/b/c.bin")), 2u);
}

}  // namespace

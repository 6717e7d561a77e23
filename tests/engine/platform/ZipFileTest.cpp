/*
 * Writes small archives into a temporary folder and checks what the reader lists, finds and
 * unpacks. Names are walked with getFirstFilename and then getNextFilename until an empty string
 * comes back. Contents come from getFileData, which returns the bytes and reports success through
 * an optional flag; the flag matters because a folder entry and a failure both give no bytes. The
 * encryption tests use archives from the test writer and one made by another tool, with single
 * bytes altered to reach particular checks.
 */
#include "engine/platform/ZipFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "tests/support/fixtures/Fixtures.h"

using eng::ZipFile;

namespace {

// The length is stated because the data begins with a zero byte; as a plain literal it would be an
// empty string.
const std::string kBinary("\x00\x01\x02\x00\xff", 5);

// The order matters: internal/key.bin comes first although a sort by bytes would put the capital R
// before it, so a sorted listing would not match. Names that end in a slash are folders and have
// no data.
fixtures::ZipEntries sampleEntries() {
    return {{"internal/key.bin", std::string(150, 'k')},
            {"Resources/", ""},
            {"Resources/gfx/", ""},
            {"Resources/gfx/a.bin", kBinary},
            {"Resources/readme.txt", "hello"},
            {"zzz-first-in-name-order-last-in-archive", "z"}};
}

std::vector<std::string> listNames(ZipFile& zip) {
    std::vector<std::string> names;
    // Starts the walk afresh, so it gives the full list wherever the reader stood before. The
    // empty name marks the end.
    for (std::string name = zip.getFirstFilename(); !name.empty(); name = zip.getNextFilename()) names.push_back(name);
    return names;
}

std::string text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class ZipFileTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::clear(); }
    // Declared before archive, whose initialiser uses it; members are built in this order.
    fixtures::TempDir temp;
    std::string archive = temp.file("pack.zip");
};

TEST_F(ZipFileTest, ListsEntriesInArchiveOrderThroughTheFilter) {
    ASSERT_TRUE(fixtures::writeZip(archive, sampleEntries()));
    // The filter is a plain prefix, not a folder name: "Resources/gfx" has no slash at its end and
    // still lets through both "Resources/gfx/" and the file in it. An empty filter lets every
    // entry through, and one that matches nothing still leaves the archive open.
    struct Case {
        std::string filter;
        std::vector<std::string> names;
    } cases[] = {
        {"",
         {"internal/key.bin", "Resources/", "Resources/gfx/", "Resources/gfx/a.bin", "Resources/readme.txt",
          "zzz-first-in-name-order-last-in-archive"}},
        {"Resources/gfx", {"Resources/gfx/", "Resources/gfx/a.bin"}},
        {"nothing/", {}},
    };
    for (const auto& c : cases) {
        ZipFile zip(archive, c.filter);
        ASSERT_TRUE(zip.isOpen());
        EXPECT_EQ(listNames(zip), c.names) << c.filter;
        EXPECT_EQ(zip.getNextFilename(), "") << "stays at the end";
    }
}

TEST_F(ZipFileTest, FirstFilenameStartsOver) {
    ASSERT_TRUE(fixtures::writeZip(archive, sampleEntries()));
    ZipFile zip(archive);
    zip.getFirstFilename();
    zip.getNextFilename();
    // Two names have been taken by now, so a walk that simply went on would give "Resources/gfx/"
    // here.
    EXPECT_EQ(zip.getFirstFilename(), "internal/key.bin");
}

TEST_F(ZipFileTest, ReadsEntryBytesWithZerosInAnyOrder) {
    ASSERT_TRUE(fixtures::writeZip(archive, sampleEntries()));
    ZipFile zip(archive);
    bool ok = false;
    // The three files are read from the last to the first, so each read must find its entry by
    // name and not depend on where the one before ended.
    EXPECT_EQ(text(zip.getFileData("Resources/readme.txt", &ok)), "hello");
    EXPECT_TRUE(ok);
    EXPECT_EQ(text(zip.getFileData("Resources/gfx/a.bin")), kBinary);
    EXPECT_EQ(text(zip.getFileData("internal/key.bin")), std::string(150, 'k'));
    // A folder entry has no bytes, yet reading it counts as success.
    EXPECT_TRUE(zip.getFileData("Resources/gfx/", &ok).empty());
    EXPECT_TRUE(ok);
}

TEST_F(ZipFileTest, EntriesOutsideTheFilterDoNotExist) {
    ASSERT_TRUE(fixtures::writeZip(archive, sampleEntries()));
    ZipFile zip(archive, "Resources/");
    EXPECT_TRUE(zip.fileExists("Resources/readme.txt"));
    EXPECT_FALSE(zip.fileExists("internal/key.bin"));
    // Starts as true so that the check below proves the call cleared it.
    bool ok = true;
    EXPECT_TRUE(zip.getFileData("internal/key.bin", &ok).empty());
    EXPECT_FALSE(ok);
    // The refused read names the entry in the log, although the archive does hold it.
    EXPECT_TRUE(eng::Log::contains("internal/key.bin"));
}

TEST_F(ZipFileTest, EncryptedEntriesNeedTheirPassword) {
    const std::string longText(20000, 'p');
    ASSERT_TRUE(fixtures::writeZip(archive, {{"secret.txt", "the treasure"}, {"Resources/big.txt", longText}},
                                   "0123456789abcdefXYZ"));
    struct Case {
        std::string password;
        bool readable;
    } cases[] = {{"0123456789abcdefXYZ", true}, {"wrong", false}, {"", false}};
    for (const auto& c : cases) {
        ZipFile zip(archive, "", c.password);
        // Starts as the opposite of the expected answer, so getFileData has to set it on success
        // as well as on failure.
        bool ok = !c.readable;
        std::vector<uint8_t> bytes = zip.getFileData("secret.txt", &ok);
        EXPECT_EQ(ok, c.readable) << c.password;
        // A wrong or absent password must give no bytes at all, not undecrypted ones.
        EXPECT_EQ(text(bytes), c.readable ? "the treasure" : "") << c.password;
        EXPECT_EQ(zip.getFileData("Resources/big.txt") == std::vector<uint8_t>(longText.begin(), longText.end()),
                  c.readable)
            << c.password;
    }
}

TEST_F(ZipFileTest, DamagedEntryDataIsAFailure) {
    std::string content(4000, 'a');
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + (i * 7919) % 26);
    ASSERT_TRUE(fixtures::writeZip(archive, {{"data.txt", content}}));
    // The stream lives inside the lambda, so it is closed before the archive is written again
    // below.
    std::string bytes = text([&] {
        std::ifstream in(archive, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }());
    // Inside the compressed data, after the 30-byte local header and the name.
    bytes[30 + 8 + 100] = static_cast<char>(bytes[30 + 8 + 100] ^ 0x55);
    fixtures::writeFile(archive, bytes);

    ZipFile zip(archive);
    bool ok = true;
    EXPECT_TRUE(zip.getFileData("data.txt", &ok).empty());
    EXPECT_FALSE(ok);
}

TEST_F(ZipFileTest, ArchivesThatCannotBeOpened) {
    fixtures::writeFile(temp.file("not.zip"), "just some text, not an archive");
    // Nothing at the path, a file that is no archive, and a folder.
    for (const std::string& path : {temp.file("missing.zip"), temp.file("not.zip"), temp.path()}) {
        ZipFile zip(path);
        EXPECT_FALSE(zip.isOpen()) << path;
        // A reader that failed to open can still be asked: it has no names, no entry exists, and
        // each read fails instead of crashing.
        EXPECT_EQ(zip.getFirstFilename(), "");
        EXPECT_FALSE(zip.fileExists("a"));
        bool ok = true;
        EXPECT_TRUE(zip.getFileData("a", &ok).empty());
        EXPECT_FALSE(ok);
    }
    EXPECT_TRUE(eng::Log::contains("missing.zip"));
}

// Made by Info-ZIP's zip -P pw: a stored entry with a data descriptor, whose check
// byte is the time's, so this is the standard's reading and not just our own writer's.
const std::string kInfoZip(
    "\x50\x4b\x03\x04\x0a\x00\x09\x00\x00\x00\x8f\x52\xa1\x58\x18\xf3\x56\xa7\x18\x00\x00\x00\x0c\x00"
    "\x00\x00\x0a\x00\x00\x00\x73\x65\x63\x72\x65\x74\x2e\x74\x78\x74\xe1\x5b\x79\xe4\x3e\xd1\x0d\xad"
    "\x50\xfb\x0b\x13\xaf\xaa\xad\x9b\x5d\x93\xe3\x72\xb7\xa6\xd0\xbf\x50\x4b\x07\x08\x18\xf3\x56\xa7"
    "\x18\x00\x00\x00\x0c\x00\x00\x00\x50\x4b\x01\x02\x1e\x03\x0a\x00\x09\x00\x00\x00\x8f\x52\xa1\x58"
    "\x18\xf3\x56\xa7\x18\x00\x00\x00\x0c\x00\x00\x00\x0a\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00"
    "\xa4\x81\x00\x00\x00\x00\x73\x65\x63\x72\x65\x74\x2e\x74\x78\x74\x50\x4b\x05\x06\x00\x00\x00\x00"
    "\x01\x00\x01\x00\x38\x00\x00\x00\x50\x00\x00\x00\x00\x00",
    158);

TEST_F(ZipFileTest, ReadsAnArchiveEncryptedByAnotherTool) {
    ASSERT_TRUE(fixtures::writeFile(archive, kInfoZip));
    ZipFile right(archive, "", "pw");
    EXPECT_EQ(text(right.getFileData("secret.txt")), "the treasure");
    // The same two letters in the other order, so the password's sequence must count as well as
    // its characters.
    ZipFile wrong(archive, "", "wp");
    EXPECT_TRUE(wrong.getFileData("secret.txt").empty());
}

// The entry is stored, not deflated: after decryption only its CRC can tell that one
// byte is wrong (as it must for the one wrong password in 256 that passes the check byte).
TEST_F(ZipFileTest, AFlippedByteInAnEncryptedEntryFailsItsCheck) {
    std::string damaged = kInfoZip;
    const size_t data = 30 + 10 + 12;  // local header, name, encryption header
    // The content begins at 30 + 10 + 12 = 52, so this changes byte 55, the fourth of "the
    // treasure" in its encrypted form. The 12 bytes of the encryption header stay as they were, so
    // the password itself is still accepted.
    damaged[data + 3] = static_cast<char>(damaged[data + 3] ^ 0x01);
    ASSERT_TRUE(fixtures::writeFile(archive, damaged));
    ZipFile zip(archive, "", "pw");
    bool ok = true;
    EXPECT_TRUE(zip.getFileData("secret.txt", &ok).empty());
    EXPECT_FALSE(ok);
}

// Flagged for the strong encryption the reader does not know: a failure, and nothing of
// the attempt left behind (the sanitizer build checks for leaks).
TEST_F(ZipFileTest, AnEntryInAnUnknownEncryptionIsAFailure) {
    std::string strong = kInfoZip;
    // The flags are stored twice: at offset 6 of the local header, which starts the file, and at
    // offset 8 of the central directory's entry, found by its signature. Both are changed so that
    // the two headers agree.
    const size_t local = 6, central = strong.find("PK\x01\x02") + 8;
    // The archive has 0x09 here, 0x01 for encrypted and 0x08 for the data descriptor; 0x49 adds
    // 0x40 for strong encryption.
    strong[local] = strong[central] = static_cast<char>(0x49);  // encrypted, data descriptor, strong
    ASSERT_TRUE(fixtures::writeFile(archive, strong));
    // The right password must not help, and having none must fail in the same way.
    for (const char* password : {"pw", ""}) {
        ZipFile zip(archive, "", password);
        bool ok = true;
        EXPECT_TRUE(zip.getFileData("secret.txt", &ok).empty());
        EXPECT_FALSE(ok);
    }
}

TEST_F(ZipFileTest, APasswordDoesNotHinderPlainEntries) {
    ASSERT_TRUE(fixtures::writeZip(archive, {{"plain.txt", "open"}}));
    // The entry was written without a password, so the one given here must not be applied to its
    // bytes.
    ZipFile zip(archive, "", "any password");
    EXPECT_EQ(text(zip.getFileData("plain.txt")), "open");
}

}  // namespace

/*
 * Checks that picture sizes are read from PNG and JPEG headers, and that whole pictures decode to
 * RGBA pixels. Pictures are written to a temporary folder by the fixtures, then read by path or as
 * bytes, sometimes after the bytes are damaged by hand. Anything unreadable must give an empty
 * optional. The last part decodes in a child process with little address space, where running out
 * of memory has to be an ordinary failure and not a thrown exception.
 */
#include "engine/platform/ImageInfo.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CaseName.h"
#include "tests/support/fixtures/Fixtures.h"

using eng::ImageFormat;

namespace {

class ImageInfoTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Log::clear(); }
    std::vector<uint8_t> bytesOf(const std::string& path) {
        return eng::FileUtils::getInstance().getDataFromFile(path);
    }
    fixtures::TempDir temp;
};

struct Picture {
    ImageFormat format;
    int width, height;
};

class ImageSizeTest : public ImageInfoTest, public ::testing::WithParamInterface<Picture> {};

TEST_P(ImageSizeTest, SizeComesFromTheHeader) {
    const Picture& p = GetParam();
    std::string path = temp.file(p.format == ImageFormat::Png ? "gfx/p.png" : "gfx/p.jpg");
    ASSERT_TRUE(p.format == ImageFormat::Png ? fixtures::writePng(path, p.width, p.height)
                                             : fixtures::writeJpeg(path, p.width, p.height));
    // The file reader and the byte reader must agree on the same picture. Sizes such as 37 by 300
    // are not square, so swapped width and height would show.
    for (auto header : {eng::readImageHeaderFromFile(path), eng::readImageHeader(bytesOf(path))}) {
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->format, p.format);
        EXPECT_EQ(header->width, p.width);
        EXPECT_EQ(header->height, p.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ImageSizeTest,
                         ::testing::Values(Picture{ImageFormat::Png, 1, 1}, Picture{ImageFormat::Png, 37, 300},
                                           Picture{ImageFormat::Png, 1024, 768}, Picture{ImageFormat::Jpeg, 1, 1},
                                           Picture{ImageFormat::Jpeg, 300, 37}, Picture{ImageFormat::Jpeg, 1024, 768}),
                         [](const auto& param) {
                             const Picture& p = param.param;
                             return test::caseName(p.format == ImageFormat::Png ? "png" : "jpeg", " ", p.width, "x",
                                                   p.height);
                         });

TEST_F(ImageInfoTest, JpegSizeIsFoundPastOtherSegments) {
    ASSERT_TRUE(fixtures::writeJpeg(temp.file("p.jpg"), 40, 30));
    std::vector<uint8_t> jpeg = bytesOf(temp.file("p.jpg"));
    // A large APP1 segment (as cameras write) and fill bytes before the next marker.
    std::vector<uint8_t> segment = {0xFF, 0xE1, 0x40, 0x00};
    // A segment's length field counts its own two bytes but not the two marker bytes. With 0x4000
    // that makes 16386 bytes in all, and the reader must skip exactly that many to land on the
    // next marker.
    segment.resize(2 + 0x4000, 'x');
    // An extra 0xFF before a marker is allowed filling, so the reader meets two in a row and must
    // take the byte after them as the marker.
    segment.push_back(0xFF);
    // Position 2 is just after the start-of-image marker, which must stay first.
    jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
    auto header = eng::readImageHeader(jpeg);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 40);
    EXPECT_EQ(header->height, 30);
}

TEST_F(ImageInfoTest, NotAPictureHasNoHeader) {
    ASSERT_TRUE(fixtures::writePng(temp.file("p.png"), 4, 4));
    std::vector<uint8_t> png = bytesOf(temp.file("p.png"));
    std::vector<uint8_t> zeroWidth = png;
    // In a PNG the width is in bytes 16 to 19, after the 8-byte signature and the 4-byte length
    // and 4-byte type of the first chunk. A zero width is not valid.
    std::fill(zeroWidth.begin() + 16, zeroWidth.begin() + 20, 0);
    // One well-formed segment, then the start of the scan with no frame header before it. The size
    // is in the frame header, so the reader has to give up here.
    std::vector<uint8_t> jpegWithoutFrame = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0, 0, 0xFF, 0xDA, 0x00, 0x02};
    std::vector<std::vector<uint8_t>> cases = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        {png.begin(), png.begin() + 20},
        zeroWidth,
        {0xFF, 0xD8},
        jpegWithoutFrame,
        {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01},
    };
    // Case 2 is cut at 20 bytes, after the width but before the height. The last case gives a
    // segment length of 1, less than the two bytes the length itself takes, so it must be refused
    // and not used to step on.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(eng::readImageHeader(cases[i])) << "case " << i;
}

TEST_F(ImageInfoTest, MissingFileIsLogged) {
    EXPECT_FALSE(eng::readImageHeaderFromFile(temp.file("gfx/none.png")));
    EXPECT_TRUE(eng::Log::contains("gfx/none.png"));
}

TEST_F(ImageInfoTest, RelativePathsResolveAgainstTheSearchPath) {
    ASSERT_TRUE(fixtures::writePng(temp.file("gfx/p.png"), 3, 2));
    eng::FileUtils::getInstance().setSearchPath(temp.path());
    auto header = eng::readImageHeaderFromFile("gfx/p.png");
    auto image = eng::decodeImageFile("gfx/p.png");
    // Reset before the assertions, since a failed ASSERT leaves the test at once and would keep
    // the path set for later tests.
    eng::FileUtils::getInstance().setSearchPath("");
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->width, 3);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 3);
}

TEST_F(ImageInfoTest, DecodeGivesRgbaRowsTopToBottom) {
    ASSERT_TRUE(fixtures::writePng(temp.file("p.png"), 5, 3));
    auto image = eng::decodeImageFile(temp.file("p.png"));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 3);
    ASSERT_EQ(image->rgba.size(), 5u * 3u * 4u);
    // Pixel 14 of 0 to 14, the last one, at byte 56. The expected red 4 and green 2 are its x and
    // y, so flipped rows or swapped axes would give other values.
    const uint8_t* pixel = &image->rgba[(2 * 5 + 4) * 4];  // x 4, y 2
    EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), (std::vector<uint8_t>{4, 2, 128, 255}));
}

TEST_F(ImageInfoTest, DecodeOfAJpegIsOpaque) {
    ASSERT_TRUE(fixtures::writeJpeg(temp.file("p.jpg"), 8, 8));
    auto image = eng::decodeImageFile(temp.file("p.jpg"));
    ASSERT_TRUE(image.has_value());
    // JPEG has no alpha channel, so the decoder has to fill in the fourth byte of each pixel; this
    // is the one of the first pixel.
    EXPECT_EQ(image->rgba[3], 255);
}

TEST_F(ImageInfoTest, UndecodableDataIsLogged) {
    ASSERT_TRUE(fixtures::writePng(temp.file("p.png"), 16, 16));
    std::vector<uint8_t> cut = bytesOf(temp.file("p.png"));
    // The signature and header chunk take 8 + 25 = 33 bytes, so the size is still readable but the
    // pixel data is gone. Decoding must fail even though the header is good.
    cut.resize(40);
    EXPECT_FALSE(eng::decodeImage(cut));
    EXPECT_FALSE(eng::decodeImage({}));
    EXPECT_FALSE(eng::decodeImageFile(temp.file("missing.png")));
    EXPECT_TRUE(eng::Log::contains("decode"));
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro and Clang through __has_feature, so both are asked and
// lead to one name.
#define TIKO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIKO_ADDRESS_SANITIZER 1
#endif
#endif

// The address space this process has mapped, in bytes.
rlim_t mappedBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word != "VmSize:") continue;
        rlim_t kilobytes = 0;
        status >> kilobytes;
        // The kernel gives VmSize in kilobytes, while the limit is set in bytes. If the line is
        // not found the result is 0.
        return kilobytes * 1024;
    }
    return 0;
}

// In a child of its own: 0 decoded, 1 a failed decode, 3 no limit set. Like the app, it
// ends (SIGABRT) on anything thrown.
int decodeWithin(const std::string& path, rlim_t room) noexcept {
    rlimit space{};
    ::getrlimit(RLIMIT_AS, &space);
    // The limit covers everything already mapped, so the room is added on top of that. Only the
    // soft limit changes; the hard one stays as it was read.
    space.rlim_cur = mappedBytes() + room;
    if (::setrlimit(RLIMIT_AS, &space) != 0) return 3;
    // A failure without the expected log line gives 2, which no row of the table expects, so a
    // silent failure is not taken for a proper one.
    return eng::decodeImageFile(path) ? 0 : eng::Log::contains("cannot decode") ? 1 : 2;
}

struct MemoryCase {
    const char* label;
    double room;  // address space left for decoding, in sizes of the decoded pixels
    int outcome;  // 0 decoded, 1 refused as a failed decode
};

class DecodeInLittleMemory : public ImageInfoTest, public ::testing::WithParamInterface<MemoryCase> {};

// As on a device, where the address space ends: decoding fails when its pixels do not fit,
// and never throws (a throw there ends the app).
TEST_P(DecodeInLittleMemory, IsAPictureOrAFailedDecodeNeverAnAbort) {
#ifdef TIKO_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer maps its own memory beyond any limit";
#endif
    constexpr int kSide = 4096;
    const double pixelBytes = 4.0 * kSide * kSide;
    // Written before the fork, so making the picture is not held to the limit. Its pixels take 4 *
    // 4096 * 4096 bytes, 64 MiB: a room of 1.6 leaves about 102 MiB and 0.5 leaves 32 MiB.
    ASSERT_TRUE(fixtures::writeJpeg(temp.file("big.jpg"), kSide, kSide));
    const std::string path = temp.file("big.jpg");
    const pid_t child = ::fork();
    // The limit is set in the child alone and ends with it. _exit leaves without running the exit
    // handlers and buffers copied from the test process.
    if (child == 0) ::_exit(decodeWithin(path, static_cast<rlim_t>(GetParam().room * pixelBytes)));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Checked first because the exit status means something only if the child exited by itself; a
    // thrown exception would show here as a signal.
    ASSERT_TRUE(WIFEXITED(status)) << "decoding ended the process, signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), GetParam().outcome);
}

// The decoder holds the picture's grey samples and its pixels at once: 1.25 times the pixels.
INSTANTIATE_TEST_SUITE_P(Table, DecodeInLittleMemory,
                         ::testing::Values(MemoryCase{"RoomForThePixelsOnce", 1.6, 0},
                                           MemoryCase{"NoRoomForThePixels", 0.5, 1}),
                         [](const ::testing::TestParamInfo<MemoryCase>& param) { return param.param.label; });

}  // namespace

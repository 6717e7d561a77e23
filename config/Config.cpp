/*
 * Gathers the app's fixed values: window title, key and separator letters, archive names, web
 * pages and URL schemes. Compile-time checks guard the shape of the key, separator and marker
 * texts, so an edit that breaks a length or character rule stops the build. At run time,
 * fallbackKey assembles its result from the stored half.
 */
#include "config/Config.h"

#include <algorithm>

namespace config {

constexpr std::string_view kWindowTitle = "Tiko Tarmolin";

constexpr std::string_view kFallbackKeyHalf = "tahwekrkyisointqkwzimeoxggfktxtpfmbqpuoohwovuxtnbqzsyqqokoqfb";
constexpr std::string_view kSeparatorAlphabet = "dxVhJNfiHQWUkmeFltMDSInCOEbgysPzYLwTcXRpZGBurqjKvaoA";
// Must not exceed the 52 letters of kSeparatorAlphabet; a check below enforces it.
constexpr std::size_t kValueSeparatorCount = 41;
constexpr char kFixedSeparator = 'x';

constexpr std::string_view kKeyFileFirst = "internal/data/aadt.lumo";
constexpr std::string_view kKeyFileSecond = "internal/data/abdt.lumo";
constexpr std::string_view kKeyArchiveName = "tbbt.zip";
constexpr std::size_t kKeyBytesFromFirstEntry = 100;
constexpr std::size_t kKeyBytesFromSecondEntry = 3;

constexpr std::string_view kFacebookPageUrl = "https://www.facebook.com/lumoworks";
constexpr std::string_view kInstagramPageUrl = "https://www.instagram.com/lumoworks";
constexpr std::string_view kTwitterPageUrl = "https://twitter.com/lumoworks";
constexpr std::string_view kGooglePlusPageUrl = "https://plus.google.com/+lumoworks";
constexpr std::string_view kStoreDetailsUrlPrefix = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view kAppsSiteUrl = "https://apps.lumoworks.com";
constexpr std::string_view kStickerStorePageUrl = "https://stickers.lumoworks.com/set/tiko-tarmolin";
// The market scheme, which opens the store app on Android, is listed for the browser but not for
// the web view.
constexpr std::array<std::string_view, 3> kBrowserSchemes = {"http", "https", "market"};
constexpr std::array<std::string_view, 2> kWebViewSchemes = {"http", "https"};

namespace {

constexpr bool isLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool isLetter(char c) { return isLower(c) || (c >= 'A' && c <= 'Z'); }

// With exactly 52 characters, all letters and none repeated, the text must hold the whole alphabet
// in both cases.
constexpr bool eachLetterOnce(std::string_view letters) {
    if (letters.size() != 52) return false;
    for (char c : letters) {
        if (!isLetter(c) || std::count(letters.begin(), letters.end(), c) != 1) return false;
    }
    return true;
}

static_assert(kFallbackKeyHalf.size() == 61 && std::all_of(kFallbackKeyHalf.begin(), kFallbackKeyHalf.end(), isLower));
static_assert(eachLetterOnce(kSeparatorAlphabet));
static_assert(kValueSeparatorCount <= kSeparatorAlphabet.size());
static_assert(isLetter(kFixedSeparator));

}  // namespace

// Joins the 61-letter half to itself, giving 122 letters in a new string on each call.
std::string fallbackKey() {
    std::string key(kFallbackKeyHalf);
    key += kFallbackKeyHalf;
    return key;
}

}  // namespace config

namespace config {

constexpr std::string_view kPackArchive = "internal/data/lumo.app";
constexpr std::string_view kPackCompanion = "internal/data/log_xs.bdc";
constexpr std::string_view kPackRestoredName = "dat.zip";
constexpr std::string_view kPackMarker = "TkPk#6";
constexpr std::size_t kPackMarkerSearchRange = 20000;
constexpr std::string_view kPackPasswordHead = "r8Vq!m2Lz@X4t#Hc";

namespace {

// Accepts space (0x20) up to 0x7e. Bytes from 0x80 fail whether char is signed or not: they are
// negative or too large.
constexpr bool printableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// The lengths are fixed too, so replacement texts must keep 6 and 16 characters.
static_assert(kPackMarker.size() == 6 && printableAscii(kPackMarker));
static_assert(kPackPasswordHead.size() == 16 && printableAscii(kPackPasswordHead));

}  // namespace

}  // namespace config

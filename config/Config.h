#pragma once
// Compiled-in configuration of the app. Everything the scrambled settings store needs
// to read its own entries lives here and nowhere else: stored entries can be read
// back only with exactly these values, so none of them may change once a build with
// them has written data.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace config {

// The title of the app's window.
extern const std::string_view kWindowTitle;

// The key used when no key files are shipped: this 61-letter text written twice.
extern const std::string_view kFallbackKeyHalf;
std::string fallbackKey();

// Every ASCII letter once. A scrambled value ends each number with one of the first
// kValueSeparatorCount letters, drawn at random; a scrambled entry name always uses
// kFixedSeparator, so one key always gives the same name.
extern const std::string_view kSeparatorAlphabet;
extern const std::size_t kValueSeparatorCount;
extern const char kFixedSeparator;

// Key files among the assets. Joined in this order they form one zip archive: the
// key is the first kKeyBytesFromSecondEntry bytes of its second entry followed by the
// first kKeyBytesFromFirstEntry bytes of its first entry. The joined archive is
// written to the writable folder under kKeyArchiveName at every key set-up.
extern const std::string_view kKeyFileFirst;
extern const std::string_view kKeyFileSecond;
extern const std::string_view kKeyArchiveName;
extern const std::size_t kKeyBytesFromFirstEntry;
extern const std::size_t kKeyBytesFromSecondEntry;

// The maker's pages opened in the system browser, and the store's details page to
// which the app's package name is appended.
extern const std::string_view kFacebookPageUrl;
extern const std::string_view kInstagramPageUrl;
extern const std::string_view kTwitterPageUrl;
extern const std::string_view kGooglePlusPageUrl;
extern const std::string_view kStoreDetailsUrlPrefix;
// The maker's apps site, whose brand pages the web view shows.
extern const std::string_view kAppsSiteUrl;
// The maker's sticker set in a sticker store, opened from the settings panel.
extern const std::string_view kStickerStorePageUrl;
// The only schemes the system browser is handed: web pages and the store's own links.
extern const std::array<std::string_view, 3> kBrowserSchemes;
// The only schemes a web view's page may load: a redirect or a broken page must not put a
// file, a script or another app's link in front of the reader.
extern const std::array<std::string_view, 2> kWebViewSchemes;

}  // namespace config

namespace config {

// The resource pack among the assets: a zip archive with kPackMarker inserted at a
// position below kPackMarkerSearchRange (or kPackMarker.size() filler bytes at its
// start), its entries encrypted with one password: kPackPasswordHead followed by the
// whole text of the companion file. The archive is restored to the writable folder
// under kPackRestoredName and unpacked there.
extern const std::string_view kPackArchive;
extern const std::string_view kPackCompanion;
extern const std::string_view kPackRestoredName;
extern const std::string_view kPackMarker;
extern const std::size_t kPackMarkerSearchRange;
extern const std::string_view kPackPasswordHead;

}  // namespace config

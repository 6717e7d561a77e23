/*
 * Turns a map of settings into one checked block of bytes and back. Encoding appends the entries
 * in map order, then closes with a count and a checksum. Decoding walks the same layout, consuming
 * a view from the front, and gives up at the first mismatch, so a caller gets the whole map or
 * nothing.
 */
#include "engine/platform/StoreFormat.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>

namespace eng {
namespace {

constexpr std::string_view kHeader = "tiko-store 1\n";
constexpr std::string_view kTrailer = "end ";

uint32_t checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt per call.
    while (!bytes.empty()) {
        uInt chunk = static_cast<uInt>(std::min<size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
        bytes.remove_prefix(chunk);
    }
    return static_cast<uint32_t>(crc);
}

// Reads a decimal number that ends at `end`, moving `text` past both.
template <typename Number>
bool takeNumber(std::string_view& text, char end, Number& value, int base = 10) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // A number touching the end of the text is refused before *ptr is read, as its end mark would
    // lie outside the view. From "4 2\n" with a space as end, value becomes 4 and "2\n" remains.
    if (ec != std::errc() || ptr == text.data() || ptr == text.data() + text.size() || *ptr != end) return false;
    text.remove_prefix(static_cast<size_t>(ptr - text.data()) + 1);
    return true;
}

std::optional<StoreEntries> fail(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
}

}  // namespace

std::string encodeStore(const StoreEntries& entries) {
    std::string out(kHeader);
    for (const auto& [key, value] : entries) {
        // Key "lang" with value "en" is written as "4 2\n", then "langen\n".
        out += std::to_string(key.size()) + ' ' + std::to_string(value.size()) + '\n';
        out += key;
        out += value;
        out += '\n';
    }
    char trailer[40];
    std::snprintf(trailer, sizeof trailer, "%zu %08x\n", entries.size(), checksum(out));
    return out + std::string(kTrailer) + trailer;
}

std::optional<StoreEntries> decodeStore(std::string_view bytes, std::string* problem) {
    if (!bytes.starts_with(kHeader)) return fail(problem, "no store header");
    std::string_view rest = bytes.substr(kHeader.size());
    StoreEntries entries;
    // An entry starts with a digit, so it cannot be mistaken for the trailer. If the trailer is
    // missing, the text runs out and takeNumber fails, which ends the loop.
    while (!rest.starts_with(kTrailer)) {
        size_t keyLength = 0, valueLength = 0;
        if (!takeNumber(rest, ' ', keyLength) || !takeNumber(rest, '\n', valueLength))
            return fail(problem, "damaged entry header");
        // Subtracting from what is left, instead of adding the two lengths, keeps huge lengths
        // from wrapping around and passing.
        if (keyLength > rest.size() || valueLength > rest.size() - keyLength ||
            rest.size() - keyLength - valueLength < 1 || rest[keyLength + valueLength] != '\n')
            return fail(problem, "entry cut short");
        std::string key(rest.substr(0, keyLength));
        // Keys must strictly ascend, as encodeStore writes them; this also refuses duplicates and
        // makes the end a correct insertion hint.
        if (!entries.empty() && !(entries.rbegin()->first < key)) return fail(problem, "entries out of order");
        entries.emplace_hint(entries.end(), std::move(key), std::string(rest.substr(keyLength, valueLength)));
        rest.remove_prefix(keyLength + valueLength + 1);
    }
    // Taken before the trailer word is removed, so it covers the same bytes that encodeStore had
    // in out when it computed the checksum.
    std::string_view covered = bytes.substr(0, bytes.size() - rest.size());
    rest.remove_prefix(kTrailer.size());
    size_t count = 0;
    uint32_t crc = 0;
    if (!takeNumber(rest, ' ', count) || !takeNumber(rest, '\n', crc, 16) || !rest.empty())
        return fail(problem, "damaged end line");
    if (count != entries.size()) return fail(problem, "entry count does not match");
    if (crc != checksum(covered)) return fail(problem, "checksum does not match");
    return entries;
}

}  // namespace eng

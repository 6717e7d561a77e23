#pragma once
// The settings file: a header line, then per entry "<key length> <value length>\n",
// the key and value bytes as they are and "\n", then "end <count> <crc32>\n" over
// everything before it. Lengths make any bytes safe; the checksum and count catch
// truncation and damage.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using StoreEntries = std::map<std::string, std::string>;

std::string encodeStore(const StoreEntries& entries);
// Empty when the bytes are not a whole, undamaged store; *problem then says why.
std::optional<StoreEntries> decodeStore(std::string_view bytes, std::string* problem = nullptr);

}  // namespace eng

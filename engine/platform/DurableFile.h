#pragma once
// Replacing a file so that a crash at any moment leaves either the whole old content
// or the whole new one: the bytes go to path + ".tmp", are synced, then renamed over.
#include <string>
#include <string_view>

namespace eng {

bool replaceFileDurably(const std::string& path, std::string_view bytes);
std::string durableTempPath(const std::string& path);

}  // namespace eng

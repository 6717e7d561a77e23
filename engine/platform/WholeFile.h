#pragma once
// Reading a whole file. Every failure (no such file, a folder in its place, no permission,
// a read error part way) comes back as a value with the system's reason; nothing throws.
#include <optional>
#include <string>

namespace eng {

// The file's bytes, zero bytes kept; none on failure, with the reason in *error when given.
std::optional<std::string> readWholeFile(const std::string& path, std::string* error = nullptr);

}  // namespace eng

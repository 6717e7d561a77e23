#pragma once
// Reading the scrambling key out of the archive that the two key files form. Shared by
// the store's key set-up and the tool that makes the key files, so a pair the tool
// accepts is a pair the app can use.
#include <optional>
#include <string>

namespace lumo_user_data {

// The key bytes, or nothing (with the reason in *problem) when the file is not an
// archive, has fewer than two entries, its entries are too short or a key byte is zero.
std::optional<std::string> readKeyFromArchive(const std::string& archivePath, std::string* problem = nullptr);

}  // namespace lumo_user_data

#pragma once
// Cuts a zip archive into the scrambled settings store's two key files, after checking
// that the archive gives the app a usable key.
#include <cstddef>
#include <string>

namespace keyfiles {

// Writes the key files under assetRoot (their asset paths from the app's
// configuration, folders created). split is the size of the first file; 0 cuts the
// archive in the middle. Both files are replaced together or not at all: false with
// *problem set leaves the key files that were there before.
bool writeKeyFiles(const std::string& archivePath, const std::string& assetRoot, std::size_t split,
                   std::string* problem);

}  // namespace keyfiles

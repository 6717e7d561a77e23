#pragma once
// Cuts a zip archive into the scrambled settings store's two key files, after checking
// that the archive gives the app a usable key.
#include <cstddef>
#include <string>

namespace keyfiles {

// Writes the key files under assetRoot (their asset paths from the app's
// configuration, folders created). split is the size of the first file; 0 cuts the
// archive in the middle. False with *problem set when nothing usable was written.
bool writeKeyFiles(const std::string& archivePath, const std::string& assetRoot, std::size_t split,
                   std::string* problem);

}  // namespace keyfiles

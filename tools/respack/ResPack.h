#pragma once
// Making a resource pack from a folder: every file and folder under it becomes an entry
// named by its path relative to the folder (so files meant for the resource root lie
// under "Resources/"; a linked folder's files as if they were there), encrypted with the
// configured head and the companion text; the marker goes in at the given position.
// Writes the pack and its companion file under the asset root, where the app looks for
// them, both or neither: a failure leaves the pair that was there. An asset root inside
// the folder is refused (the pack would hold itself), and so is a link that leads back
// into a folder it lies in.
#include <cstddef>
#include <optional>
#include <string>

namespace respack {

struct Request {
    std::string sourceFolder;
    std::string assetRoot;
    // The variable part of the password; random when empty.
    std::string companion;
    // Where the marker goes; random within the search range when none.
    std::optional<std::size_t> markerPosition;
};

bool makePack(const Request& request, std::string* problem = nullptr);

}  // namespace respack

#pragma once
// Replacing files so that a crash at any moment leaves either the whole old content
// or the whole new one: the bytes go to path + ".tmp", are synced, then renamed over.
#include <span>
#include <string>
#include <string_view>

namespace eng {

struct FileReplacement {
    std::string path;
    std::string_view bytes;
};

// One file; a failure is logged in one line.
bool replaceFileDurably(const std::string& path, std::string_view bytes);

// Files that only work together (the halves of one archive, a pack and its companion).
// Every new file is written whole and synced beside its place before any is put in
// place, so a failure while writing (a full disk) leaves all the old ones. While they
// are put in place, each but the last keeps its old content under a second name
// (path + ".old"), so a rename that fails puts back the ones already replaced. False
// with the reason, naming the file, in *problem; nothing is logged.
bool replaceFilesTogether(std::span<const FileReplacement> files, std::string* problem);

std::string durableTempPath(const std::string& path);

}  // namespace eng

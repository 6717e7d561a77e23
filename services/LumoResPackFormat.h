#pragma once
// The resource pack's wrapping: a zip archive with the configured marker inserted at a
// position below the search range. Shared by the app's unpacking and the packing tool,
// so a pack the tool makes is a pack the app restores.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumo_res {

// Where the marker's bytes are cut out: the first position in the search range where it
// matches, else 0 (a pack without marker has filler bytes at its start). None when the
// search runs past the end of the data (a short pack without marker, or a partial
// match at its very end).
std::optional<std::size_t> findMarkerCut(const std::vector<uint8_t>& pack);

// The pack for an archive: the marker inserted at `position` (at most the archive's size
// and below the search range).
std::vector<uint8_t> wrapArchive(const std::vector<uint8_t>& archive, std::size_t position);

// The password of the pack's entries: the configured head and the companion file's text.
std::string packPassword(const std::string& companion);

}  // namespace lumo_res

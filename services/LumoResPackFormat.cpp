/*
 * Puts the marker into an archive and finds the place where it has to be cut out again, and joins
 * the configured head with the companion text to form the password.
 */
#include "services/LumoResPackFormat.h"

#include "config/Config.h"

namespace lumo_res {

std::optional<std::size_t> findMarkerCut(const std::vector<uint8_t>& pack) {
    const std::string_view marker = config::kPackMarker;
    for (std::size_t position = 0; position < config::kPackMarkerSearchRange; ++position) {
        std::size_t matched = 0;
        for (; matched < marker.size(); ++matched) {
            // The end is tested before the byte is read. A 10-byte pack without a match gives no
            // cut at position 10 at the latest, provided the search range reaches that far.
            if (position + matched >= pack.size()) return std::nullopt;
            if (pack[position + matched] != static_cast<uint8_t>(marker[matched])) break;
        }
        if (matched == marker.size()) return position;
    }
    return 0;
}

std::vector<uint8_t> wrapArchive(const std::vector<uint8_t>& archive, std::size_t position) {
    std::vector<uint8_t> pack(archive.begin(), archive.end());
    if (position > pack.size()) position = pack.size();
    pack.insert(pack.begin() + static_cast<std::ptrdiff_t>(position), config::kPackMarker.begin(),
                config::kPackMarker.end());
    return pack;
}

std::string packPassword(const std::string& companion) { return std::string(config::kPackPasswordHead) + companion; }

}  // namespace lumo_res

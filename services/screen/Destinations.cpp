/*
 * Looks up screen factories in one table indexed by Destination and calls them to make scenes.
 * page and game turn one-based numbers into destinations, and exists guards the lookup against
 * empty rows and values outside the table.
 */
#include "services/screen/Destinations.h"

#include "engine/base/Log.h"

namespace Destinations {
namespace {

Table& table() {
    static Table rows{};
    return rows;
}

std::size_t indexOf(Destination screen) { return static_cast<std::size_t>(screen); }

// Relies on consecutive enumerators: game(3) is SpellTheWord plus 2, which is FindTheDifferences.
Destination offset(Destination first, int number, int count) {
    if (number < 1 || number > count) return Destination::Count;
    return static_cast<Destination>(static_cast<int>(first) + number - 1);
}

}  // namespace

Destination page(int number) { return offset(Destination::Page1, number, kPageCount); }
Destination game(int number) { return offset(Destination::SpellTheWord, number, kGameCount); }

// The bounds test comes first, as Count's index equals the table size.
bool exists(Destination screen) { return indexOf(screen) < table().size() && table()[indexOf(screen)]; }

eng::Scene* scene(Destination screen) {
    if (!exists(screen)) {
        eng::log("no screen for destination %d", static_cast<int>(screen));
        return nullptr;
    }
    return table()[indexOf(screen)]();
}

Factory& row(Destination screen) { return table().at(indexOf(screen)); }

void install(const Table& rows) { table() = rows; }

}  // namespace Destinations

/*
 * Checks the stored horse number against the size of the caller's own array and leaves the stored
 * value unchanged.
 */
#include "game/menus/selected_horse.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

int selectedHorseIndex(const engine::SettingsStore& store, int count, const char* reader) {
    const int stored = read(store, keys::StoreObject_Selected);
    if (stored >= 0 && stored < count) return stored;
    // A count of 0 also ends here, so the returned 0 is no valid index for an empty array.
    engine::Log::error(fmt::format("{}: StoreObject_Selected {} is outside the {} horses; using horse 0",
                                   reader, stored, count));
    return 0;
}

}  // namespace game

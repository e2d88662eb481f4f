#pragma once
// What a race's outcome writes to the saved game: the win's stars, coins and next open level, and the
// loss's cleared win mark. The result screens only show what these hand back.
#include "engine/settings_store.hpp"

namespace game {

struct WinRewards {
    int perfectBonus;  // coins for a perfect start; 0 after a late one
    int earned;        // everything the win paid
};

// Marks the current level's perfect start (or clears it) and its win, pays the win and the bonus into
// the wallet (held at the int range, logged when it would overflow), opens the next level after a win on
// the highest open one, and marks the chosen level complete, in that order.
WinRewards payWin(engine::SettingsStore& store, bool perfectStart, int perfectCoins);
// Clears the current level's win mark.
void recordLoss(engine::SettingsStore& store);

}  // namespace game

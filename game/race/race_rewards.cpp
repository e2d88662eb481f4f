/*
 * Turns a race result into saved-game writes. A win goes through payWin, which reads the level
 * once and uses it for the marks and the unlock test; a loss goes through recordLoss, which
 * touches only the win mark. Both take the level from currentLevel, so an out-of-range stored
 * level is booked as level 0.
 */
#include "game/race/race_rewards.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "engine/log.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {
constexpr int kWinCoins = 500;  // every win pays this, plus the perfect-start bonus
}

WinRewards payWin(engine::SettingsStore& store, bool perfectStart, int perfectCoins) {
    const int level = currentLevel(store);
    const std::string perfectKey = composedKey(keys::Perfect, level);
    int bonus = 0;
    if (!perfectStart) {
        engine::Log::info(fmt::format("Perfect of level is  {}", store.getInt(perfectKey)));
        store.setInt(perfectKey, 0);
    } else {
        store.setInt(perfectKey, 1);
        engine::Log::info(fmt::format("Perfect of level is  {}", store.getInt(perfectKey)));
        bonus = perfectCoins;
    }
    store.setInt(composedKey(keys::WinCondition, level), 1);

    // With perfectCoins at 200, a perfect start earns 700 and another start 500.
    const int earned = bonus + kWinCoins;
    // Held in 64 bits so that the sum below can pass the int limit and be compared with its
    // clamped form.
    const int64_t cash = read(store, keys::Total_Cash);
    if (cash + earned != saturatingSum(cash, earned))
        engine::Log::error(
            fmt::format("{} coins would overflow; kept at {}", cash + earned, saturatingSum(cash, earned)));
    write(store, keys::Total_Cash, saturatingSum(cash, earned));

    // Only a win on the highest open level opens the next one.
    const std::string unlockKey = modeKey(store, keys::UnlockLevel);
    const int unlocked = unlockedLevel(store, currentMode(store));
    // Winning level 3 with 3 unlocked stores 4; replaying level 2 then changes nothing. The count
    // stops at 10, since level is at most 9.
    if (level == unlocked) store.setInt(unlockKey, unlocked + 1);
    engine::Log::info(fmt::format("Unlock{}", store.getInt(unlockKey)));

    const int chosen = read(store, keys::No);
    store.setInt(composedKey(keys::Complete, chosen), chosen);
    return {bonus, earned};
}

void recordLoss(engine::SettingsStore& store) {
    store.setInt(composedKey(keys::WinCondition, currentLevel(store)), 0);
}

}  // namespace game

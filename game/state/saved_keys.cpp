/*
 * Builds store keys and reads their values back within bounds. Mode-qualified keys go through
 * modeKey, which reads the current mode first, so a mode change redirects the next level lookup.
 * currentLevel and unlockedLevel bound what the store returns, while storedCurrentLevel leaves it
 * raw.
 */
#include "game/state/saved_keys.hpp"

#include <algorithm>
#include <limits>

namespace game {

std::string composedKey(std::string_view prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

int read(const engine::SettingsStore& store, IntKey key) {
    return store.getInt(key.name, key.fallback);
}
float read(const engine::SettingsStore& store, FloatKey key) {
    return store.getFloat(key.name, key.fallback);
}
void write(engine::SettingsStore& store, IntKey key, int value) {
    store.setInt(key.name, value);
}
void write(engine::SettingsStore& store, FloatKey key, float value) {
    store.setFloat(key.name, value);
}

int currentMode(const engine::SettingsStore& store) {
    return read(store, keys::CurrentMode);
}

std::string modeKey(const engine::SettingsStore& store, std::string_view prefix) {
    return composedKey(prefix, currentMode(store));
}

int storedCurrentLevel(const engine::SettingsStore& store) {
    return store.getInt(modeKey(store, keys::CurrentLevel), 0);
}

// For 2147483600 and 500 the sum 2147484100 comes back as 2147483647.
int saturatingSum(int64_t a, int64_t b) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    // Both come from ints here, so the int64_t sum itself never overflows.
    return static_cast<int>(std::clamp(a + b, kMin, kMax));
}

int currentLevel(const engine::SettingsStore& store) {
    const int level = storedCurrentLevel(store);
    // Out of range means 0, not the nearest end: a stored 9 stays 9, a stored 10 gives 0.
    return level >= 0 && level < kLevelsPerMode ? level : 0;
}

int unlockedLevel(const engine::SettingsStore& store, int mode) {
    // The upper bound is one past the last index, so 10 survives here although currentLevel turns
    // it into 0.
    return std::clamp(store.getInt(composedKey(keys::UnlockLevel, mode), 0), 0, kLevelsPerMode);
}

}  // namespace game

#include "game/state/saved_keys.hpp"

#include <algorithm>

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

int currentLevel(const engine::SettingsStore& store) {
    const int level = storedCurrentLevel(store);
    return level >= 0 && level < kLevelsPerMode ? level : 0;
}

int unlockedLevel(const engine::SettingsStore& store, int mode) {
    return std::clamp(store.getInt(composedKey(keys::UnlockLevel, mode), 0), 0, kLevelsPerMode);
}

int increment(engine::SettingsStore& store, const std::string& key) {
    const int value = store.getInt(key, 0) + 1;
    store.setInt(key, value);
    return value;
}

}  // namespace game

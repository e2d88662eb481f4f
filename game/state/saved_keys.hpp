#pragma once
// The settings-store keys that every scene shares, with the defaults their readers assume.
// Composed keys are a prefix followed by a non-negative number in plain decimal ("CurrentLevel" + 0
// gives "CurrentLevel0"). The mode is read afresh for every mode-qualified key; nothing caches it.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings_store.hpp"

namespace game {

struct IntKey {
    const char* name;
    int fallback;
};
struct FloatKey {
    const char* name;
    float fallback;
};

namespace keys {
// Plain keys.
inline constexpr IntKey CurrentMode{"CurrentMode", 0};
inline constexpr IntKey UnlockMode{"UnlockMode", 0};
inline constexpr IntKey No{"No", 0};
inline constexpr IntKey Total_Cash{"Total_Cash", 0};
inline constexpr IntKey StoreObject_Selected{"StoreObject_Selected", 0};
inline constexpr IntKey watchvideomain{"watchvideomain", 0};
inline constexpr IntKey skipvideo{"skipvideo", 0};
inline constexpr IntKey splash{"splash", 0};
inline constexpr IntKey privacy{"privacy", 0};
inline constexpr FloatKey Music{"Music", 0.5f};
inline constexpr FloatKey Music_Slider{"Music_Slider", 1.0f};
inline constexpr IntKey Music_Button{"Music_Button", 1};
inline constexpr FloatKey Sound{"Sound", 1.0f};
inline constexpr FloatKey Sound_Slider{"Sound_Slider", 1.0f};
inline constexpr IntKey Sound_Button{"Sound_Button", 1};
inline constexpr FloatKey Commentary{"Commentary", 1.0f};
inline constexpr FloatKey Commentary_Slider{"Commentary_Slider", 1.0f};
// Keys of this game's own, beyond the shared ones above.
inline constexpr IntKey HowToPlayShown{"HowToPlayShown", 0};  // 1 once the first race's help was tapped away
inline constexpr std::string_view BestTime = "BestTime";      // + mode + "_" + level: seconds of the best win
inline constexpr IntKey GhostRides{"GhostRides", 1};  // 1: the best run of the level rides along as a ghost

// Prefixes of composed keys.
inline constexpr std::string_view CurrentLevel = "CurrentLevel";    // + mode
inline constexpr std::string_view UnlockLevel = "UnlockLevel";      // + mode
inline constexpr std::string_view Complete = "Complete";            // + level ("No"); reads -1 when missing
inline constexpr std::string_view Perfect = "Perfect";              // + level
inline constexpr std::string_view WinCondition = "WinCondition";    // + level
inline constexpr std::string_view FirstPosition = "FirstPosition";  // + level
inline constexpr std::string_view Store_Object = "Store_Object";    // + store index
inline constexpr int CompleteFallback = -1;
}  // namespace keys

// prefix + n in plain decimal.
std::string composedKey(std::string_view prefix, int n);

// Typed reads and writes of the keys above.
int read(const engine::SettingsStore& store, IntKey key);
float read(const engine::SettingsStore& store, FloatKey key);
void write(engine::SettingsStore& store, IntKey key, int value);
void write(engine::SettingsStore& store, FloatKey key, float value);

// The mode being played, and prefix + that mode ("CurrentLevel" in mode 2 gives "CurrentLevel2").
int currentMode(const engine::SettingsStore& store);
std::string modeKey(const engine::SettingsStore& store, std::string_view prefix);
// Levels of a mode, indices 0..9. "CurrentLevel" + mode holds 10 once the last level is won ("go home"),
// and "UnlockLevel" + mode reaches 10 when every level is open.
inline constexpr int kLevelsPerMode = 10;

// The current level ("CurrentLevel" + the current mode) as an index 0..9, read afresh at every call. A
// stored value outside that range (a damaged store) reads as 0, the level the race then plays, so that
// the race, its result keys, its analytics event and the next level all agree on one level.
int currentLevel(const engine::SettingsStore& store);
// a + b held at the int range instead of wrapping: a damaged store can hold a value near either limit.
int saturatingSum(int64_t a, int64_t b);
// The stored value as it stands, for the rule that reads 10 as "every level done: back to the menu".
int storedCurrentLevel(const engine::SettingsStore& store);
// "UnlockLevel" + mode within 0..kLevelsPerMode: a negative value reads as 0, a larger one as 10.
int unlockedLevel(const engine::SettingsStore& store, int mode);

}  // namespace game

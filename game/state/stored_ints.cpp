/*
 * Converts settings that should be ints but are stored as text or as a real. repairStoredInts
 * walks the store's keys, lets isIntKey pick the ones to handle, and converts text through
 * intOfText or a whole real by a cast. A value that converts is written back as an int; one that
 * does not is reported and not overwritten here.
 */
#include "game/state/stored_ints.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/log.hpp"
#include "engine/quote.hpp"
#include "game/state/saved_keys.hpp"

namespace game {
namespace {

constexpr std::array kPlainInts = {
    keys::CurrentMode,    keys::UnlockMode, keys::No,     keys::Total_Cash, keys::StoreObject_Selected,
    keys::watchvideomain, keys::skipvideo,  keys::splash, keys::privacy,    keys::Music_Button,
    keys::Sound_Button};
constexpr std::array kComposedInts = {keys::CurrentLevel, keys::UnlockLevel,  keys::Complete,
                                      keys::Perfect,      keys::WinCondition, keys::FirstPosition,
                                      keys::Store_Object};

// Refuses a sign or an empty suffix, so "CurrentLevel2" counts as a composed key but
// "CurrentLevel-1" and "CurrentLevel" do not.
bool isDecimal(std::string_view digits) {
    if (digits.empty()) return false;
    for (const char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<int32_t> intOfText(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so ptr must reach the end: "12" gives
    // 12, while "12 ", "1.5" and "+5" are refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // 3000000000 fits the int64_t parsed above but not an int, so it is refused rather than cut
    // down.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

bool isIntKey(std::string_view key) {
    for (const IntKey& k : kPlainInts)
        if (key == k.name) return true;
    for (const std::string_view prefix : kComposedInts)
        if (key.size() > prefix.size() && key.substr(0, prefix.size()) == prefix &&
            isDecimal(key.substr(prefix.size())))
            return true;
    return false;
}

void repairStoredInts(engine::SettingsStore& store) {
    // As the fallback, NaN marks that no real was found; a fallback of 0 could not be told from a
    // stored 0.0.
    constexpr float kNotAFloat = std::numeric_limits<float>::quiet_NaN();
    for (const std::string& key : store.keys()) {
        if (!isIntKey(key)) continue;
        std::optional<int32_t> value;
        std::string was;
        if (const auto stray = store.stray(key);
            stray && stray->kind == engine::SettingsStore::StrayValue::Kind::Text) {
            value = intOfText(stray->text);
            was = "the text " + engine::quote(stray->text, 40);
        } else if (const float f = store.getFloat(key, kNotAFloat); !std::isnan(f)) {
            // The float range an int holds: 2147483520 is the last float below 2^31.
            if (f == std::trunc(f) && f >= -2147483648.0f && f <= 2147483520.0f)
                value = static_cast<int32_t>(f);
            was = fmt::format("the real {}", f);
        }
        // The text "7" and the real 3.0 get past here as 7 and 3; the text "abc" and the real 2.5
        // do not.
        if (!value) {
            // Said once, now: a stray value by the store itself, a real here.
            if (was.empty() || store.stray(key)) {
                // Called for the store's own report, with the result dropped; a key that gave
                // neither text nor a real also comes here.
                store.getInt(key);
            } else {
                engine::Log::error(fmt::format("setting {} holds {}, not an int; it reads as the default",
                                               engine::quote(key), was));
            }
            continue;
        }
        engine::Log::info(fmt::format("setting {} held {}; read it as {} and saved it as an int",
                                      engine::quote(key), was, *value));
        store.setInt(key, *value);
    }
}

}  // namespace game

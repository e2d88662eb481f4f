/*
 * Watches the win screen every frame and, on the frame it turns from hidden to shown, compares the
 * race clock with the stored best for the current mode and level. A first or faster time goes to
 * the store, the record text and the ghost.
 */
#include "game/race/BestTime.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/race/RaceGhost.hpp"
#include "game/race/StartRace.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

std::string bestTimeKey(int mode, int level) {
    return fmt::format("{}{}_{}", keys::BestTime, mode, level);
}

void BestTime::update() {
    const bool shown = winWatch_.shown(winScreen);
    if (shown && !winShown_) judge();
    winShown_ = shown;
}

void BestTime::judge() {
    engine::Text* text = newRecord.get();
    if (text) text->text.clear();
    const StartRace* start = StartRace::instance.get();
    const float time = start ? start->timer : 0.0f;
    if (time <= 0.0f) return;  // no race was run: nothing to hold up as a record
    engine::SettingsStore& store = world().settings();
    const int mode = currentMode(store), level = currentLevel(store);
    const std::string key = bestTimeKey(mode, level);
    const float best = store.getFloat(key, 0.0f);
    // A best of 0 stands for no record yet. Equalling the record is not enough: 61.5 against a
    // stored 61.5 leaves everything as it was.
    if (best > 0.0f && best <= time) return;
    store.setFloat(key, time);
    engine::Log::info(fmt::format("best time {} s under {}", time, key));
    if (text) text->text = "New record!";
    if (RaceGhost* ghost = RaceGhost::instance.get()) ghost->keepAsRecord(mode, level);
}

}  // namespace game

#include "game/race/ResultSummary.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/world.hpp"
#include "game/race/LevelManager.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/race_positions/RacePositionDisplay.hpp"

namespace game {

void ResultSummary::update() {
    const bool win = winWatch_.shown(winScreen);
    const bool loss = lossWatch_.shown(lossScreen);
    if (win && !winShown_) {
        beginWin();
        showFinished(finished[0].get());
    }
    if (loss && !lossShown_) {
        showNeeded();
        showFinished(finished[1].get());
    }
    winShown_ = win;
    lossShown_ = loss;
    if (!win) return;

    elapsed_ += world().deltaTime();
    for (size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].get())
            star->picture =
                earnedStars_[i] && elapsed_ >= starGap * static_cast<float>(i + 1) ? litStar : unlitStar;
    if (engine::Text* text = countUp.get()) {
        const float share = countSeconds > 0 ? std::min(1.0f, elapsed_ / countSeconds) : 1.0f;
        const int shown = static_cast<int>(std::lround(static_cast<float>(coins_) * share));
        // The count stands still most frames (and for good once counted up): a text that already reads
        // this count is not made again.
        if (shown != countShown_ || text->text != countString_) {
            countString_ = fmt::format("+{}", shown);
            countShown_ = shown;
            text->text = countString_;
        }
    }
}

// The stars are the keys the win screen has just written for this level, read as the level list reads
// them; the coins are what the screen states.
void ResultSummary::beginWin() {
    elapsed_ = 0.0f;
    const engine::SettingsStore& store = world().settings();
    const int level = currentLevel(store);
    earnedStars_ = {store.getInt(composedKey(keys::Perfect, level)) == 1,
                    store.getInt(composedKey(keys::WinCondition, level)) == 1,
                    store.getInt(composedKey(keys::FirstPosition, level)) == 1};
    coins_ = 0;
    if (const engine::Text* text = earned.get())
        std::from_chars(text->text.data(), text->text.data() + text->text.size(), coins_);
}

void ResultSummary::showNeeded() {
    engine::Text* text = needed.get();
    LevelManager* levels = LevelManager::instacne.get();
    if (!text || !levels) return;
    text->text =
        fmt::format("You needed {} place or better.", packages::ordinal(std::max(1, levels->winPosition())));
}

// The place the finishing list gave the player; nothing while it has no place (a screen opened by a
// command before the player crossed).
void ResultSummary::showFinished(engine::Text* text) const {
    const LevelManager* levels = LevelManager::instacne.get();
    if (!text) return;
    const int place = levels ? levels->playerTempPosition : 0;
    text->text = place > 0 ? fmt::format("You finished {}", packages::ordinal(place)) : "";
}

}  // namespace game

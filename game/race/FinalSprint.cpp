/*
 * Turns trigger crossings into race results. A finish crossing enters the racer with LevelManager
 * and has the positions rebuilt; it then opens the player's finish view or refreshes the score
 * card for a rival, and the crossing that fills the field goes on to request a result screen.
 * Place and outcome are read from LevelManager, so its list has to be current before anything asks
 * for them.
 */
#include "game/race/FinalSprint.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/scene_names.hpp"

namespace game {

namespace {
constexpr float kBannerSeconds = 3.0f;

// Whether the player lost: placed behind the level's winning position. A field that is complete
// without the player (a rival count set too low) is no win.
bool playerLost(LevelManager& levels) {
    // Place 0 means the player is not in the list, and needs its own test because it would
    // otherwise pass as better than first. With a winning position of 3, places 1 to 3 win while 0
    // and 4 lose.
    const int place = levels.playerTempPosition;
    return place == 0 || place > levels.winPosition();
}

GameManager* screens() {
    GameManager* game = GameManager::instacne.get();
    if (!game) engine::Log::error("FinalSprint: no GameManager in the scene; the result is not shown");
    return game;
}
}  // namespace

void FinalSprint::onTriggerEnter(engine::BoxCollider& other) {
    const std::string& entered = other.object().tag();
    if (entered == tag::kFinalSprint && Final_Sprint_Text) {
        Final_Sprint_Text->setActive(true);
        invoke(&FinalSprint::DeactiveFinalSprint, kBannerSeconds);
    }
    if (entered == tag::kFinishCollider) finish();
}

void FinalSprint::finish() {
    LevelManager* levels = LevelManager::instacne.get();
    engine::Object* racer = object().parent();
    if (!levels || !racer) {
        engine::Log::error(fmt::format("FinalSprint on \"{}\": {}", object().name(),
                                       levels ? "not below a racer object" : "no LevelManager in the scene"));
        return;
    }
    if (!levels->AddPlayerIntoList(*racer)) return;  // this racer has already finished
    const bool isPlayer = racer->name() == names::kPlayer;
    // Has to run before the branches below, since both judge by playerTempPosition.
    levels->getplayerListwithPositions();
    // A rival crossing after the player fills its own row of the score card on show.
    if (!isPlayer && levels->playerTempPosition > 0)
        if (GameManager* game = screens()) game->writeScoreCardTimes();
    if (isPlayer) {
        if (GameManager* game = screens()) {
            if (playerLost(*levels))
                game->beforeloose();
            else
                game->beforeWin();
        }
        // The flag belongs to this watcher alone. When a rival completes the field, that rival's
        // watcher still has it false and applies the finish view itself.
        alreadyChecked = true;
    }
    if (levels->checkTotalHorses()) {
        levels->getplayerListwithPositions();
        checkDialogueCondition();
    }
}

void FinalSprint::checkDialogueCondition() {
    LevelManager* levels = LevelManager::instacne.get();
    GameManager* game = screens();
    if (!levels || !game) return;
    if (levels->playerTempPosition == 0)
        engine::Log::error(
            fmt::format("FinalSprint: the field is complete with {} racers but the player has not finished; "
                        "AiHorsesCount is less than the rivals that carry watchers",
                        levels->playerPoswithnames.size()));
    // Only the finish view depends on alreadyChecked; the result screen is requested either way.
    if (playerLost(*levels)) {
        if (!alreadyChecked) game->beforeloose();
        game->dialogue_Functionality("loose");
    } else {
        if (!alreadyChecked) game->beforeWin();
        game->dialogue_Functionality("win");
    }
}

void FinalSprint::DeactiveFinalSprint() {
    if (Final_Sprint_Text) Final_Sprint_Text->setActive(false);
    cancelInvoke(&FinalSprint::DeactiveFinalSprint);
}

}  // namespace game

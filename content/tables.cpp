#include "content/tables.hpp"

#include "game/scene_names.hpp"

namespace content {

const std::array<ModeDescription, kModes>& modes() {
    static const std::array<ModeDescription, kModes> table{
        {{"Career"}, {"Derby"}, {"Endurance"}, {"Champions"}}};
    return table;
}

const std::array<HorseDescription, kStoreHorses>& storeHorses() {
    static const std::array<HorseDescription, kStoreHorses> table{{
        {"Ranger", {0.55f, 0.33f, 0.18f, 1}},
        {"Star", {0.95f, 0.95f, 0.92f, 1}},
        {"Lucy", {0.78f, 0.55f, 0.30f, 1}},
        {"Rebel", {0.15f, 0.12f, 0.12f, 1}},
        {"Magic", {0.55f, 0.45f, 0.85f, 1}},
        {"Angel", {0.95f, 0.80f, 0.45f, 1}},
    }};
    return table;
}

const std::array<RivalDescription, 4>& rivals() {
    static const std::array<RivalDescription, 4> table{{
        {game::names::kAntonio, {0.85f, 0.20f, 0.20f, 1}},
        {game::names::kHugo, {0.20f, 0.45f, 0.90f, 1}},
        {game::names::kBrayden, {0.25f, 0.70f, 0.30f, 1}},
        {game::names::kDiego, {0.90f, 0.60f, 0.10f, 1}},
    }};
    return table;
}

// Rival speeds rise with the level. From level 6 on (index 5), with three places to win, one rival
// outruns even a perfect, sprinting player, two outrun a player who neither taps nor sprints but not
// one who does, and one is slow: a good race ends second or third, a lazy one fourth.
const std::array<LevelDescription, kLevels>& levels() {
    static const std::array<LevelDescription, kLevels> table{{
        {{{120, 0}, {80, 45}, {140, 0}, {80, -45}, {100, 0}},
         {150, 330},
         400,
         {10.6f, 10.9f, 10.3f, 10.0f},
         4},
        {{{100, 0}, {90, 60}, {120, 0}, {90, -30}, {120, 0}},
         {140, 320},
         400,
         {10.8f, 11.0f, 10.4f, 10.1f},
         4},
        {{{90, 0}, {100, -60}, {110, 0}, {100, 60}, {110, 0}},
         {130, 330},
         400,
         {11.0f, 11.2f, 10.5f, 10.2f},
         4},
        {{{110, 0}, {70, 40}, {70, 40}, {120, 0}, {140, 0}},
         {160, 320},
         400,
         {11.1f, 11.3f, 10.6f, 10.3f},
         4},
        {{{100, 0}, {80, -50}, {100, 0}, {80, 50}, {150, 0}},
         {120, 300},
         400,
         {11.2f, 11.4f, 10.7f, 10.4f},
         4},
        {{{120, 0}, {90, 50}, {110, 0}, {90, -50}, {110, 0}},
         {140, 320},
         400,
         {11.7f, 12.8f, 11.9f, 10.4f},
         3},
        {{{100, 0}, {100, 70}, {100, 0}, {100, -70}, {120, 0}},
         {150, 330},
         400,
         {11.8f, 12.9f, 12.0f, 10.5f},
         3},
        {{{90, 0}, {60, 30}, {60, 30}, {60, -30}, {60, -30}, {190, 0}},
         {130, 300},
         400,
         {11.8f, 13.0f, 12.0f, 10.5f},
         3},
        {{{110, 0}, {90, -60}, {100, 0}, {90, 60}, {130, 0}},
         {150, 320},
         400,
         {11.9f, 13.0f, 12.1f, 10.6f},
         3},
        {{{100, 0}, {80, 45}, {80, 45}, {80, -45}, {80, -45}, {100, 0}},
         {140, 300},
         400,
         {11.9f, 13.1f, 12.1f, 10.6f},
         3},
    }};
    return table;
}

std::string levelStatement(int winPosition) {
    return "Finish in the top " + std::to_string(winPosition);
}

}  // namespace content

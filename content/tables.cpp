#include "content/tables.hpp"

#include "game/scene_names.hpp"

namespace content {

const std::array<ModeDescription, kModes>& modes() {
    static const std::array<ModeDescription, kModes> table{{
        {"Career", {1, 0, 2, 3}},     // Hugo leads
        {"Derby", {0, 2, 3, 1}},      // Antonio leads
        {"Endurance", {2, 3, 0, 1}},  // Brayden leads
        {"Champions", {2, 1, 3, 0}},  // Diego leads, from his later start
    }};
    return table;
}

const std::array<HorseDescription, kStoreHorses>& storeHorses() {
    // In the store's order: Ranger, Star, Lucy, Rebel, Magic, Angel.
    static const auto table = std::to_array<HorseDescription>({
        {{0.55f, 0.33f, 0.18f, 1}},
        {{0.95f, 0.95f, 0.92f, 1}},
        {{0.78f, 0.55f, 0.30f, 1}},
        {{0.15f, 0.12f, 0.12f, 1}},
        {{0.55f, 0.45f, 0.85f, 1}},
        {{0.95f, 0.80f, 0.45f, 1}},
    });
    // One look per store horse: a horse added to the store needs its coat here.
    static_assert(std::tuple_size_v<decltype(table)> == kStoreHorses);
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

// Rival speeds, fastest first, rise with the level; each mode hands them to its own rivals (modes()).
// The numbers follow from the player's times: a perfect start and the whole 8 s of sprint from the
// final stretch (which starts 150 units before the line, so the sprint lasts to it) finish about 4 s
// sooner than the slider's own start without a sprint (about 5 s in all). From levels 1 to 5, with four
// places to win, every rival finishes between those two riders, the fastest one well behind the good
// one; from level 6 on, with three places, the fastest rival finishes about level with a good rider,
// ahead of one whose start or sprint fell short. So a good race wins, a lazy one comes last, a perfect
// one can take first place, and the field finishes within about five seconds.
const std::array<LevelDescription, kLevels>& levels() {
    static const auto table = std::to_array<LevelDescription>({
        {{{120, 0}, {80, 45}, {140, 0}, {80, -45}, {100, 0}},
         {150, 330},
         360,
         {12.02f, 11.79f, 11.56f, 11.37f},
         4,
         {TimeOfDay::Noon, Surface::Turf, 0.6f, 1.2f}},
        {{{100, 0}, {90, 60}, {120, 0}, {90, -30}, {120, 0}},
         {140, 320},
         360,
         {12.08f, 11.84f, 11.61f, 11.39f},
         4,
         {TimeOfDay::Morning, Surface::Dirt, 0.8f, 2.4f}},
        {{{90, 0}, {100, -60}, {110, 0}, {100, 60}, {110, 0}},
         {130, 330},
         350,
         {12.15f, 11.90f, 11.66f, 11.41f},
         4,
         {TimeOfDay::Afternoon, Surface::Turf, 0.4f, 0.0f}},
        {{{110, 0}, {70, 40}, {70, 40}, {120, 0}, {140, 0}},
         {160, 320},
         350,
         {12.21f, 11.96f, 11.69f, 11.44f},
         4,
         {TimeOfDay::Evening, Surface::Dirt, 0.7f, 1.8f}},
        {{{100, 0}, {80, -50}, {100, 0}, {80, 50}, {150, 0}},
         {120, 300},
         350,
         {12.28f, 12.02f, 11.75f, 11.46f},
         4,
         {TimeOfDay::Noon, Surface::Dirt, 0.3f, 3.2f}},
        {{{120, 0}, {90, 50}, {110, 0}, {90, -50}, {110, 0}},
         {140, 320},
         360,
         {12.36f, 12.21f, 11.84f, 11.50f},
         3,
         {TimeOfDay::Morning, Surface::Turf, 1.0f, 0.8f}},
        {{{100, 0}, {100, 70}, {100, 0}, {100, -70}, {120, 0}},
         {150, 330},
         360,
         {12.37f, 12.24f, 11.87f, 11.53f},
         3,
         {TimeOfDay::Afternoon, Surface::Dirt, 0.9f, 2.8f}},
        {{{90, 0}, {60, 30}, {60, 30}, {60, -30}, {60, -30}, {190, 0}},
         {130, 300},
         360,
         {12.38f, 12.27f, 11.90f, 11.56f},
         3,
         {TimeOfDay::Evening, Surface::Turf, 0.5f, 0.0f}},
        {{{110, 0}, {90, -60}, {100, 0}, {90, 60}, {130, 0}},
         {150, 320},
         360,
         {12.39f, 12.30f, 11.93f, 11.59f},
         3,
         {TimeOfDay::Overcast, Surface::Turf, 0.2f, 3.5f}},
        {{{100, 0}, {80, 45}, {80, 45}, {80, -45}, {80, -45}, {100, 0}},
         {140, 300},
         360,
         {12.40f, 12.33f, 11.96f, 11.61f},
         3,
         {TimeOfDay::Overcast, Surface::Dirt, 1.0f, 2.0f}},
    });
    // One description per level of a mode: a mode with more levels needs their courses here.
    static_assert(std::tuple_size_v<decltype(table)> == kLevels);
    return table;
}

std::string levelStatement(int winPosition) {
    return "Finish in the top " + std::to_string(winPosition);
}

std::array<float, 4> rivalSpeeds(int mode, int level) {
    const auto inRange = [](int i, int count) { return i >= 0 && i < count ? static_cast<size_t>(i) : 0u; };
    const ModeDescription& m = modes()[inRange(mode, kModes)];
    const LevelDescription& l = levels()[inRange(level, kLevels)];
    std::array<float, 4> speeds{};
    for (size_t r = 0; r < speeds.size(); ++r) speeds[r] = l.rivalSpeeds[inRange(m.rivalPace[r], 4)];
    return speeds;
}

}  // namespace content

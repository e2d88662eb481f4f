#pragma once
// The game's content as tables: one description per level, per store horse, per rival and per mode.
// The scene builders turn these into objects; nothing else in content/ holds numbers of its own. Counts
// and facts the game's components own (how many levels a mode has, the store horses' names and prices)
// are theirs, and content only adds what the scenes look like.
#include <array>
#include <string>
#include <vector>

#include "engine/ui.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/state/saved_keys.hpp"

namespace content {

inline constexpr int kModes = 4;
inline constexpr int kLevels = game::kLevelsPerMode;
inline constexpr int kStoreHorses = static_cast<int>(game::kStoreHorses.size());
inline constexpr int kRacers = 5;  // the player and four rivals

struct ModeDescription {
    const char* name;
    // Which of a level's rival speeds (0 the fastest .. 3 the slowest) each rival runs at in this mode,
    // in the order of rivals(): every mode has its own leader and chasers over the same courses.
    std::array<int, 4> rivalPace;
};
const std::array<ModeDescription, kModes>& modes();

// How a store horse looks; its name and price are the store's (game::kStoreHorses, same order).
struct HorseDescription {
    engine::Color coat;
};
const std::array<HorseDescription, kStoreHorses>& storeHorses();

struct RivalDescription {
    const char* name;  // the racer object's name, shown on the score card
    engine::Color coat;
};
const std::array<RivalDescription, 4>& rivals();  // Antonio, Hugo, Brayden, Diego

// A stretch of course: its length along the running line, and how far it turns over that length
// (degrees, positive to the right).
struct Segment {
    float length;
    float turn;
};

// How a course looks: the hour it is raced at (the sky and the light), what the running band is laid
// with, and its scenery (the grandstand and its crowd beside the finish stand on every course).
enum class TimeOfDay { Morning, Noon, Afternoon, Evening, Overcast };
enum class Surface { Turf, Dirt };
struct CourseLook {
    TimeOfDay time;
    Surface surface;
    float trees;  // 0..1: the share of the places beside the course where a tree grows
    float hills;  // how high the hills at the horizon rise, in degrees above it (0: a flat land)
};

struct LevelDescription {
    std::vector<Segment> segments;
    std::vector<float> sprintZones;    // distances along the course where a 40-unit sprint zone starts
    float finalStretch;                // distance of the final-stretch volume
    std::array<float, 4> rivalSpeeds;  // units per second, fastest first; modes() hands them out
    int winPosition;                   // the worst finishing position that still wins
    CourseLook look;
};
const std::array<LevelDescription, kLevels>& levels();

// What the race shows before the start of a level with that winning position: "Finish in the top 4".
std::string levelStatement(int winPosition);
// The speeds of the rivals, in the order of rivals(), on level index `level` of mode `mode`; a mode or
// level outside the tables reads as the first.
std::array<float, 4> rivalSpeeds(int mode, int level);

// The player's horse: the same for every store horse (the store's stat bars are only for show).
inline constexpr float kPlayerSpeed = 12.0f;
inline constexpr float kSprintFactor = 1.5f;     // sprint speed = speed x this, for every horse
inline constexpr float kCourseHalfWidth = 6.0f;  // the running band; the walls stand just outside it
inline constexpr float kWallOffset = 9.0f;
inline constexpr float kSprintZoneLength = 40.0f;
inline constexpr float kStartSliderSeconds = 2.0f;
inline constexpr int kPerfectStartCoins = 250;

}  // namespace content

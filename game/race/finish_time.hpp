#pragma once
// The race clock as the score card writes it: minutes and seconds, each in at least two digits
// ("01:05"). Each score-card row shows its finisher's own time.
#include <string>

namespace game {

// Whole minutes and seconds of a race time in seconds (negative times read as 0).
struct FinishTime {
    int minutes = 0;
    int seconds = 0;  // 0..59
    static FinishTime of(float raceSeconds);
};

std::string formatTime(FinishTime time);  // "mm:ss"

// What a score-card row shows for a racer that has not crossed the line yet.
inline constexpr const char* kStillRunning = "--:--";

}  // namespace game

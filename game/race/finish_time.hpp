#pragma once
// The race clock as the score card writes it: minutes and seconds, each in at least two digits
// ("01:05"). The score card shows five rows around the player's time, 2 s before to 2 s after it.
#include <string>

namespace game {

// Whole minutes and seconds of a race time in seconds (negative times read as 0).
struct FinishTime {
    int minutes = 0;
    int seconds = 0;  // 0..59
    static FinishTime of(float raceSeconds);
};

std::string formatTime(FinishTime time);  // "mm:ss"

// Row k (1 to 5) of the score card: the player's time plus k - 3 whole seconds. A row that crosses a
// minute carries into or borrows from the minutes (00:59 + 1 s reads 01:00), and no row reads below
// 00:00, so a row never shows negative seconds or 60 and more.
std::string scoreCardRow(float raceSeconds, int k);

}  // namespace game

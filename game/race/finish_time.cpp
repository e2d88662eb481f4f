#include "game/race/finish_time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr int kSecondsPerMinute = 60;
}  // namespace

FinishTime FinishTime::of(float raceSeconds) {
    const float t = std::isfinite(raceSeconds) ? std::max(raceSeconds, 0.0f) : 0.0f;
    const int minutes = static_cast<int>(std::floor(t / kSecondsPerMinute));
    const int seconds = static_cast<int>(std::floor(t - static_cast<float>(kSecondsPerMinute * minutes)));
    // A float just below a whole minute can floor to 60 seconds; it is the next minute.
    if (seconds >= kSecondsPerMinute) return {minutes + 1, seconds - kSecondsPerMinute};
    return {minutes, seconds};
}

std::string formatTime(FinishTime time) {
    return fmt::format("{:02}:{:02}", time.minutes, time.seconds);
}

}  // namespace game

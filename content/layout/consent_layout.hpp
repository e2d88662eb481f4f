#pragma once
// Where the consent scene puts its parts, on the reference screen (see screen_layout.hpp): the
// question's panel, then the loading screen that follows the answer.
#include "content/layout/screen_layout.hpp"

namespace content::layout {

struct ConsentLayout {
    Rect box, question, agree, close;
    float questionSize;
    Rect title, spinner, progress, percent;  // the loading screen
    float titleSize, percentSize;
    Rect clouds, birds, flags;  // the decorations small phones go without
};
inline constexpr ConsentLayout kConsent{
    .box = {.x = 360, .y = 200, .width = 1200, .height = 680},
    .question = {.x = 420, .y = 260, .width = 1080, .height = 360},
    .agree = {.x = 520, .y = 700, .width = 380, .height = 110},
    .close = {.x = 1020, .y = 700, .width = 380, .height = 110},
    .questionSize = kBodySize,
    .title = {.x = 0, .y = 300, .width = kWidth, .height = 140},
    .spinner = {.x = 900, .y = 470, .width = 120, .height = 120},
    .progress = {.x = 560, .y = 640, .width = 800, .height = 40},
    .percent = {.x = 0, .y = 700, .width = kWidth, .height = 80},
    .titleSize = kHeadingSize,
    .percentSize = 48,
    // In the sky either side of the question, and on the grass below it.
    .clouds = {.x = 90, .y = 190, .width = 200, .height = 100},
    .birds = {.x = 1640, .y = 230, .width = 160, .height = 80},
    .flags = {.x = 1640, .y = 940, .width = 160, .height = 80},
};

}  // namespace content::layout

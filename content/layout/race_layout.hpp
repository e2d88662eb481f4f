#pragma once
// Where the race scene puts its interface, on the reference screen (see screen_layout.hpp), and the
// numbers of its start and its screens.
#include "content/layout/screen_layout.hpp"

namespace content::layout {

// The race as it runs: the level and the live position under the banner strip, the field's progress
// between them, the start in the middle, the controls along the bottom. The chase camera shows the sky
// and the horizon under the strip and the player's horse from about 350 down to about 870, so the
// race's captions (the start's verdict, the final sprint) stand in the sky above its marker, never over it.
struct HudLayout {
    Rect levelNumber, position, pause;
    Rect progressTrack;                  // the strip the five horses' markers run along
    float markerWidth, wordMarkerWidth;  // a rival's dot, the player's "You"
    Rect statement, firstLight;          // the lights follow to the right of the first
    float lightStep;
    Rect countdown, verdict, finalSprint;
    Rect help;  // the first race's how-to-play, left of the field at the start
    Rect tap, slider, hint;
    Rect joystick, leftArrow, rightArrow;
    Rect sprint, staminaBar;
    float positionSize, countdownSize, bannerSize;
    float levelNumberSize, statementSize, verdictSize, hintSize;
    float sprintSize;   // the word on the round sprint button, smaller than a label's usual size
    float initialSize;  // a racer's initial on its marker
};
inline constexpr HudLayout kHud{
    .levelNumber = {.x = 40, .y = 165, .width = 380, .height = 80},
    .position = {.x = 1340, .y = 160, .width = 400, .height = 120},
    .pause = {.x = 1770, .y = 165, .width = 110, .height = 100},
    .progressTrack = {.x = 460, .y = 180, .width = 840, .height = 56},
    .markerWidth = 56,
    .wordMarkerWidth = 96,
    .statement = {.x = 0, .y = 270, .width = kWidth, .height = 70},
    .firstLight = {.x = 1230, .y = 350, .width = 100, .height = 100},  // right of the player's jockey
    .lightStep = 130,
    .countdown = {.x = 0, .y = 460, .width = kWidth, .height = 200},
    .verdict = {.x = 0, .y = 226, .width = kWidth, .height = 100},
    .finalSprint = {.x = 0, .y = 226, .width = kWidth, .height = 120},
    .help = {.x = 40, .y = 290, .width = 640, .height = 348},
    .tap = {.x = 760, .y = 770, .width = 400, .height = 100},
    .slider = {.x = 560, .y = 890, .width = 800, .height = 56},
    .hint = {.x = 560, .y = 952, .width = 800, .height = 52},
    .joystick = {.x = 80, .y = 760, .width = 260, .height = 260},
    .leftArrow = {.x = 380, .y = 860, .width = 90, .height = 90},
    .rightArrow = {.x = 1450, .y = 860, .width = 90, .height = 90},
    .sprint = {.x = 1620, .y = 740, .width = 240, .height = 240},
    .staminaBar = {.x = 1620, .y = 994, .width = 240, .height = 26},
    .positionSize = 96,
    .countdownSize = 200,
    .bannerSize = 96,
    .levelNumberSize = 52,
    .statementSize = 48,
    .verdictSize = 88,
    .hintSize = kSmallestSize,
    .sprintSize = 44,
    .initialSize = kSmallestSize,
};

// The finish view: the headline over the circling camera, then the score card.
struct FinishLayout {
    Rect headline, particles;
    Rect panel;
    float firstRow, rowStep;
    Rect position, name, time;  // columns of a row (their y is the row's)
    float headlineSize, rowSize;
};
inline constexpr FinishLayout kFinish{
    .headline = {.x = 0, .y = 160, .width = kWidth, .height = 130},
    .particles = {.x = 560, .y = 150, .width = 800, .height = 150},
    .panel = {.x = 560, .y = 300, .width = 800, .height = 600},
    .firstRow = 330,
    .rowStep = 110,
    .position = {.x = 600, .y = 0, .width = 120, .height = 90},
    .name = {.x = 740, .y = 0, .width = 360, .height = 90},
    .time = {.x = 1120, .y = 0, .width = 220, .height = 90},
    .headlineSize = 110,
    .rowSize = 56,
};

// The result screens, with the large banner beside them.
struct ResultLayout {
    Rect trophy;     // beside the title
    Rect firstStar;  // perfect start, win, first place, side by side
    float starStep;
    Rect firstStarLabel;
    Rect finished, record;    // "You finished 3rd" and "New record!", above the rows
    float firstRow, rowStep;  // Time, Perfect start, Coins earned
    Rect label, value;        // columns of a row (their y is the row's)
    Rect countCoin, countUp;  // the coins counting up
    Rect next, restart, home;
    Rect lossFinished, needed;  // the loss screen: the place reached and the place that was needed
    Rect skip, tryAgain, lossHome;
    float starLabelSize, rowSize, countUpSize;
};
inline constexpr ResultLayout kResult{
    .trophy = {.x = 950, .y = 175, .width = 100, .height = 100},
    .firstStar = {.x = 1040, .y = 290, .width = 120, .height = 120},
    .starStep = 290,
    .firstStarLabel = {.x = 956, .y = 412, .width = 288, .height = 48},
    .finished = {.x = 960, .y = 462, .width = 560, .height = 52},
    .record = {.x = 1520, .y = 462, .width = 340, .height = 52},
    .firstRow = 514,
    .rowStep = 52,
    .label = {.x = 960, .y = 0, .width = 440, .height = 52},
    .value = {.x = 1420, .y = 0, .width = 440, .height = 52},
    .countCoin = {.x = 1200, .y = 677, .width = 70, .height = 70},
    .countUp = {.x = 1280, .y = 672, .width = 400, .height = 80},
    // Far enough apart for each to keep a thumb's touch area, home above the gesture bar.
    .next = {.x = 960, .y = 758, .width = 440, .height = 110},
    .restart = {.x = 1440, .y = 758, .width = 440, .height = 110},
    .home = {.x = 1200, .y = 900, .width = 440, .height = 110},
    // Close under the title, so that the place needed does not sit on the skip button.
    .lossFinished = {.x = kBannerFreeLeft, .y = 275, .width = kWidth - kBannerFreeLeft - 40, .height = 70},
    .needed = {.x = kBannerFreeLeft, .y = 345, .width = kWidth - kBannerFreeLeft - 40, .height = 70},
    .skip = inColumn(460, 640, 110),
    .tryAgain = inColumn(610, 640, 110),
    .lossHome = inColumn(760, 640, 110),
    .starLabelSize = kSmallestSize,
    .rowSize = kBodySize,
    .countUpSize = 72,
};

struct PauseLayout {
    Rect resume, restart, home;
};
inline constexpr PauseLayout kPause{
    .resume = {.x = 960, .y = 300, .width = 290, .height = 100},
    .restart = {.x = 1275, .y = 300, .width = 290, .height = 100},
    .home = {.x = 1590, .y = 300, .width = 290, .height = 100},
};
inline constexpr SoundControlsLayout kPauseSound = soundControlsRightOfBanner(460);

// The start and the screens' timing.
inline constexpr float kSteerSpeed = 6.0f;   // sideways units per second at full joystick
inline constexpr float kGateSwing = 85.0f;   // degrees each gate turns as it opens
inline constexpr float kGateSeconds = 0.8f;  // how long the gates take to open

}  // namespace content::layout

#pragma once
// What every screen's layout keeps to, on the 1920 x 1080 reference screen: the areas the ads may
// take, the places that recur from screen to screen (titles, the way back), and what every scene's
// sound and text share.
#include "engine/ui.hpp"

namespace content::layout {

using engine::Rect;

inline constexpr float kWidth = engine::kReferenceWidth;
inline constexpr float kHeight = engine::kReferenceHeight;

// Network A's smart banner across the top (50 dp tall at 3 reference pixels a dp): nothing of the game
// lies in this strip on any screen.
inline constexpr Rect kTopBannerStrip{.x = 0, .y = 0, .width = kWidth, .height = 150};
// Its medium rectangle (300 x 250 dp) at the bottom left, asked for on the settings, exit, loading,
// pause and result screens: those screens keep everything to the right of it or above it.
inline constexpr Rect kLargeBannerBox{.x = 0, .y = kHeight - 750, .width = 900, .height = 750};

// Screens without the large banner: the title across the top, the way back at the bottom left.
inline constexpr Rect kTitle{.x = 420, .y = 165, .width = 1080, .height = 120};
// A thumb's touch area (44 CSS pixels, 132 reference pixels on a 360-pixel-tall phone) stays clear of
// the bottom 21 CSS pixels, where a phone keeps its gesture bar: nothing to touch ends below 1010.
inline constexpr Rect kBack{.x = 60, .y = 900, .width = 260, .height = 100};
// Screens with the large banner: everything in the column to its right.
inline constexpr float kBannerFreeLeft = 940;
inline constexpr Rect kColumnTitle{
    .x = kBannerFreeLeft, .y = 165, .width = kWidth - kBannerFreeLeft - 40, .height = 120};
static_assert(kBannerFreeLeft >= kLargeBannerBox.x + kLargeBannerBox.width);
static_assert(kTitle.y >= kTopBannerStrip.height && kColumnTitle.y >= kTopBannerStrip.height);
inline constexpr Rect kColumnBack{.x = 1600, .y = 900, .width = 280, .height = 100};

inline constexpr float kTitleSize = 72;    // a screen's title
inline constexpr float kHeadingSize = 96;  // the game's name, the result's headline
inline constexpr float kBodySize = 44;     // texts in a panel
// The smallest text: 12 CSS pixels on a phone 360 pixels tall, where the reference screen is shown at
// a third of its size.
inline constexpr float kSmallestSize = 36;

// Places worked out from another element's rectangle r, for the parts that sit on or beside it.
// A band across r (as wide as r), `top` below r's top edge: a label over a button, a marker under it.
constexpr Rect band(Rect r, float top, float height) {
    return {.x = r.x, .y = r.y + top, .width = r.width, .height = height};
}
// `offset` taken from r's top left corner: a small mark in a corner of a button.
constexpr Rect within(Rect r, Rect offset) {
    return {.x = r.x + offset.x, .y = r.y + offset.y, .width = offset.width, .height = offset.height};
}
// r grown by `by` on every side: a glow around a button.
constexpr Rect grown(Rect r, float by) {
    return {.x = r.x - by, .y = r.y - by, .width = r.width + 2 * by, .height = r.height + 2 * by};
}

// The sound rows (Music, Sound, Commentary), one under the other: a label, a slider, and beside the
// first two their switches, beside the third its on/off marks. Offsets are from `left` and from the
// row's top.
struct SoundControlsLayout {
    float left, top, rowGap, rowHeight;
    float labelWidth, sliderLeft, sliderWidth, switchLeft, switchWidth;
    float sliderTop, sliderHeight;  // the slider sits lower and thinner than its row
    float marksTop, marksHeight;    // the commentary's ON and OFF words, inside their row
    float textSize;
};
// The sound controls in the column right of the large banner, their first row at top: the settings
// screen and the pause screen show the same block at different heights.
constexpr SoundControlsLayout soundControlsRightOfBanner(float top) {
    return {.left = kBannerFreeLeft,
            .top = top,
            .rowGap = 140,  // a thumb's touch area apart
            .rowHeight = 80,
            .labelWidth = 300,
            .sliderLeft = 310,
            .sliderWidth = 320,
            .switchLeft = 660,
            .switchWidth = 280,
            .sliderTop = 15,
            .sliderHeight = 50,
            .marksTop = 5,
            .marksHeight = 70,
            .textSize = 40};
}

// A rectangle of that size centred across the screen, its top at y.
constexpr Rect centred(float y, float width = 520, float height = 110) {
    return {.x = (kWidth - width) / 2, .y = y, .width = width, .height = height};
}
// A rectangle of that size centred in the column to the right of the large banner, its top at y.
constexpr Rect inColumn(float y, float width, float height) {
    return {.x = kBannerFreeLeft + (kWidth - kBannerFreeLeft - width) / 2,
            .y = y,
            .width = width,
            .height = height};
}

// A loading screen, with the large banner beside it.
struct LoadingLayout {
    Rect text, spinner;
};
inline constexpr LoadingLayout kLoading{
    .text = inColumn(400, 900, 120),
    .spinner = inColumn(560, 140, 140),
};

}  // namespace content::layout

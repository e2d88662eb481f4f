/*
 * Lays out a help panel inside whatever rectangle it is given: a title of fixed height, then the
 * lines sharing the rest equally, so one more line makes each of them shorter.
 */
#include "content/how_to_play.hpp"

#include <iterator>

#include "content/layout/screen_layout.hpp"

namespace content {
namespace {

constexpr const char* kLines[] = {
    "Tap when the marker is in the green (Space).",
    "Steer with the joystick or the arrow keys.",
    "Hold SPRINT (or Shift) while stamina lasts.",
};
constexpr float kMargin = 20, kTitleHeight = 56;
constexpr float kTitleSize = layout::kSmallestSize, kLineSize = layout::kSmallestSize;

}  // namespace

engine::Object& howToPlayPanel(Ui& ui, engine::Object& parent, const std::string& name, engine::Rect area) {
    engine::Object& group = ui.group(name, parent);
    ui.image(name + " Panel", group, area, "panel", Palette::panel());
    const float left = area.x + kMargin, width = area.width - 2 * kMargin;
    ui.text(name + " Title", group, {left, area.y + kMargin, width, kTitleHeight}, "How to play", kTitleSize,
            Palette::accent());
    // The lines share what the title leaves: a narrow panel wraps each of them onto two.
    const float lineHeight =
        (area.height - 2 * kMargin - kTitleHeight) / static_cast<float>(std::size(kLines));
    // In the settings screen's area (y 700, height 348) a line gets (348 - 40 - 56) / 3 = 84, so
    // the lines start at 776, 860 and 944 and end at 1028, one margin above the bottom.
    float y = area.y + kMargin + kTitleHeight;
    int n = 0;
    for (const char* line : kLines) {
        ui.text(name + " Line " + std::to_string(++n), group, {left, y, width, lineHeight}, line, kLineSize);
        y += lineHeight;
    }
    return group;
}

}  // namespace content

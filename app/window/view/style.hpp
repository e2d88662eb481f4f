#pragma once
// The window's look, defined once: the colours of the chrome it draws around the game's elements
// (tracks, knobs, panels, edges), the roundness of panels and buttons, and the colours of its pictures.
#include "engine/ui.hpp"

namespace app::style {

using engine::Color;

inline constexpr Color kTrack{0.12f, 0.13f, 0.17f, 1};  // a slider's or scroll bar's groove
inline constexpr Color kFill{0.20f, 0.65f, 1.00f, 1};   // a slider's filled part, a held handle
inline constexpr Color kKnob{0.95f, 0.95f, 0.95f, 1};
inline constexpr Color kPanel{0.20f, 0.30f, 0.48f, 1};  // a button without a picture of its own
inline constexpr Color kPanelPressed{0.32f, 0.46f, 0.70f, 1};
inline constexpr Color kInk{0.08f, 0.08f, 0.10f, 1};   // outlines and marks on pictures
inline constexpr Color kGold{1.00f, 0.78f, 0.15f, 1};  // coins, trophies
inline constexpr Color kGo{0.25f, 0.90f, 0.35f, 1};    // a start light once it is time to go
inline constexpr Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};

// A panel's or button's corner radius: a share of its shorter side, 28 reference pixels at most.
constexpr float cornerRadius(const engine::Rect& r) {
    const float shorter = r.width < r.height ? r.width : r.height;
    return shorter * 0.18f < 28.0f ? shorter * 0.18f : 28.0f;
}

}  // namespace app::style

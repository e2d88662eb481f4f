#pragma once
// The sound settings' controls, the same in the menu's settings screen and the race's pause screen:
// the music, sound and commentary sliders, the music and sound switches and the commentary labels,
// wired to a sound settings component and its change handlers.
#include "content/ui_kit.hpp"
#include "game/menus/Sound_Manager.hpp"

namespace content {

// Lays the controls out in a 960-pixel-wide block from (left, top) (reference pixels), on `parent`.
void soundControls(Ui& ui, engine::Object& parent, game::Sound_Manager& sound, float left, float top);

}  // namespace content

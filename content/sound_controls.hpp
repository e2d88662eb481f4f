#pragma once
// The sound settings' controls, the same in the menu's settings screen and the race's pause screen:
// the music, sound and commentary sliders, the music and sound switches and the commentary labels,
// wired to a sound settings component and its change handlers.
#include "content/layout/screen_layout.hpp"
#include "content/ui_kit.hpp"
#include "game/menus/Sound_Manager.hpp"

namespace content {

// Lays the controls out as `at` says, on `parent`.
void soundControls(Ui& ui, engine::Object& parent, game::Sound_Manager& sound,
                   const layout::SoundControlsLayout& at);

}  // namespace content

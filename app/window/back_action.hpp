#pragma once
// What Escape (or a phone's back key) does in the game: it presses the screen's own way back, so that
// it does just what the player could do with the mouse. In a race that is the pause button, and on the
// pause screen the resume button; in the menus the shown screen's "Back", "OK", "No" or "Later", and on
// the main menu the exit button (which asks first).
#include "engine/world.hpp"

namespace app {

// True when it pressed something.
bool goBack(engine::World& world);

// When the window loses focus or is minimised: a running race pauses through its "pause" command, as
// long as the player could pause it now (its pause button shown and no screen over it). True when it did.
bool pauseRace(engine::World& world);

}  // namespace app

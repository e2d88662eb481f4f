#pragma once
// What Escape (or a phone's back key) does in the game: it presses the way back that the topmost shown
// screen names (content marks each screen's own, or that it has none), so that it does just what the
// player could do with the mouse: in a race the pause button, on the pause screen the resume button, in
// the menus the shown screen's "Back", "OK", "No" or "Later", and on the main menu the exit button
// (which asks first).
#include "engine/world.hpp"

namespace app {

// True when it pressed something.
bool goBack(engine::World& world);

// When the window loses focus or is minimised: a running race pauses as its "pause" command does, but
// without the command's ads, as long as the player could pause it now (the race screen's way back shown
// and no screen over it). True when it did.
bool pauseRace(engine::World& world);

}  // namespace app

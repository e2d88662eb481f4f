#pragma once
// The headless runner may use the window only through its frame saver: this one is reported, the saver not.
#include "app/window/frame_saver.hpp"
#include "app/window/view/game_view.hpp"

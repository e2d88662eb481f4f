#pragma once
// How this game's named pictures look in the window: every picture the scenes name has a drawing of its
// own (rounded panels and buttons, start lights, coins, locks, arrows, stars, trophies, the spinner...).
// A name not listed would keep the picture book's generated look.
#include "app/window/view/picture_book.hpp"

namespace app {

void addGamePictures(PictureBook& book);

}  // namespace app

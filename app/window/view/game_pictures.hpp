#pragma once
// How this game's named pictures look in the window: panels and buttons plain, the start circles and
// the joystick round, stars as stars (an empty one dimmed), horses as horses. Names not listed keep the
// picture book's generated look.
#include "app/window/view/picture_book.hpp"

namespace app {

void addGamePictures(PictureBook& book);

}  // namespace app

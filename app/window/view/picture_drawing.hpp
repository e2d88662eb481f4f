#pragma once
// The drawings of the game's own pictures (lock, arrows, coin, star, trophy, spinner, start light...),
// made of the painter's shapes in reference pixels within the picture's box, in one style: flat
// colour, a darker rim where the picture needs an edge.
#include "app/window/view/picture_book.hpp"
#include "engine/ui.hpp"

namespace app {

class UiPainter;

// Whether the shape is a drawing of its own (Horse and after) rather than a symbol over a panel.
bool isDrawing(Shape shape);
// Draws the picture in `box` in `color` (already tinted).
void drawPicture(UiPainter& painter, const Picture& picture, const engine::Rect& box, engine::Color color);

}  // namespace app

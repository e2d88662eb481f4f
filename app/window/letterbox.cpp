/*
 * Scales the reference area by one factor for both axes and centres it, then uses that factor and
 * the area's corner to map points either way.
 */
#include "app/window/letterbox.hpp"

#include <algorithm>

#include "engine/ui.hpp"

namespace app {

Letterbox letterbox(float windowWidth, float windowHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0) return box;
    // The tighter axis decides: a window twice the reference width but of its exact height gets
    // min(2, 1) = 1, with bars half a reference width wide left and right.
    box.scale = std::min(windowWidth / engine::kReferenceWidth, windowHeight / engine::kReferenceHeight);
    box.width = engine::kReferenceWidth * box.scale;
    box.height = engine::kReferenceHeight * box.scale;
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

glm::vec2 toReference(const Letterbox& box, glm::vec2 windowPoint) {
    // An empty window has no reference area: every point lies off it.
    if (box.scale <= 0) return {-1, -1};
    return {(windowPoint.x - box.x) / box.scale, (windowPoint.y - box.y) / box.scale};
}

glm::vec2 toWindow(const Letterbox& box, glm::vec2 referencePoint) {
    return {box.x + referencePoint.x * box.scale, box.y + referencePoint.y * box.scale};
}

}  // namespace app

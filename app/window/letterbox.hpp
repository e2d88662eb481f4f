#pragma once
// Fits the engine's reference resolution into a window of any size, keeping its aspect: bars above and
// below (letterbox) or left and right (pillarbox), and maps points between the two spaces.
#include <glm/glm.hpp>

namespace app {

// Where the reference area lies in a window, in window units (points or pixels, whichever went in).
struct Letterbox {
    float x = 0, y = 0;           // top left of the reference area
    float width = 0, height = 0;  // its size
    float scale = 0;              // window units per reference pixel; 0 for an empty window
};

// The largest reference-aspect area centred in a windowWidth x windowHeight window.
Letterbox letterbox(float windowWidth, float windowHeight);

// A window point to reference pixels; points on the bars map outside 0..kReference*.
glm::vec2 toReference(const Letterbox& box, glm::vec2 windowPoint);
// A reference point to the window.
glm::vec2 toWindow(const Letterbox& box, glm::vec2 referencePoint);

}  // namespace app

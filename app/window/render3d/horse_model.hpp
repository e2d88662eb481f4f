#pragma once
// The low-poly horse and its jockey, made in code: body, neck, head, ears, mane, tail and four legs of
// two segments each, posed for a point of the gallop. A horse's stride follows the distance it has run,
// so its hooves do not slide and a sprint is visibly quicker; a horse that is not running stands square.
#include <glm/glm.hpp>
#include <vector>

#include "app/common/gallop.hpp"

namespace app {

struct HorseLook {
    glm::vec3 coat{0.45f, 0.28f, 0.15f};
    glm::vec3 mane{0.12f, 0.08f, 0.06f};
    glm::vec3 silks{0.9f, 0.9f, 0.9f};  // the jockey's jacket and cap: the racer's colour
    bool socks = false;                 // white lower legs
    bool blaze = false;                 // a white stripe down the face
    bool champion = false;              // the upper tier: longer in the leg and leaner
};

// One box of the figure, in the horse's own space (+z ahead, +y up, the ground at y = 0).
struct HorsePart {
    glm::mat4 transform;  // of the unit cube
    float taper;          // the top face's size against the bottom's (1: a plain box)
    glm::vec3 colour;
};

// The figure at a point of the stride; galloping false: standing square (the phase is ignored).
std::vector<HorsePart> horseFigure(const HorseLook& look, float phase, bool galloping);

}  // namespace app

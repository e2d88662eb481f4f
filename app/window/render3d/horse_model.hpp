#pragma once
// The horse and its jockey, made in code from rounded parts: a barrel with chest and quarters, a neck
// and a head with its muzzle, four legs of two segments each, a mane in tufts and a tail in three
// pieces that swing behind the stride. A horse's stride follows the distance it has run, so its hooves
// do not slide and a sprint is visibly quicker; a horse that is not running stands square, its mane
// and tail hanging, or walks (the loss screen's horse on its way back, a horse easing off past the line).
// The winner's pose: the jockey sits up with the whip hand raised high, waving it with the stride, and the
// horse carries its head high and tosses it.
#include <glm/glm.hpp>
#include <vector>

#include "app/common/gallop.hpp"

namespace app {

enum class FaceMarking { Plain, Star, Blaze };

struct HorseLook {
    glm::vec3 coat{0.45f, 0.28f, 0.15f};
    glm::vec3 mane{0.12f, 0.08f, 0.06f};  // and tail
    glm::vec3 legs{0.45f, 0.28f, 0.15f};  // below the knees and hocks: the coat, or a bay's black
    glm::vec3 silks{0.9f, 0.9f, 0.9f};    // the jockey's jacket and cap: the racer's colour
    glm::vec3 trim{0.96f, 0.96f, 0.94f};  // the silks' hoop and the cap's peak
    FaceMarking face = FaceMarking::Plain;
    int socks = 0;          // white socks: none, the two hind legs, or all four
    float bulk = 1.0f;      // the girth of body and neck against an average horse's
    bool champion = false;  // the upper tier: longer in the leg and leaner
};

// One part of the figure, in the horse's own space (+z ahead, +y up, the ground at y = 0).
struct HorsePart {
    glm::mat4 transform;  // of the unit cube the part fills
    float taper;          // its top's size against its base's (1: the same)
    glm::vec3 colour;
    bool round;  // a rounded solid along its y axis, smoothly lit; else a box
};

enum class Gait { Stand, Walk, Gallop };

// The figure at a point of the stride (standing, the phase is ignored); triumph, 0..1, how far into the
// winner's pose.
std::vector<HorsePart> horseFigure(const HorseLook& look, float phase, Gait gait, float triumph = 0.0f);

}  // namespace app

#include "app/window/render3d/sky_area.hpp"

#include <algorithm>

namespace app {
namespace {

// The ray through a point of the screen, from the near plane to the far one, as the sky's vertex shader
// works it out: an affine function of the point, so its height is too.
glm::vec3 rayAt(const glm::mat4& inverse, glm::vec2 p) {
    const glm::vec4 far = inverse * glm::vec4(p, 1.0f, 1.0f), near = inverse * glm::vec4(p, -1.0f, 1.0f);
    return glm::vec3(far) / far.w - glm::vec3(near) / near.w;
}

// A ray's length is convex over the screen: at most that of a corner.
float longestRay(const glm::mat4& inverse) {
    float longest = 0.0f;
    for (const glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        longest = std::max(longest, glm::length(rayAt(inverse, c)));
    return longest;
}

// The convex polygon clipped to the half of the screen where `side` (affine) is not negative.
template <class Side>
std::vector<glm::vec2> clipped(const std::vector<glm::vec2>& polygon, const Side& side) {
    std::vector<glm::vec2> kept;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const glm::vec2 a = polygon[k], b = polygon[(k + 1) % polygon.size()];
        const float fa = side(a), fb = side(b);
        if (fa >= 0) kept.push_back(a);
        if ((fa >= 0) != (fb >= 0)) kept.push_back(a + (b - a) * (fa / (fa - fb)));
    }
    if (kept.size() < 3) kept.clear();
    return kept;
}

}  // namespace

std::vector<glm::vec2> skyArea(const glm::mat4& inverse, float lowest) {
    // A pixel whose ray climbs `lowest` has ray.y >= lowest * |ray| >= lowest * longest (lowest < 0) or
    // ray.y >= lowest * |ray| >= 0 (lowest >= 0, then taken as 0).
    const float bound = std::min(lowest, 0.0f) * longestRay(inverse);
    return clipped({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}},
                   [&](glm::vec2 p) { return rayAt(inverse, p).y - bound; });
}

SkySplit splitSky(const glm::mat4& inverse, const std::vector<glm::vec2>& area, float climb) {
    // ray.y >= climb * longest >= climb * |ray| (climb > 0): the ray surely climbs `climb`.
    const float bound = std::max(climb, 0.0f) * longestRay(inverse);
    auto above = [&](glm::vec2 p) { return rayAt(inverse, p).y - bound; };
    return {clipped(area, above), clipped(area, [&](glm::vec2 p) { return -above(p); })};
}

}  // namespace app

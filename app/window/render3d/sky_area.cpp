#include "app/window/render3d/sky_area.hpp"

#include <algorithm>

namespace app {

std::vector<glm::vec2> skyArea(const glm::mat4& inverse, float lowest) {
    // The ray through a point of the screen, from the near plane to the far one, as the sky's vertex
    // shader works it out: an affine function of the point, so its height is too.
    auto ray = [&](glm::vec2 p) {
        const glm::vec4 far = inverse * glm::vec4(p, 1.0f, 1.0f), near = inverse * glm::vec4(p, -1.0f, 1.0f);
        return glm::vec3(far) / far.w - glm::vec3(near) / near.w;
    };
    const glm::vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    float longest = 0.0f;  // a ray's length is convex over the screen: at most that of a corner
    for (const glm::vec2& c : corners) longest = std::max(longest, glm::length(ray(c)));
    // A pixel whose ray climbs `lowest` has ray.y >= lowest * |ray| >= lowest * longest (lowest < 0) or
    // ray.y >= lowest * |ray| >= 0 (lowest >= 0, then taken as 0).
    const float bound = std::min(lowest, 0.0f) * longest;
    auto above = [&](glm::vec2 p) { return ray(p).y - bound; };
    // The screen's square clipped to the half where `above` is not negative.
    std::vector<glm::vec2> area;
    for (int k = 0; k < 4; ++k) {
        const glm::vec2 a = corners[k], b = corners[(k + 1) % 4];
        const float fa = above(a), fb = above(b);
        if (fa >= 0) area.push_back(a);
        if ((fa >= 0) != (fb >= 0)) area.push_back(a + (b - a) * (fa / (fa - fb)));
    }
    if (area.size() < 3) area.clear();
    return area;
}

}  // namespace app

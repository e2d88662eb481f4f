#pragma once
// What a view can see: the six planes of its view-projection, for leaving out of a frame the geometry
// that would only be clipped away after the driver had shaded its vertices.
#include <array>
#include <glm/glm.hpp>

namespace app {

class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // Whether any of the box from lo to hi may be in view (a box near a corner may pass and not be).
    bool sees(glm::vec3 lo, glm::vec3 hi) const;
    bool sees(glm::vec3 centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(plane, (p, 1)) >= 0
};

}  // namespace app

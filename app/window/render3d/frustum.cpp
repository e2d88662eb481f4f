#include "app/window/render3d/frustum.hpp"

namespace app {

// Each plane is a sum or difference of the matrix's last row and one of the others: a point is in
// view where -w <= x, y, z <= w in clip space.
Frustum::Frustum(const glm::mat4& m) {
    const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                              {m[0][1], m[1][1], m[2][1], m[3][1]},
                              {m[0][2], m[1][2], m[2][2], m[3][2]},
                              {m[0][3], m[1][3], m[2][3], m[3][3]}};
    for (int k = 0; k < 3; ++k) {
        planes_[2 * k] = row[3] + row[k];
        planes_[2 * k + 1] = row[3] - row[k];
    }
}

bool Frustum::sees(glm::vec3 lo, glm::vec3 hi) const {
    for (const glm::vec4& p : planes_) {
        // The box's corner farthest along the plane's normal.
        const glm::vec3 corner(p.x >= 0 ? hi.x : lo.x, p.y >= 0 ? hi.y : lo.y, p.z >= 0 ? hi.z : lo.z);
        if (glm::dot(glm::vec3(p), corner) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::sees(glm::vec3 centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius * glm::length(glm::vec3(p))) return false;
    return true;
}

}  // namespace app

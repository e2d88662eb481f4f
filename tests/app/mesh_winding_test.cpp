// The 3D view culls faces seen from behind, so every solid's triangles must be wound to face out of
// it, whatever its transform (a mirroring one included), an open cone both ways, and the course's
// ground up toward the camera.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "app/window/render3d/mesh.hpp"

namespace {

glm::vec3 windingNormal(const app::MeshData& m, size_t k) {
    const glm::vec3 a = m.vertices[m.indices[k]].position, b = m.vertices[m.indices[k + 1]].position,
                    c = m.vertices[m.indices[k + 2]].position;
    return glm::cross(b - a, c - a);
}

// Each triangle of any area faces away from the solid's middle.
void expectOutward(const app::MeshData& m, glm::vec3 middle, const char* what) {
    ASSERT_FALSE(m.indices.empty());
    for (size_t k = 0; k + 2 < m.indices.size(); k += 3) {
        const glm::vec3 n = windingNormal(m, k);
        if (glm::length(n) < 1e-6f) continue;
        const glm::vec3 at = m.vertices[m.indices[k]].position;
        EXPECT_GT(glm::dot(n, at - middle), 0.0f) << what << ", triangle " << k / 3;
    }
}

TEST(MeshWinding, ClosedSolidsFaceOutwardUnderAnyTransform) {
    const glm::vec3 at(3, 1, -2);
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), at), 0.7f, glm::vec3(0.3f, 1, 0.2f));
    const glm::mat4 mirrored = glm::scale(turned, glm::vec3(-1.0f, 0.6f, 1.4f));
    for (const glm::mat4& t : {turned, mirrored}) {
        app::MeshData box, tapered, round;
        box.box(t, glm::vec4(1));
        tapered.taperedBox(t, 0.4f, glm::vec4(1));
        round.rounded(t, 0.7f, glm::vec4(1));
        expectOutward(box, at, "box");
        expectOutward(tapered, at, "tapered box");
        expectOutward(round, at, "rounded");
    }
}

TEST(MeshWinding, AConeIsWoundBothWaysAndTheGroundTowardTheSky) {
    app::MeshData cone;
    cone.cone({0, 1, 0}, 1.0f, 2.0f, 7, glm::vec4(1));
    int outward = 0, inward = 0;
    for (size_t k = 0; k + 2 < cone.indices.size(); k += 3)
        (glm::dot(windingNormal(cone, k), cone.vertices[cone.indices[k]].position - glm::vec3(0, 1.5f, 0)) > 0
             ? outward
             : inward)++;
    EXPECT_EQ(outward, 7);
    EXPECT_EQ(inward, 7);

    app::MeshData ground;
    ground.quad({0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, glm::vec4(1));  // wound facing down
    ground.quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, glm::vec4(1));  // and up
    ground.windToward(0, {0, 1, 0});
    for (size_t k = 0; k < ground.indices.size(); k += 3) EXPECT_GT(windingNormal(ground, k).y, 0.0f);
}

}  // namespace

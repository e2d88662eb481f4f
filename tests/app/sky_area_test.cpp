// The sky pass covers only the part of the screen where the sky can show: every pixel whose view ray
// climbs at least the lowest height asked for lies inside it, whatever way the camera looks, and
// little of the ground below the horizon does.
#include "app/window/render3d/sky_area.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

glm::mat4 inverseLooking(glm::vec3 ahead) {
    const glm::vec3 eye(0, 3, 0);
    const glm::vec3 up = std::abs(ahead.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::inverse(glm::perspective(glm::radians(42.0f), 16.0f / 9.0f, 0.3f, 700.0f) *
                        glm::lookAt(eye, eye + ahead, up));
}

float climb(const glm::mat4& inverse, glm::vec2 p) {
    const glm::vec4 far = inverse * glm::vec4(p, 1, 1), near = inverse * glm::vec4(p, -1, 1);
    return glm::normalize(glm::vec3(far) / far.w - glm::vec3(near) / near.w).y;
}

// Inside a convex polygon in order round, either way.
bool inside(const std::vector<glm::vec2>& area, glm::vec2 p) {
    int sides[2] = {0, 0};
    for (size_t k = 0; k < area.size(); ++k) {
        const glm::vec2 a = area[k], b = area[(k + 1) % area.size()];
        const float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::abs(c) > 1e-5f) ++sides[c > 0];
    }
    return sides[0] == 0 || sides[1] == 0;
}

TEST(SkyArea, HoldsEveryPixelThatClimbsHighEnoughWhereverTheCameraLooks) {
    constexpr float kLowest = -0.01f;
    const glm::vec3 aheads[] = {
        {0, 0, 1}, {0.6f, -0.2f, 0.8f}, {0, -0.5f, 1}, {0, 0.4f, 1}, {-1, 0.05f, 0.2f}};
    for (const glm::vec3& ahead : aheads) {
        const glm::mat4 inverse = inverseLooking(glm::normalize(ahead));
        const std::vector<glm::vec2> area = app::skyArea(inverse, kLowest);
        int left = 0, seen = 0;
        for (float x = -1; x <= 1.001f; x += 0.05f)
            for (float y = -1; y <= 1.001f; y += 0.05f) {
                const bool sky = climb(inverse, {x, y}) >= kLowest;
                EXPECT_TRUE(!sky || inside(area, {x, y})) << ahead.y << " at " << x << ", " << y;
                seen += sky;
                left += !sky && !inside(area, {x, y});
            }
        // Level, most of the ground below the horizon is left out.
        if (ahead == glm::vec3(0, 0, 1)) {
            EXPECT_GT(left, 300) << "of " << 41 * 41 - seen << " ground points";
        }
    }
}

// The sky above the hills is drawn without them: nothing the cut puts above may be lower than the
// hills' top, and every point of the area is in one of the two parts.
TEST(SkyArea, TheCutAboveTheHillsLeavesNoLowerPixelAboveAndLosesNone) {
    constexpr float kLowest = -0.01f, kHills = 0.06f;
    const glm::vec3 aheads[] = {{0, 0, 1}, {0.6f, -0.2f, 0.8f}, {0, 0.4f, 1}, {-1, 0.05f, 0.2f}};
    for (const glm::vec3& ahead : aheads) {
        const glm::mat4 inverse = inverseLooking(glm::normalize(ahead));
        const std::vector<glm::vec2> area = app::skyArea(inverse, kLowest);
        const app::SkySplit split = app::splitSky(inverse, area, kHills);
        EXPECT_LE(split.above.size(), 6u);
        EXPECT_LE(split.below.size(), 6u);
        int above = 0;
        for (float x = -0.99f; x <= 1; x += 0.05f)
            for (float y = -0.99f; y <= 1; y += 0.05f) {
                const bool up = !split.above.empty() && inside(split.above, {x, y});
                const bool down = !split.below.empty() && inside(split.below, {x, y});
                EXPECT_TRUE(!up || climb(inverse, {x, y}) >= kHills) << ahead.y << " at " << x << ", " << y;
                EXPECT_TRUE(!inside(area, {x, y}) || up || down) << ahead.y << " at " << x << ", " << y;
                above += up;
            }
        if (ahead.y > 0.3f) {
            EXPECT_GT(above, 400) << "looking up, most of the sky is above the hills";
        }
    }
}

TEST(SkyArea, NoneLookingStraightDownAndTheWholeScreenLookingUp) {
    EXPECT_TRUE(app::skyArea(inverseLooking({0, -1, 0}), -0.01f).empty());
    const std::vector<glm::vec2> up = app::skyArea(inverseLooking({0, 1, 0}), -0.01f);
    ASSERT_EQ(up.size(), 4u);
    for (const glm::vec2& corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        EXPECT_TRUE(inside(up, corner));
}

}  // namespace

// The horse figure's winner's pose, measured on its parts: the jockey's raised whip hand and the horse's
// head held higher, coming in with the pose's weight, at every point of the stride and in every gait.
#include "app/window/render3d/horse_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/window/render3d/horse_looks.hpp"

namespace {

// The highest corner of the parts, or of those in the horse's coat whose centre lies ahead of the chest
// (the neck, the head and its ears).
float topOf(const std::vector<app::HorsePart>& parts, const app::HorseLook* headOf = nullptr) {
    constexpr float kPastTheChest = 1.0f;  // world units ahead of the barrel's middle
    float top = -1e9f;
    for (const app::HorsePart& p : parts) {
        if (headOf && (p.colour != headOf->coat || glm::vec3(p.transform[3]).z < kPastTheChest)) continue;
        for (int k = 0; k < 8; ++k) {
            const glm::vec4 corner((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f : -0.5f, (k & 4) ? 0.5f : -0.5f, 1);
            top = std::max(top, (p.transform * corner).y);
        }
    }
    return top;
}

TEST(WinnersPose, RaisesTheWhipHandOverTheCapAndTheHorsesHeadAtEveryPointOfTheStride) {
    const app::HorseLook look = app::storeHorseLook(0);
    for (const app::Gait gait : {app::Gait::Gallop, app::Gait::Walk, app::Gait::Stand})
        for (float phase = 0.0f; phase < 1.0f; phase += 0.125f) {
            const auto plain = app::horseFigure(look, phase, gait);
            const auto half = app::horseFigure(look, phase, gait, 0.5f);
            const auto posed = app::horseFigure(look, phase, gait, 1.0f);
            EXPECT_EQ(plain.size() + 2, posed.size()) << "the fist and the whip";
            EXPECT_GT(topOf(posed), topOf(plain) + 0.6f) << "phase " << phase;
            EXPECT_GT(topOf(half), topOf(plain)) << "phase " << phase;
            EXPECT_GT(topOf(posed, &look), topOf(plain, &look) + 0.1f) << "phase " << phase;
        }
}

}  // namespace

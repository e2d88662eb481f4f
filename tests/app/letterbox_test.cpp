// Fitting the reference resolution into windows of any shape, and mapping points both ways.
#include "app/window/letterbox.hpp"

#include <gtest/gtest.h>

#include "engine/ui.hpp"

using app::letterbox;

namespace {

TEST(Letterbox, FitsTheReferenceAreaCentredWithBarsOnTheLongSide) {
    struct Case {
        float w, h;
        float x, y, width, height, scale;
    };
    const Case cases[] = {
        {1920, 1080, 0, 0, 1920, 1080, 1},    // the reference itself
        {960, 540, 0, 0, 960, 540, 0.5f},     // the window's default: same aspect, no bars
        {1280, 540, 160, 0, 960, 540, 0.5f},  // wider: bars left and right
        {960, 720, 0, 90, 960, 540, 0.5f},    // taller: bars above and below
        {3840, 1080, 960, 0, 1920, 1080, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const auto box = letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(box.x, c.x);
        EXPECT_FLOAT_EQ(box.y, c.y);
        EXPECT_FLOAT_EQ(box.width, c.width);
        EXPECT_FLOAT_EQ(box.height, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
    }
}

TEST(Letterbox, MapsWindowPointsToReferencePointsAndBack) {
    const auto box = letterbox(1280, 540);
    EXPECT_EQ(app::toReference(box, {160, 0}), glm::vec2(0, 0));
    EXPECT_EQ(app::toReference(box, {1120, 540}),
              glm::vec2(engine::kReferenceWidth, engine::kReferenceHeight));
    EXPECT_EQ(app::toReference(box, {640, 270}), glm::vec2(960, 540));
    const glm::vec2 onBar = app::toReference(box, {100, 270});
    EXPECT_LT(onBar.x, 0.0f);  // the bars lie outside the reference area, where no control is

    for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(123.5f, 1000), glm::vec2(1919, 1079)})
        EXPECT_EQ(app::toReference(box, app::toWindow(box, p)), p);
}

TEST(Letterbox, AnEmptyWindowHasNoReferenceArea) {
    const auto box = letterbox(0, 540);  // minimised
    EXPECT_EQ(box.scale, 0.0f);
    const glm::vec2 p = app::toReference(box, {10, 10});
    EXPECT_FALSE(engine::Rect({0, 0, engine::kReferenceWidth, engine::kReferenceHeight}).contains(p));
}

}  // namespace

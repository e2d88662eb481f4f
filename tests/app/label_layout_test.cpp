// Name labels over the horses never stack: a label that would overlap one placed before it rises just
// above it, and labels that are apart stay where they are.
#include "app/window/view/label_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct LayoutCase {
    const char* what;
    std::vector<engine::Rect> before;
    std::vector<float> ys;  // each label's top afterwards
};

TEST(LabelLayout, OverlappingLabelsRiseClearOfTheOnesPlacedBefore) {
    const LayoutCase cases[] = {
        {"apart", {{0, 100, 80, 30}, {200, 100, 80, 30}}, {100, 100}},
        {"one on another", {{0, 100, 80, 30}, {40, 110, 80, 30}}, {100, 70}},
        {"three in a pile", {{0, 100, 80, 30}, {10, 100, 80, 30}, {20, 95, 80, 30}}, {100, 70, 40}},
        {"rises past a gap too small", {{0, 100, 80, 30}, {0, 50, 80, 30}, {0, 110, 80, 30}}, {100, 50, 20}},
        {"touching edges are apart", {{0, 100, 80, 30}, {80, 100, 80, 30}}, {100, 100}},
    };
    for (const LayoutCase& c : cases) {
        std::vector<engine::Rect> labels = c.before;
        app::unstackLabels(labels);
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_FLOAT_EQ(labels[i].y, c.ys[i]) << c.what << ", label " << i;
            EXPECT_FLOAT_EQ(labels[i].x, c.before[i].x) << c.what;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(app::overlaps(labels[i], labels[j])) << c.what;
        }
    }
}

}  // namespace

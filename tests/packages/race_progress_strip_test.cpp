// The progress strip: markers slide along it in their racers' order, and however close the field runs
// no marker overlaps another or leaves the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "packages/race_positions/RaceProgressStrip.hpp"
#include "tests/support/test_world.hpp"

using namespace packages;

namespace {

// Each test fills a world through field() and then judges the strip only by the rectangles of the
// marker images. Index i stands for the same racer in the distances passed in, in racers and in
// dots, which is how a marker on the strip is traced back to its distance. strip points at the
// strip made by the latest field() call.
struct Strip : ::testing::Test {
    testing_support::TestWorld w;
    RaceProgressStrip* strip = nullptr;
    std::vector<engine::Object*> racers;
    std::vector<engine::Image*> dots;

    // Racers at these distances up a straight 100-unit course, with markers of these widths.
    void field(const std::vector<float>& at, const std::vector<float>& widths) {
        w->build([&](engine::World& world) {
            world.createObject("Course").addComponent<CoursePath>().waypoints = {{0, 0, 0}, {0, 0, 100}};
            engine::Object& hud = world.createObject("Hud");
            hud.addComponent<engine::Canvas>();
            strip = &world.createObject("Strip").addComponent<RaceProgressStrip>();
            strip->track = {460, 180, 840, 56};
            for (size_t i = 0; i < at.size(); ++i) {
                engine::Object& racer = world.createObject("Racer " + std::to_string(i));
                racer.transform().setLocalPosition({0, 0, at[i]});
                auto& tracker = racer.addComponent<RacePositionTracker>();
                engine::Object& marker = world.createObject("Marker " + std::to_string(i), &hud);
                engine::Image& dot = marker.addComponent<engine::Image>();
                // Every marker starts at the strip's left end, x = 460, so the markers overlap
                // until the strip itself has spread them out.
                dot.rect = {460, 180, widths[i], 56};
                marker.addComponent<engine::Text>().rect = dot.rect;
                strip->markers.push_back({&tracker, &marker});
                racers.push_back(&racer);
                dots.push_back(&dot);
            }
        });
        w.frames(10);
    }
};

TEST_F(Strip, MarkersKeepTheirRacersOrderApartAndOnTheStripHoweverCloseTheFieldRuns) {
    struct Case {
        const char* what;
        std::vector<float> at;
    };
    const Case cases[] = {
        {"all at the start", {0, 0, 0, 0, 0}},
        {"a bunch in the middle", {50, 50.5f, 51, 49.5f, 50}},
        {"all at the finish", {100, 100, 100, 100, 100}},
        {"spread out", {10, 30, 50, 70, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // field() appends to both lists. Without clearing, the second case would have ten dots but
        // only five distances in c.at, and the order check would index past its end.
        racers.clear();
        dots.clear();
        // One marker is wider than the rest, so spacing by a single fixed step would not do.
        // Together they take 4 * 56 + 96 = 320 of the track's 840 units, so a layout without
        // overlap exists.
        field(c.at, {56, 56, 96, 56, 56});
        std::vector<size_t> order(dots.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return dots[a]->rect.x < dots[b]->rect.x; });
        for (size_t k = 0; k < order.size(); ++k) {
            const engine::Rect& r = dots[order[k]]->rect;
            EXPECT_GE(r.x, strip->track.x);
            EXPECT_LE(r.x + r.width, strip->track.x + strip->track.width + 0.01f);
            if (k > 0) {
                const engine::Rect& before = dots[order[k - 1]]->rect;
                EXPECT_GE(r.x, before.x + before.width) << "markers overlap";
                // Equal distances may come in either order, hence LE. In the bunch, 49.5 comes
                // first, then the two at 50, then 50.5 and 51.
                EXPECT_LE(c.at[order[k - 1]], c.at[order[k]]) << "out of the racers' order";
            }
        }
        // The label moves with its dot.
        EXPECT_EQ(dots[0]->object().getComponent<engine::Text>()->rect.x, dots[0]->rect.x);
    }
}

}  // namespace

// The sprite flipbook: one tick every 0.1 s of game time, frames 0 .. n-2 then a hold, then from 1 again.
#include "game/menus/animation.hpp"

#include <gtest/gtest.h>

#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using testing_support::TestWorld;
using Pictures = std::vector<std::string>;

namespace {

constexpr float kTick = 0.1f;  // frames as long as a tick, so that each frame is one tick

engine::Image& makeFlipbook(TestWorld& w, Pictures frames) {
    engine::Image* image = nullptr;
    w->build([&](engine::World& world) {
        engine::Object& o = world.createObject("flipbook");
        image = &o.addComponent<engine::Image>();
        image->picture = "none";
        o.addComponent<game::animation>().sprAnim = std::move(frames);
    });
    w.frames(1, kTick);  // start: the first tick is due 0.1 s later
    return *image;
}

Pictures ticks(TestWorld& w, const engine::Image& image, int n) {
    Pictures shown;
    for (int i = 0; i < n; ++i) {
        w.frames(1, kTick);
        shown.push_back(image.picture);
    }
    return shown;
}

TEST(Flipbook, FourFramesCycleZeroOneTwoHoldOneTwoHold) {
    TestWorld w;
    auto& image = makeFlipbook(w, {"f0", "f1", "f2", "f3"});
    EXPECT_EQ(image.picture, "none");
    EXPECT_EQ(ticks(w, image, 9), (Pictures{"f0", "f1", "f2", "f2", "f1", "f2", "f2", "f1", "f2"}));
}

TEST(Flipbook, ShortListsShowAtMostTheFirstFrame) {
    const std::pair<Pictures, Pictures> cases[] = {
        {{}, {"none", "none", "none"}},
        {{"only"}, {"none", "none", "none"}},
        {{"a", "b"}, {"a", "a", "a"}},
    };
    for (const auto& [frames, shown] : cases) {
        TestWorld w;
        auto& image = makeFlipbook(w, frames);
        EXPECT_EQ(ticks(w, image, 3), shown) << frames.size() << " frames";
    }
}

TEST(Flipbook, TicksStandStillWhileTimeIsStopped) {
    TestWorld w;
    auto& image = makeFlipbook(w, {"f0", "f1", "f2", "f3"});
    ticks(w, image, 2);
    w->setTimeScale(0.0f);
    EXPECT_EQ(ticks(w, image, 5), Pictures(5, "f1"));
    w->setTimeScale(1.0f);
    EXPECT_EQ(ticks(w, image, 1), (Pictures{"f2"}));
}

}  // namespace

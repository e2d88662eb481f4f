// The helpers for a scene's references: a screen's shown state, watched without a search every frame.
#include "game/scene_refs.hpp"

#include <gtest/gtest.h>

#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::TestWorld;

TEST(ScreenWatch, FollowsTheCanvasOrTheObjectOfWhicheverScreenItIsGiven) {
    TestWorld w;
    engine::Object& withCanvas = w->createObject("win screen");
    auto& canvas = withCanvas.addComponent<engine::Canvas>();
    engine::Object& bare = w->createObject("loss screen");
    game::ScreenWatch watch;

    EXPECT_FALSE(watch.shown(nullptr));
    engine::Ref<engine::Object> screen = &withCanvas;
    EXPECT_TRUE(watch.shown(screen));
    canvas.setEnabled(false);  // a disabled canvas hides the screen though its object is active
    EXPECT_FALSE(watch.shown(screen));
    canvas.setEnabled(true);
    withCanvas.setActive(false);
    EXPECT_FALSE(watch.shown(screen));

    screen = &bare;  // another screen, with no canvas: its object says
    EXPECT_TRUE(watch.shown(screen));
    bare.setActive(false);
    EXPECT_FALSE(watch.shown(screen));
    screen = &withCanvas;
    withCanvas.setActive(true);
    EXPECT_TRUE(watch.shown(screen));
    w->destroy(withCanvas);
    w.frames(1);
    EXPECT_FALSE(watch.shown(screen));  // gone with its object
}

}  // namespace

#pragma once
// The game's view with its 3D frame on an offscreen window, for the tests that look at what a player
// sees: the window and the view, or a null view where no OpenGL ES 3 offscreen can be had. The view's
// painter reports what it draws to the window's layer, as the game's does, unless asked not to.
#include <gtest/gtest.h>

#include <memory>

#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "engine/log.hpp"
#include "tests/support/platform.hpp"

namespace testing_support {

// The small 16:9 frame the drawing tests look at.
inline constexpr int kWidth = 480, kHeight = 270;

struct GameView3d {
    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::GameView> view;

    GameView3d(int width, int height, bool reportPainting = true)
        : window(app::Window::open({.width = width, .height = height, .offscreen = true, .threeD = true})) {
        if (!window || !window->gl()) return;
        view = std::make_unique<app::GameView>(window->renderer());
        if (reportPainting) view->painter().reportTo(window->paintedTiles());
        if (!view->use3d(*window->gl())) view.reset();
    }
};

// A fixture over it, the game's log kept out of the output: a derived SetUp() first calls this one and
// returns when it skipped or failed.
template <int Width, int Height>
struct GameView3dTest : ::testing::Test {
    engine::LogCapture quiet;
    GameView3d offscreen{Width, Height};
    std::unique_ptr<app::Window>& window = offscreen.window;
    std::unique_ptr<app::GameView>& view = offscreen.view;

    void SetUp() override {
        SKIP_WITHOUT_OS("draw with OpenGL ES");
        ASSERT_TRUE(view) << "no OpenGL ES 3 offscreen";
    }
    bool ready() { return !IsSkipped() && !HasFatalFailure(); }
};

}  // namespace testing_support

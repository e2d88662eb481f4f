// The win's celebration over the real race scene's win screen, drawn offscreen: confetti falls over
// the screen once and is gone, and a star pops up bigger as it lights, then settles to its own size.
#include "app/window/view/result_flourish.hpp"

#include <gtest/gtest.h>

#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "content/game_content.hpp"
#include "game/race/ResultSummary.hpp"
#include "game/scene_names.hpp"
#include "tests/support/game_scenes.hpp"

namespace {

constexpr int kShotWidth = 480, kShotHeight = 270;

struct WinScreen : ::testing::Test {
    engine::LogCapture quiet;
    testing_support::GameScenes game;
    std::unique_ptr<app::Window> window =
        app::Window::open({.width = kShotWidth, .height = kShotHeight, .offscreen = true});
    std::unique_ptr<app::GameView> view;

    void SetUp() override {
        ASSERT_TRUE(window);
        view = std::make_unique<app::GameView>(window->renderer());
        game.load(content::kRaceScene);
        game.w.frames(2);
    }
    void showWin() {
        game.w->settings().setInt("Perfect0", 1);  // the first star is earned
        game.component<engine::Canvas>(game::names::kGameWinCanvas).setEnabled(true);
    }
    std::vector<uint8_t> frame() {
        window->clear();
        view->draw(*game.w, window->pixelBox());
        return window->readPixels();
    }
    // Pixels of a bright, saturated colour (confetti, gold) within a share of the frame.
    static int bright(const std::vector<uint8_t>& rgb, float x0, float y0, float x1, float y1) {
        int n = 0;
        for (int y = static_cast<int>(y0 * kShotHeight); y < static_cast<int>(y1 * kShotHeight); ++y)
            for (int x = static_cast<int>(x0 * kShotWidth); x < static_cast<int>(x1 * kShotWidth); ++x) {
                const uint8_t* p = &rgb[static_cast<size_t>(y * kShotWidth + x) * 3];
                const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
                n += hi > 150 && hi - lo > 60;
            }
        return n;
    }
};

TEST_F(WinScreen, ConfettiFallsOverItOnceAndIsGone) {
    showWin();
    // The left of the win screen holds nothing of its own (the large banner's place, no ad here).
    EXPECT_EQ(bright(frame(), 0, 0.3f, 0.45f, 1), 0) << "confetti before it has begun to fall";
    game.w.seconds(2.5);
    EXPECT_GT(bright(frame(), 0, 0.3f, 0.45f, 1), 30) << "no confetti under way";
    game.w.seconds(6);
    EXPECT_EQ(bright(frame(), 0, 0.3f, 0.45f, 1), 0) << "the confetti has fallen";
}

TEST_F(WinScreen, AStarPopsUpAsItLightsThenSettles) {
    showWin();
    const auto* summary = game.w->findObjectOfType<game::ResultSummary>();
    ASSERT_TRUE(summary);
    const engine::Image& star = *summary->stars[0];
    for (int k = 0; k < 300 && star.picture != summary->litStar; ++k) {
        frame();
        game.w.frames(1);
    }
    ASSERT_EQ(star.picture, summary->litStar);
    const float x0 = star.rect.x / engine::kReferenceWidth, y0 = star.rect.y / engine::kReferenceHeight;
    const float w = star.rect.width / engine::kReferenceWidth,
                h = star.rect.height / engine::kReferenceHeight;
    auto around = [&](const std::vector<uint8_t>& rgb) {  // the star's box and a half again around it
        return bright(rgb, x0 - w / 4, y0 - h / 4, x0 + w * 1.25f, y0 + h * 1.25f);
    };
    frame();  // first seen lit
    game.w.seconds(app::ResultFlourish::kPopSeconds / 2);
    const int popped = around(frame());
    game.w.seconds(app::ResultFlourish::kPopSeconds);
    const int settled = around(frame());
    EXPECT_GT(settled, 0);
    EXPECT_GT(popped, settled * 5 / 4) << "the star did not pop";
}

}  // namespace

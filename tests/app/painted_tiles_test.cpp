// The interface layer lays over the 3D frame only the tiles its painter drew on: the tiles it reports
// come out as rectangles that never overlap, and a frame composed from them is the frame composed from
// the whole layer, byte for byte, from the menu through a race, its pause screen and its win, with
// nothing left behind where a screen went away.
#include "app/window/painted_tiles.hpp"

#include <gtest/gtest.h>

#include "content/game_content.hpp"
#include "game/scene_names.hpp"
#include "tests/support/game_scenes.hpp"
#include "tests/support/game_view_3d.hpp"

namespace {

using app::PaintedTiles;
constexpr int T = PaintedTiles::kTile;

bool operator==(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

struct TilesCase {
    const char* name;
    std::vector<SDL_Rect> drawn;
    std::vector<SDL_Rect> rects;  // expected, in the order rows find them
};

class Tiles : public ::testing::TestWithParam<TilesCase> {};

// A layer of 3 x 2 tiles and a bit: its last column and row are cut short.
TEST_P(Tiles, ComeOutAsRectanglesThatDoNotOverlap) {
    PaintedTiles tiles({3 * T + 10, 2 * T + 5});
    for (const SDL_Rect& r : GetParam().drawn) tiles.add(r);
    const auto rects = tiles.rects();
    EXPECT_EQ(rects.size(), GetParam().rects.size());
    for (size_t i = 0; i < std::min(rects.size(), GetParam().rects.size()); ++i)
        EXPECT_TRUE(rects[i] == GetParam().rects[i])
            << i << ": " << rects[i].x << "," << rects[i].y << " " << rects[i].w << "x" << rects[i].h;
    tiles.clear();
    EXPECT_TRUE(tiles.rects().empty());
}

INSTANTIATE_TEST_SUITE_P(
    PaintedTiles, Tiles,
    ::testing::Values(
        TilesCase{"Nothing", {}, {}}, TilesCase{"APixel", {{T + 3, 4, 1, 1}}, {{T, 0, T, T}}},
        TilesCase{"NothingOutsideTheLayer", {{-20, -20, 20, 20}, {0, 3 * T, T, T}, {5, 5, 0, 9}}, {}},
        TilesCase{"AcrossATileEdge", {{T - 1, T - 1, 2, 2}}, {{0, 0, 2 * T, 2 * T}}},
        TilesCase{"CutAtTheLayersEdge", {{3 * T, 2 * T, 100, 100}}, {{3 * T, 2 * T, 10, 5}}},
        // An L: the top row's run is wider than the bottom's, so they stay two.
        TilesCase{"AnL", {{0, 0, 2 * T, 1}, {0, T, 1, 1}}, {{0, 0, 2 * T, T}, {0, T, T, T}}},
        // Two columns apart, each a run down both rows.
        TilesCase{
            "TwoColumns", {{0, 0, 1, 2 * T}, {2 * T, 0, 1, 2 * T}}, {{0, 0, T, 2 * T}, {2 * T, 0, T, 2 * T}}},
        TilesCase{"Everything", {{0, 0, 1000, 1000}}, {{0, 0, 3 * T + 10, 2 * T + 5}}}),
    [](const auto& c) { return std::string(c.param.name); });

// A tile left clear is dropped whole, the last column's cut to the layer as the tiles are.
TEST(PaintedTiles, KeepOnlyDropsTheTilesItIsToldAndAsksForEachCutToTheLayer) {
    PaintedTiles tiles({3 * T + 10, 2 * T + 5});
    tiles.add({0, 0, 1000, 1000});
    std::vector<SDL_Rect> asked;
    tiles.keepOnly([&](const SDL_Rect& tile) {
        asked.push_back(tile);
        return tile.x != T;  // the middle column is clear
    });
    ASSERT_EQ(asked.size(), 12u);  // 4 x 3, the last row 5 pixels high
    EXPECT_TRUE(asked[3] == (SDL_Rect{3 * T, 0, 10, T}));
    EXPECT_TRUE(asked[11] == (SDL_Rect{3 * T, 2 * T, 10, 5}));
    const auto rects = tiles.rects();
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_TRUE(rects[0] == (SDL_Rect{0, 0, T, 2 * T + 5}));
    EXPECT_TRUE(rects[1] == (SDL_Rect{2 * T, 0, T + 10, 2 * T + 5}));
}

// Two offscreen windows draw the same game: one lays the tiles its painter reported, the other the whole
// layer. Their frames must be the same bytes, frame after frame.
TEST(PaintedTiles, AFrameComposedFromTheTilesDrawnOnIsTheWholeLayersFrame) {
    SKIP_WITHOUT_OS("draw with OpenGL ES");
    testing_support::GameScenes game;
    testing_support::GameView3d tiled(480, 270), whole(480, 270, false);
    ASSERT_TRUE(tiled.view && whole.view) << "no OpenGL ES 3 offscreen";
    int compared = 0;
    size_t smallest = tiled.window->pixelSize().x * tiled.window->pixelSize().y;
    auto compare = [&](const char* when) {
        for (auto* side : {&tiled, &whole}) {
            side->window->clear();
            side->view->draw(*game.w, side->window->pixelBox());
        }
        smallest = std::min(smallest, static_cast<size_t>(tiled.window->paintedTiles()->area()));
        ASSERT_EQ(tiled.window->readPixels(), whole.window->readPixels()) << when;
        ++compared;
    };
    game.load(content::kMenuScene);
    for (int i = 0; i < 4; ++i) {
        game.w.seconds(0.25);
        compare("the menu");
    }
    game.load(content::kRaceScene);
    for (int i = 0; i < 12; ++i) {
        game.w.seconds(1.0);
        compare("the race");
    }
    auto& pause = game.component<engine::Canvas>(game::names::kGamePauseCanvas);
    pause.setEnabled(true);
    compare("the pause screen");
    pause.setEnabled(false);
    compare("the race again");
    game.component<engine::Canvas>(game::names::kGameWinCanvas).setEnabled(true);
    game.w.seconds(0.5);
    compare("the win");
    game.component<engine::Canvas>(game::names::kGameWinCanvas).setEnabled(false);
    game.w.frames(1);
    compare("the race after the win went");
    EXPECT_EQ(compared, 20);
    // In a race the interface covers a part of the screen, not all of it: the tiles left some out.
    EXPECT_LT(smallest, static_cast<size_t>(tiled.window->pixelSize().x * tiled.window->pixelSize().y));
}

}  // namespace

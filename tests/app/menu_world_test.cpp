// The world behind the menus, drawn offscreen through EGL from the real menu scene: every screen of
// the menu shows the course's sky and ground through its backdrop, the lighter quality keeps a still
// picture while the full one drifts, and the loading screen names the level it loads.
#include "app/window/view/menu_world.hpp"

#include <gtest/gtest.h>

#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "content/game_content.hpp"
#include "game/menus/MenuManager.hpp"
#include "tests/support/game_scenes.hpp"
#include "tests/support/game_view_3d.hpp"
#include "tests/support/platform.hpp"

namespace {

using testing_support::kHeight;
using testing_support::kWidth;
using Screen = void (game::MenuManager::*)();

struct MenuWorld3d : testing_support::GameView3dTest<kWidth, kHeight> {
    testing_support::GameScenes game;

    void SetUp() override {
        GameView3dTest::SetUp();
        if (!ready()) return;
        game.load(content::kMenuScene);
        game.w.frames(2);
    }
    game::MenuManager& menu() { return *game::MenuManager::instance.get(); }
    std::vector<uint8_t> frame() {
        window->clear();
        view->draw(*game.w, window->pixelBox());
        return window->readPixels();
    }
    static glm::ivec3 at(const std::vector<uint8_t>& rgb, float x, float y) {  // shares of the frame
        const size_t i = (static_cast<size_t>(y * kHeight) * kWidth + static_cast<size_t>(x * kWidth)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

TEST_F(MenuWorld3d, EveryMenuScreenShowsTheSkyAndTheGroundBehindIt) {
    const std::pair<const char*, Screen> screens[] = {
        {"main menu", &game::MenuManager::Enable_MenuCanvas},
        {"pop-up", &game::MenuManager::Enable_PopUpCanvas},
        {"rate us", &game::MenuManager::Enable_RateUSCanvas},
        {"your horse", &game::MenuManager::Enable_HorseSelectionCanvas},
        {"levels", &game::MenuManager::Enable_LevelSelectionCanvas},
        {"modes", &game::MenuManager::Enable_ModePanel},
        {"store", &game::MenuManager::Enable_StoreCanvas},
        {"settings", &game::MenuManager::Enable_SettingCanvas},
        {"exit", &game::MenuManager::Enable_ExitCanvas},
        {"privacy", &game::MenuManager::Enable_PrivacyCanvas},
        {"loading", &game::MenuManager::Enable_LoadingCanvas},
    };
    for (const auto& [name, screen] : screens) {
        (menu().*screen)();
        const auto rgb = frame();
        // At the left edge, clear of every screen's controls: the sky under the banner, the grass low down.
        const glm::ivec3 sky = at(rgb, 0.01f, 0.2f), grass = at(rgb, 0.01f, 0.8f);
        EXPECT_GT(sky.b, sky.r + 10) << name << ": no sky";
        EXPECT_GT(grass.g, grass.b) << name << ": no grass";
        EXPECT_GT(sky.r + sky.g + sky.b, grass.r + grass.g + grass.b + 30) << name << ": a flat backdrop";
    }
}

TEST_F(MenuWorld3d, TheCameraDriftsButTheLighterQualityKeepsAStillPicture) {
    menu().Enable_ModePanel();  // a screen with nothing of its own that moves
    for (const int memoryMB : {4096, 1024}) {
        game.w->app().setDeviceMemoryMB(memoryMB);
        const auto before = frame();
        game.w.seconds(10);
        EXPECT_EQ(frame() == before, memoryMB < 2048) << memoryMB << " MB";
    }
}

TEST_F(MenuWorld3d, HeldStillTheMainMenuKeepsOnePictureWhileTheClockRuns) {
    menu().Enable_MenuCanvas();  // the screen's horse turns and the camera behind it drifts
    const auto moving = frame();
    game.w.seconds(3);
    EXPECT_NE(frame(), moving);
    view->holdStill(true);
    const auto still = frame();
    game.w.seconds(3);
    EXPECT_EQ(frame(), still);
}

TEST_F(MenuWorld3d, TheLoadingScreenNamesTheLevelItLoads) {
    EXPECT_FALSE(app::MenuWorld::loadingCaption(*game.w)) << "no loading screen shown yet";
    game.w->settings().setInt("CurrentMode", 1);
    game.w->settings().setInt("CurrentLevel1", 6);
    menu().Enable_LoadingCanvas();
    const auto caption = app::MenuWorld::loadingCaption(*game.w);
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text, "Level 7");
    EXPECT_EQ(app::MenuWorld::levelBehind(*game.w), 6);
}

}  // namespace

// Escape's way back: the topmost shown screen's own way back, as content marks it, or nothing where a
// screen has none; first on small screens of our own, then on every screen of the three real scenes.
#include "app/window/back_action.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "content/game_content.hpp"
#include "content/ui_kit.hpp"
#include "engine/ui.hpp"
#include "game/race/GameManager.hpp"
#include "game/scene_names.hpp"
#include "tests/game/ads/ad_networks_fixture.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/game_scenes.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace names = game::names;

struct BackActionTest : ::testing::Test {
    testing_support::TestWorld world;
    std::map<std::string, engine::Canvas*> canvases;
    std::map<std::string, engine::Button*> buttons;
    std::vector<std::string> pressed;

    // A screen of its own canvas at that sort order, with its way back (none when `back` is empty).
    engine::Canvas& screen(engine::World& w, const std::string& name, int sortOrder,
                           const std::string& back) {
        auto& c = w.createObject(name).addComponent<engine::Canvas>();
        c.sortOrder = sortOrder;
        canvases[name] = &c;
        content::Ui ui{w};
        if (back.empty()) {
            ui.noWayBack(c.object());
            return c;
        }
        engine::Button& b = ui.button(back, c.object(), {0, 0, 100, 100}, back, nullptr);
        b.addListener([this, back] { pressed.push_back(back); });
        buttons[back] = &b;
        ui.wayBack(c.object(), b);
        return c;
    }
};

TEST_F(BackActionTest, PressesTheTopmostScreensWayBackAndNothingOverAScreenWithout) {
    world->build([&](engine::World& w) {
        screen(w, "Menu", 0, "Exit");
        screen(w, "Store", 1, "Store Back");
        screen(w, "Error", 8, "Error OK");
        screen(w, "Loading", 9, "").setEnabled(false);
    });
    // The error over the store: its OK, though the store's Back is shown too.
    EXPECT_TRUE(app::goBack(*world));
    canvases["Error"]->setEnabled(false);
    EXPECT_TRUE(app::goBack(*world));
    canvases["Store"]->object().setActive(false);
    EXPECT_TRUE(app::goBack(*world));
    // A screen without a way back keeps Escape from the ones below it.
    canvases["Loading"]->setEnabled(true);
    EXPECT_FALSE(app::goBack(*world));
    canvases["Loading"]->setEnabled(false);
    // A way back that takes no input is no way back.
    buttons["Exit"]->interactable = false;
    EXPECT_FALSE(app::goBack(*world));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Error OK", "Store Back", "Exit"}));
}

// Every screen of the real scenes, shown over its scene's first screen where that lies below it: what
// Escape presses there ("" for nothing).
struct RealScreen {
    int scene;
    const char* screen;
    const char* back;
    friend void PrintTo(const RealScreen& s, std::ostream* os) { *os << s.screen; }
};

const std::vector<RealScreen> kRealScreens = {
    {content::kConsentScene, names::kPrivacyPanel, ""},
    {content::kConsentScene, names::kLoadingPanel, ""},
    {content::kMenuScene, names::kMenuCanvas, "Exit"},
    {content::kMenuScene, names::kPopUpCanvas, names::kPopUpOk},
    {content::kMenuScene, "SettingCanvas", "Settings Back"},
    {content::kMenuScene, "ModeCanvas", "Mode Back"},
    {content::kMenuScene, "LevelSelectionCanvas", "Level Back"},
    {content::kMenuScene, "StoreCanvas", "Store Back"},
    {content::kMenuScene, names::kErrorCanvas, "Error OK"},
    {content::kMenuScene, "HorseSelectionCanvas", "Horses Back"},
    {content::kMenuScene, "ExitCanvas", "Exit No"},
    {content::kMenuScene, "PrivacyCanvas", "Privacy Back"},
    {content::kMenuScene, "RateusCanvas", "Rate Later"},
    {content::kMenuScene, "LoadingCanvas", ""},
    {content::kRaceScene, names::kGamePlayUi, "Pause"},
    {content::kRaceScene, names::kExtraCanvas, ""},
    {content::kRaceScene, names::kScoreCardCanvas, ""},
    {content::kRaceScene, names::kGameWinCanvas, ""},
    {content::kRaceScene, names::kGameLooseCanvas, ""},
    {content::kRaceScene, names::kGamePauseCanvas, "Resume"},
    {content::kRaceScene, names::kRaceLoadingCanvas, ""},
};

// Canvases that are no screen of their own: the menu's horse behind everything, the wallet over screens.
const std::set<std::string> kOverlays = {"Display", names::kCoinsViewCanvas};

void show(engine::Object& screen, bool on) {
    screen.setActive(on);
    if (auto* canvas = screen.getComponent<engine::Canvas>()) canvas->setEnabled(on);
}

class RealScreens : public ::testing::TestWithParam<RealScreen> {};

INSTANTIATE_TEST_SUITE_P(EveryScreen, RealScreens, ::testing::ValuesIn(kRealScreens),
                         testing_support::CaseName{});

TEST_P(RealScreens, EscapePressesTheScreensOwnWayBack) {
    const RealScreen c = GetParam();
    testing_support::GameScenes game;
    game.load(c.scene);
    game.w.frames(1);
    std::vector<std::string> pressed;
    for (const auto& o : game.w->objects())
        if (auto* b = o->getComponent<engine::Button>())
            b->addListener([&pressed, name = o->name()] { pressed.push_back(name); });
    // Only the scene's first screen, and this one over it.
    const RealScreen* first = &*std::find_if(kRealScreens.begin(), kRealScreens.end(),
                                             [&](const RealScreen& s) { return s.scene == c.scene; });
    for (const RealScreen& s : kRealScreens)
        if (s.scene == c.scene) show(game.object(s.screen), false);
    auto order = [&](const char* screen) {
        for (const engine::Transform* t = &game.object(screen).transform(); t; t = t->parent())
            if (const auto* canvas = t->object().getComponent<engine::Canvas>()) return canvas->sortOrder;
        return 0;
    };
    if (order(first->screen) < order(c.screen)) show(game.object(first->screen), true);
    show(game.object(c.screen), true);
    for (engine::Transform* t = game.object(c.screen).transform().parent(); t; t = t->parent())
        show(t->object(), true);

    EXPECT_EQ(app::goBack(*game.w), *c.back != '\0');
    EXPECT_EQ(pressed, *c.back ? std::vector<std::string>{c.back} : std::vector<std::string>{});
}

// A new screen gets its way back, or says it has none: every canvas of the three scenes is a screen of the
// table, holds one, or is an overlay.
TEST(RealScreensTable, CoversEveryScreenOfTheThreeScenes) {
    for (int scene : {content::kConsentScene, content::kMenuScene, content::kRaceScene}) {
        testing_support::GameScenes game;
        game.load(scene);
        for (const auto& o : game.w->objects()) {
            const auto* canvas = o->getComponent<engine::Canvas>();
            if (!canvas || kOverlays.count(o->name())) continue;
            const bool listed =
                std::any_of(kRealScreens.begin(), kRealScreens.end(), [&](const RealScreen& s) {
                    return s.scene == scene &&
                           (o->name() == s.screen || o->getComponentInChildren<content::WayBack>(true));
                });
            EXPECT_TRUE(listed) << o->name() << " in scene " << scene << " is no screen of the table";
        }
        for (const auto& o : game.w->objects()) {
            if (!o->getComponent<content::WayBack>()) continue;
            EXPECT_TRUE(
                std::any_of(kRealScreens.begin(), kRealScreens.end(),
                            [&](const RealScreen& s) { return s.scene == scene && o->name() == s.screen; }))
                << o->name() << " has a way back but no row in the table";
        }
    }
}

// Losing focus pauses a running race as its pause button would, but asks for no ad: coming back to the
// game costs the player no interstitial.
TEST(FocusLost, PausesTheRaceWithoutAnAd) {
    using namespace ads_testing;
    AdRun run;
    engine::Canvas* hud = nullptr;
    run.build(AdScene()
                  .withRace()
                  .with(sequence({game::AdNetwork::ADMOBINTERSTITIAL}, game::AdNetwork::ZELTAADS, false))
                  .configured([&hud](game::AdsManager& ads) {
                      engine::World& w = ads.world();
                      hud = &w.createObject("GamePlayUi").addComponent<engine::Canvas>();
                      auto& pause = w.createObject("Pause", &hud->object()).addComponent<engine::Button>();
                      pause.rect = {0, 0, 10, 10};
                      hud->object().addComponent<content::WayBack>().button = &pause;
                  }));
    run.race->GamePlayUi = hud;
    run.settle();
    ASSERT_TRUE(app::pauseRace(*run.w));
    EXPECT_EQ(run.w->timeScale(), 0.0f);
    EXPECT_TRUE(run.w->audio().paused());
    run.ticks(3);
    EXPECT_EQ(run.onScreen(), "");
}

}  // namespace

// Texts a player sees at the same moment never overlap: the menu's screens one by one, and a race from
// its start through the finish to its result and pause screens, sampled as it runs. A text's ink is
// estimated from its length and size, centred in its rectangle as the window draws it (and wrapped to
// the rectangle's width). The markers on the progress strip pass one another by design and are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/menus/MenuManager.hpp"
#include "game/race/GameManager.hpp"
#include "tests/content/real_scene.hpp"

namespace {

using engine::Rect;
using testing_support::RealScene;

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

Rect ink(const engine::Text& t) {
    const float oneLine = 0.55f * t.fontSize * static_cast<float>(t.text.size());
    const float lines = std::max(1.0f, std::ceil(oneLine / std::max(1.0f, t.rect.width)));
    const float w = std::min(oneLine, t.rect.width), h = 1.15f * t.fontSize * lines;
    return {t.rect.x + (t.rect.width - w) / 2, t.rect.y + (t.rect.height - h) / 2, w, h};
}

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// "a / b" for each pair of visible texts whose ink overlaps.
std::vector<std::string> overlaps(engine::World& world) {
    std::vector<const engine::Text*> seen;
    for (engine::Text* t : world.findObjectsOfType<engine::Text>())
        if (t->shown() && !t->text.empty() && !engine::covered(t->object()) &&
            !endsWith(t->object().name(), " Tag"))
            seen.push_back(t);
    std::vector<std::string> found;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            if (meets(ink(*seen[i]), ink(*seen[j])))
                found.push_back(seen[i]->object().name() + " / " + seen[j]->object().name());
    return found;
}

TEST(TextOverlap, NoTwoTextsOfAMenuScreenOverlap) {
    RealScene menu(content::kMenuScene, [](engine::World& w) { w.settings().setInt("splash", 1); });
    using game::MenuManager;
    void (MenuManager::*screens[])() = {
        &MenuManager::Enable_MenuCanvas,    &MenuManager::Enable_PopUpCanvas,
        &MenuManager::Enable_RateUSCanvas,  &MenuManager::Enable_HorseSelectionCanvas,
        &MenuManager::Enable_ModePanel,     &MenuManager::Enable_LevelSelectionCanvas,
        &MenuManager::Enable_StoreCanvas,   &MenuManager::Enable_SettingCanvas,
        &MenuManager::Enable_ExitCanvas,    &MenuManager::Enable_PrivacyCanvas,
        &MenuManager::Enable_LoadingCanvas,
    };
    for (auto screen : screens) {
        (MenuManager::instance.get()->*screen)();
        if (screen == &MenuManager::Enable_StoreCanvas) {  // the player's way in draws the shown horse
            MenuManager::instance->Enable_HorseSelectionCanvas();
            menu.w.frames(1);
            menu.click("Open Store");
        }
        if (screen == &MenuManager::Enable_LevelSelectionCanvas) menu.click("Level 1");  // its details
        if (screen == &MenuManager::Enable_StoreCanvas) menu.click("Purchase_Button");   // the shortfall
        menu.w.seconds(0.6);
        EXPECT_EQ(overlaps(menu.world()), std::vector<std::string>{});
        menu.world().settings().setInt("splash", 1);
    }
}

TEST(TextOverlap, NoTwoTextsOfTheRaceOverlapFromTheStartToTheResults) {
    // Nobody rides, so the race runs its whole course to the loss screen, through a pause on the way.
    RealScene race(content::kRaceScene);
    game::GameManager& gm = *game::GameManager::instacne.get();
    const auto lost = [&] {
        const engine::Object* screen = gm.GameLoose_Canvas.get();
        const auto* canvas = screen ? screen->getComponent<engine::Canvas>() : nullptr;
        return canvas && canvas->enabled() && screen->activeInHierarchy();
    };
    for (int frame = 0; frame < 120 * 60; frame += 5) {
        race.w.frames(5);
        const auto found = overlaps(race.world());
        EXPECT_EQ(found, std::vector<std::string>{}) << "at " << race.world().time() << " s";
        if (!found.empty()) break;
        if (frame == 10 * 60)
            for (const char* screen : {"pause", "resume"}) {
                gm.dialogue_Functionality(screen);
                race.w.frames(1);
                EXPECT_EQ(overlaps(race.world()), std::vector<std::string>{}) << screen;
            }
        if (lost()) break;
    }
    ASSERT_TRUE(lost()) << "the race never ended";
    race.w.seconds(2);
    EXPECT_EQ(overlaps(race.world()), std::vector<std::string>{}) << "loss";
}

TEST(TextOverlap, NoTwoTextsOfTheWinScreenOverlap) {
    RealScene race(content::kRaceScene);
    game::GameManager::instacne->Win_Dialogue();
    race.w.seconds(2);
    EXPECT_EQ(overlaps(race.world()), std::vector<std::string>{});
}

TEST(TextOverlap, NoTwoTextsOfTheLossScreenOverlap) {
    RealScene race(content::kRaceScene);
    game::GameManager::instacne->Loose_Dialogue();
    race.w.frames(1);
    EXPECT_EQ(overlaps(race.world()), std::vector<std::string>{});
}

}  // namespace

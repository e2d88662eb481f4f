// The level list of the real menu scene rebuilt for another mode: what the previous mode's list showed
// (open icons, the highest-open marker, completed pictures) never stays on a level of this one.
#include <gtest/gtest.h>

#include <set>

#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "game/menus/modeselection.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct LevelList : ::testing::Test {
    engine::LogCapture quiet;  // the menu's diagnostics are not this test's business
    testing_support::TestWorld w;
    game::modeselection* modes = nullptr;

    void enterMenu() {
        w->setBuildList(content::buildList(nullptr));
        w->loadSceneNow(content::kMenuScene);
        w.frames(1);
        modes = game::modeselection::instance.get();
        ASSERT_NE(modes, nullptr);
    }
    // The levels whose button child `index` is shown (0 the open icon, 1 the marker).
    std::set<int> withChildShown(int index) const {
        std::set<int> found;
        for (size_t i = 0; i < modes->Level.size(); ++i)
            if (modes->Level[i]->object().child(index)->activeSelf()) found.insert(static_cast<int>(i));
        return found;
    }
    std::set<int> pictured(const std::string& picture) const {
        std::set<int> found;
        for (size_t i = 0; i < modes->Level.size(); ++i)
            if (modes->Level[i]->object().getComponent<engine::Image>()->picture == picture)
                found.insert(static_cast<int>(i));
        return found;
    }
};

TEST_F(LevelList, ChangingModeKeepsNothingOfThePreviousModesList) {
    engine::SettingsStore& store = w->settings();
    store.setInt("splash", 1);
    store.setInt("UnlockMode", 1);
    store.setInt("CurrentMode", 0);
    store.setInt("UnlockLevel0", 5);
    for (int i = 0; i < 5; ++i) store.setInt("Complete" + std::to_string(i), i);
    store.setInt("UnlockLevel1", 1);
    enterMenu();
    ASSERT_EQ(withChildShown(1), (std::set<int>{5}));  // the list was built for mode 1 first
    const std::string authored = modes->Level[9]->object().getComponent<engine::Image>()->picture;

    modes->Select_Mode(2);
    modes->Check_Level();
    EXPECT_EQ(withChildShown(0), (std::set<int>{0, 1}));
    EXPECT_EQ(withChildShown(1), (std::set<int>{1}));
    // Completion is shared by the modes, so the open levels 0 and 1 show it; locked ones never do.
    EXPECT_EQ(pictured(modes->Level_Complete), (std::set<int>{0, 1}));
    EXPECT_EQ(pictured(authored), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));

    modes->Select_Mode(1);  // and back: the first mode's list as it was
    modes->Check_Level();
    EXPECT_EQ(withChildShown(0), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(withChildShown(1), (std::set<int>{5}));
    EXPECT_EQ(pictured(modes->Level_Complete), (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace

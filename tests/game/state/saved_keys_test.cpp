// The saved keys: composed key names, defaults on a fresh store, and the mode-qualified current level.
#include "game/state/saved_keys.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "game/state/stored_index.hpp"
#include "tests/support/test_world.hpp"

using namespace game;
using testing_support::TestWorld;

namespace {

// No padding and no separator: 10 gives "Complete10".
TEST(SavedKeys, ComposedKeysAppendThePlainDecimalNumber) {
    EXPECT_EQ(composedKey(keys::CurrentLevel, 0), "CurrentLevel0");
    EXPECT_EQ(composedKey(keys::Complete, 10), "Complete10");
    EXPECT_EQ(composedKey(keys::Store_Object, 5), "Store_Object5");
}

TEST(SavedKeys, AFreshStoreReadsTheReadersDefaults) {
    TestWorld w;
    const engine::SettingsStore& store = w->settings();
    // The fallback is -1, so a level never written can be told from one stored as 0.
    EXPECT_EQ(store.getInt(composedKey(keys::Complete, 3), keys::CompleteFallback), -1);
    EXPECT_FLOAT_EQ(read(store, keys::Music), 0.5f);
    // These all default to full, unlike Music at 0.5, so the music's slider and its volume start
    // from different values.
    for (FloatKey k :
         {keys::Music_Slider, keys::Sound, keys::Sound_Slider, keys::Commentary, keys::Commentary_Slider})
        EXPECT_FLOAT_EQ(read(store, k), 1.0f) << k.name;
    EXPECT_EQ(read(store, keys::Music_Button), 1);
    EXPECT_EQ(read(store, keys::Sound_Button), 1);
    EXPECT_EQ(read(store, keys::StoreObject_Selected), 0);
    EXPECT_EQ(store.getInt(composedKey(keys::Store_Object, 0)), 0);
    EXPECT_EQ(currentLevel(store), 0);
}

TEST(SavedKeys, TheCurrentLevelIsTheCurrentModesAndTheModeIsReadAfresh) {
    TestWorld w;
    engine::SettingsStore& store = w->settings();
    // Both modes get a level before the mode itself is written. The unset mode reads as 0, so the
    // first read finds 4; after only the mode changes, the next read finds 7, so nothing is kept
    // between reads.
    store.setInt("CurrentLevel0", 4);
    store.setInt("CurrentLevel1", 7);
    EXPECT_EQ(currentLevel(store), 4);
    write(store, keys::CurrentMode, 1);
    EXPECT_EQ(modeKey(store, keys::CurrentLevel), "CurrentLevel1");
    EXPECT_EQ(currentLevel(store), 7);
}

TEST(SavedKeys, StoredLevelsOutsideTheirRangeReadAsOneCheckedLevel) {
    TestWorld w;
    engine::SettingsStore& store = w->settings();
    // The two reads treat a bad value differently. A current level outside 0..9 falls back to 0,
    // so 57 gives 0, while the open bound is clamped to the nearer end, so 57 gives 10 and -3
    // gives 0.
    struct Case {
        int stored, current, unlocked;
    };
    // The current level indexes levels 0..9; the open bound may reach 10, when every level is open.
    const Case cases[] = {{-3, 0, 0}, {0, 0, 0}, {9, 9, 9}, {10, 0, 10}, {57, 0, 10}};
    for (const Case& c : cases) {
        store.setInt("CurrentLevel0", c.stored);
        store.setInt("UnlockLevel0", c.stored);
        EXPECT_EQ(currentLevel(store), c.current) << c.stored;
        // This one returns the raw value with no range check, so it must not be used as an index.
        EXPECT_EQ(storedCurrentLevel(store), c.stored);
        EXPECT_EQ(unlockedLevel(store, 0), c.unlocked) << c.stored;
    }
}

TEST(StoredIndex, InRangeValuesPassAndOthersFallBackToZeroWithOneLineEach) {
    StoredIndexGuard guard("Menu");
    engine::LogCapture log;
    EXPECT_EQ(guard.resolve("StoreObject_Selected", 3, 6), 3);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(guard.resolve("StoreObject_Selected", 6, 6), 0);
    // The same bad value for the same key is reported once: four failing calls leave three lines.
    EXPECT_EQ(guard.resolve("StoreObject_Selected", 6, 6), 0);
    EXPECT_EQ(guard.resolve("StoreObject_Selected", -2, 6), 0);
    // With a count of 0 there is no valid index. The result is still 0, so a caller with an empty
    // list must not index with it.
    EXPECT_EQ(guard.resolve("CurrentLevel0", 0, 0), 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "error: Menu: stored StoreObject_Selected = 6 is outside 0..5; using 0",
                               "error: Menu: stored StoreObject_Selected = -2 is outside 0..5; using 0",
                               "error: Menu: stored CurrentLevel0 = 0 has nothing to index"}));
}

}  // namespace

// The settings store on real failing disks: a tmpfs that fills up and frees again, and a read-only
// mount. A player's finished races must reach the file however the disk behaves meanwhile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/world.hpp"
#include "tests/support/scratch_mount.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::readBytes;
using testing_support::ScratchMount;
using testing_support::TempDir;

#define SKIP_UNLESS_MOUNTED(m) \
    if (!(m).why().empty()) GTEST_SKIP() << (m).why()

// The keys a win writes, for race number `race`.
std::vector<std::pair<std::string, int32_t>> raceKeys(int32_t race) {
    const std::string level = std::to_string(race);
    return {{"WinCondition" + level, 1},
            {"Perfect" + level, 1},
            {"FirstPosition" + level, 1},
            {"Complete" + level, race},
            {"UnlockLevel0", race + 1},
            {"CurrentLevel0", race + 1},
            {"No", race + 1},
            {"Total_Cash", 750 * (race + 1)}};
}

void finishRace(SettingsStore& store, int32_t race) {
    for (const auto& [key, value] : raceKeys(race)) store.setInt(key, value);
}

// Every key of races 0..last holds its value, the later races' shared keys winning.
void expectRacesSaved(const fs::path& file, int32_t last) {
    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (int32_t race = 0; race <= last; ++race)
        for (const auto& [key, value] : raceKeys(race)) {
            if (key == "UnlockLevel0" || key == "CurrentLevel0" || key == "No" || key == "Total_Cash") {
                if (race != last) continue;
            }
            EXPECT_EQ(store.getInt(key, -1), value) << key << " of race " << race;
        }
}

bool nothingSetAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return false;
    return true;
}

TEST(SettingsStoreFullDisk, RacesFinishedWhileTheDiskIsFullAreSavedOnceItHasRoom) {
    ScratchMount disk(512 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const fs::path file = disk.path() / "settings.db";
    {
        LogCapture log;
        SettingsStore store(file);
        finishRace(store, 0);
        // Flushed, the log is cut to nothing, so the next write needs new room that a full disk lacks.
        store.flush();
        ASSERT_TRUE(disk.fill());
        finishRace(store, 1);
        finishRace(store, 2);
        // Proof that the disk really refused: one line, however many writes failed.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("cannot save settings")) << (log.lines().empty() ? "" : log.lines().front());
        disk.free();
        finishRace(store, 3);
        EXPECT_TRUE(log.contains("works again"));
    }
    expectRacesSaved(file, 3);
}

TEST(SettingsStoreFullDisk, WhatCouldNotBeSavedIsWrittenOnTheWayOut) {
    ScratchMount disk(512 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const fs::path file = disk.path() / "settings.db";
    {
        LogCapture log;
        SettingsStore store(file);
        finishRace(store, 0);
        store.flush();
        ASSERT_TRUE(disk.fill());
        finishRace(store, 1);
        EXPECT_TRUE(log.contains("cannot save settings"));
        disk.free();  // no write follows: closing the store must save race 1
    }
    expectRacesSaved(file, 1);
}

TEST(SettingsStoreFullDisk, AFullDiskAtStartKeepsTheStoreAndPlaysWithIt) {
    ScratchMount disk(512 * 1024);
    SKIP_UNLESS_MOUNTED(disk);
    const fs::path file = disk.path() / "settings.db";
    {
        SettingsStore store(file);
        finishRace(store, 0);
    }
    ASSERT_TRUE(disk.fill());
    {
        LogCapture log;
        SettingsStore store(file);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().find("damaged"), std::string::npos) << log.lines().front();
        EXPECT_EQ(store.getInt("Total_Cash"), 750);
        EXPECT_TRUE(nothingSetAside(disk.path()));
        finishRace(store, 1);
        disk.free();
        finishRace(store, 2);
    }
    expectRacesSaved(file, 2);
}

// A race as the game writes it, one key a write, between two scene loads: the menu's choice, the win's
// results, the next level. Levels and modes wrap as the game's do, so the store stays the game's size.
void playRace(World& world, int32_t race) {
    SettingsStore& store = world.settings();
    const int32_t mode = race / 10 % 4;
    const std::string level = std::to_string(race % 10);
    const std::string m = std::to_string(mode);
    world.loadSceneNow(0);
    store.setInt("CurrentMode", mode);
    store.setInt("CurrentLevel" + m, race % 10);
    store.setInt("No", race % 10);
    store.setInt("Store_Object0", 1);
    store.setInt("StoreObject_Selected", 0);
    world.loadSceneNow(1);
    for (const char* star : {"Perfect", "WinCondition", "FirstPosition"}) store.setInt(star + level, 1);
    store.setInt("Complete" + level, race % 10);
    store.setInt("UnlockLevel" + m, race % 10 + 1);
    store.setInt("Total_Cash", store.getInt("Total_Cash") + 750);
    store.setInt("CurrentLevel" + m, race % 10 + 1);
    store.setInt("No", race % 10 + 1);
    store.setFloat("Music", 0.5f);
    store.setFloat("Sound", 1.0f);
}

TEST(SettingsStoreSmallDisk, TheLogNeverFillsASmallDiskSoEveryRaceIsKept) {
    const struct Case {
        size_t bytes;
        int32_t races;
    } cases[] = {{256 * 1024, 30}, {1024 * 1024, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes / 1024) + " KB, " + std::to_string(c.races) + " races");
        ScratchMount disk(c.bytes);
        SKIP_UNLESS_MOUNTED(disk);
        const fs::path file = disk.path() / "settings.db";
        {
            LogCapture log;
            WorldOptions options;
            options.settingsPath = file;
            World world(options);
            world.setBuildList({{"menu", {}}, {"race", {}}});
            uintmax_t biggestLog = 0;
            for (int32_t race = 0; race < c.races; ++race) {
                playRace(world, race);
                std::error_code ec;
                biggestLog = std::max(biggestLog, fs::file_size(file.string() + "-wal", ec));
            }
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
            std::printf("%zu KB disk, %d races: the log reached %ju KB at most\n", c.bytes / 1024, c.races,
                        biggestLog / 1024);
        }
        LogCapture log;
        SettingsStore store(file);
        EXPECT_EQ(store.getInt("Total_Cash"), 750 * c.races);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
}

TEST(SettingsStoreReadOnly, AReadOnlyStoreIsReadAndPlayedAndLeftAsItWas) {
    TempDir folder;
    {
        SettingsStore store(folder.path() / "settings.db");
        finishRace(store, 0);
    }
    const std::string bytes = readBytes(folder.path() / "settings.db");
    ScratchMount view(folder.path());
    SKIP_UNLESS_MOUNTED(view);
    {
        LogCapture log;
        SettingsStore store(view.path() / "settings.db");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front().find("damaged"), std::string::npos) << log.lines().front();
        EXPECT_NE(log.lines().front().find("ead-only"), std::string::npos) << log.lines().front();
        EXPECT_EQ(store.getInt("Total_Cash"), 750);
        EXPECT_EQ(store.getInt("WinCondition0"), 1);
        finishRace(store, 1);  // reported once, at the start
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(store.getInt("Total_Cash"), 1500);
    }
    EXPECT_EQ(readBytes(folder.path() / "settings.db"), bytes);
    EXPECT_TRUE(nothingSetAside(folder.path()));
}

}  // namespace
}  // namespace engine

// Int keys that a hand-edited or older file holds in another form are read as the int they mean.
#include "game/state/stored_ints.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "engine/log.hpp"
#include "tests/support/temp_dir.hpp"

namespace game {
namespace {

// A composed key needs its number, and a plain key must not have one. A bare "Complete", a
// negative or lettered suffix, "Total_Cash2" and a different case are all refused; "Music" is a
// float key.
TEST(StoredInts, TheIntKeysArePlainAndComposedNamesOfTheSavedKeys) {
    for (const char* key :
         {"Total_Cash", "No", "Complete10", "CurrentLevel0", "Store_Object5", "Sound_Button"})
        EXPECT_TRUE(isIntKey(key)) << key;
    for (const char* key : {"Music", "Complete", "Complete-1", "CompleteX", "Total_Cash2", "total_cash"})
        EXPECT_FALSE(isIntKey(key)) << key;
}

TEST(StoredInts, WholeRealsAndTextsOfDigitsBecomeIntsAndTheRestStays) {
    testing_support::TempDir folder;
    const auto file = folder.path() / "settings.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The value column has no declared type, so SQLite keeps each value as inserted: '5000' stays
    // text and 4.0 stays a real. With an INTEGER column they would be converted here and nothing
    // would be left to repair.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                     "INSERT INTO settings VALUES ('Total_Cash', '5000'), ('UnlockLevel0', 4.0),"
                     "('Complete3', '-1'), ('No', 2.5), ('CurrentMode', 5000000000), ('Perfect2', 'yes'),"
                     "('Music', 0.25), ('splash', ' 1');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    {
        // The capture comes before the store, so it also sees anything logged while opening. The
        // scope closes the store before the file is opened again below.
        engine::LogCapture log;
        engine::SettingsStore store(file);
        repairStoredInts(store);
        EXPECT_EQ(store.getInt("Total_Cash"), 5000);
        EXPECT_EQ(store.getInt("UnlockLevel0"), 4);
        EXPECT_EQ(store.getInt("Complete3"), -1);
        EXPECT_TRUE(log.contains(
            "setting \"Total_Cash\" held the text \"5000\"; read it as 5000 and saved it as an int"));
        EXPECT_TRUE(log.contains("setting \"UnlockLevel0\" held the real 4"));
        // Not an int in any form: left as it was, read as the default and named when read.
        EXPECT_EQ(store.getFloat("No"), 2.5f);
        // 5000000000 is above the int maximum of 2147483647, so it is left alone and not cut down
        // to fit.
        EXPECT_EQ(store.getInt("CurrentMode", -1), -1);
        EXPECT_EQ(store.getInt("Perfect2", -1), -1);
        // The leading space makes ' 1' more than digits, so it is not converted.
        EXPECT_EQ(store.getInt("splash", -1), -1);
        EXPECT_FLOAT_EQ(store.getFloat("Music"), 0.25f);  // a float key keeps its float
        for (const char* key : {"\"No\"", "\"CurrentMode\"", "\"Perfect2\"", "\"splash\""}) {
            const auto named = [key](const std::string& line) { return line.find(key) != std::string::npos; };
            // Exactly one line for each key over the repair and the reads together, so a bad value
            // is named but not repeated.
            EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(), named), 1) << key;
        }
    }
    // A second store on the same file shows that the repaired ints were saved, not just held in
    // memory.
    engine::SettingsStore reopened(file);
    EXPECT_EQ(reopened.getInt("Total_Cash"), 5000);
    EXPECT_EQ(reopened.getInt("UnlockLevel0"), 4);
}

}  // namespace
}  // namespace game

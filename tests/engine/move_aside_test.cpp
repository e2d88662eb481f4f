// Moving a damaged file aside never overwrites anything, and says at once when it cannot look.
#include "engine/move_aside.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(MoveAside, TakesTheFirstFreeNameWithItsCompanions) {
    testing_support::TempDir folder;
    const fs::path file = folder.path() / "settings.db";
    std::ofstream(file) << "damaged";
    std::ofstream(file.string() + "-wal") << "log";
    std::ofstream(file.string() + ".damaged") << "earlier";
    const MovedAside moved = moveAside(file, ".damaged", {"-wal"});
    EXPECT_EQ(moved.error, "");
    EXPECT_EQ(moved.path, file.string() + ".damaged.1");
    EXPECT_TRUE(fs::exists(file.string() + ".damaged.1-wal"));
    EXPECT_FALSE(fs::exists(file));
}

TEST(MoveAside, ANameTooLongToLookAtIsReportedNotTakenForAnExistingOne) {
    testing_support::TempDir folder;
    const fs::path file = folder.path() / std::string(250, 'n');  // room for the file, not for ".damaged"
    std::ofstream(file) << "damaged";
    const MovedAside moved = moveAside(file, ".damaged", {"-wal"});
    EXPECT_NE(moved.error.find("cannot look for"), std::string::npos) << moved.error;
    EXPECT_NE(moved.error.find("too long"), std::string::npos) << moved.error;
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace engine

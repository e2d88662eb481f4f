// The game's own data files: each write replaces the whole file or, when the disk refuses it, leaves
// the last one exactly as it was and says so in one line; no name reaches outside the data folder.
#include "engine/data_files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.hpp"
#include "tests/support/scratch_mount.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

TEST(DataFiles, AWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    testing_support::TempDir dir;
    engine::DataFiles files(dir.path() / "data");
    EXPECT_FALSE(files.read("ghost.bin"));  // none yet, and no line about it
    ASSERT_TRUE(files.write("ghost.bin", std::string(5000, 'a')));
    ASSERT_TRUE(files.write("ghost.bin", "short"));
    EXPECT_EQ(files.read("ghost.bin"), "short");
    EXPECT_EQ(files.writesSaved(), 2u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path() / "data")) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST(DataFiles, NoNameReachesOutsideTheFolder) {
    testing_support::TempDir dir;
    engine::DataFiles files(dir.path() / "data");
    for (const char* name : {"../escape", "/tmp/x", "", ".hidden", "a/b", "a b"}) {
        engine::LogCapture log;
        EXPECT_FALSE(files.write(name, "x")) << name;
        EXPECT_EQ(log.lines().size(), 1u) << name;
        EXPECT_FALSE(files.read(name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
}

TEST(DataFiles, AFullDiskKeepsTheLastFileAndSaysSoOnce) {
    testing_support::ScratchMount disk(64 * 1024);
    if (!disk.why().empty()) GTEST_SKIP() << disk.why();
    engine::DataFiles files(disk.path());
    ASSERT_TRUE(files.write("ghost.bin", "the record"));
    disk.fill();
    engine::LogCapture log;
    EXPECT_FALSE(files.write("ghost.bin", std::string(256 * 1024, 'b')));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("the last saved copy is kept"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(files.read("ghost.bin"), "the record");
    EXPECT_FALSE(fs::exists(disk.path() / "ghost.bin.new"));
    EXPECT_EQ(files.writesSaved(), 1u);
}

TEST(DataFiles, AFileFarLargerThanAnyOfOursIsNotRead) {
    testing_support::TempDir dir;
    engine::DataFiles files(dir.path());
    std::ofstream(dir.path() / "big.bin") << std::string(3000, 'x');
    engine::LogCapture log;
    EXPECT_FALSE(files.read("big.bin", 1000));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace

// PNG files through libpng: what is written reads back pixel for pixel, compressed; bad sizes, folders
// and files give one line.
#include "app/window/png_file.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace {

TEST(PngFile, WhatIsWrittenReadsBackPixelForPixelAndCompressed) {
    testing_support::TempDir dir;
    // A frame like the game's: large flat areas and a few edges.
    const int w = 960, h = 540;
    std::vector<uint8_t> rgb(size_t(w) * h * 3, 40);
    for (size_t i = 0; i < rgb.size(); i += 3)
        if ((i / 3) % w > 300 && (i / 3) / w < 200) rgb[i] = 220;
    rgb[5] = 7;  // one odd pixel
    const auto file = dir.path() / "frame.png";
    ASSERT_EQ(app::writePng(file, w, h, rgb), "");
    EXPECT_LT(std::filesystem::file_size(file), rgb.size() / 50);

    const app::PngImage read = app::readPng(file);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.width, w);
    EXPECT_EQ(read.height, h);
    EXPECT_EQ(read.rgb, rgb);
}

TEST(PngFile, BadSizesFoldersAndFilesGiveOneLine) {
    testing_support::TempDir dir;
    const std::vector<uint8_t> rgb(2 * 2 * 3, 0);
    for (const auto& [width, height] : {std::pair{2, 3}, {0, 4}, {-2, -2}})
        EXPECT_NE(app::writePng(dir.path() / "bad.png", width, height, rgb), "") << width << "x" << height;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "bad.png"));
    const std::string error = app::writePng(dir.path() / "no-such-folder" / "shot.png", 2, 2, rgb);
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);

    std::ofstream(dir.path() / "damaged.png") << "\x89PNG\r\n\x1a\nnot really";
    for (const char* name : {"damaged.png", "missing.png"}) {
        const app::PngImage read = app::readPng(dir.path() / name);
        EXPECT_NE(read.error.find(name), std::string::npos) << read.error;
        EXPECT_TRUE(read.rgb.empty());
    }
}

}  // namespace

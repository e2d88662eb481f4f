#pragma once
// PNG files of the game's frames, written and read through libpng: 8-bit RGB, compressed, so that
// screenshots and the tests' golden frames stay small.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace app {

// Writes a width x height image; rgb holds 3 bytes a pixel, rows top to bottom, no padding. Returns an
// empty string, or one line that says what went wrong.
std::string writePng(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgb);

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
    std::string error;         // empty when the file was read
};

// Reads any PNG file as 8-bit RGB (alpha, palettes and other depths are converted).
PngImage readPng(const std::filesystem::path& file);

}  // namespace app

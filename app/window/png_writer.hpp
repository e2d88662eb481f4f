#pragma once
// A small PNG encoder for screenshots: 8-bit RGB, no filtering, zlib stream of stored (uncompressed)
// deflate blocks. Larger files than a compressing encoder makes, but exact and dependency-free.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace app {

// CRC-32 (ISO 3309, as PNG chunks use it) of bytes, continuing from a previous crc (0 to start).
uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
// Adler-32 (as zlib streams end with it) of bytes.
uint32_t adler32(std::span<const uint8_t> bytes);

// The PNG file of a width x height image; rgb holds 3 bytes a pixel, rows top to bottom, no padding.
// Empty when the size does not match the pixels or is not positive.
std::vector<uint8_t> encodePng(int width, int height, std::span<const uint8_t> rgb);

// Encodes and writes the file. Returns an empty string, or one line that says what went wrong.
std::string writePng(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgb);

}  // namespace app

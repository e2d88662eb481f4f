// The screenshot encoder: checksums against their published check values, and files that decode back
// to the same pixels, across several stored blocks.
#include "app/window/png_writer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/app/png_reader.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

// Copies the characters without a terminating zero, so a checksum covers just the text shown. A
// literal with a zero byte inside would be cut there.
std::vector<uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(PngWriter, ChecksumsMatchTheirCheckValues) {
    EXPECT_EQ(app::crc32(bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(app::crc32(bytes("")), 0u);
    // The second argument is the checksum so far: "1234" followed by "56789" must give the same
    // value as all nine digits in one call.
    EXPECT_EQ(app::crc32(bytes("56789"), app::crc32(bytes("1234"))), 0xCBF43926u);  // continued
    EXPECT_EQ(app::adler32(bytes("Wikipedia")), 0x11E60398u);
    EXPECT_EQ(app::adler32(bytes("")), 1u);
    // Long enough for the sums to need their modulo many times over.
    const std::vector<uint8_t> ff(100'000, 0xFF);
    // Reducing after each byte keeps both sums below 65521, so neither overflows and b fits the
    // upper 16 bits. Unreduced, b would pass 10^12 here.
    uint32_t a = 1, b = 0;
    for (uint8_t v : ff) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(app::adler32(ff), b << 16 | a);
}

TEST(PngWriter, EncodesPixelsThatDecodeBack) {
    // 200x120 RGB: 72,120 bytes of image data, so more than one stored block.
    const int w = 200, h = 120;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    // A row is 600 bytes, so i / 600 is the row number. Row y starts at 105 * y modulo 256 (row 1:
    // 4200 + 1 gives 105), which differs for all 120 rows, so swapped or repeated rows show up.
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 7 + i / 600);
    const auto png = app::encodePng(w, h, rgb);

    const auto d = testing_support::decodePng(png);
    // Stops here on failure, because unfilteredPixels indexes the raw data without checking its
    // length.
    ASSERT_EQ(d.error, "");
    EXPECT_EQ(d.width, 200u);
    EXPECT_EQ(d.height, 120u);
    EXPECT_EQ(d.bitDepth, 8);
    EXPECT_EQ(d.colorType, 2);  // RGB
    EXPECT_EQ(d.compression, 0);
    EXPECT_EQ(d.filter, 0);
    EXPECT_EQ(d.interlace, 0);
    EXPECT_EQ(d.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // A stored block's length has 16 bits, so 72,120 bytes split into 65,535 and 6,585.
    EXPECT_EQ(d.storedBlocks, 2u);
    EXPECT_EQ(testing_support::unfilteredPixels(d), rgb);

    const auto tiny = testing_support::decodePng(app::encodePng(1, 1, bytes("\x01\x02\x03")));
    ASSERT_EQ(tiny.error, "");
    EXPECT_EQ(tiny.storedBlocks, 1u);
    // The leading 0 is the row's filter byte.
    EXPECT_EQ(tiny.raw, (std::vector<uint8_t>{0, 1, 2, 3}));
}

TEST(PngWriter, RefusesPixelsThatDoNotMatchTheSize) {
    const std::vector<uint8_t> rgb(12);
    EXPECT_TRUE(app::encodePng(2, 3, rgb).empty());  // 2x3 needs 18 bytes
    EXPECT_TRUE(app::encodePng(0, 4, {}).empty());
    // -2 * -2 * 3 is 12, the length of rgb, so comparing lengths alone would accept this size.
    EXPECT_TRUE(app::encodePng(-2, -2, rgb).empty());
    EXPECT_NE(app::writePng("/tmp/never-written.png", 2, 3, rgb), "");
}

TEST(PngWriter, WritesTheFileOrSaysWhyNot) {
    testing_support::TempDir dir;
    const std::vector<uint8_t> rgb(2 * 2 * 3, 0x80);
    const auto file = dir.path() / "shot.png";
    ASSERT_EQ(app::writePng(file, 2, 2, rgb), "");
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> written{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(written, app::encodePng(2, 2, rgb));

    const std::string error = app::writePng(dir.path() / "no-such-folder" / "shot.png", 2, 2, rgb);
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace

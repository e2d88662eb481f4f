#pragma once
// Reads back what app::encodePng writes, checking each part of the format on the way: signature,
// chunk CRCs, the header fields, the zlib stream's stored blocks and its Adler-32. For tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/window/png_writer.hpp"

namespace testing_support {

struct DecodedPng {
    uint32_t width = 0, height = 0;
    uint8_t bitDepth = 0, colorType = 0, compression = 0, filter = 0, interlace = 0;
    std::vector<std::string> chunks;  // chunk types in file order
    size_t storedBlocks = 0;
    std::vector<uint8_t> raw;  // the inflated image data: each row's filter byte, then its pixels
    std::string error;         // empty when every check passed
};

inline DecodedPng decodePng(const std::vector<uint8_t>& png) {
    DecodedPng d;
    auto be32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
               png[at + 3];
    };
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) return d.error = "signature", d;
    std::vector<uint8_t> zlib;
    for (size_t at = 8; at < png.size();) {
        if (at + 12 > png.size()) return d.error = "truncated chunk", d;
        const uint32_t length = be32(at);
        if (at + 12 + length > png.size()) return d.error = "chunk length", d;
        const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
        const std::span<const uint8_t> typeAndData(png.data() + at + 4, length + 4);
        if (app::crc32(typeAndData) != be32(at + 8 + length)) return d.error = "crc of " + type, d;
        const uint8_t* data = png.data() + at + 8;
        if (type == "IHDR") {
            if (length != 13) return d.error = "IHDR length", d;
            d.width = be32(at + 8);
            d.height = be32(at + 12);
            d.bitDepth = data[8];
            d.colorType = data[9];
            d.compression = data[10];
            d.filter = data[11];
            d.interlace = data[12];
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), data, data + length);
        }
        d.chunks.push_back(type);
        at += 12 + length;
    }
    // zlib: header, stored blocks only, Adler-32 of the inflated bytes.
    if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || (zlib[0] << 8 | zlib[1]) % 31 != 0)
        return d.error = "zlib header", d;
    size_t at = 2;
    for (bool last = false; !last;) {
        if (at + 5 > zlib.size()) return d.error = "truncated block", d;
        last = zlib[at] & 1;
        if ((zlib[at] >> 1) != 0) return d.error = "not a stored block", d;
        const uint16_t len = uint16_t(zlib[at + 1] | zlib[at + 2] << 8);
        const uint16_t nlen = uint16_t(zlib[at + 3] | zlib[at + 4] << 8);
        if (uint16_t(~len) != nlen) return d.error = "block length check", d;
        at += 5;
        if (at + len > zlib.size()) return d.error = "block past the end", d;
        d.raw.insert(d.raw.end(), zlib.begin() + long(at), zlib.begin() + long(at + len));
        at += len;
        ++d.storedBlocks;
    }
    if (at + 4 != zlib.size()) return d.error = "bytes after the last block", d;
    const uint32_t adler =
        uint32_t(zlib[at]) << 24 | uint32_t(zlib[at + 1]) << 16 | uint32_t(zlib[at + 2]) << 8 | zlib[at + 3];
    if (adler != app::adler32(d.raw)) return d.error = "adler32", d;
    return d;
}

// The pixels of a decoded RGB image with no filtering, rows top down.
inline std::vector<uint8_t> unfilteredPixels(const DecodedPng& d) {
    std::vector<uint8_t> rgb;
    const size_t row = size_t(d.width) * 3;
    for (size_t y = 0; y < d.height; ++y) {
        EXPECT_EQ(d.raw[y * (row + 1)], 0) << "row " << y << " filter";
        rgb.insert(rgb.end(), d.raw.begin() + long(y * (row + 1) + 1),
                   d.raw.begin() + long((y + 1) * (row + 1)));
    }
    return rgb;
}

}  // namespace testing_support

/*
 * Builds a PNG in memory and then writes it out in one go. encodePng() puts a filter byte before
 * each pixel row, zlibStored() wraps those bytes in a zlib stream, and putChunk() frames the
 * result. Two checksums cover different layers: Adler-32 the raw bytes before they are cut into
 * blocks, CRC-32 each chunk's type and data as stored in the file.
 */
#include "app/window/png_writer.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace app {
namespace {

// Works out, for each byte value, what eight single-bit CRC steps do to it, so that crc32() can
// take a byte at a time. Entry 128 shows the steps: seven shifts bring it to 1, and the eighth
// gives 0xEDB88320.
constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void putChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // An index, not an iterator, because the inserts below may move the buffer. It is taken after
    // the length, which the CRC leaves out.
    const size_t typeAt = out.size();
    // Four of the five characters: the literal's closing zero stays out of the file.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(std::span(out).subspan(typeAt)));
}

// A zlib stream of stored deflate blocks (each at most 65535 bytes) over raw.
std::vector<uint8_t> zlibStored(std::span<const uint8_t> raw) {
    constexpr size_t kMaxBlock = 65535;
    std::vector<uint8_t> z;
    // Five bytes of header per block; the 16 covers the last block's header, the 2 bytes in front
    // and the 4 of the checksum.
    z.reserve(raw.size() + raw.size() / kMaxBlock * 5 + 16);
    z.push_back(0x78);  // deflate, 32 KiB window
    z.push_back(0x01);  // no preset dictionary, fastest; (0x78 << 8 | 0x01) % 31 == 0
    size_t at = 0;
    // Runs at least once, so empty input still gets a final block. 100000 bytes give blocks of
    // 65535 and 34465, only the second marked last.
    do {
        const size_t n = std::min(kMaxBlock, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);  // BFINAL, BTYPE 00 (stored)
        const auto len = static_cast<uint16_t>(n);
        const auto nlen = static_cast<uint16_t>(~len);
        // Stored block lengths go low byte first, unlike the big-endian numbers elsewhere in the
        // file, and are followed by their complement.
        z.push_back(static_cast<uint8_t>(len & 0xFF));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(nlen & 0xFF));
        z.push_back(static_cast<uint8_t>(nlen >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    putBigEndian(z, adler32(raw));
    return z;
}

}  // namespace

uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc) {
    // Undoes the inversion of the return below, so passing one call's result into the next gives
    // the same CRC as one call over both parts.
    uint32_t c = ~crc;
    for (uint8_t b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

uint32_t adler32(std::span<const uint8_t> bytes) {
    constexpr uint32_t kMod = 65521;
    // a starts at 1 and sums the bytes, b sums the successive values of a: bytes 1, 2 give a = 2
    // then 4, b = 2 then 6, so 0x00060004.
    uint32_t a = 1, b = 0;
    // 5552 bytes is the longest run whose sums cannot overflow 32 bits before the modulo.
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = std::min(bytes.size(), at + 5552);
        for (; at < end; ++at) {
            a += bytes[at];
            b += a;
        }
        a %= kMod;
        b %= kMod;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> encodePng(int width, int height, std::span<const uint8_t> rgb) {
    if (width <= 0 || height <= 0) return {};
    const size_t row = static_cast<size_t>(width) * 3;
    // Keeps the subspan() calls below within rgb. The empty result marks the error for writePng();
    // an encoded image has at least its signature.
    if (rgb.size() != row * static_cast<size_t>(height)) return {};

    // Each row starts with its filter type, 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * static_cast<size_t>(height));
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        raw.push_back(0);
        const auto line = rgb.subspan(y * row, row);
        raw.insert(raw.end(), line.begin(), line.end());
    }

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, adaptive filters, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", zlibStored(raw));
    putChunk(png, "IEND", {});
    return png;
}

std::string writePng(const std::filesystem::path& file, int width, int height, std::span<const uint8_t> rgb) {
    const auto png = encodePng(width, height, rgb);
    if (png.empty())
        return "png: " + std::to_string(width) + "x" + std::to_string(height) + " does not match " +
               std::to_string(rgb.size()) + " bytes of pixels";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so the check after it also catches a write that
    // fails this late, as well as a failed open.
    out.close();
    if (!out) return "png: cannot write " + file.string();
    return {};
}

}  // namespace app

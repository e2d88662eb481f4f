/*
 * Writes mono 16-bit samples behind a fixed 44-byte header and reads such files back. create puts
 * down a header with no data counted, write appends after it, and close rewrites the header with
 * the final sizes. A failed write is remembered in failed_ and surfaces in close's result. readWav
 * expects exactly this layout and undoes the same 32767 scaling.
 */
#include "app/sound/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace app {
namespace {

constexpr int kHeaderBytes = 44;

// Low byte first, as WAV requires: 0x1234 goes out as 34 12.
void put16(std::vector<unsigned char>& out, uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xff));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}
void put32(std::vector<unsigned char>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}
uint32_t get(const std::string& bytes, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

std::unique_ptr<WavFile> WavFile::create(const std::filesystem::path& file, int sampleRate,
                                         std::string& error) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        error = "--audio-out: cannot write " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<WavFile> wav(new WavFile(f, sampleRate));
    wav->writeHeader();
    return wav;
}

WavFile::~WavFile() {
    close();
}

void WavFile::writeHeader() {
    // The sizes say what has been written so far, so that even a file cut short reads as a WAV.
    const auto data = static_cast<uint32_t>(std::min<int64_t>(samples_ * 2, UINT32_MAX - kHeaderBytes));
    std::vector<unsigned char> h;
    for (char c : std::string("RIFF")) h.push_back(static_cast<unsigned char>(c));
    // The RIFF size leaves out the first 8 bytes of the file: 100 samples make 200 + 36 = 236. The
    // cap on data keeps this sum within 32 bits.
    put32(h, data + kHeaderBytes - 8);
    for (char c : std::string("WAVEfmt ")) h.push_back(static_cast<unsigned char>(c));
    put32(h, 16);  // the format chunk's size
    put16(h, 1);   // PCM
    put16(h, 1);   // mono
    put32(h, static_cast<uint32_t>(sampleRate_));
    put32(h, static_cast<uint32_t>(sampleRate_) * 2);  // bytes a second
    put16(h, 2);                                       // bytes a sample
    put16(h, 16);                                      // bits a sample
    for (char c : std::string("data")) h.push_back(static_cast<unsigned char>(c));
    put32(h, data);
    std::fseek(file_, 0, SEEK_SET);
    if (std::fwrite(h.data(), 1, h.size(), file_) != h.size()) failed_ = true;
    std::fseek(file_, 0, SEEK_END);
}

void WavFile::write(std::span<const float> samples) {
    if (!file_) return;
    std::vector<unsigned char> out;
    out.reserve(samples.size() * 2);
    for (float s : samples) {
        // Full scale fits int16_t on both sides: 1 gives 32767 and -1 gives -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(out, static_cast<uint16_t>(v));
    }
    if (std::fwrite(out.data(), 1, out.size(), file_) != out.size()) failed_ = true;
    samples_ += static_cast<int64_t>(samples.size());
}

bool WavFile::close() {
    // Already closed: the destructor's call after an explicit close does nothing, and a repeated
    // close gives the same answer.
    if (!file_) return !failed_;
    writeHeader();
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

WavSound readWav(const std::filesystem::path& file) {
    WavSound wav;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The length is tested first, since get does not check its range. A file that cannot be opened
    // reads as empty and ends here too.
    if (bytes.size() < kHeaderBytes || bytes.compare(0, 4, "RIFF") != 0 ||
        bytes.compare(8, 8, "WAVEfmt ") != 0 || get(bytes, 20, 2) != 1 || get(bytes, 22, 2) != 1 ||
        get(bytes, 34, 2) != 16 || bytes.compare(36, 4, "data") != 0) {
        wav.error = "not a 16-bit mono PCM WAV file";
        return wav;
    }
    wav.sampleRate = static_cast<int>(get(bytes, 24, 4));
    // A header that promises more than the file holds is cut down: 1000 bytes claimed in a
    // 144-byte file leave 100, or 50 samples.
    const size_t size = std::min<size_t>(get(bytes, 40, 4), bytes.size() - kHeaderBytes);
    wav.samples.reserve(size / 2);
    // An odd last byte, half a sample, is dropped.
    for (size_t at = kHeaderBytes; at + 1 < kHeaderBytes + size; at += 2)
        wav.samples.push_back(static_cast<int16_t>(get(bytes, at, 2)) / 32767.0f);
    return wav;
}

}  // namespace app

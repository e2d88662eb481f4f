#pragma once
// A 16-bit PCM WAV file, mono, written as samples come: the header's sizes are put right when it closes.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace app {

class WavFile {
public:
    // nullptr with one line in `error` when the file cannot be written.
    static std::unique_ptr<WavFile> create(const std::filesystem::path& file, int sampleRate,
                                           std::string& error);
    ~WavFile();  // closes, with the sizes written
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    void write(std::span<const float> samples);  // -1..1, clipped
    bool close();                                // false when a write failed on the way
    int64_t samplesWritten() const { return samples_; }

private:
    WavFile(std::FILE* file, int sampleRate) : file_(file), sampleRate_(sampleRate) {}
    void writeHeader();

    std::FILE* file_;
    int sampleRate_;
    int64_t samples_ = 0;
    bool failed_ = false;
};

// A WAV file read back whole (for tests and tools): its samples in -1..1, or an error.
struct WavSound {
    int sampleRate = 0;
    std::vector<float> samples;
    std::string error;
};
WavSound readWav(const std::filesystem::path& file);

}  // namespace app

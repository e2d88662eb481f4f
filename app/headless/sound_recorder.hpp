#pragma once
// A headless run's sound (--audio-out): after each frame the world stepped, that frame's real time of
// the mixed sound goes to a WAV file, so that a seeded race can be listened to, or looked at.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/sound/mixer.hpp"
#include "app/sound/wav_file.hpp"
#include "engine/world.hpp"

namespace app {

class SoundRecorder {
public:
    static constexpr int kSampleRate = 22050;  // the clips' own rate: nothing is lost, the file stays small

    // nullptr with one line in `error` when the file cannot be written.
    static std::unique_ptr<SoundRecorder> open(const std::filesystem::path& file, std::string& error);

    void afterFrame(engine::World& world);  // after a frame that stepped
    bool close();                           // false when a write failed
    Mixer& mixer() { return mixer_; }

private:
    explicit SoundRecorder(std::unique_ptr<WavFile> wav) : wav_(std::move(wav)), mixer_(kSampleRate) {}

    std::unique_ptr<WavFile> wav_;
    Mixer mixer_;
    double owed_ = 0.0;  // samples due but not yet mixed (a frame rarely holds a whole number)
    std::vector<float> buffer_;
};

}  // namespace app

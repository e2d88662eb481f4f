/*
 * Turns each frame's unscaled time into whole samples, mixed from the world and appended to the
 * WAV file.
 */
#include "app/headless/sound_recorder.hpp"

#include <cmath>

namespace app {

std::unique_ptr<SoundRecorder> SoundRecorder::open(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<WavFile> wav = WavFile::create(file, kSampleRate, error);
    if (!wav) return nullptr;
    return std::unique_ptr<SoundRecorder>(new SoundRecorder(std::move(wav)));
}

void SoundRecorder::afterFrame(engine::World& world) {
    owed_ += world.unscaledDeltaTime() * kSampleRate;
    // At 60 frames a second 367.5 samples fall due: 367 now, 368 next frame.
    const double whole = std::floor(owed_);
    owed_ -= whole;
    buffer_.resize(static_cast<size_t>(whole));
    mixer_.mix(world, buffer_);
    wav_->write(buffer_);
}

bool SoundRecorder::close() {
    return wav_->close();
}

}  // namespace app

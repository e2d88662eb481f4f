#include "app/window/audio_out.hpp"

#include <string>

#include "engine/log.hpp"

namespace app {
namespace {

constexpr int kRate = 48000;
constexpr double kQueued =
    0.08;  // seconds kept queued: enough for a slow frame, short enough to follow the game

}  // namespace

AudioOut::AudioOut() : mixer_(kRate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::info(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    // No changes allowed: SDL converts to what the device takes, so the mixer's format holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        engine::Log::info(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

AudioOut::~AudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::update(engine::World& world) {
    if (!device_) return;
    const bool paused = world.audio().paused();
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
    if (paused) return;
    const auto queued = static_cast<size_t>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
    const auto wanted = static_cast<size_t>(kQueued * kRate);
    if (queued >= wanted) return;
    buffer_.resize(wanted - queued);
    mixer_.mix(world, buffer_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

}  // namespace app

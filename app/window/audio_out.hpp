#pragma once
// The window's sound: the mixer's tones played through SDL audio. Where there is no sound device it
// says so in one log line and stays silent; the game plays on either way.
#include <SDL.h>

#include <vector>

#include "app/sound/mixer.hpp"
#include "engine/world.hpp"

namespace app {

class AudioOut {
public:
    AudioOut();  // opens the default sound device, if there is one
    ~AudioOut();
    AudioOut(const AudioOut&) = delete;
    AudioOut& operator=(const AudioOut&) = delete;

    bool isOpen() const { return device_ != 0; }
    SDL_AudioDeviceID device() const { return device_; }  // 0 when silent
    // Once a frame: tops up the device's queue with what the world sounds like now. While the world's
    // audio is paused the device pauses too, keeping what it had queued.
    void update(engine::World& world);

    Mixer& mixer() { return mixer_; }

private:
    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
    Mixer mixer_;
    std::vector<float> buffer_;
};

}  // namespace app

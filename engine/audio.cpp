/*
 * Keeps playback as two flags and a position in seconds, which update() moves on until the clip
 * loops or stops.
 */
#include "engine/audio.hpp"

#include "engine/world.hpp"

namespace engine {

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    playing_ = !clip.empty();
    paused_ = false;
    position_ = 0.0f;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
}

void AudioSource::pause() {
    paused_ = playing_;
}
void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::update() {
    if (!playing_ || paused_ || world().audio().paused()) return;
    position_ += world().unscaledDeltaTime();
    if (position_ < clip.length) return;
    // Looping keeps the overshoot: a 2 s clip at 2.5 s goes on from 0.5 s. A zero length would
    // never leave the loop below, so it stops instead.
    if (loop && clip.length > 0.0f) {
        while (position_ >= clip.length) position_ -= clip.length;
    } else {
        stop();
    }
}

}  // namespace engine

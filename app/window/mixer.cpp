#include "app/window/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr float kGain = 0.3f;  // headroom for a few sources at full volume at once
// Seconds apart before a tone jumps to where its source is (a restart, a seek). The tone runs ahead of
// its source by what the device has queued, which stays well below this.
constexpr double kResync = 0.25;

}  // namespace

void Mixer::mix(engine::World& world, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (world.audio().paused()) return;  // everything stands still; the tones carry on when it lifts

    for (Voice& v : voices_) v.seen = false;
    for (engine::AudioSource* source : world.findObjectsOfType<engine::AudioSource>()) {
        if (!source->isActiveAndEnabled() || !source->isPlaying() || source->mute || source->volume <= 0)
            continue;
        auto it =
            std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
        const double position = source->playbackTime();
        if (it == voices_.end()) {
            voices_.push_back({source, position, position, false});
            it = voices_.end() - 1;
        }
        Voice& v = *it;
        v.seen = true;
        const float length = source->clip.length;
        const bool loop = source->loop && length > 0;
        // The source went back: it started over (a loop's wrap goes back by most of its length).
        const double back = v.lastPosition - position;
        const bool startedOver = back > 1e-6 && (!loop || back < length / 2);
        double apart = std::abs((loop ? std::fmod(v.t, length) : v.t) - position);
        if (loop) apart = std::min(apart, length - apart);  // across the loop's seam
        if (startedOver || apart > kResync) v.t = position;
        v.lastPosition = position;

        const Tone tone = tones_.find(source->clip, source->loop);
        const float gain = kGain * std::clamp(source->volume, 0.0f, 1.0f);
        const double step = 1.0 / sampleRate_;
        for (float& sample : out) {
            const double t = loop ? std::fmod(v.t, length) : v.t;
            sample += gain * toneSample(tone, source->clip.name, t, length);
            v.t += step;
        }
    }
    // Tones of sources that stopped, went away or went quiet are dropped; a new start begins afresh.
    std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace app

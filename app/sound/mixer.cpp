#include "app/sound/mixer.hpp"

#include <algorithm>
#include <cmath>

#include "app/common/gallop.hpp"
#include "content/sound_clips.hpp"
#include "engine/object.hpp"
#include "packages/camera_rig/CameraBrain.hpp"

namespace app {
namespace {

constexpr float kGain = 0.3f;  // headroom for a few sources at full volume at once
// Seconds apart before a clip jumps to where its source is (a restart, a seek). The clip runs ahead of
// its source by what the device has queued, which stays well below this.
constexpr double kResync = 0.25;

constexpr float kHoofGain = 0.35f;      // of a source's gain: the field's gallop stays under the caller
constexpr float kHearingScale = 12.0f;  // world units from the camera at which a horse sounds at half

// How loud a horse is heard from the camera: full beside it, fading with distance.
float nearness(float distance) {
    const float x = distance / kHearingScale;
    return 1.0f / (1.0f + x * x);
}

}  // namespace

void Mixer::mix(engine::World& world, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (world.audio().paused()) return;  // everything stands still; the clips carry on when it lifts
    mixSources(world, out);
    startStrikes(world, out.size());
    mixStrikes(out);
    for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::mixSources(engine::World& world, std::span<float> out) {
    for (Voice& v : voices_) v.seen = false;
    for (engine::AudioSource* source : world.findObjectsOfType<engine::AudioSource>()) {
        if (!source->isActiveAndEnabled() || !source->isPlaying() || source->mute || source->volume <= 0)
            continue;
        auto it =
            std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
        const double position = source->playbackTime();
        if (it == voices_.end()) {
            voices_.push_back({source, {}, nullptr, position, position, false});
            it = voices_.end() - 1;
        }
        Voice& v = *it;
        v.seen = true;
        if (v.clip != source->clip.name) {
            v.clip = source->clip.name;
            v.pcm = clips_.find(v.clip);
        }
        const Pcm* pcm = v.pcm;
        if (!pcm) continue;
        const double length = source->clip.length;
        const bool loop = source->loop && length > 0;
        // The source went back: it started over (a loop's wrap goes back by most of its length).
        const double back = v.lastPosition - position;
        const bool startedOver = back > 1e-6 && (!loop || back < length / 2);
        double apart = std::abs((loop ? std::fmod(v.t, length) : v.t) - position);
        if (loop) apart = std::min(apart, length - apart);  // across the loop's seam
        if (startedOver || apart > kResync) v.t = position;
        v.lastPosition = position;

        const float gain = kGain * std::clamp(source->volume, 0.0f, 1.0f);
        const double step = 1.0 / sampleRate_;
        for (float& sample : out) {
            const double t = loop ? std::fmod(v.t, length) : v.t;
            if (loop || t < length) sample += gain * pcm->at(t);
            v.t += step;
        }
    }
    // Clips of sources that stopped, went away or went quiet are dropped; a new start begins afresh.
    std::erase_if(voices_, [](const Voice& v) { return !v.seen; });
}

void Mixer::startStrikes(engine::World& world, size_t samples) {
    for (Horse& h : horses_) h.seen = false;
    if (gallopSceneLoads_ != world.sceneLoads()) {
        gallopSceneLoads_ = world.sceneLoads();
        engine::Object* carrier = world.find(content::clips::kGallopSource);
        gallop_ = carrier ? carrier->getComponent<engine::AudioSource>() : nullptr;
    }
    engine::AudioSource* gallop = gallop_.get();
    const bool audible = gallop && gallop->isActiveAndEnabled() && !gallop->mute && gallop->volume > 0;
    const auto* brain = world.findObjectOfType<packages::CameraBrain>();
    const Pcm* hooves[2] = {clips_.find(content::clips::kHoof.name),
                            clips_.find(content::clips::kHoofOther.name)};
    for (packages::HorseLocomotion* horse : world.findObjectsOfType<packages::HorseLocomotion>()) {
        auto it =
            std::find_if(horses_.begin(), horses_.end(), [&](const Horse& h) { return h.horse == horse; });
        const float strides = horse->distance() / kStrideLength;
        if (it == horses_.end()) {
            horses_.push_back({horse, strides, true});
            continue;
        }
        Horse& h = *it;
        h.seen = true;
        const float before = h.strides;
        h.strides = strides;
        if (!audible || !horse->running() || strides <= before || samples == 0) continue;
        const float distance =
            brain ? glm::length(horse->transform().position() - brain->transform().position()) : 0.0f;
        const float gain = kGain * kHoofGain * std::clamp(gallop->volume, 0.0f, 1.0f) * nearness(distance);
        // Every strike the stride passed since the last mix, placed where in these samples it fell; each
        // hoof strikes as the drawn horse puts it down, so what is heard keeps step with what is seen.
        for (int foot = 0; foot < 4; ++foot) {
            const float at = hoofDownPhase(kLegLead[foot]);
            for (float n = std::floor(before - at) + 1 + at; n <= strides; n += 1.0f) {
                const double share = (n - before) / (strides - before);
                const double delay = share * static_cast<double>(samples) / sampleRate_;
                if (const Pcm* pcm = hooves[foot % 2]) strikes_.push_back({pcm, -delay, gain});
            }
        }
    }
    std::erase_if(horses_, [](const Horse& h) { return !h.seen; });
}

void Mixer::mixStrikes(std::span<float> out) {
    const double step = 1.0 / sampleRate_;
    for (Strike& s : strikes_) {
        for (float& sample : out) {
            if (s.t >= 0) sample += s.gain * s.pcm->at(s.t);
            s.t += step;
        }
    }
    std::erase_if(strikes_, [](const Strike& s) { return s.t >= s.pcm->seconds(); });
}

}  // namespace app

#pragma once
// Mixes what the world should sound like into samples: each playing, unmuted source as its clip at its
// volume, and the gallop of every running horse (its hooves timed by its stride, louder near the
// camera, at the gallop source's volume); nothing while the world's audio is paused. No device
// involved, so what is heard can be tested.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/sound/clip_book.hpp"
#include "engine/audio.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"

namespace app {

class Mixer {
public:
    explicit Mixer(int sampleRate, ClipBook& clips = ClipBook::game())
        : sampleRate_(sampleRate), clips_(clips) {}

    // Fills out (mono, -1..1) with the next out.size() samples; each source's clip carries on from the
    // samples mixed before, and follows the source when it starts over or jumps.
    void mix(engine::World& world, std::span<float> out);

    int sampleRate() const { return sampleRate_; }

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        std::string clip;  // the clip's name as last mixed, and its sound
        const Pcm* pcm = nullptr;
        double t = 0;             // seconds into the clip, as mixed so far
        double lastPosition = 0;  // the source's own position at the last mix
        bool seen = false;
    };
    // One hoof's strike, mixed to its end.
    struct Strike {
        const Pcm* pcm;
        double t;  // seconds into the clip; below 0 it starts that much later
        float gain;
    };
    struct Horse {
        engine::Ref<packages::HorseLocomotion> horse;
        float strides = 0;  // strides run at the last mix
        bool seen = false;
    };

    void mixSources(engine::World& world, std::span<float> out);
    void startStrikes(engine::World& world, size_t samples);
    void mixStrikes(std::span<float> out);

    int sampleRate_;
    ClipBook& clips_;
    std::vector<Voice> voices_;
    std::vector<Horse> horses_;
    std::vector<Strike> strikes_;
    // The gallop's source, found once a scene (by name: the scene's effects source for the hooves).
    engine::Ref<engine::AudioSource> gallop_;
    uint64_t gallopSceneLoads_ = UINT64_MAX;
};

}  // namespace app

#pragma once
// Mixes what the world's audio sources should sound like into samples: each playing, unmuted source
// as its clip's tone at its volume, nothing while the world's audio is paused. No device involved, so
// what is heard can be tested.
#include <span>
#include <vector>

#include "app/window/tone_book.hpp"
#include "engine/audio.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"

namespace app {

class Mixer {
public:
    explicit Mixer(int sampleRate) : sampleRate_(sampleRate) {}

    // Fills out (mono, -1..1) with the next out.size() samples; each source's tone carries on from the
    // samples mixed before, and follows the source when it starts over or jumps.
    void mix(engine::World& world, std::span<float> out);

    ToneBook& tones() { return tones_; }
    int sampleRate() const { return sampleRate_; }

private:
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        double t = 0;             // seconds into the clip, as mixed so far
        double lastPosition = 0;  // the source's own position at the last mix
        bool seen = false;
    };

    int sampleRate_;
    ToneBook tones_;
    std::vector<Voice> voices_;
};

}  // namespace app

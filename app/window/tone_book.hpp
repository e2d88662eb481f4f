#pragma once
// What a clip sounds like in the window: the game ships no sound files, so every clip is a generated
// tone. A short clip is a beep, a long one a voice-like warble (the commentary), a looping one a melody
// (the music). The game's wiring may name a clip's tone; other clips get one made from their name.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio.hpp"

namespace app {

enum class ToneKind { Beep, Voice, Melody };

struct Tone {
    ToneKind kind = ToneKind::Beep;
    float frequency = 440.0f;  // in Hz: the beep's pitch, the voice's, the melody's lowest note
};

class ToneBook {
public:
    void set(std::string clipName, Tone tone) { tones_[std::move(clipName)] = tone; }
    Tone find(const engine::AudioClip& clip, bool loop) const;

private:
    std::unordered_map<std::string, Tone> tones_;
};

// The tone made from a clip's name and shape: kind from loop and length, pitch from a hash of the name.
Tone generatedTone(const engine::AudioClip& clip, bool loop);

// The tone's sample at t seconds into a clip of clipLength seconds (0: no length), in -1..1.
float toneSample(const Tone& tone, std::string_view clipName, double t, float clipLength);

}  // namespace app

#include "app/window/tone_book.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace app {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr float kBeepBelow = 1.0f;  // clips shorter than this many seconds are beeps

uint32_t fnv1a(std::string_view text, uint32_t h = 2166136261u) {
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

float semitones(float base, int n) {
    return base * std::pow(2.0f, static_cast<float>(n) / 12.0f);
}

// A gentle rise and fall over a span, so that notes and clips start and end without a click.
double envelope(double t, double length, double edge) {
    if (length <= 0) return 1.0;
    edge = std::min(edge, length / 2);
    return std::clamp(std::min(t, length - t) / edge, 0.0, 1.0);
}

}  // namespace

Tone ToneBook::find(const engine::AudioClip& clip, bool loop) const {
    if (auto it = tones_.find(clip.name); it != tones_.end()) return it->second;
    return generatedTone(clip, loop);
}

Tone generatedTone(const engine::AudioClip& clip, bool loop) {
    const uint32_t h = fnv1a(clip.name);
    if (loop) return {ToneKind::Melody, semitones(220.0f, static_cast<int>(h % 12))};
    if (clip.length > 0 && clip.length < kBeepBelow)
        return {ToneKind::Beep, semitones(440.0f, static_cast<int>(h % 19))};
    return {ToneKind::Voice, semitones(140.0f, static_cast<int>(h % 12))};
}

float toneSample(const Tone& tone, std::string_view clipName, double t, float clipLength) {
    if (t < 0 || (clipLength > 0 && t >= clipLength)) return 0.0f;
    const double f = tone.frequency;
    switch (tone.kind) {
        case ToneKind::Beep:
            return static_cast<float>(std::sin(kTwoPi * f * t) * envelope(t, clipLength, 0.01));
        case ToneKind::Voice: {
            // A pitch that wobbles 8% three times a second (phase integrated, so it stays smooth), with
            // harmonics, and a loudness in syllables of a fifth of a second.
            const double wobble = 0.08 / (kTwoPi * 3.0);
            const double phase = kTwoPi * f * (t - wobble * std::cos(kTwoPi * 3.0 * t));
            const double voice = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
            const double syllable = std::pow(std::sin(std::numbers::pi * 5.0 * t), 2.0);
            return static_cast<float>(voice / 1.75 * syllable * envelope(t, clipLength, 0.05));
        }
        case ToneKind::Melody: {
            // Quarter-second notes of a pentatonic scale picked by the clip's name, over a bass note a bar.
            constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
            constexpr double kNote = 0.25;
            const auto note = static_cast<uint32_t>(t / kNote);
            const double inNote = t - note * kNote;
            const uint32_t pick = fnv1a(clipName, note * 2654435761u);
            const double lead = std::sin(kTwoPi * semitones(tone.frequency, kScale[pick % 8]) * t);
            const double bass = std::sin(kTwoPi * f / 2 * t);
            const double sample = 0.7 * lead * envelope(inNote, kNote, 0.02) + 0.3 * bass;
            return static_cast<float>(sample * envelope(t, clipLength, 0.02));
        }
    }
    return 0.0f;
}

}  // namespace app

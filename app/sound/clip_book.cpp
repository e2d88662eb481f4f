/*
 * Looks clips up by name, decodes each from its embedded Ogg bytes on the first request and keeps
 * the result for later ones. Callers get a raw pointer to sound the book owns and read it through
 * at, which interpolates, so they can step at a rate other than the clip's. A clip that is missing
 * or broken is kept as nullptr.
 */
#include "app/sound/clip_book.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/sound/clip_data.hpp"
#include "engine/log.hpp"
// Last: stb_vorbis, the whole decoder in one header, defines one-letter macros (R, L, C) that would break
// any header read after it, such as fmt's.
#include <stb_vorbis.h>

namespace app {
namespace {

std::unique_ptr<Pcm> decode(const EmbeddedClip& clip) {
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(clip.ogg.data(), static_cast<int>(clip.ogg.size()), &channels,
                                                &rate, &samples);
    // The decoder reports failure as a negative count; freeing a null samples is harmless.
    if (frames <= 0 || channels <= 0 || !samples) {
        std::free(samples);
        engine::Log::error("audio: the clip \"" + std::string(clip.name) + "\" does not decode");
        return nullptr;
    }
    auto pcm = std::make_unique<Pcm>();
    pcm->sampleRate = rate;
    pcm->samples.resize(static_cast<size_t>(frames));
    // Mono: the channels' mean.
    for (int i = 0; i < frames; ++i) {
        // A stereo frame of 16384 and 0 sums to 16384, which over 65536 gives 0.25.
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += samples[static_cast<size_t>(i * channels + c)];
        pcm->samples[static_cast<size_t>(i)] = sum / (32768.0f * static_cast<float>(channels));
    }
    std::free(samples);
    return pcm;
}

}  // namespace

float Pcm::at(double t) const {
    const double x = t * sampleRate;
    if (x < 0 || samples.empty()) return 0.0f;
    const auto i = static_cast<size_t>(x);
    if (i >= samples.size()) return 0.0f;
    // With x = 2.25 and neighbours 0.4 and 0.8 the result is 0.5; after the last sample the line
    // slopes to 0.
    const float a = samples[i], b = i + 1 < samples.size() ? samples[i + 1] : 0.0f;
    return a + (b - a) * static_cast<float>(x - static_cast<double>(i));
}

ClipBook& ClipBook::game() {
    static ClipBook book;
    return book;
}

const Pcm* ClipBook::find(std::string_view name) {
    if (auto it = decoded_.find(name); it != decoded_.end()) return it->second.get();
    const auto clips = embeddedClips();
    const auto clip =
        std::find_if(clips.begin(), clips.end(), [&](const EmbeddedClip& c) { return c.name == name; });
    std::unique_ptr<Pcm> pcm;
    if (clip != clips.end())
        pcm = decode(*clip);
    else
        engine::Log::error("audio: no clip named \"" + std::string(name) + "\"; it plays silently");
    // Taken before the move below empties pcm.
    const Pcm* found = pcm.get();
    // A failure is stored too, so later lookups find the nullptr and neither decode nor log again.
    decoded_.emplace(std::string(name), std::move(pcm));
    return found;
}

std::vector<std::string> ClipBook::names() const {
    std::vector<std::string> all;
    for (const EmbeddedClip& c : embeddedClips()) all.emplace_back(c.name);
    return all;
}

}  // namespace app

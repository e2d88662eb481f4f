#pragma once
// What each clip sounds like: the game's own clips (sounds/), decoded from Ogg Vorbis with stb_vorbis
// the first time a clip is asked for, and kept.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Pcm {
    int sampleRate = 0;
    std::vector<float> samples;  // mono, -1..1
    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
    // The sound t seconds in, between samples by a straight line; 0 outside the clip.
    float at(double t) const;
};

class ClipBook {
public:
    // The game's clips, shared by every mixer of the process.
    static ClipBook& game();

    // nullptr for a name no clip has, or a clip that does not decode (said once in the log).
    const Pcm* find(std::string_view name);
    std::vector<std::string> names() const;  // every clip the build carries

private:
    std::map<std::string, std::unique_ptr<Pcm>, std::less<>> decoded_;  // nullptr: failed
};

}  // namespace app

// Fuzzes reading a ghost file: the input is the file's bytes. Decoding must refuse them with a reason or
// give a track whose poses are numbers at every time and whose own bytes decode to the same track.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "packages/ghost/GhostTrack.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto track = packages::GhostTrack::decode(bytes, why);
    if (!track) {
        if (why.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    for (const float t : {-1.0f, 0.0f, 0.05f, track->duration() / 2, track->duration(), 1e9f}) {
        const packages::GhostPose p = track->poseAt(t);
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.z) || !std::isfinite(p.heading))
            std::abort();
    }
    if (track->encode() != bytes) std::abort();  // a track read back is the one written
    return 0;
}

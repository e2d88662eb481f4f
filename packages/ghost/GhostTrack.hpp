#pragma once
// A ride kept to be ridden again: where a horse was and which way it faced, ten times a second from
// the race's release, and once more at the moment it crossed the line.
//
// Kept as bytes in this layout, all numbers little-endian (16 + 16 per sample + 4 bytes: about 6.5 KB
// for a race of 40 s):
//   "HRGT"            4 bytes, what the file is
//   version           uint16, 1
//   samples a second  uint16, 10
//   count             uint32, samples that follow, at least 2
//   duration          float32, seconds from the release to the crossing
//   count samples     float32 x, y, z (world units), heading (radians about +y, 0 facing +z)
//   checksum          uint32, FNV-1a of every byte before it
// Sample k is the pose k / 10 s after the release; the last one is the pose at the crossing.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packages {

struct GhostPose {
    glm::vec3 position{0.0f};
    float heading = 0.0f;  // radians about +y; 0 faces +z, as a transform's forward
};

class GhostTrack {
public:
    static constexpr int kSamplesPerSecond = 10;
    static constexpr float kSampleSeconds = 1.0f / kSamplesPerSecond;
    static constexpr float kLongestRace = 3600.0f;  // seconds: a longer track is no track of ours

    bool empty() const { return samples_.size() < 2; }
    float duration() const { return duration_; }  // seconds from the release to the crossing
    const std::vector<GhostPose>& samples() const { return samples_; }
    // The pose at t seconds after the release, between the two samples around it; held at either end.
    GhostPose poseAt(float t) const;

    // Follows a ride as it goes: the pose seen at t seconds after the release (t growing frame by
    // frame), from which the samples due since the last call are interpolated.
    void observe(float t, const GhostPose& pose);
    // Ends the ride at t, the crossing, with the pose seen then.
    void finish(float t, const GhostPose& pose);
    bool finished() const { return finished_; }
    void clear() { *this = {}; }

    std::string encode() const;
    // The track in bytes, or nullopt with the reason in `why` (damaged, cut short, not a track).
    static std::optional<GhostTrack> decode(std::string_view bytes, std::string& why);

private:
    std::vector<GhostPose> samples_;
    float duration_ = 0.0f;
    float lastTime_ = -1.0f;  // of the latest pose observed; -1 before the first
    GhostPose lastPose_;
    bool finished_ = false;
};

}  // namespace packages

/*
 * Records a ride as evenly spaced poses, plays it back by interpolation and converts it to and
 * from checksummed bytes. While recording, observe() turns poses seen at irregular times into
 * samples on the fixed grid, and finish() adds the crossing and sets the duration, after which
 * further poses are ignored. The final gap between samples may be shorter than the others, so
 * poseAt() and decode() both treat the duration as the time of the last sample.
 */
#include "packages/ghost/GhostTrack.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <glm/gtc/constants.hpp>

namespace packages {
namespace {

constexpr char kMagic[4] = {'H', 'R', 'G', 'T'};
constexpr uint16_t kVersion = 1;
constexpr size_t kHeaderBytes = 16, kSampleBytes = 16, kChecksumBytes = 4;

uint32_t fnv1a(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (const char c : bytes) {
        // The cast stops bytes of 0x80 and above from being sign-extended, which would change the
        // hash where char is signed.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// Shifting out the lowest byte first gives the same bytes whatever the machine's own order: 10 in
// two bytes is 0a 00.
void put(std::string& out, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
}
void putFloat(std::string& out, float f) {
    uint32_t v = 0;
    std::memcpy(&v, &f, sizeof v);
    put(out, v, 4);
}
// Does no bounds check of its own; decode() compares the sizes before it reads.
uint32_t get(std::string_view in, size_t at, int bytes) {
    uint32_t v = 0;
    for (int k = 0; k < bytes; ++k)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(in[at + k])) << (8 * k);
    return v;
}
float getFloat(std::string_view in, size_t at) {
    const uint32_t v = get(in, at, 4);
    float f = 0;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

// The shorter way round from a to b, so that a horse facing just either side of straight back never
// spins the long way between two samples.
float turnBetween(float a, float b, float share) {
    // The remainder lies within half a turn either way: from 3.0 to -3.0 the difference -6 becomes
    // about 0.283, so halfway is about 3.14 rather than 0.
    float d = std::remainder(b - a, glm::two_pi<float>());
    return a + d * share;
}

GhostPose between(const GhostPose& a, const GhostPose& b, float share) {
    return {glm::mix(a.position, b.position, share), turnBetween(a.heading, b.heading, share)};
}

}  // namespace

GhostPose GhostTrack::poseAt(float t) const {
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || t <= 0.0f) return samples_.front();
    if (t >= duration_) return samples_.back();
    const size_t last = samples_.size() - 1;
    // For t = 0.25 in a longer track, k is 2 and the share is 0.5. The cap keeps k + 1 a valid
    // index when t falls in the final gap.
    const auto k = std::min(static_cast<size_t>(t * kSamplesPerSecond), last - 1);
    const float from = static_cast<float>(k) * kSampleSeconds;
    const float to = k + 1 == last ? duration_ : from + kSampleSeconds;
    const float share = to > from ? std::clamp((t - from) / (to - from), 0.0f, 1.0f) : 1.0f;
    return between(samples_[k], samples_[k + 1], share);
}

void GhostTrack::observe(float t, const GhostPose& pose) {
    // Time must not run backwards. Poses from before the release pass this test but add no sample,
    // and lastTime_ stays negative, so the next pose still counts as the first.
    if (finished_ || t < lastTime_ || t > kLongestRace) return;
    if (lastTime_ < 0.0f) {  // the first pose seen stands for every sample before it
        while (static_cast<float>(samples_.size()) * kSampleSeconds <= t) samples_.push_back(pose);
    } else {
        // Due times come from the sample count, so rounding does not build up. Between poses at
        // 0.28 and 0.34 the sample due at 0.3 takes a share of one third.
        for (float due = static_cast<float>(samples_.size()) * kSampleSeconds; due <= t;
             due = static_cast<float>(samples_.size()) * kSampleSeconds) {
            const float share = t > lastTime_ ? (due - lastTime_) / (t - lastTime_) : 1.0f;
            samples_.push_back(between(lastPose_, pose, std::clamp(share, 0.0f, 1.0f)));
        }
    }
    lastTime_ = t;
    lastPose_ = pose;
}

void GhostTrack::finish(float t, const GhostPose& pose) {
    if (finished_) return;
    observe(t, pose);
    // The crossing is the last sample; one due at the very same moment already stands for it.
    if (samples_.empty() || static_cast<float>(samples_.size() - 1) * kSampleSeconds < t)
        samples_.push_back(pose);
    if (samples_.size() < 2) samples_.push_back(pose);
    // A crossing at 0.37 follows samples at 0 to 0.3 and becomes the fifth. The lower bound keeps
    // the duration past the last sample but one, as decode() demands, even for a finish at 0.
    duration_ = std::max(t, static_cast<float>(samples_.size() - 2) * kSampleSeconds + 1e-4f);
    finished_ = true;
}

std::string GhostTrack::encode() const {
    std::string out;
    out.reserve(kHeaderBytes + kSampleBytes * samples_.size() + kChecksumBytes);
    out.append(kMagic, sizeof kMagic);
    put(out, kVersion, 2);
    put(out, kSamplesPerSecond, 2);
    put(out, static_cast<uint32_t>(samples_.size()), 4);
    putFloat(out, duration_);
    for (const GhostPose& p : samples_) {
        putFloat(out, p.position.x);
        putFloat(out, p.position.y);
        putFloat(out, p.position.z);
        putFloat(out, p.heading);
    }
    // The hash is taken before put() appends to the same string, so it covers everything but
    // itself.
    put(out, fnv1a(out), 4);
    return out;
}

std::optional<GhostTrack> GhostTrack::decode(std::string_view in, std::string& why) {
    if (in.size() < kHeaderBytes + kChecksumBytes || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0) {
        why = "not a ghost track";
        return std::nullopt;
    }
    if (get(in, 4, 2) != kVersion || get(in, 6, 2) != kSamplesPerSecond) {
        why = "a ghost track of another version";
        return std::nullopt;
    }
    const uint32_t count = get(in, 8, 4);
    const auto most = static_cast<uint32_t>(kLongestRace * kSamplesPerSecond) + 2;
    // The exact size match keeps every sample read below within the input, and the cap of 36002
    // samples bounds the count first.
    if (count < 2 || count > most || in.size() != kHeaderBytes + kSampleBytes * count + kChecksumBytes) {
        why = fmt::format("cut short or damaged ({} bytes for {} samples)", in.size(), count);
        return std::nullopt;
    }
    const size_t end = in.size() - kChecksumBytes;
    if (fnv1a(in.substr(0, end)) != get(in, end, 4)) {
        why = "its checksum does not match (damaged)";
        return std::nullopt;
    }
    GhostTrack track;
    track.duration_ = getFloat(in, 12);
    // Samples k / 10 s apart, the last at the crossing: the duration lies past the one before it.
    const float before = static_cast<float>(count - 2) * kSampleSeconds;
    // Five samples put the one before the crossing at 0.3, so the duration must lie above 0.3 and
    // at most 0.401.
    if (!std::isfinite(track.duration_) || track.duration_ <= before ||
        track.duration_ > before + kSampleSeconds + 1e-3f) {
        why = "its duration does not fit its samples";
        return std::nullopt;
    }
    for (size_t k = 0, at = kHeaderBytes; k < count; ++k, at += kSampleBytes) {
        const GhostPose p{{getFloat(in, at), getFloat(in, at + 4), getFloat(in, at + 8)},
                          getFloat(in, at + 12)};
        // A matching checksum does not rule these out, since encode() writes floats as they are.
        if (!std::isfinite(p.position.x) || !std::isfinite(p.position.y) || !std::isfinite(p.position.z) ||
            !std::isfinite(p.heading)) {
            why = "a sample holds no number";
            return std::nullopt;
        }
        track.samples_.push_back(p);
    }
    // Marked finished so that observe() and finish() leave a loaded track unchanged.
    track.finished_ = true;
    track.lastTime_ = track.duration_;
    return track;
}

}  // namespace packages

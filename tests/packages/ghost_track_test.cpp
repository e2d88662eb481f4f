// A ghost track follows a ride at ten samples a second, is ridden again at any time between them, and
// survives its bytes only when they are whole: anything cut short or changed is refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/object.hpp"
#include "packages/ghost/GhostRider.hpp"
#include "packages/ghost/GhostTrack.hpp"
#include "tests/support/test_world.hpp"

namespace {

using packages::GhostPose;
using packages::GhostTrack;

// A ride along +x at 12 units a second, observed at frames of `frame` seconds, crossing at `crossing`.
GhostTrack ride(float frame, float crossing) {
    GhostTrack track;
    float t = 0.0f;
    // The loop stops short of the crossing, so finish() supplies the exact last pose. A heading of
    // half pi faces +x, the way the ride goes.
    for (; t < crossing; t += frame) track.observe(t, {{12.0f * t, 0.0f, 3.0f}, glm::half_pi<float>()});
    track.finish(crossing, {{12.0f * crossing, 0.0f, 3.0f}, glm::half_pi<float>()});
    return track;
}

TEST(GhostTrack, SamplesTenTimesASecondWhateverTheFramesAndEndsAtTheCrossing) {
    // Frames of 0.037 s never land on 0.1 s: the neighbours are 0.074 and 0.111, at x 0.888 and
    // 1.332. Sample 1 must read 1.2 within 0.01, so a sample is worked out between frames, not
    // copied from the nearest one.
    for (const float frame : {1.0f / 60.0f, 1.0f / 20.0f, 0.037f}) {
        const GhostTrack track = ride(frame, 41.27f);
        ASSERT_EQ(track.samples().size(), 414u) << frame;  // 0.0 ... 41.2, then the crossing
        EXPECT_FLOAT_EQ(track.duration(), 41.27f);
        // The last sample is left out because it lies at 41.27 s, off the tenth-of-a-second grid.
        for (size_t k = 0; k + 1 < track.samples().size(); ++k)
            EXPECT_NEAR(track.samples()[k].position.x, 12.0f * 0.1f * static_cast<float>(k), 1e-2f) << k;
        EXPECT_NEAR(track.samples().back().position.x, 12.0f * 41.27f, 1e-3f);
        // Between samples, where the horse was then.
        for (const float t : {0.0f, 0.05f, 17.33f, 41.25f, 41.27f})
            EXPECT_NEAR(track.poseAt(t).position.x, 12.0f * t, 1e-2f) << t;
        EXPECT_NEAR(track.poseAt(99.0f).position.x, 12.0f * 41.27f, 1e-3f);  // held at the line
    }
}

TEST(GhostTrack, TurnsTheShortWayRoundBetweenTwoSamples) {
    GhostTrack track;
    // The headings are 0.2 rad apart across the wrap at pi. A plain average of the two numbers
    // would be 0, facing straight ahead, with cosine 1. The cosine also accepts pi and -pi alike.
    track.observe(0.0f, {{}, glm::pi<float>() - 0.1f});
    track.finish(0.1f, {{}, -glm::pi<float>() + 0.1f});
    EXPECT_NEAR(std::cos(track.poseAt(0.05f).heading), -1.0f, 1e-4f);  // through straight back
}

TEST(GhostTrack, ItsBytesGiveTheSameRideBack) {
    const GhostTrack track = ride(1.0f / 60.0f, 38.6f);
    const std::string bytes = track.encode();
    // Sixteen bytes in front, sixteen for each sample and four at the end: three samples would
    // take 16 + 48 + 4 = 68.
    EXPECT_EQ(bytes.size(), 16u + 16u * track.samples().size() + 4u);
    std::printf("a ride of %.1f s keeps %zu bytes\n", track.duration(), bytes.size());
    std::string why;
    const auto back = GhostTrack::decode(bytes, why);
    ASSERT_TRUE(back) << why;
    // Compared exactly, with no tolerance: encoding must not round the duration, a position or a
    // heading.
    EXPECT_EQ(back->duration(), track.duration());
    ASSERT_EQ(back->samples().size(), track.samples().size());
    for (size_t k = 0; k < track.samples().size(); ++k) {
        EXPECT_EQ(back->samples()[k].position, track.samples()[k].position);
        EXPECT_EQ(back->samples()[k].heading, track.samples()[k].heading);
    }
}

TEST(GhostTrack, BytesCutShortOrChangedAreRefusedWithAReason) {
    const std::string whole = ride(1.0f / 60.0f, 20.0f).encode();
    // Works on a copy, so each case starts from the same good bytes. The XOR turns over one bit,
    // so the byte is sure to differ.
    auto flipped = [&](size_t at) {
        std::string b = whole;
        b[at] = static_cast<char>(b[at] ^ 0x40);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The foreign file is 55 bytes, longer than the fixed 20, so its length alone doesn't give it
    // away. Byte 100 falls in sample 5, which spans bytes 96 to 111. Surplus bytes share the
    // reason for missing ones, since either way the length disagrees.
    const Case cases[] = {
        {"empty", "", "not a ghost track"},
        {"some other file", "SQLite format 3" + std::string(40, '\0'), "not a ghost track"},
        {"another version", flipped(4), "another version"},
        {"cut short", whole.substr(0, whole.size() - 9), "cut short"},
        {"a byte more", whole + "x", "cut short"},
        {"a sample changed", flipped(100), "checksum"},
        {"the checksum changed", flipped(whole.size() - 1), "checksum"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by the one before cannot satisfy the search.
        std::string why;
        EXPECT_FALSE(GhostTrack::decode(c.bytes, why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
}

TEST(GhostRider, ShowsTheRideOnlyFromLeavingItsStartMarkToTheCrossing) {
    testing_support::TestWorld w;
    packages::GhostRider* ghost = nullptr;
    w->build([&](engine::World& world) {
        ghost = &world.createObject("Ghost").addComponent<packages::GhostRider>();
    });
    ghost->rideAt(1.0f);
    EXPECT_FALSE(ghost->shown()) << "no track";
    ghost->track = ride(1.0f / 60.0f, 10.0f);
    ghost->rideAt(-0.1f);
    EXPECT_FALSE(ghost->shown());
    ghost->track.clear();  // a ride that waits a second in the gates before it leaves
    ghost->track.observe(0.0f, {});
    ghost->track.observe(1.0f, {});
    ghost->track.finish(2.0f, {{12.0f, 0.0f, 0.0f}, 0.0f});
    // The pose here still equals the first sample. By 1.5 s the ghost is about halfway to x = 12,
    // clear of the mark.
    ghost->rideAt(0.5f);
    EXPECT_FALSE(ghost->shown()) << "standing on the start mark, inside the player's horse";
    ghost->rideAt(1.5f);
    EXPECT_TRUE(ghost->shown());
    ghost->track = ride(1.0f / 60.0f, 10.0f);
    ghost->rideAt(5.0f);
    EXPECT_TRUE(ghost->shown());
    EXPECT_TRUE(ghost->galloping());
    EXPECT_NEAR(ghost->transform().position().x, 60.0f, 1e-2f);
    EXPECT_NEAR(ghost->transform().forward().x, 1.0f, 1e-4f);  // facing +x, as it rode
    // Only the gain between two calls is checked: one second at 12 units a second.
    const float ridden = ghost->distance();
    ghost->rideAt(6.0f);
    EXPECT_NEAR(ghost->distance() - ridden, 12.0f, 1e-2f);
    // The track holds its last pose after the crossing at 10 s, so hiding has to follow from the
    // time, not from the pose.
    ghost->rideAt(10.5f);
    EXPECT_FALSE(ghost->shown()) << "past the line it is gone";
}

}  // namespace

// What the race look tells the 3D view about the device: a device whose quality settings switch extras
// off goes without shadows, multisampling and most scenery, and the device gate's texture limit lowers
// the resolution.
#include "app/window/view/race_look.hpp"

#include <gtest/gtest.h>

#include "tests/support/case_names.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct QualityCase {
    const char* name;
    int memoryMB;
    int textureLimit;
    bool shadows;
    bool multisample;
    float scenery;
    float resolution;
    friend void PrintTo(const QualityCase& c, std::ostream* os) { *os << c.name; }
};

class DeviceQuality : public ::testing::TestWithParam<QualityCase> {};

TEST_P(DeviceQuality, FollowsTheDevicesMemoryAndTextureLimit) {
    const QualityCase& c = GetParam();
    testing_support::TestWorld w;
    w->app().setDeviceMemoryMB(c.memoryMB);
    w->app().setTextureLimit(c.textureLimit);
    const app::RaceLook look = app::raceLook();
    ASSERT_TRUE(look.quality);
    const app::RenderQuality q = look.quality(*w);
    EXPECT_EQ(q.shadows, c.shadows);
    EXPECT_EQ(q.multisample, c.multisample);
    EXPECT_FLOAT_EQ(q.scenery, c.scenery);
    EXPECT_FLOAT_EQ(q.resolution, c.resolution);
}

INSTANTIATE_TEST_SUITE_P(Devices, DeviceQuality,
                         ::testing::Values(QualityCase{"large", 4096, 0, true, true, 1.0f, 1.0f},
                                           QualityCase{"below_2500_mb", 2499, 0, false, false, 0.3f, 1.0f},
                                           QualityCase{"texture_limit_2", 4096, 2, true, true, 1.0f, 0.75f},
                                           QualityCase{"texture_limit_3", 4096, 3, true, true, 1.0f, 0.5f}),
                         testing_support::CaseName());

}  // namespace

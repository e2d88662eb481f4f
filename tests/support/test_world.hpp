#pragma once
// A world for tests: its settings store is a real SQLite file in a temporary folder, and frames are
// stepped with a fixed 1/60 s.
#include <functional>

#include "engine/world.hpp"
#include "tests/support/temp_dir.hpp"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

class TestWorld {
public:
    explicit TestWorld(uint32_t seed = 1) : world_(options(seed, engine::WorldOptions{}.fixedDeltaTime)) {}
    // With a physics step of its own: a longer one runs whole races for less.
    TestWorld(uint32_t seed, float fixedStep) : world_(options(seed, fixedStep)) {}

    engine::World& operator*() { return world_; }
    engine::World* operator->() { return &world_; }
    engine::World& world() { return world_; }
    const std::filesystem::path& dataDir() const { return dir_.path(); }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world_.step(dt);
    }
    // Steps frames until at least `seconds` of game time have passed (at time scale 1).
    void seconds(double s, float dt = kFrame) {
        const double end = world_.time() + s - 1e-9;
        int guard = 0;
        while (world_.time() < end && guard++ < 10'000'000) world_.step(dt);
    }

private:
    engine::WorldOptions options(uint32_t seed, float fixedStep) {
        engine::WorldOptions o;
        o.seed = seed;
        o.fixedDeltaTime = fixedStep;
        o.settingsPath = dir_.path() / "settings.db";
        return o;
    }
    TempDir dir_;  // declared first: the world's store closes before the folder goes
    engine::World world_;
};

}  // namespace testing_support

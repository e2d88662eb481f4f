// One frame of a race-sized scene, and the same at 10x and 100x the bodies and volumes.
#include <benchmark/benchmark.h>

#include "engine/physics.hpp"
#include "engine/world.hpp"

namespace {

struct Spinner : engine::Component {
    float angle = 0.0f;
    void update() override { angle += world().deltaTime(); }
};

// Runs forward along +z each physics step, like a horse on a straight course.
struct Runner : engine::Component {
    void fixedUpdate() override { transform().translateWorld({0, 0, 10.0f * world().fixedDeltaTime()}); }
};

struct Zone : engine::Component {
    int contacts = 0;
    void onTriggerEnter(engine::BoxCollider&) override { ++contacts; }
    void onTriggerStay(engine::BoxCollider&) override { ++contacts; }
};

// 200 objects, 40 per-frame components, `bodies` moving bodies and `volumes` trigger volumes.
void buildRace(engine::World& world, int bodies, int volumes) {
    world.build([&](engine::World& w) {
        for (int i = 0; i < 200; ++i) {
            engine::Object& o = w.createObject("prop");
            if (i < 40) o.addComponent<Spinner>();
        }
        for (int i = 0; i < bodies; ++i) {
            engine::Object& horse = w.createObject("horse");
            horse.transform().setPosition(
                {static_cast<float>(i % 5) * 2.0f, 0, -static_cast<float>(i / 5) * 3.0f});
            horse.addComponent<engine::Body>();
            horse.addComponent<engine::BoxCollider>();
            horse.addComponent<Runner>();
        }
        // Volumes spread along the course, as sprint zones, turns and the final stretch are.
        for (int i = 0; i < volumes; ++i) {
            engine::Object& zone = w.createObject("zone");
            zone.transform().setPosition({static_cast<float>(i % 3) * 4.0f, 0, static_cast<float>(i) * 8.0f});
            auto& box = zone.addComponent<engine::BoxCollider>();
            box.isTrigger = true;
            box.size = {4, 4, 6};
            zone.addComponent<Zone>();
        }
    });
}

void BM_RaceFrame(benchmark::State& state) {
    engine::WorldOptions options;
    options.settingsPath = "/dev/null/unused";  // never opened
    engine::World world(options);
    const int scale = static_cast<int>(state.range(0));
    buildRace(world, 5 * scale, 60 * scale);
    world.step(1.0f / 60.0f);
    for (auto _ : state) {
        // 0.02 s frames take exactly one physics step each, as a 50 Hz frame would.
        world.step(0.02f);
    }
    state.counters["bodies"] = 5.0 * scale;
    state.counters["volumes"] = 60.0 * scale;
}
BENCHMARK(BM_RaceFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

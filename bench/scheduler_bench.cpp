// Scheduling, cancelling and firing delayed calls with 100,000 pending.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/world.hpp"

namespace {

struct Target : engine::Component {
    int calls = 0;
    void fire() { ++calls; }
    void other() {}
};

constexpr int kPending = 100'000;
constexpr int kScheduled = 1000;

struct Fixture {
    engine::WorldOptions options() {
        engine::WorldOptions o;
        o.settingsPath = "/dev/null/unused";
        return o;
    }
    engine::World world{options()};
    std::vector<Target*> targets;
    Fixture() {
        for (int i = 0; i < kScheduled; ++i)
            targets.push_back(&world.createObject("t").addComponent<Target>());
        // 100 pending calls a component, due over the next 100 s.
        for (int i = 0; i < kPending; ++i)
            targets[static_cast<size_t>(i % kScheduled)]->invoke(&Target::other,
                                                                 1.0f + static_cast<float>(i) / 1000.0f);
    }
};

void BM_ScheduleWith100kPending(benchmark::State& state) {
    Fixture f;
    size_t i = 0;
    for (auto _ : state) {
        Target* t = f.targets[i++ % kScheduled];
        t->invoke(&Target::fire, 50.0f);
    }
}
BENCHMARK(BM_ScheduleWith100kPending);

void BM_ScheduleAndCancelWith100kPending(benchmark::State& state) {
    Fixture f;
    size_t i = 0;
    for (auto _ : state) {
        Target* t = f.targets[i++ % kScheduled];
        t->invoke(&Target::fire, 50.0f);
        t->cancelInvoke(&Target::fire);
    }
}
BENCHMARK(BM_ScheduleAndCancelWith100kPending);

// A frame in which 1000 of the 100,000 pending calls fall due and run.
void BM_FireThousandDueOf100kPending(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Fixture>();
        f->world.step(1.0f);  // time 1: the first call falls due
        state.ResumeTiming();
        f->world.step(1.0f);  // time 2: the calls due in (1, 2] run
        benchmark::DoNotOptimize(f->world.scheduler().size());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FireThousandDueOf100kPending)->Unit(benchmark::kMicrosecond);

}  // namespace

// A race's frame: racers circling a closed oval through the trigger volumes laid along it, so that
// enters, stays and exits happen all race long, with per-frame components and repeating and re-armed
// delayed calls, at a fixed 60 Hz (one physics step a frame). Scale k lays k tracks side by side, each
// with its racers and volumes; the 40 components and 10 delayed calls stay as they are. The same workload,
// written without an engine, gives the same enter, stay and exit counts over a 5400-frame race; the counters
// report them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "engine/physics.hpp"
#include "engine/world.hpp"

namespace {

constexpr double kLength = 2000.0, kRadius = 100.0;  // the oval: two straights and two half circles
constexpr double kStraight =
    685.8407346410207;  // (kLength - 2 pi kRadius) / 2, as the written-out workload has it
constexpr int kVolumesPerTrack = 60, kRacersPerTrack = 5, kComponents = 40;
constexpr int kRaceFrames = 5400;     // 90 s at 60 Hz
constexpr double kStep = 1.0 / 60.0;  // the racers' step, in seconds
constexpr double kRepeating[] = {0.2267, 0.5129, 1.0255, 1.5153, 3.0043, 6.9869};  // periods, s
constexpr double kRearmed[] = {0.777, 2.2222, 4.4321, 11.111};                     // delays, s

// A point of the oval `along` metres from its start, `aside` metres to the left of the running line.
glm::vec3 ovalPoint(double along, double aside) {
    const double q = std::fmod(along, kLength);
    double x, z, tx, tz;
    if (q < kStraight) {
        x = q, z = 0, tx = 1, tz = 0;
    } else if (q < kStraight + std::numbers::pi * kRadius) {
        const double th = (q - kStraight) / kRadius;
        x = kStraight + kRadius * std::sin(th), z = kRadius - kRadius * std::cos(th);
        tx = std::cos(th), tz = std::sin(th);
    } else if (q < 2 * kStraight + std::numbers::pi * kRadius) {
        x = kStraight - (q - kStraight - std::numbers::pi * kRadius), z = 2 * kRadius, tx = -1, tz = 0;
    } else {
        const double th = (q - 2 * kStraight - std::numbers::pi * kRadius) / kRadius;
        x = -kRadius * std::sin(th), z = kRadius + kRadius * std::cos(th);
        tx = -std::cos(th), tz = -std::sin(th);
    }
    return {static_cast<float>(x - aside * tz), 0.0f, static_cast<float>(z + aside * tx)};
}

struct Counts {
    long enters = 0, stays = 0, exits = 0, calls = 0;
};

// A racer: each physics step it runs on along the oval at its own varying pace and swerves in its lane.
struct Racer : engine::Component {
    glm::vec3 origin{0.0f};
    int index = 0;
    double along = 0, pace = 15, lane = 0;
    long steps = 0;
    void place(double t) {
        transform().setPosition(origin + ovalPoint(along, lane + 0.8 * std::sin(0.5 * t + index)));
    }
    void fixedUpdate() override {
        const double t = static_cast<double>(++steps) * kStep;
        along += (pace + std::sin(0.2 * t + 0.7 * index)) * kStep;
        place(t);
    }
};

struct Volume : engine::Component {
    Counts* counts = nullptr;
    void onTriggerEnter(engine::BoxCollider&) override { ++counts->enters; }
    void onTriggerStay(engine::BoxCollider&) override { ++counts->stays; }
    void onTriggerExit(engine::BoxCollider&) override { ++counts->exits; }
};

struct Ticker : engine::Component {
    double sum = 0, rate = 1;
    void update() override {
        sum += world().deltaTime() * rate;
        if (sum > 100.0) sum -= 100.0;
    }
};

// Repeating calls, and one-shot calls that schedule themselves again when they run.
struct Timers : engine::Component {
    Counts* counts = nullptr;
    double delay = 1;
    bool rearm = false;
    void start() override {
        if (rearm)
            invoke(&Timers::fire, static_cast<float>(delay));
        else
            invokeRepeating(&Timers::fire, static_cast<float>(delay), static_cast<float>(delay));
    }
    void fire() {
        ++counts->calls;
        if (rearm) invoke(&Timers::fire, static_cast<float>(delay));
    }
};

struct Race {
    Counts counts;
    std::unique_ptr<engine::World> world;

    explicit Race(int tracks) {
        engine::WorldOptions options;
        options.settingsPath = "/dev/null/unused";  // never opened
        options.fixedDeltaTime = 1.0f / 60.0f;
        world = std::make_unique<engine::World>(options);
        world->build([&](engine::World& w) {
            for (int c = 0; c < tracks; ++c) {
                const glm::vec3 origin(1000.0f * static_cast<float>(c % 10), 0.0f,
                                       500.0f * static_cast<float>(c / 10));
                for (int b = 0; b < kVolumesPerTrack; ++b) {
                    engine::Object& o = w.createObject("volume");
                    o.transform().setPosition(origin +
                                              ovalPoint((b + 0.5) * kLength / kVolumesPerTrack, 0.0));
                    auto& box = o.addComponent<engine::BoxCollider>();
                    box.isTrigger = true;
                    box.size = {8, 6, 8};
                    o.addComponent<Volume>().counts = &counts;
                }
                for (int j = 0; j < kRacersPerTrack; ++j) {
                    engine::Object& o = w.createObject("racer");
                    o.addComponent<engine::Body>();
                    o.addComponent<engine::BoxCollider>().size = {1.2f, 1.6f, 1.2f};
                    auto& racer = o.addComponent<Racer>();
                    racer.origin = origin;
                    racer.index = j;
                    racer.pace = 15.0 + 1.2 * j;
                    racer.lane = -2.0 + j;
                    racer.place(0.0);
                }
            }
            for (int i = 0; i < kComponents; ++i)
                w.createObject("ticker").addComponent<Ticker>().rate = 1.0 + i * 0.01;
            for (double d : kRepeating) {
                auto& t = w.createObject("timer").addComponent<Timers>();
                t.counts = &counts;
                t.delay = d;
            }
            for (double d : kRearmed) {
                auto& t = w.createObject("timer").addComponent<Timers>();
                t.counts = &counts;
                t.delay = d;
                t.rearm = true;
            }
        });
    }
    void frame() { world->step(1.0f / 60.0f); }
};

// One iteration is a whole race; the "frame" counter is the time of one of its frames.
void BM_RaceFrame(benchmark::State& state) {
    const int tracks = static_cast<int>(state.range(0));
    Counts counts;
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<Race>(tracks);
        state.ResumeTiming();
        for (int f = 0; f < kRaceFrames; ++f) race->frame();
        state.PauseTiming();
        counts = race->counts;
        race.reset();
        state.ResumeTiming();
    }
    using benchmark::Counter;
    state.counters["frame"] = Counter(kRaceFrames, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["racers"] = kRacersPerTrack * tracks;
    state.counters["volumes"] = kVolumesPerTrack * tracks;
    state.counters["enters"] = static_cast<double>(counts.enters);
    state.counters["exits"] = static_cast<double>(counts.exits);
    state.counters["stays"] = static_cast<double>(counts.stays);
    state.counters["calls"] = static_cast<double>(counts.calls);
}
BENCHMARK(BM_RaceFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

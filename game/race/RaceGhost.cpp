/*
 * Records the player's ride and replays a stored one beside it. start() loads the track saved for
 * the current mode and level, update() samples the player and moves the rider by the same race
 * time, and keepAsRecord() writes the ride to the file that a later start() reads.
 */
#include "game/race/RaceGhost.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/data_files.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/race/StartRace.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace game {

std::string ghostFileName(int mode, int level) {
    return fmt::format("ghost-{}-{}.bin", mode, level);
}

void RaceGhost::awake() {
    if (!instance) instance = this;
}

void RaceGhost::start() {
    on_ = world().perWorld<GhostsAllowed>().on;
    ride_.clear();
    packages::GhostRider* ghost = rider.get();
    if (ghost) {
        // Cleared before the early returns below, so that no old track is ridden when ghosts are
        // off or no file exists.
        ghost->track.clear();
        ghost->hide();
    }
    engine::SettingsStore& store = world().settings();
    // Turning GhostRides off stops the loading only; update() still records, as it looks at on_
    // alone.
    if (!on_ || !ghost || read(store, keys::GhostRides) == 0) return;
    const std::string name = ghostFileName(currentMode(store), currentLevel(store));
    const std::optional<std::string> bytes = world().dataFiles().read(name);
    if (!bytes) return;  // no record yet
    std::string why;
    if (std::optional<packages::GhostTrack> track = packages::GhostTrack::decode(*bytes, why))
        ghost->track = std::move(*track);
    else
        engine::Log::error(fmt::format("ghost file {} is ignored: {}", name, why));
}

bool RaceGhost::followPlayer(packages::GhostPose& pose) const {
    const StartRace* start = StartRace::instance.get();
    const engine::Object* starter = start && !start->AiHorse.empty() ? start->AiHorse[0].get() : nullptr;
    const engine::Object* horse = starter ? starter->parent() : nullptr;
    if (!horse) return false;
    // Where the horse is drawn: its racer object, which the steering shifts sideways, on the ground.
    const auto* racer = horse->getComponentInChildren<packages::RacePositionTracker>();
    pose.position = racer ? racer->transform().position() : horse->transform().position();
    pose.position.y = horse->transform().position().y;
    const glm::vec3 forward = horse->transform().forward();
    // The angle around the vertical axis, measured from +z towards +x: forward (0, 0, 1) gives 0
    // and (1, 0, 0) gives about 1.57.
    pose.heading = std::atan2(forward.x, forward.z);
    return true;
}

void RaceGhost::update() {
    if (!on_) return;
    const StartRace* start = StartRace::instance.get();
    if (!start) return;
    const float t = start->sinceRelease();
    // After the finish startTimer is false but the time stays above 0, which keeps the ghost
    // riding on.
    const bool released = start->startTimer || t > 0.0f;
    packages::GhostPose pose;
    if (released && !ride_.finished() && followPlayer(pose)) {
        if (start->startTimer)
            ride_.observe(t, pose);
        else
            ride_.finish(t, pose);  // the clock stopped at the crossing, during this frame
    }
    if (packages::GhostRider* ghost = rider.get()) {
        if (released)
            ghost->rideAt(t);
        else
            ghost->hide();
    }
}

// Replaces the stored file without comparing times, so the caller decides what counts as a record.
void RaceGhost::keepAsRecord(int mode, int level) {
    if (!on_) return;
    const StartRace* start = StartRace::instance.get();
    packages::GhostPose pose;
    // Closes the ride here if this call comes before update() has seen the clock stop.
    if (!ride_.finished() && start && start->sinceRelease() > 0.0f && followPlayer(pose))
        ride_.finish(start->sinceRelease(), pose);
    if (ride_.empty()) return;  // no race was ridden: nothing to show again
    world().dataFiles().write(ghostFileName(mode, level), ride_.encode());
}

}  // namespace game

#pragma once
// What every front-end makes from the command line the same way: the run's simulated SDKs (with the
// --ads profile) and the world on the simulated phone, with the game's scenes, started at the consent
// scene. The data folder holds the settings store and the analytics event log.
#include <memory>
#include <string>

#include "app/common/options.hpp"
#include "engine/world.hpp"
#include "sdk/services.hpp"

namespace app {

// The SDKs of one run; nullptr and one line in `error` for a bad --ads profile.
std::unique_ptr<sdk::Services> makeServices(const Options& options, std::string& error);

// The world with the game's scenes loaded at the consent scene. launchesBrowser: whether links open
// the browser (the window) or are only logged (headless). `services` must outlive the world.
std::unique_ptr<engine::World> startWorld(const Options& options, sdk::Services& services,
                                          bool launchesBrowser);

}  // namespace app

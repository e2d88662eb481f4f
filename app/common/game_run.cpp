/*
 * Turns the parsed options into the services and the world of a run. The order inside the world's
 * start matters: the device's values, the ghost switch and the stored numbers are settled before
 * the consent scene loads, so that the scene's code finds them in place.
 */
#include "app/common/game_run.hpp"

#include "app/common/data_dir.hpp"
#include "content/game_content.hpp"
#include "game/race/RaceGhost.hpp"
#include "game/state/stored_ints.hpp"

namespace app {

std::unique_ptr<sdk::Services> makeServices(const Options& options, std::string& error) {
    auto services =
        std::make_unique<sdk::Services>(options.seed, resolveDataDir(options.dataDir) / "analytics.log");
    // Without --ads the profile keeps what the services were made with. A bad profile drops the
    // services made above, so the caller gets either a usable object or null.
    if (!options.ads.empty())
        if (std::string why = services->profile().parse(options.ads); !why.empty()) {
            error = "--ads: " + why;
            return nullptr;
        }
    return services;
}

std::unique_ptr<engine::World> startWorld(const Options& options, sdk::Services& services,
                                          bool launchesBrowser) {
    engine::WorldOptions worldOptions;
    worldOptions.seed = options.seed;
    worldOptions.settingsPath = resolveDataDir(options.dataDir) / "settings.db";
    auto world = std::make_unique<engine::World>(worldOptions);
    world->app().setDeviceMemoryMB(options.deviceMemoryMB);
    world->app().setDeviceModel(options.deviceModel);
    world->app().setLaunchesBrowser(launchesBrowser);
    // The headless runner's runs stay as they were unless it is asked for ghosts.
    world->perWorld<game::GhostsAllowed>().on = !options.headless || options.ghost;
    game::repairStoredInts(world->settings());
    // The list must be set before the load below, which picks its scene from it.
    world->setBuildList(content::buildList(&services));
    world->loadSceneNow(content::kConsentScene);
    return world;
}

}  // namespace app

#include "content/ads_config.hpp"

#include "game/ads/AdsManager.hpp"
#include "sdk/SdkPump.hpp"
#include "sdk/services.hpp"

namespace content {

void buildAdsManager(engine::World& world, sdk::Services* services) {
    engine::Object& object = world.createObject("AdsManager");
    object.addComponent<game::AdsManager>();
    if (services) object.addComponent<sdk::SdkPump>(*services);
}

}  // namespace content

#include "game/ads/AdsManager.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
// An orchestrator whose object has been destroyed no longer counts, even before it is removed at the
// end of the frame.
AdsManager* alive(const engine::Ref<AdsManager>& ref) {
    AdsManager* ads = ref.get();
    return ads && !ads->object().markedForDestroy() ? ads : nullptr;
}
}  // namespace

AdsManager* AdsManager::Instance(engine::World& world) {
    if (AdsManager* ads = alive(registered_)) return ads;
    // Finds skip destroyed components, so a copy that is removing itself is never picked.
    AdsManager* found = world.findObjectOfType<AdsManager>();
    if (!found) return nullptr;
    registered_ = found;
    world.keepAcrossLoads(found->object());
    return found;
}

void AdsManager::awake() {
    engine::Log::info("ads manager is awake called");
    AdsManager* current = alive(registered_);
    if (!current) {
        registered_ = this;
        world().keepAcrossLoads(object());
    } else if (&current->object() != &object()) {
        world().destroy(object());
    }
}

void AdsManager::record(std::string request) {
    engine::Log::info("ad request: " + request);
    requests_.push_back(std::move(request));
}

void AdsManager::ShowSequence(int sequenceId) {
    record(fmt::format("ShowSequence({})", sequenceId));
}
void AdsManager::ShowBanner() {
    record("ShowBanner");
}
void AdsManager::HideBanner() {
    record("HideBanner");
}
void AdsManager::initializeAdmobLargeBanner() {
    record("initializeAdmobLargeBanner");
}
void AdsManager::ShowLargeBanner() {
    record("ShowLargeBanner");
}
void AdsManager::HideLargeBanner() {
    record("HideLargeBanner");
}
void AdsManager::ShowZeltaRewardVideoAd() {
    record("ShowZeltaRewardVideoAd");
}
void AdsManager::ShowadmobREWARDEDAdD() {
    record("ShowadmobREWARDEDAdD");
}
void AdsManager::initializeAdmobBanner() {
    record("initializeAdmobBanner");
}
void AdsManager::GrantReward() {
    record("GrantReward");
}

}  // namespace game

#pragma once
// The ad orchestrator: the one object kept across scene loads through which every ad is asked for.
// Every caller consults the device gate (ramcheck) first, through withAds / withVideoAds in
// game/ads/AdRequests.hpp; a request is a wish, never a promise.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class World;
}

namespace game {

class AdsManager : public engine::Component {
public:
    // The registered orchestrator; when empty or destroyed, looks for one among the loaded objects and
    // registers it (kept across loads). Never creates one; nullptr when none is loaded.
    static AdsManager* Instance(engine::World& world);

    // Registers the first orchestrator of the run and keeps it across loads; a later copy removes its
    // own scene object, and the first one stays with all its state.
    void awake() override;

    // Requests.
    void ShowSequence(int sequenceId);  // the next full-screen ad of sequence sequenceId (0 or 1)
    void ShowBanner();
    void HideBanner();
    void initializeAdmobLargeBanner();  // the one request of network A's large banner
    void ShowLargeBanner();
    void HideLargeBanner();
    void ShowZeltaRewardVideoAd();  // network B's rewarded video
    void ShowadmobREWARDEDAdD();    // network A's rewarded ad
    void initializeAdmobBanner();   // the one request of network A's banner
    void GrantReward();             // pay out the pending rewards

    // Every request received, in order ("ShowSequence(0)", "ShowBanner", ...), for tests and the log.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    void record(std::string request);

    static inline engine::Ref<AdsManager> registered_;
    std::vector<std::string> requests_;
};

}  // namespace game

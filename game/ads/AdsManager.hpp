#pragma once
// The ad orchestrator: the one object kept across scene loads through which every ad is asked for.
// Every caller consults the device gate (ramcheck) first; a request is a wish, never a promise.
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

    void awake() override;

    // Requests.
    void ShowSequence(int sequenceId);
    void ShowBanner();
    void HideBanner();
    void initializeAdmobLargeBanner();
    void ShowLargeBanner();
    void HideLargeBanner();
    void ShowZeltaRewardVideoAd();
    void ShowadmobREWARDEDAdD();
    void initializeAdmobBanner();
    void GrantReward();

    // Every request received, in order ("ShowSequence(0)", "ShowBanner", ...), for tests and the log.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    static inline engine::Ref<AdsManager> registered_;
    std::vector<std::string> requests_;
};

}  // namespace game

#pragma once
// The ad orchestrator: the one object kept across scene loads through which every ad is asked for.
// Before its first frame it starts both ad networks, once per run and only when the device gate
// (ramcheck::ishowads, read then and only then) allows ads. It rotates full-screen ads through numbered
// sequences with a failover network, shows and hides network A's banners (through its client
// AdMobCORE), shows network B's placements and is network B's listener, and pays out pending rewards
// when a rewarded video pays.
//
// Every caller consults the device gate first, through withAds / withVideoAds in game/ads/AdRequests.hpp;
// a request is a wish, never a promise. Everything here runs on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/signal.hpp"
#include "game/ads/AdNetwork.hpp"
#include "game/ads/AdSequence.hpp"
#include "game/ads/BannerSize.hpp"
#include "sdk/network_a_types.hpp"
#include "sdk/network_b.hpp"

namespace engine {
class World;
}
namespace sdk {
class NetworkA;
class Services;
}  // namespace sdk

namespace game {

class AdMobCORE;

class AdsManager : public engine::Component,
                   public sdk::NetworkB::StartListener,
                   public sdk::NetworkB::LoadListener,
                   public sdk::NetworkB::ShowListener {
public:
    // The registered orchestrator; when empty or destroyed, looks for one among the loaded objects and
    // registers it (kept across loads). Never creates one; nullptr when none is loaded.
    static AdsManager* Instance(engine::World& world);

    AdsManager();
    ~AdsManager() override;

    // --- set by the scene content, before the first frame ----------------------------------------
    // The run's ad networks. None: no network is started and every ad request is dropped (one log line).
    sdk::Services* services = nullptr;

    std::vector<AdSequence> adSequences;  // index = sequence id; the game asks for 0 and 1
    BannerSize admobBannerSize = BannerSize::SmartBanner;
    LargeBannerSize admoblargeBannerSize = LargeBannerSize::MediumRectangle;
    sdk::AdPosition admobBannerPosition = sdk::AdPosition::Top;
    sdk::AdPosition admobLargeBannerPosition = sdk::AdPosition::BottomLeft;
    // Network A's ad units.
    std::string gpAdmobBannerID;
    std::string gpAdmoLargeBannerID;
    std::string gpAdmobInterstitialID;
    std::string gpAdmobrewardedID;
    std::string gpAdmobInterstitialIDSplash;
    // Network B's game identifier and placements.
    std::string gpZeltaAdsID;
    std::string gpZeltaPlacementID = "Interstitial_Android";
    std::string gpZeltaRewardPlacementID = "video";

    // --- working state ---------------------------------------------------------------------------
    // The identifiers in use, copied from the configuration by initialize().
    std::string admobBannerID, admobLargeBannerID, admobInterstitialID, admobREWARDEDID,
        admobInterstitialIDSplash;
    std::string ZeltaAdsID, _adUnitIdPlacement, _adUnitRewardIdPlacement;
    bool initialized = false;
    // The one request of that ad object has been made; set once, never cleared.
    bool initAdmobBanner = false, initAdmobLargeBanner = false, initAdmobInterstitial = false,
         initAdmobInterstitialSplash = false, initAdmobredward = false;
    // Network A's client; made from `services` at the first request that needs it.
    std::unique_ptr<AdMobCORE> adMob;

    // --- lifecycle -------------------------------------------------------------------------------
    // Registers the first orchestrator of the run and keeps it across loads; a later copy removes its
    // own scene object, and the first one stays with all its state.
    void awake() override;
    void start() override;   // initialize()
    void update() override;  // network A's rewarded ad asked again once its wait is over

    // One-time start of both networks.
    void initialize();
    // Tells both networks whether their ads may be personalised: only once the player has agreed
    // ("privacy" 1). At start-up, and again when the player agrees.
    void applyConsent();

    // --- requests --------------------------------------------------------------------------------
    void ShowSequence(int sequenceId);          // the next full-screen ad of sequence sequenceId
    bool showAdNetwork(AdNetwork currNetwork);  // one full-screen ad now; true when served
    void ShowFailover(AdNetwork current, AdNetwork failOver);
    bool ShowAdmobInterstitial();
    bool ShowAdmobInterstitialSPLASH();
    void initializeAdmobBanner();  // the one request of each of network A's ad objects
    void initializeAdmobLargeBanner();
    void initializeAdmobInterstitial();
    void initializeAdmobInterstitialSplash();
    void initializeAdmobRewardedAD();
    void ShowBanner();
    void HideBanner();
    void ShowLargeBanner();
    void HideLargeBanner();
    void ShowadmobREWARDEDAdD();  // network A's rewarded ad
    void GrantReward();           // pay out the pending rewards
    void cleanads();              // destroy network A's banner and interstitial (the game never calls it)

    // Network B.
    void initializeZeltaAds();
    void LoadZeltaAdPlacement();
    void LoadZeltaAdPlacementREWARD();
    bool ShowZeltaAds();  // always true: a network B slot never leads to the failover
    void ShowZeltaRewardVideoAd();

    // Network B's callbacks, on the main thread.
    void onStartComplete() override;
    void onStartFailed(sdk::NetworkB::StartError error, const std::string& message) override;
    void onLoadFailed(const std::string& placement, sdk::NetworkB::LoadError error,
                      const std::string& message) override;
    void onShowFailed(const std::string& placement, sdk::NetworkB::ShowError error,
                      const std::string& message) override;
    void onShowComplete(const std::string& placement, sdk::VideoOutcome outcome) override;

    // Raised with every request operation of the table the callers use (ShowSequence, banners, videos,
    // grants), in the order received, whoever called it ("ShowSequence(0)", "ShowBanner", ...): what
    // tests listen to, so that the game keeps no record of its own.
    engine::Sink<const std::string&> onRequest{requested_};

private:
    void record(const std::string& request);
    AdMobCORE* client();  // network A's client, made on first use; nullptr without networks
    void startNetworkA();
    void onNetworkAReady();  // on the main thread, once network A has started
    // Network A's start-up callback, on its worker: queues the continuation for the main thread.
    static void HandleInitCompleteAction(sdk::NetworkA& network, const engine::Ref<AdsManager>& self,
                                         const sdk::InitStatus& status);

    static inline engine::Ref<AdsManager> registered_;
    engine::Signal<const std::string&> requested_;
};

}  // namespace game

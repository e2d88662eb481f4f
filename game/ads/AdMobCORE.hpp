#pragma once
// Network A's client: the game's one banner view, large banner view, interstitial and rewarded ad. It
// builds their requests, shows the interstitial and the rewarded ad when they are loaded, and handles
// their events: it logs them, asks for a new interstitial after each close and after a load failure
// (five times a run at most), asks for a new rewarded ad after each show and close, after a load failure
// (waiting 2, 4, 8 ... up to 60 s of the network's own time) and at a show asked for while none is loaded
// or loading (a few a minute), and passes the reward to the orchestrator. Owned by AdsManager, its only
// caller, on the main thread.
//
// Network A raises its events on its own worker thread. Every handler here only puts its work on
// network A's main-thread queue, so this client's fields, the orchestrator and the game are touched on
// the main thread alone; work queued for a client that has gone since is dropped.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/ref.hpp"
#include "sdk/banner_view.hpp"
#include "sdk/interstitial_ad.hpp"
#include "sdk/network_a.hpp"
#include "sdk/rewarded_ad.hpp"

namespace engine {
class World;
}

namespace game {

class AdMobCORE : public engine::Lifetime {
public:
    // world: where the orchestrator is looked up for the reward and the banner's retry.
    AdMobCORE(sdk::NetworkA& network, engine::World& world);
    ~AdMobCORE();
    AdMobCORE(const AdMobCORE&) = delete;
    AdMobCORE& operator=(const AdMobCORE&) = delete;

    // The ad objects; each request of a kind replaces that kind's object. AdsManager shows, hides and
    // destroys the banners and the interstitial through them.
    std::unique_ptr<sdk::BannerView> bannerView;
    std::unique_ptr<sdk::BannerView> largeBannerview;
    std::unique_ptr<sdk::InterstitialAd> interstitial;  // the only one; both interstitial kinds use it
    std::unique_ptr<sdk::RewardedAd> rewardedAd;

    bool interstitialShowed = false;   // the current interstitial has been shown
    bool interstitialStopped = false;  // interstitials are given up for the rest of the run
    int interstitialFailedCounter = 0;
    int bannerFailedCounter = 0;
    std::string interstitialID;  // reused by every re-request
    std::string RewardedID;      // reused by every re-request

    // The banner, the large banner and the interstitial load with this request: one extra,
    // "color_bg" = "9B30FF". The rewarded ad loads with a plain request.
    static sdk::AdRequest createAdRequest();

    void RequestBanner(const std::string& adID, sdk::AdSize size, sdk::AdPosition anchor);
    void RequestLargeBanner(const std::string& adID2, sdk::AdSize size,
                            sdk::AdPosition anchor);  // no handlers
    void RequestInterstitial(const std::string& adID);
    void CreateAndLoadRewardedAd(const std::string& adID3);
    bool ShowInterstitial();         // true when a loaded interstitial was shown by this call
    void ShowAdmobRewardAD();        // shows the loaded rewarded ad and at once asks for the next one
    void ReinitializeIterstitial();  // a fresh request of the same interstitial ad unit

    // Once a frame: asks for the rewarded ad again when the wait after its failed load is over.
    void retryWhenDue();

    // Shown rewarded ads whose close has not come yet (their handles are kept so that they still pay).
    size_t rewardedAdsOnScreen() const { return shownRewarded_.size(); }

private:
    // A handler for network A's worker: it hands `work` (called with copies of the event's arguments)
    // to the main thread, where it runs while this client lives.
    template <class... Args, class Work>
    std::function<void(const Args&...)> onMainThread(Work work);

    bool isCurrentInterstitial(uint64_t id) const;
    bool isCurrentRewarded(uint64_t id) const;
    void onRewardedAnswered(uint64_t id, bool loaded);
    // A player's show with nothing loaded or loading asks at once, a few times a minute at most.
    void askOnPress();
    void onInterstitialFailedToLoad(uint64_t id, const sdk::LoadError& error);
    void onRewardedClosed(uint64_t id);
    void onRewardEarned(const sdk::Reward& reward);
    void onBannerFailedToLoad(const sdk::LoadError& error);

    sdk::NetworkA& network_;
    engine::World& world_;
    std::vector<std::unique_ptr<sdk::RewardedAd>> shownRewarded_;
    bool rewardedLoading_ = false;      // the current rewarded ad's load has not been answered yet
    int rewardedFailuresInARow_ = 0;    // each one doubles the wait before the next request
    double rewardedRetryAt_ = -1.0;     // the network's time of the next request after a failure; <0: none
    std::deque<double> pressRequests_;  // times of the requests players' shows asked, the last minute's
};

}  // namespace game

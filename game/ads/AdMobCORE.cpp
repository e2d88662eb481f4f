#include "game/ads/AdMobCORE.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/ads/AdsManager.hpp"

namespace game {

namespace {
constexpr int kInterstitialRetries = 5;  // load failures followed by a fresh request, per run
constexpr int kBannerRetries = 5;        // banner load failures that ask the orchestrator again
// After a failed rewarded load the next request waits, twice as long after each failure in a row, so
// that a network that fills late (a player who started offline) still gets asked, and one that never
// fills is asked once a minute. Seconds of the network's own time: the world's unscaled time.
constexpr double kRewardedFirstWait = 2.0;
constexpr double kRewardedLongestWait = 60.0;
// Requests that players' shows may ask within a minute, on top of the waiting ones.
constexpr size_t kPressRequestsPerMinute = 5;
}  // namespace

AdMobCORE::AdMobCORE(sdk::NetworkA& network, engine::World& world) : network_(network), world_(world) {}

AdMobCORE::~AdMobCORE() = default;

template <class... Args, class Work>
std::function<void(const Args&...)> AdMobCORE::onMainThread(Work work) {
    return [network = &network_, alive = lifetimeToken(), work = std::move(work)](const Args&... args) {
        network->runOnMainThread([alive, work, args...] {
            if (!alive.expired()) work(args...);
        });
    };
}

sdk::AdRequest AdMobCORE::createAdRequest() {
    return sdk::AdRequest::Builder().addExtra("color_bg", "9B30FF").build();
}

void AdMobCORE::RequestBanner(const std::string& adID, sdk::AdSize size, sdk::AdPosition anchor) {
    bannerView.reset();
    bannerView = std::make_unique<sdk::BannerView>(network_, adID, size, anchor);
    bannerView->setHandlers({
        .loaded = onMainThread([] { engine::Log::info("HandleAdLoaded event received"); }),
        .failedToLoad = onMainThread<sdk::LoadError>(
            [this](const sdk::LoadError& error) { onBannerFailedToLoad(error); }),
        .opening = onMainThread([] { engine::Log::info("HandleAdOpened event received"); }),
        .closed = onMainThread([] { engine::Log::info("HandleAdClosed event received"); }),
    });
    bannerView->load(createAdRequest());
}

void AdMobCORE::RequestLargeBanner(const std::string& adID2, sdk::AdSize size, sdk::AdPosition anchor) {
    largeBannerview.reset();
    largeBannerview = std::make_unique<sdk::BannerView>(network_, adID2, size, anchor);
    largeBannerview->load(createAdRequest());
}

void AdMobCORE::RequestInterstitial(const std::string& adID) {
    interstitial.reset();
    interstitialID = adID;
    interstitial = std::make_unique<sdk::InterstitialAd>(network_, adID);
    const uint64_t id = interstitial->id();
    interstitial->setHandlers({
        .loaded = onMainThread([] { engine::Log::info("HandleInterstitialLoaded event received."); }),
        .failedToLoad = onMainThread<sdk::LoadError>(
            [this, id](const sdk::LoadError& error) { onInterstitialFailedToLoad(id, error); }),
        .opening = onMainThread([] { engine::Log::info("HandleInterstitialOpened event received"); }),
        .closed = onMainThread([this, id] {
            engine::Log::info("HandleInterstitialClosed event received");
            if (isCurrentInterstitial(id)) ReinitializeIterstitial();
        }),
    });
    interstitial->load(createAdRequest());
    interstitialShowed = false;
}

void AdMobCORE::CreateAndLoadRewardedAd(const std::string& adID3) {
    rewardedAd.reset();
    RewardedID = adID3;
    rewardedAd = std::make_unique<sdk::RewardedAd>(network_, adID3);
    const uint64_t id = rewardedAd->id();
    rewardedAd->setHandlers({
        .loaded = onMainThread([this, id] {
            onRewardedAnswered(id, true);
            engine::Log::info("HandleRewardedAdLoaded event received");
        }),
        .failedToLoad = onMainThread<sdk::LoadError>(
            [this, id](const sdk::LoadError&) { onRewardedAnswered(id, false); }),
        .opening = onMainThread([] { engine::Log::info("HandleRewardedAdOpening event received"); }),
        .failedToShow = onMainThread<sdk::AdError>([](const sdk::AdError& error) {
            engine::Log::info("HandleRewardedAdFailedToShow event received with message: " + error.message);
        }),
        .earnedReward =
            onMainThread<sdk::Reward>([this](const sdk::Reward& reward) { onRewardEarned(reward); }),
        .closed = onMainThread([this, id] { onRewardedClosed(id); }),
    });
    rewardedLoading_ = true;
    rewardedRetryAt_ = -1.0;  // this request is the one a wait was for
    rewardedAd->load(sdk::AdRequest{});
}

bool AdMobCORE::ShowInterstitial() {
    if (interstitialShowed || interstitialStopped) {
        engine::Log::info("Interstitial already showed");
        return false;
    }
    if (interstitial && interstitial->isLoaded() && interstitial->show()) {
        interstitialShowed = true;
        return true;
    }
    engine::Log::info("Interstitial is not ready yet.");
    return false;
}

void AdMobCORE::ShowAdmobRewardAD() {
    if (!rewardedAd || !rewardedAd->isLoaded()) {
        // Nothing to show and nothing on its way (its loads failed): ask again, so that the next press
        // can show one. A load on its way is left alone: a new request would destroy it.
        if (!rewardedLoading_) askOnPress();
        return;
    }
    if (!rewardedAd->show()) return;
    // The request below replaces the ad on screen. Its handle is kept until the ad closes: a dropped
    // handle raises no more events, and the reward would be lost.
    rewardedAd->destroy();
    shownRewarded_.push_back(std::move(rewardedAd));
    CreateAndLoadRewardedAd(RewardedID);
}

void AdMobCORE::ReinitializeIterstitial() {
    interstitial.reset();
    RequestInterstitial(interstitialID);
    interstitialShowed = false;
}

bool AdMobCORE::isCurrentInterstitial(uint64_t id) const {
    return interstitial && interstitial->id() == id;
}

void AdMobCORE::onInterstitialFailedToLoad(uint64_t id, const sdk::LoadError& error) {
    // The answer to an interstitial replaced since would count against, and replace, the current one.
    if (!isCurrentInterstitial(id)) return;
    const std::string text = error.toString();
    engine::Log::info("HandleInterstitialFailedToLoad event received with message: " + text);
    engine::Log::info(text);
    const int failuresBefore = interstitialFailedCounter++;
    if (failuresBefore < kInterstitialRetries)
        ReinitializeIterstitial();
    else
        interstitialStopped = true;
}

bool AdMobCORE::isCurrentRewarded(uint64_t id) const {
    return rewardedAd && rewardedAd->id() == id;
}

void AdMobCORE::onRewardedAnswered(uint64_t id, bool loaded) {
    // The answer to a rewarded ad replaced since says nothing of the current one.
    if (!isCurrentRewarded(id)) return;
    rewardedLoading_ = false;
    if (loaded) {
        rewardedFailuresInARow_ = 0;
        return;
    }
    const double wait =
        std::min(kRewardedLongestWait, kRewardedFirstWait * std::exp2(rewardedFailuresInARow_));
    if (wait < kRewardedLongestWait) ++rewardedFailuresInARow_;
    rewardedRetryAt_ = world_.unscaledTime() + wait;
}

void AdMobCORE::retryWhenDue() {
    if (rewardedRetryAt_ < 0.0 || world_.unscaledTime() < rewardedRetryAt_ || RewardedID.empty()) return;
    CreateAndLoadRewardedAd(RewardedID);
}

void AdMobCORE::askOnPress() {
    if (RewardedID.empty()) return;
    const double now = world_.unscaledTime();
    while (!pressRequests_.empty() && pressRequests_.front() <= now - 60.0) pressRequests_.pop_front();
    if (pressRequests_.size() >= kPressRequestsPerMinute) return;
    pressRequests_.push_back(now);
    CreateAndLoadRewardedAd(RewardedID);
}

void AdMobCORE::onRewardedClosed(uint64_t id) {
    CreateAndLoadRewardedAd(RewardedID);
    engine::Log::info("HandleRewardedAdClosed event received");
    // Its reward, if any, came before the close: the handle can go now.
    std::erase_if(shownRewarded_, [id](const auto& ad) { return ad->id() == id; });
}

void AdMobCORE::onRewardEarned(const sdk::Reward& reward) {
    if (AdsManager* ads = AdsManager::Instance(world_)) ads->GrantReward();
    engine::Log::info(
        fmt::format("HandleRewardedAdRewarded event received for {} {}", reward.amount, reward.type));
}

void AdMobCORE::onBannerFailedToLoad(const sdk::LoadError& error) {
    const int failuresBefore = bannerFailedCounter++;
    if (failuresBefore < kBannerRetries)
        if (AdsManager* ads = AdsManager::Instance(world_)) ads->initializeAdmobBanner();
    engine::Log::info("HandleFailedToReceiveAd event received with message: " + error.message);
}

}  // namespace game

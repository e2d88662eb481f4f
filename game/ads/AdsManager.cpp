#include "game/ads/AdsManager.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"
#include "game/ads/AdMobCORE.hpp"
#include "game/ads/ramcheck.hpp"
#include "game/menus/ShopManager.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/race/GameManager.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"
#include "sdk/services.hpp"

namespace game {

namespace {
constexpr int kStoreVideoCoins = 200;

// An orchestrator whose object has been destroyed no longer counts, even before it is removed at the
// end of the frame.
AdsManager* alive(const engine::Ref<AdsManager>& ref) {
    AdsManager* ads = ref.get();
    return ads && !ads->object().markedForRemoval() ? ads : nullptr;
}
}  // namespace

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// ------------------------------------------------------------------------------------------------
// Registration and start-up.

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

void AdsManager::start() {
    initialize();
}

void AdsManager::update() {
    if (adMob) adMob->retryWhenDue();
}

void AdsManager::initialize() {
    if (initialized) return;
    engine::Log::info("initialize called ...");
    engine::Log::info("ads manager is inliized called");
    admobBannerID = gpAdmobBannerID;
    admobLargeBannerID = gpAdmoLargeBannerID;
    admobInterstitialID = gpAdmobInterstitialID;
    admobREWARDEDID = gpAdmobrewardedID;
    admobInterstitialIDSplash = gpAdmobInterstitialIDSplash;
    ZeltaAdsID = gpZeltaAdsID;
    _adUnitIdPlacement = gpZeltaPlacementID;
    _adUnitRewardIdPlacement = gpZeltaRewardPlacementID;
    if (!services)
        engine::Log::info("ads manager: no ad networks were given; every ad request is dropped");
    else
        reportUnwired("AdsManager", object(),
                      {{"gpAdmobBannerID", !gpAdmobBannerID.empty()},
                       {"gpAdmoLargeBannerID", !gpAdmoLargeBannerID.empty()},
                       {"gpAdmobInterstitialID", !gpAdmobInterstitialID.empty()},
                       {"gpAdmobrewardedID", !gpAdmobrewardedID.empty()},
                       {"gpAdmobInterstitialIDSplash", !gpAdmobInterstitialIDSplash.empty()},
                       {"gpZeltaAdsID", !gpZeltaAdsID.empty()}});

    applyConsent();
    // The gate is read here only: a device refused at start gets no ads for the rest of the run.
    if (ramcheck::ishowads) {
        initializeZeltaAds();
        startNetworkA();
    } else {
        engine::Log::info(" due to memory zelta sdk will not run");
        engine::Log::info(" due to memory admob sdk will not run");
    }
    initialized = true;
}

void AdsManager::applyConsent() {
    if (!services) return;
    // A player who closed the question without agreeing still gets ads, but none made for them.
    const bool agreed = read(world().settings(), keys::privacy) == 1;
    services->networkA().setPersonalizedAds(agreed);
    services->networkB().setPersonalizedAds(agreed);
}

void AdsManager::startNetworkA() {
    if (!services) return;
    sdk::NetworkA& network = services->networkA();
    network.initialize([&network, self = engine::Ref<AdsManager>(this)](const sdk::InitStatus& status) {
        HandleInitCompleteAction(network, self, status);
    });
}

void AdsManager::HandleInitCompleteAction(sdk::NetworkA& network, const engine::Ref<AdsManager>& self,
                                          const sdk::InitStatus& /*status*/) {
    // On network A's worker: nothing of the game is touched here.
    network.runOnMainThread([self] {
        if (AdsManager* ads = self.get()) ads->onNetworkAReady();
    });
}

void AdsManager::onNetworkAReady() {
    initializeAdmobInterstitialSplash();
    initializeAdmobInterstitial();  // replaces the splash at once: the client holds one interstitial
    initializeAdmobRewardedAD();
    initializeAdmobBanner();
    ShowBanner();
}

AdMobCORE* AdsManager::client() {
    if (!adMob && services) adMob = std::make_unique<AdMobCORE>(services->networkA(), world());
    return adMob.get();
}

void AdsManager::record(const std::string& request) {
    requested_.emit(request);
}

// ------------------------------------------------------------------------------------------------
// Sequences.

void AdsManager::ShowSequence(int sequenceId) {
    record(fmt::format("ShowSequence({})", sequenceId));
    if (sequenceId < 0 || sequenceId >= static_cast<int>(adSequences.size())) return;
    AdSequence& s = adSequences[static_cast<size_t>(sequenceId)];
    const int slots = static_cast<int>(s.adSequence.size());
    if (slots == 0) return;
    if (s.Count() < 0 || s.Count() >= slots) {
        // Only a scene that changed the slots (or the count) meanwhile gets here.
        engine::Log::error(fmt::format("ad sequence {}: slot {} is outside its {} slots; starting again at 0",
                                       sequenceId, s.Count(), slots));
        s.Count(0);
    }
    const AdNetwork current = s.adSequence[static_cast<size_t>(s.Count())];
    if (s.skipFirst && s.IsFirst()) return;
    // The rotation moves on before the show, so a network with nothing to show still advances it.
    s.Count((s.Count() + 1) % slots);
    engine::Log::info(fmt::format("{}", s.Count()));
    engine::Log::info(name(current));
    if (!showAdNetwork(current)) ShowFailover(current, s.failOver);
}

bool AdsManager::showAdNetwork(AdNetwork currNetwork) {
    switch (currNetwork) {
        case AdNetwork::ADMOBINTERSTITIAL:
            return ShowAdmobInterstitial();
        case AdNetwork::ADMOBINTERSTITIALSPLASH:
            return ShowAdmobInterstitialSPLASH();
        case AdNetwork::ZELTAADS:
            // A device that may not show videos gets network A's interstitial in its place.
            if (ramcheck::ishowadsvideo) return ShowZeltaAds();
            return ShowAdmobInterstitial();
        case AdNetwork::EMPTY:
            break;
    }
    return true;  // an empty slot (or a value outside the enumeration) shows nothing and needs no failover
}

void AdsManager::ShowFailover(AdNetwork current, AdNetwork failOver) {
    if (failOver != current) showAdNetwork(failOver);
}

bool AdsManager::ShowAdmobInterstitial() {
    initializeAdmobInterstitial();
    AdMobCORE* a = client();
    return a && a->ShowInterstitial();
}

bool AdsManager::ShowAdmobInterstitialSPLASH() {
    initializeAdmobInterstitialSplash();
    AdMobCORE* a = client();
    return a && a->ShowInterstitial();
}

// ------------------------------------------------------------------------------------------------
// Network A's one-time requests, banners and rewarded ad.

void AdsManager::initializeAdmobInterstitial() {
    if (initAdmobInterstitial) return;
    AdMobCORE* a = client();
    if (!a) return;
    a->RequestInterstitial(admobInterstitialID);
    initAdmobInterstitial = true;
}

void AdsManager::initializeAdmobInterstitialSplash() {
    if (initAdmobInterstitialSplash) return;
    AdMobCORE* a = client();
    if (!a) return;
    a->RequestInterstitial(admobInterstitialIDSplash);
    initAdmobInterstitialSplash = true;
}

void AdsManager::initializeAdmobRewardedAD() {
    if (initAdmobredward) return;
    AdMobCORE* a = client();
    if (!a) return;
    a->CreateAndLoadRewardedAd(admobREWARDEDID);
    initAdmobredward = true;
}

void AdsManager::initializeAdmobBanner() {
    record("initializeAdmobBanner");
    if (initAdmobBanner) return;
    AdMobCORE* a = client();
    if (!a) return;
    // A size outside the table requests nothing, and the flag keeps it so for the run.
    if (const auto size = adSize(admobBannerSize))
        a->RequestBanner(admobBannerID, *size, admobBannerPosition);
    else
        engine::Log::error(fmt::format("admobBannerSize {} is not a banner size; no banner this run",
                                       static_cast<int>(admobBannerSize)));
    initAdmobBanner = true;
}

void AdsManager::initializeAdmobLargeBanner() {
    record("initializeAdmobLargeBanner");
    if (initAdmobLargeBanner) return;
    AdMobCORE* a = client();
    if (!a) return;
    if (const auto size = adSize(admoblargeBannerSize))
        a->RequestLargeBanner(admobLargeBannerID, *size, admobLargeBannerPosition);
    else
        engine::Log::error(
            fmt::format("admoblargeBannerSize {} is not a large banner size; no large banner this run",
                        static_cast<int>(admoblargeBannerSize)));
    initAdmobLargeBanner = true;
}

void AdsManager::ShowBanner() {
    record("ShowBanner");
    if (!adMob || !adMob->bannerView) return;  // network A is not ready yet
    initializeAdmobBanner();
    adMob->bannerView->show();
}

void AdsManager::HideBanner() {
    record("HideBanner");
    if (adMob && adMob->bannerView) adMob->bannerView->hide();
}

void AdsManager::ShowLargeBanner() {
    record("ShowLargeBanner");
    if (!adMob || !adMob->largeBannerview) return;  // not requested yet
    initializeAdmobLargeBanner();
    adMob->largeBannerview->show();
}

void AdsManager::HideLargeBanner() {
    record("HideLargeBanner");
    if (adMob && adMob->largeBannerview) adMob->largeBannerview->hide();
}

void AdsManager::ShowadmobREWARDEDAdD() {
    record("ShowadmobREWARDEDAdD");
    if (AdMobCORE* a = client()) a->ShowAdmobRewardAD();
    initializeAdmobRewardedAD();
}

void AdsManager::cleanads() {
    if (!adMob) return;
    if (adMob->bannerView) adMob->bannerView->destroy();
    if (adMob->interstitial) adMob->interstitial->destroy();
}

// ------------------------------------------------------------------------------------------------
// The reward grant.

void AdsManager::GrantReward() {
    record("GrantReward");
    engine::SettingsStore& store = world().settings();
    // Each key is cleared before it is paid, so a payout can never be paid again.
    if (read(store, keys::watchvideomain) == 1) {
        write(store, keys::watchvideomain, 0);
        if (ShopManager* wallet = world().findObjectOfType<ShopManager>()) {
            wallet->Add_Coins(kStoreVideoCoins);
            // The store's own balance follows the wallet, so the two counters on screen agree.
            if (Store_Manager* shop = world().findObjectOfType<Store_Manager>()) shop->updatecash();
        } else
            engine::Log::info("reward: no coin wallet loaded; the store video's coins are dropped");
    }
    if (read(store, keys::skipvideo) == 1) {
        write(store, keys::skipvideo, 0);
        if (GameManager* race = world().findObjectOfType<GameManager>())
            race->dialogue_Functionality("skip");
        else
            engine::Log::info("reward: no race screen controller loaded; the level skip is dropped");
    }
}

}  // namespace game

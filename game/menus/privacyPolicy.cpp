#include "game/menus/privacyPolicy.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log.hpp"
#include "game/ads/AdRequests.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

constexpr float kPanelWait = 5.0f;      // seconds of loading panel before each next step
constexpr float kBuiltProgress = 0.9f;  // the loader's progress once the scene is built

}  // namespace

float privacyPolicy::fillFor(float progress) {
    return std::clamp(progress / kBuiltProgress, 0.0f, 1.0f);
}

std::string privacyPolicy::percentText(float fill) {
    // Round half to even by hand, so that no floating-point rounding mode can change the display.
    const double x = static_cast<double>(fill) * 100.0;
    double whole = std::floor(x);
    const double rest = x - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return fmt::format("{}%", static_cast<long long>(whole));
}

void privacyPolicy::start() {
    world().app().setSleepTimeout(engine::Application::kNeverSleep);
    setActive(loadingPanel, true);
    invoke(&privacyPolicy::LoadingMenu, kPanelWait);
    withAds(world(), [](AdsManager& ads) { ads.ShowBanner(); });
}

void privacyPolicy::LoadingMenu() {
    if (read(world().settings(), keys::privacy) == 1) {
        setActive(PrivacyPanel, false);
        setActive(loadingPanel, true);
        OnCloseButton();
    } else {
        setActive(loadingPanel, false);
        setActive(PrivacyPanel, true);
    }
}

void privacyPolicy::OnCloseButton() {
    setActive(loadingPanel, true);
    invoke(&privacyPolicy::OnClosefun, kPanelWait);
}

void privacyPolicy::OnAgreeButton() {
    OnCloseButton();
    auto& store = world().settings();
    if (read(store, keys::privacy) == 0) write(store, keys::privacy, 1);
    // From now on the networks may personalise their ads.
    if (AdsManager* ads = AdsManager::Instance(world())) ads->applyConsent();
}

void privacyPolicy::OnClosefun() {
    // Every press schedules its own call; a second background load would start the first one over.
    if (loadingOperation) {
        engine::Log::info("menu load already started; further load ignored");
        return;
    }
    startSequence(loadMenu());
}

engine::Sequence privacyPolicy::loadMenu() {
    setActive(loadingPanel, true);
    loadingOperation = world().loadSceneAsync(sceneToLoad);
    if (world().sceneIndex(sceneToLoad) < 0) co_return;  // the loader has said why; nothing to show
    isProgressRun = true;
    while (!loadingOperation->isDone()) co_await engine::NextFrame{};
    setActive(loadingPanel, false);
}

void privacyPolicy::update() {
    if (!isProgressRun) return;
    const float fill = fillFor(loadingOperation->progress());
    if (progressBar) progressBar->fillAmount = fill;
    const std::string percent = percentText(fill);
    if (percentLoaded) percentLoaded->text = percent;
    engine::Log::info(fmt::format("progess value{}", fill));
    engine::Log::info(fmt::format("percentage value{}", percent));
}

}  // namespace game

/*
 * Drives the menu's screens from a table: each constant Screen names the panels to show and up to
 * three ad calls. The Enable_ methods pass their constant to show(), which sets the panels first
 * and then sends the ad calls through the device gate. start() and Enable_LoadingCanvas() call
 * those two halves separately because they need a different order or no ad call. The stored splash
 * key decides whether start() opens the pop-up or the main menu.
 */
#include "game/menus/MenuManager.hpp"

#include <array>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/ads/AdRequests.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {

constexpr int kRaceScene = 2;

// None must stay the first enumerator: its value 0 is what the unfilled slots of Screen::ads hold.
enum class Ad { None, HideLargeBanner, ShowLargeBanner, InitLargeBanner, Sequence0 };

void request(AdsManager& ads, Ad ad) {
    switch (ad) {
        case Ad::None:
            break;
        case Ad::HideLargeBanner:
            ads.HideLargeBanner();
            break;
        case Ad::ShowLargeBanner:
            ads.ShowLargeBanner();
            break;
        case Ad::InitLargeBanner:
            ads.initializeAdmobLargeBanner();
            break;
        case Ad::Sequence0:
            ads.ShowSequence(0);
            break;
    }
}

// One screen: the flags of Panel_Activity that are true, then its ad calls in order (behind the gate).
struct Screen {
    // The constants below name only what is shown, and anything left out stays false. Designated
    // initialisers must follow this declaration order.
    bool menu = false, rate = false, popup = false, setting = false, exit = false, level = false,
         mode = false, store = false, live = false, horseSelection = false, horse = false, privacy = false,
         coin = false, loading = false;
    std::array<Ad, 3> ads{};
};

const Screen kMainMenu{.menu = true, .live = true, .horse = true, .coin = true, .ads = {Ad::HideLargeBanner}};
const Screen kPopUp{.menu = true, .popup = true, .live = true, .horse = true};
const Screen kRateUs{.rate = true, .live = true, .horse = true};
const Screen kHorseSelection{.live = true, .horseSelection = true, .coin = true};
const Screen kLevelSelection{.level = true, .coin = true};
const Screen kModes{.mode = true, .coin = true};
const Screen kStore{.store = true, .coin = true};
const Screen kSettings{.setting = true, .ads = {Ad::Sequence0, Ad::ShowLargeBanner}};
// The large banner is initialised before it is shown, so these entries cannot be swapped freely.
const Screen kExit{.exit = true, .ads = {Ad::Sequence0, Ad::InitLargeBanner, Ad::ShowLargeBanner}};
const Screen kPrivacy{.privacy = true, .ads = {Ad::HideLargeBanner}};
const Screen kLoading{.loading = true, .ads = {Ad::InitLargeBanner, Ad::ShowLargeBanner, Ad::Sequence0}};

void showPanels(MenuManager& menu, const Screen& s) {
    // All the arguments are bools, so the compiler would not notice two swapped. The order is that
    // of Panel_Activity, not that of Screen, and the literal false fills the weapon slot.
    menu.Panel_Activity(s.menu, s.rate, s.popup, s.setting, s.exit, s.level, false, s.mode, s.store, s.live,
                        s.horseSelection, s.horse, s.privacy, s.coin, s.loading);
}

void requestAds(engine::World& world, const Screen& s) {
    // An empty first slot means no ad calls at all, so a screen's calls must be filled in from
    // slot 0. The gate is then not even consulted.
    if (s.ads[0] == Ad::None) return;
    withAds(world, [&](AdsManager& ads) {
        for (Ad ad : s.ads) request(ads, ad);
    });
}

void show(MenuManager& menu, const Screen& s) {
    showPanels(menu, s);
    requestAds(menu.world(), s);
}

}  // namespace

void MenuManager::awake() {
    // A menu that wakes while another is registered leaves that registration alone.
    if (!instance) instance = this;
    world().app().setSleepTimeout(engine::Application::kNeverSleep);
}

void MenuManager::start() {
    world().setTimeScale(1.0f);
    world().audio().setPaused(false);  // the race's pause and result screens leave it on
    auto& store = world().settings();
    if (read(store, keys::splash) != 0) {
        showPanels(*this, kMainMenu);  // the main menu without its ad call
    } else {
        // Written so that the next start() goes straight to the main menu, until ExitGame() puts 0
        // back.
        write(store, keys::splash, 1);
        Enable_PopUpCanvas();
    }
    // Serves both branches: the pop-up has no ad call of its own and the main menu was shown
    // without its one, so the hide is requested once either way.
    withAds(world(), [](AdsManager& ads) { ads.HideLargeBanner(); });
}

// Sets every canvas on each call, so a screen need not know which one was open before it.
void MenuManager::Panel_Activity(bool menu, bool rate, bool popup, bool setting, bool exit, bool level,
                                 bool /*weapon*/, bool mode, bool store, bool live, bool horseSelection,
                                 bool horse, bool privacy, bool coin, bool loading) {
    setCanvasEnabled(MenuCanvas, menu);
    setCanvasEnabled(SettingCanvas, setting);
    setCanvasEnabled(ExitCanvas, exit);
    setCanvasEnabled(ModeCanvas, mode);
    setCanvasEnabled(StoreCanvas, store);
    setCanvasEnabled(HorseSelectionCanvas, horseSelection);
    setCanvasEnabled(PrivacyCanvas, privacy);
    setCanvasEnabled(LevelSelectionCanvas, level);
    setActive(LiveMenu, live);
    setCanvasEnabled(CoinsViewCanvas, coin);
    setCanvasEnabled(PopUpCanvas, popup);
    setCanvasEnabled(LoadingCanvas, loading);
    // With no models there is no valid index, not even the fallback 0, so the lookup is skipped.
    if (!horseCharacter.empty()) {
        // With 4 models, a stored 2 picks the third one, while a stored 9 is out of range and
        // falls back to the first.
        const int selected =
            stored_.resolve(keys::StoreObject_Selected.name,
                            read(world().settings(), keys::StoreObject_Selected), horseCharacter.size());
        setActive(horseCharacter[static_cast<size_t>(selected)], horse);
    }
    setCanvasEnabled(RateusCanvas, rate);
}

void MenuManager::Enable_MenuCanvas() {
    show(*this, kMainMenu);
}
void MenuManager::Enable_PopUpCanvas() {
    show(*this, kPopUp);
}
void MenuManager::Enable_RateUSCanvas() {
    show(*this, kRateUs);
}
void MenuManager::Enable_HorseSelectionCanvas() {
    show(*this, kHorseSelection);
}
void MenuManager::Enable_LevelSelectionCanvas() {
    show(*this, kLevelSelection);
}
void MenuManager::Enable_ModePanel() {
    show(*this, kModes);
}
void MenuManager::Enable_StoreCanvas() {
    show(*this, kStore);
}
void MenuManager::Enable_SettingCanvas() {
    show(*this, kSettings);
}
void MenuManager::Enable_ExitCanvas() {
    show(*this, kExit);
}
void MenuManager::Enable_PrivacyCanvas() {
    show(*this, kPrivacy);
}

void MenuManager::Enable_LoadingCanvas() {
    // The halves of show() are called apart here so that the race load is already scheduled when
    // the ad calls run.
    showPanels(*this, kLoading);
    // The race follows whatever the ads do: nothing waits for them and nothing cancels this call.
    invoke(&MenuManager::Enable_Loading, 1.0f);
    requestAds(world(), kLoading);
}

void MenuManager::closeeverything() {
    withAds(world(), [](AdsManager& ads) { ads.ShowSequence(1); });
}

void MenuManager::Enable_Loading() {
    engine::Log::info("Enable Loading");
    world().loadScene(kRaceScene);
}

void MenuManager::ExitGame() {
    write(world().settings(), keys::splash, 0);
    world().app().quit();
}

void MenuManager::Link_Function(const std::string& URL) {
    world().app().openURL(URL);  // refuses anything but http and https, with a log line
}

}  // namespace game

/*
 * Connects the front-ends to the game in two ways. The operation table ties a type and an
 * operation name to a member function, and the component to run it on is found only when a script
 * calls it. The controls are closures that look up their button or joystick anew on each use, so
 * they keep no pointer into a scene that may since have been replaced. Tap, steer and sprint act
 * only on a target that is shown, and otherwise answer with the reason as text; the ad controls
 * pass on the profile's own answer.
 */
#include "app/common/game_bindings.hpp"

#include "engine/ui.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/ShopManager.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/menus/modeselection.hpp"
#include "game/menus/privacyPolicy.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/StartRace.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"
#include "sdk/services.hpp"

namespace app {

// The two strings, joined with a dot, are what a script must write, as in "StartRace.OpenGates";
// the C++ name plays no part in the lookup, and binding the same pair again would replace the
// earlier entry. The member function's signature picks the form of bind: one without parameters
// refuses an argument, one with an int demands a whole number. A method overloaded for both would
// make the bind ambiguous.
OperationTable gameOperations() {
    OperationTable t;
    using game::MenuManager;
    t.bind("MenuManager", "Enable_MenuCanvas", &MenuManager::Enable_MenuCanvas);
    t.bind("MenuManager", "Enable_PopUpCanvas", &MenuManager::Enable_PopUpCanvas);
    t.bind("MenuManager", "Enable_RateUSCanvas", &MenuManager::Enable_RateUSCanvas);
    t.bind("MenuManager", "Enable_HorseSelectionCanvas", &MenuManager::Enable_HorseSelectionCanvas);
    t.bind("MenuManager", "Enable_LevelSelectionCanvas", &MenuManager::Enable_LevelSelectionCanvas);
    t.bind("MenuManager", "Enable_ModePanel", &MenuManager::Enable_ModePanel);
    t.bind("MenuManager", "Enable_StoreCanvas", &MenuManager::Enable_StoreCanvas);
    t.bind("MenuManager", "Enable_SettingCanvas", &MenuManager::Enable_SettingCanvas);
    t.bind("MenuManager", "Enable_ExitCanvas", &MenuManager::Enable_ExitCanvas);
    t.bind("MenuManager", "Enable_PrivacyCanvas", &MenuManager::Enable_PrivacyCanvas);
    t.bind("MenuManager", "Enable_LoadingCanvas", &MenuManager::Enable_LoadingCanvas);
    t.bind("MenuManager", "closeeverything", &MenuManager::closeeverything);
    t.bind("MenuManager", "ExitGame", &MenuManager::ExitGame);
    // A method that takes text matches neither form of bind, so it goes through bindText, which
    // deduces the parameter's type. The string passed in is a temporary that dies when the call
    // returns, so a method taking a reference or a view must copy what it wants to keep.
    t.bindText("MenuManager", "Link_Function", &MenuManager::Link_Function);

    using game::modeselection;
    t.bind("modeselection", "Check_Mode", &modeselection::Check_Mode);
    t.bind("modeselection", "Check_Level", &modeselection::Check_Level);
    t.bind("modeselection", "Unlock_All_Modes", &modeselection::Unlock_All_Modes);
    t.bind("modeselection", "Select_Mode", &modeselection::Select_Mode);
    t.bind("modeselection", "Select_Level", &modeselection::Select_Level);
    t.bind("modeselection", "StarsFunctionality", &modeselection::StarsFunctionality);

    using game::Store_Manager;
    t.bind("Store_Manager", "LeftRight_MOve", &Store_Manager::LeftRight_MOve);
    t.bind("Store_Manager", "Check_Purchase", &Store_Manager::Check_Purchase);
    t.bind("Store_Manager", "Buy_StoreObjects", &Store_Manager::Buy_StoreObjects);
    t.bind("Store_Manager", "Set_VAlue", &Store_Manager::Set_VAlue);
    t.bind("Store_Manager", "updatecash", &Store_Manager::updatecash);
    t.bind("Store_Manager", "Error_Disable", &Store_Manager::Error_Disable);
    t.bind("Store_Manager", "disableHorseSelection", &Store_Manager::disableHorseSelection);
    t.bind("Store_Manager", "watchvideomain", &Store_Manager::watchvideomain);
    t.bind("ShopManager", "Add_Coins", &game::ShopManager::Add_Coins);

    using game::privacyPolicy;
    t.bind("privacyPolicy", "OnAgreeButton", &privacyPolicy::OnAgreeButton);
    t.bind("privacyPolicy", "OnCloseButton", &privacyPolicy::OnCloseButton);

    using game::Sound_Manager;
    t.bind("Sound_Manager", "OnClick_MuteMusicButton", &Sound_Manager::OnClick_MuteMusicButton);
    t.bind("Sound_Manager", "OnClick_UNmuteMusicButton", &Sound_Manager::OnClick_UNmuteMusicButton);
    t.bind("Sound_Manager", "OnClick_MuteSoundButton", &Sound_Manager::OnClick_MuteSoundButton);
    t.bind("Sound_Manager", "OnClick_UnmuteSoundButton", &Sound_Manager::OnClick_UnmuteSoundButton);

    using game::StartRace;
    t.bind("StartRace", "OnclickStart", &StartRace::OnclickStart);
    t.bind("StartRace", "OpenGates", &StartRace::OpenGates);
    t.bind("StartRace", "start_Manually", &StartRace::start_Manually);
    t.bind("StartRace", "Gates_Open", &StartRace::Gates_Open);
    t.bind("StartRace", "Restart", &StartRace::Restart);
    t.bind("LevelManager", "Play_Level", &game::LevelManager::Play_Level);
    t.bindText("GameManager", "dialogue_Functionality", &game::GameManager::dialogue_Functionality);
    t.bind("GameManager", "skipvideo", &game::GameManager::skipvideo);

    using game::AdsManager;
    t.bind("AdsManager", "ShowSequence", &AdsManager::ShowSequence);
    t.bind("AdsManager", "ShowBanner", &AdsManager::ShowBanner);
    t.bind("AdsManager", "HideBanner", &AdsManager::HideBanner);
    t.bind("AdsManager", "ShowLargeBanner", &AdsManager::ShowLargeBanner);
    t.bind("AdsManager", "HideLargeBanner", &AdsManager::HideLargeBanner);
    t.bind("AdsManager", "ShowZeltaRewardVideoAd", &AdsManager::ShowZeltaRewardVideoAd);
    t.bind("AdsManager", "ShowadmobREWARDEDAdD", &AdsManager::ShowadmobREWARDEDAdD);
    t.bind("AdsManager", "GrantReward", &AdsManager::GrantReward);
    return t;
}

namespace {

// A button that exists but is inactive or disabled counts as none. With several shown, the first
// one found is used.
packages::SprintButton* shownSprintButton(engine::World& world) {
    for (packages::SprintButton* b : world.findObjectsOfType<packages::SprintButton>())
        if (b->isActiveAndEnabled()) return b;
    return nullptr;
}

}  // namespace

// With null services both ad controls stay empty functions, and calling an empty std::function
// throws, so a caller must test them first. Otherwise they hold the bare pointer, and the services
// must outlive the returned controls.
GameControls gameControls(sdk::Services* services) {
    GameControls c;
    c.tap = [](engine::World& world) -> std::string {
        // The start button is reached through the race's shared instance, not by a search of the
        // scene. A missing race, button object or button component each ends in a null press,
        // which gives the same answer as a button that takes no input.
        game::StartRace* race = game::StartRace::instance.get();
        engine::Object* button = race ? race->Race_Button.get() : nullptr;
        auto* press = button ? button->getComponent<engine::Button>() : nullptr;
        if (!press || !press->acceptsInput()) return "the start button is not shown";
        // The tap does what a click on the screen could: nothing while a screen covers the button.
        if (!engine::reachable(*press)) return "the start button is covered by a screen";
        press->press();
        (void)world;
        return {};
    };
    c.steer = [](engine::World& world, float x) -> std::string {
        // Without a joystick even letting go is reported as a failure, unlike the release of a
        // missing sprint button below.
        packages::Joystick* stick = world.findObjectOfType<packages::Joystick>();
        if (!stick) return "the joystick is not shown";
        // Letting go always reaches the stick, so that it never stays held under a screen.
        if (x != 0.0f && engine::covered(stick->object())) return "the joystick is covered by a screen";
        // Only the horizontal axis is driven; each call sets the vertical one to zero. The value
        // is handed on as given.
        stick->setInput(x, 0.0f);
        return {};
    };
    c.sprint = [](engine::World& world, bool held) -> std::string {
        packages::SprintButton* button = shownSprintButton(world);
        // Releasing a button that is no longer shown counts as done, since there is nothing left
        // to hold: held = false then gives an empty string, held = true the reason.
        if (!button) return held ? "the sprint button is not shown" : std::string();
        // As with the joystick, letting go always reaches the button.
        if (held && engine::covered(button->object())) return "the sprint button is covered by a screen";
        button->hold(held);
        return {};
    };
    if (services) {
        c.setAds = [services](const std::string& k, const std::string& v) {
            return services->profile().set(k, v);
        };
        c.checkAds = [services](const std::string& k, const std::string& v) {
            return services->profile().check(k, v);
        };
    }
    return c;
}

}  // namespace app

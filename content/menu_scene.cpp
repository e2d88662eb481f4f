#include "content/menu_scene.hpp"

#include <memory>
#include <string>

#include "content/sound_controls.hpp"
#include "content/tables.hpp"
#include "content/ui_kit.hpp"
#include "engine/audio.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/ShopManager.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/menus/animation.hpp"
#include "game/menus/modeselection.hpp"
#include "game/menus/typingtext.hpp"
#include "game/scene_names.hpp"

namespace content {
namespace {

using engine::Rect;
using game::MenuManager;

constexpr const char* kRateUrl = "https://example.com/horserace/rate";
constexpr const char* kPrivacyUrl = "https://example.com/horserace/privacy";
constexpr const char* kMoreGamesUrl = "https://example.com/horserace/more";

Rect centred(float y, float width = 520, float height = 110) {
    return {(engine::kReferenceWidth - width) / 2, y, width, height};
}
Rect back() {
    return {60, 960, 260, 90};
}

// A canvas with a backdrop and a title.
engine::Object& screen(Ui& ui, engine::Ref<engine::Canvas>& field, const std::string& name,
                       const std::string& title, int sortOrder = 0) {
    engine::Canvas& c = ui.canvas(name, sortOrder, false);
    field = &c;
    ui.backdrop(c.object());
    if (!title.empty())
        ui.text(name + " Title", c.object(), {0, 40, engine::kReferenceWidth, 120}, title, 72);
    return c.object();
}

void mainMenu(Ui& ui, MenuManager& menu) {
    engine::Canvas& c = ui.canvas(game::names::kMenuCanvas, 0, false);
    menu.MenuCanvas = &c;
    engine::Object& o = c.object();
    ui.text("Title", o, {0, 60, engine::kReferenceWidth, 140}, "HORSE RACE", 96, Palette::accent());
    ui.button(game::names::kPlay, o, centred(300), "Play", call(menu, &MenuManager::Enable_ModePanel));
    ui.button("Horses", o, centred(430), "Horses", call(menu, &MenuManager::Enable_HorseSelectionCanvas));
    ui.button("Settings", o, centred(560), "Settings", call(menu, &MenuManager::Enable_SettingCanvas));
    ui.button("RateUs", o, {60, 820, 300, 90}, "Rate Us", call(menu, &MenuManager::Enable_RateUSCanvas));
    ui.button("Privacy", o, {400, 820, 300, 90}, "Privacy", call(menu, &MenuManager::Enable_PrivacyCanvas));
    ui.button("MoreGames", o, {740, 820, 300, 90}, "More Games",
              call(menu, &MenuManager::Link_Function, std::string(kMoreGamesUrl)));
    ui.button("Exit", o, {1560, 820, 300, 90}, "Exit", call(menu, &MenuManager::Enable_ExitCanvas));
}

void popUp(Ui& ui, MenuManager& menu) {
    engine::Canvas& c = ui.canvas(game::names::kPopUpCanvas, 5, false);
    menu.PopUpCanvas = &c;
    engine::Object& o = c.object();
    ui.image("PopUp Panel", o, {460, 240, 1000, 600}, "panel", Palette::panel());
    // The pop-up's greeting types itself out each time the pop-up opens.
    engine::Text& story = ui.text("PopUp Text", o, {500, 300, 920, 300},
                                  "Welcome, rider! Win races to earn coins, stars and new levels.", 44);
    story.object().addComponent<game::typingtext>();
    ui.button(game::names::kPopUpOk, o, centred(700, 400, 100), "OK",
              call(menu, &MenuManager::Enable_MenuCanvas));
}

void soundSettings(engine::World& world, Ui& ui, MenuManager& menu) {
    engine::Object& o = screen(ui, menu.SettingCanvas, game::names::kSettingCanvas, "Settings", 2);
    auto& sound = world.createObject("Sound_Manager").addComponent<game::Sound_Manager>();
    soundControls(ui, o, sound, 480, 240);
    engine::Object& audio = world.createObject("Audio");
    auto& music = world.createObject("Music", &audio).addComponent<engine::AudioSource>();
    music.clip = {"menu music", 32.0f};
    music.loop = true;
    music.playOnAwake = true;
    sound.Music = &music;
    auto& click = world.createObject("Effects", &audio).addComponent<engine::AudioSource>();
    click.clip = {"click", 0.15f};
    sound.Sound = {&click};
    ui.button("Settings Back", o, back(), "Back", call(menu, &MenuManager::Enable_MenuCanvas));
}

void modesAndLevels(engine::World& world, Ui& ui, MenuManager& menu) {
    auto& modes = world.createObject("modeselection").addComponent<game::modeselection>();
    engine::Object& m = screen(ui, menu.ModeCanvas, game::names::kModeCanvas, "Choose a Mode");
    for (int i = 0; i < kModes; ++i) {
        const Rect r{180.0f + static_cast<float>(i) * 410.0f, 300, 360, 360};
        engine::Button& b = ui.button(game::names::modeButton(i + 1), m, r, "",
                                      call(modes, &game::modeselection::Select_Mode, i + 1));
        ui.text("Mode " + std::to_string(i + 1) + " Label", b.object(), {r.x, r.y + 130, r.width, 100},
                content::modes()[static_cast<size_t>(i)].name, 48);
        ui.image("Mode " + std::to_string(i + 1) + " Marker", b.object(),
                 {r.x, r.y + r.height + 10, r.width, 16}, "marker", Palette::accent())
            .object()
            .setActive(false);
        modes.Mode.emplace_back(&b);
    }
    engine::Button& chooseMode =
        ui.button(game::names::kSelectModeButton, m, centred(760), "Choose Levels", nullptr);
    chooseMode.addListener(call(menu, &MenuManager::Enable_LevelSelectionCanvas));
    chooseMode.addListener(call(modes, &game::modeselection::Check_Level));  // the list of this mode
    chooseMode.object().setActive(false);
    modes.SelectMode_Button = &chooseMode.object();
    modes.Unlock_All_ModesBtn = &ui.button("Unlock_All_ModesBtn", m, {1500, 960, 360, 90}, "Unlock All",
                                           call(modes, &game::modeselection::Unlock_All_Modes))
                                     .object();
    ui.button("Mode Back", m, back(), "Back", call(menu, &MenuManager::Enable_MenuCanvas));

    engine::Object& l =
        screen(ui, menu.LevelSelectionCanvas, game::names::kLevelSelectionCanvas, "Choose a Level");
    modes.Level_Move = &world.createObject("Level_Move", &l).addComponent<engine::ScrollBar>();
    modes.Level_Move->rect = {100, 640, 1000, 20};
    for (int i = 0; i < kLevels; ++i) {
        const Rect r{100.0f + static_cast<float>(i % 5) * 200.0f, 200.0f + static_cast<float>(i / 5) * 210.0f,
                     170, 170};
        const std::string n = std::to_string(i + 1);
        engine::Button& b = ui.button(game::names::levelButton(i + 1), l, r, "",
                                      call(modes, &game::modeselection::Select_Level, i + 1));
        b.object().getComponent<engine::Image>()->picture = "level";
        // Child 0: shown while open; child 1: the highest open level's marker; then the number.
        ui.image("Level " + n + " Open", b.object(), {r.x + 10, r.y + 10, 40, 40}, "open", Palette::accent())
            .object()
            .setActive(false);
        ui.image("Level " + n + " Marker", b.object(), {r.x, r.y + r.height + 4, r.width, 12}, "marker",
                 Palette::accent())
            .object()
            .setActive(false);
        ui.text("Level " + n + " Label", b.object(), r, n, 64);
        modes.Shines.emplace_back(&ui.image("Shine " + n, l, {r.x - 8, r.y - 8, r.width + 16, r.height + 16},
                                            "shine", {1, 1, 0.6f, 0.35f})
                                       .object());
        engine::Object& line =
            ui.image("Line " + n, l, {r.x, r.y + r.height - 10, r.width, 6}, "line").object();
        line.setActive(false);
        modes.Lines.emplace_back(&line);
        modes.Level.emplace_back(&b);
    }
    modes.Level_Complete = "levelComplete";
    for (size_t i = 0; i < modes.levelDescriptions.size(); ++i)
        modes.levelDescriptions[i] = &ui.text("Description" + std::to_string(i + 1), l,
                                              {1160, 220 + 80.0f * static_cast<float>(i), 700, 70}, "", 36);
    const char* starPrefixes[] = {"WinCondition", "Perfect", "FirstPosition"};
    for (int j = 0; j < 3; ++j) {
        modes.Star.emplace_back(&ui.image(std::string("Star ") + starPrefixes[j], l,
                                          {1260 + 170.0f * static_cast<float>(j), 660, 140, 140}, "emptyStar",
                                          Palette::accent()));
        modes.PlayerPref_of_Star.emplace_back(starPrefixes[j]);
    }
    modes.emptyStar = "emptyStar";
    modes.fillStar = "fillStar";
    engine::Button& play = ui.button(game::names::kSelectButton, l, {1360, 860, 400, 110}, "Race!",
                                     call(menu, &MenuManager::Enable_LoadingCanvas));
    play.object().setActive(false);
    modes.Select_Button = &play.object();
    ui.button("Level Back", l, back(), "Back", call(menu, &MenuManager::Enable_ModePanel));
}

game::Store_Manager& store(engine::World& world, Ui& ui, MenuManager& menu) {
    auto& shop = world.createObject("Store_Manager").addComponent<game::Store_Manager>();
    engine::Object& s = screen(ui, menu.StoreCanvas, game::names::kStoreCanvas, "Store");
    for (int i = 0; i < kStoreHorses; ++i) {
        engine::Image& horse = ui.image("Store horse " + std::to_string(i), s, {660, 220, 600, 420}, "horse",
                                        storeHorses()[static_cast<size_t>(i)].coat);
        horse.object().setActive(false);
        shop.Store_Objects.emplace_back(&horse.object());
    }
    shop.Horse_Name = &ui.text("Horse_Name", s, {660, 150, 600, 70}, "", 56);
    shop.Lock_Image = &ui.image("Lock_Image", s, {900, 360, 120, 140}, "lock").object();
    shop.Price = &ui.text("Price", s, {660, 660, 600, 70}, "", 48, Palette::accent());
    const char* stats[] = {"Speed", "Stamina", "Jump"};
    engine::Ref<engine::Image>* bars[] = {&shop.Horse_Speed, &shop.Horse_Stamina, &shop.Horse_Jump};
    for (int k = 0; k < 3; ++k) {
        const float y = 300 + 90.0f * static_cast<float>(k);
        ui.text(std::string(stats[k]) + " Label", s, {1320, y, 220, 60}, stats[k], 36);
        *bars[k] =
            &ui.image(std::string("Horse_") + stats[k], s, {1540, y + 15, 300, 30}, "bar", Palette::accent());
    }
    shop.Left =
        &ui.button("Left", s, {420, 380, 140, 140}, "<", call(shop, &game::Store_Manager::LeftRight_MOve, 0));
    shop.Right = &ui.button("Right", s, {1360, 380, 140, 140}, ">",
                            call(shop, &game::Store_Manager::LeftRight_MOve, 1));
    shop.Purchase_Button = &ui.button("Purchase_Button", s, centred(760, 400), "Buy",
                                      call(shop, &game::Store_Manager::Buy_StoreObjects))
                                .object();
    engine::Button& select = ui.button("Start_Button", s, centred(760, 400), "Select",
                                       call(shop, &game::Store_Manager::Set_VAlue));
    shop.Start_Button = &select.object();
    shop.TotalCash_Text = &ui.text("TotalCash_Text", s, {1500, 60, 360, 80}, "0", 48, Palette::accent());
    ui.button("Free Coins", s, {1500, 960, 360, 90}, "Free Coins",
              call(shop, &game::Store_Manager::watchvideomain));
    engine::Button& leave =
        ui.button("Store Back", s, back(), "Back", call(shop, &game::Store_Manager::disableHorseSelection));
    leave.addListener(call(menu, &MenuManager::Enable_MenuCanvas));

    engine::Canvas& error = ui.canvas(game::names::kErrorCanvas, 8, false);
    ui.image("Error Panel", error.object(), {560, 380, 800, 320}, "panel", Palette::panel());
    ui.text("Error Text", error.object(), {560, 420, 800, 100}, "Not enough coins!", 56);
    ui.button("Error OK", error.object(), centred(560, 300, 100), "OK",
              call(shop, &game::Store_Manager::Error_Disable));
    shop.Error = &error;
    return shop;
}

void otherScreens(engine::World& world, Ui& ui, MenuManager& menu, game::Store_Manager& shop) {
    engine::Object& horses =
        screen(ui, menu.HorseSelectionCanvas, game::names::kHorseSelectionCanvas, "Your Horse");
    // Opening the store draws the selected horse in place and brings the balance up to date.
    engine::Button& openStore = ui.button("Open Store", horses, centred(820), "Store", nullptr);
    openStore.addListener(call(menu, &MenuManager::Enable_StoreCanvas));
    openStore.addListener(call(shop, &game::Store_Manager::LeftRight_MOve, 2));
    openStore.addListener(call(shop, &game::Store_Manager::updatecash));
    ui.button("Horses Back", horses, back(), "Back", call(menu, &MenuManager::Enable_MenuCanvas));

    engine::Object& exit = screen(ui, menu.ExitCanvas, game::names::kExitCanvas, "Leave the game?", 3);
    ui.button("Exit Yes", exit, centred(420, 400), "Yes", call(menu, &MenuManager::ExitGame));
    ui.button("Exit No", exit, centred(560, 400), "No", call(menu, &MenuManager::Enable_MenuCanvas));

    engine::Object& privacy = screen(ui, menu.PrivacyCanvas, game::names::kPrivacyCanvas, "Privacy", 3);
    ui.text("Privacy Text", privacy, {260, 240, 1400, 300},
            "We keep your progress on this device. Ads and anonymous race statistics help us make the game.",
            40);
    ui.button("Privacy Policy", privacy, centred(620), "Read the Policy",
              call(menu, &MenuManager::Link_Function, std::string(kPrivacyUrl)));
    ui.button("Privacy Back", privacy, back(), "Back", call(menu, &MenuManager::Enable_MenuCanvas));

    engine::Object& rate = screen(ui, menu.RateusCanvas, game::names::kRateusCanvas, "Enjoying the race?", 3);
    ui.button("Rate Now", rate, centred(420), "Rate Us",
              call(menu, &MenuManager::Link_Function, std::string(kRateUrl)));
    ui.button("Rate Later", rate, centred(560), "Later", call(menu, &MenuManager::Enable_MenuCanvas));

    engine::Canvas& coins = ui.canvas(game::names::kCoinsViewCanvas, 4, false);
    menu.CoinsViewCanvas = &coins;
    ui.image("Coin", coins.object(), {1500, 50, 80, 80}, "coin", Palette::accent());
    auto& wallet = world.createObject("ShopManager").addComponent<game::ShopManager>();
    wallet.TotalCash = &ui.text("Coins", coins.object(), {1600, 50, 280, 80}, "0", 52, Palette::accent());

    engine::Object& loading = screen(ui, menu.LoadingCanvas, game::names::kLoadingCanvas, "", 9);
    ui.text("Loading Text", loading, {0, 460, engine::kReferenceWidth, 120}, "Loading...", 72);
    engine::Image& spinner = ui.image("Loading Spinner", loading, {900, 620, 120, 120}, "spinner0");
    auto& flipbook = spinner.object().addComponent<game::animation>();
    flipbook.sprAnim = {"spinner0", "spinner1", "spinner2"};
}

}  // namespace

std::vector<std::function<void(engine::World&)>> menuSceneParts() {
    // The parts share what the first one makes; the objects live in the scene being built.
    struct Shared {
        MenuManager* menu = nullptr;
        game::Store_Manager* store = nullptr;
    };
    auto shared = std::make_shared<Shared>();
    return {
        [shared](engine::World& world) {
            Ui ui{world};
            shared->menu = &world.createObject("MenuManager").addComponent<MenuManager>();
            MenuManager& menu = *shared->menu;
            // The live display: the selected horse standing in the menu, drawn under everything else.
            engine::Canvas& display = ui.canvas("Display", -1, true);
            menu.LiveMenu = &ui.image("LiveMenu", display.object(),
                                      {0, 0, engine::kReferenceWidth, engine::kReferenceHeight}, "meadow",
                                      {0.35f, 0.65f, 0.35f, 1})
                                 .object();
            for (int i = 0; i < kStoreHorses; ++i) {
                engine::Image& horse =
                    ui.image("Menu horse " + std::to_string(i), display.object(), {1240, 420, 520, 360},
                             "horse", storeHorses()[static_cast<size_t>(i)].coat);
                horse.object().setActive(false);
                menu.horseCharacter.emplace_back(&horse.object());
            }
            mainMenu(ui, menu);
            popUp(ui, menu);
        },
        [shared](engine::World& world) {
            Ui ui{world};
            soundSettings(world, ui, *shared->menu);
        },
        [shared](engine::World& world) {
            Ui ui{world};
            modesAndLevels(world, ui, *shared->menu);
        },
        [shared](engine::World& world) {
            Ui ui{world};
            shared->store = &store(world, ui, *shared->menu);
        },
        [shared](engine::World& world) {
            Ui ui{world};
            otherScreens(world, ui, *shared->menu, *shared->store);
        },
    };
}

}  // namespace content

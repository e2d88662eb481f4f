/*
 * Assembles the menu scene in code: it creates the canvases, pictures, texts, buttons and sounds,
 * and puts references to them into the fields of the game components that run the menus. The work
 * is split into steps that run in order on one world and hand pointers on through a shared
 * MenuParts. Buttons that change the screen call MenuManager; the mode, level, store and ghost
 * controls call their own components. Once a step has run, its wiring acts only through the
 * listeners and references it left behind.
 */
#include "content/menu_scene.hpp"

#include <memory>
#include <string>

#include "content/horse_identity.hpp"
#include "content/how_to_play.hpp"
#include "content/layout/menu_layout.hpp"
#include "content/sound_clips.hpp"
#include "content/sound_controls.hpp"
#include "content/tables.hpp"
#include "content/ui_kit.hpp"
#include "engine/audio.hpp"
#include "game/menus/GhostSwitch.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/MenuSounds.hpp"
#include "game/menus/Notice.hpp"
#include "game/menus/SelectedHorseView.hpp"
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
namespace at = layout;

constexpr const char* kRateUrl = "https://example.com/horserace/rate";
constexpr const char* kPrivacyUrl = "https://example.com/horserace/privacy";
constexpr const char* kMoreGamesUrl = "https://example.com/horserace/more";

// What the parts share: the first one makes the menu, later ones wire to what earlier ones made.
struct MenuParts {
    engine::AudioSource* click = nullptr;  // every button's click, an effect of the settings
    game::MenuSounds* sounds = nullptr;    // coins and stars
    // Set by the first step; the later steps dereference it without a check.
    MenuManager* menu = nullptr;
    // Null until the fourth step has built the store; the fifth dereferences it.
    game::Store_Manager* store = nullptr;
};

// A hidden screen with a backdrop and a title; with the large banner beside it (`besideBanner`), the
// title stands in the column to the banner's right.
engine::Object& screen(Ui& ui, engine::Ref<engine::Canvas>& field, const std::string& name,
                       const std::string& title, int sortOrder = 0, bool besideBanner = false) {
    // A higher sort order lies over a lower one: -1 the standing horse, 0 the ordinary screens, 2
    // the settings, 3 the exit, privacy and rating screens, 4 the wallet, 5 the welcome, 8 the
    // store's error, 9 the loading screen.
    engine::Canvas& c = ui.canvas(name, sortOrder, false);
    // The caller passes one of MenuManager's own canvas members, so building a screen also wires
    // it; that member can be read only after this call.
    field = &c;
    ui.backdrop(c.object());
    // The loading screen passes an empty title and gets no title text at all.
    if (!title.empty())
        ui.text(name + " Title", c.object(), besideBanner ? at::kColumnTitle : at::kTitle, title,
                at::kTitleSize);
    return c.object();
}

// A picture of store horse `index`, hidden until its screen shows it; the views draw it by its identity.
engine::Object& horsePicture(Ui& ui, const std::string& name, engine::Object& parent, Rect rect, int index) {
    // The index is not checked against storeHorses(), so callers keep it from 0 to kStoreHorses -
    // 1.
    engine::Image& picture = ui.image(name + " " + std::to_string(index), parent, rect, "horse",
                                      storeHorses()[static_cast<size_t>(index)].coat);
    auto& identity = picture.object().addComponent<HorseIdentity>();
    // The role stays at its default, Picture, and rivalIndex at -1, so the store index is all that
    // a menu picture needs.
    identity.storeIndex = index;
    picture.object().setActive(false);
    return picture.object();
}

// The selected horse standing in the menu, drawn under everything else.
void liveDisplay(Ui& ui, MenuManager& menu) {
    engine::Canvas& display = ui.canvas("Display", -1, true);
    menu.LiveMenu = &ui.image("LiveMenu", display.object(), {0, 0, at::kWidth, at::kHeight}, "meadow",
                              {0.35f, 0.65f, 0.35f, 1})
                         .object();
    // Appended in store order, so entry i of horseCharacter is store horse i. They all stand in
    // the same rectangle, which works because each starts hidden.
    for (int i = 0; i < kStoreHorses; ++i)
        menu.horseCharacter.emplace_back(
            &horsePicture(ui, "Menu horse", display.object(), at::kMainMenu.horse, i));
}

void mainMenu(Ui& ui, MenuManager& menu) {
    const auto& l = at::kMainMenu;
    engine::Canvas& c = ui.canvas(game::names::kMenuCanvas, 0, false);
    menu.MenuCanvas = &c;
    engine::Object& o = c.object();
    ui.text("Title", o, l.title, "HORSE RACE", at::kHeadingSize, Palette::accent());
    ui.button(game::names::kPlay, o, l.play, "Play", call(menu, &MenuManager::Enable_ModePanel));
    ui.button("Horses", o, l.horses, "Horses", call(menu, &MenuManager::Enable_HorseSelectionCanvas));
    ui.button("Settings", o, l.settings, "Settings", call(menu, &MenuManager::Enable_SettingCanvas));
    ui.button("RateUs", o, l.rateUs, "Rate Us", call(menu, &MenuManager::Enable_RateUSCanvas));
    ui.button("Privacy", o, l.privacy, "Privacy", call(menu, &MenuManager::Enable_PrivacyCanvas));
    ui.button("MoreGames", o, l.moreGames, "More Games",
              call(menu, &MenuManager::Link_Function, std::string(kMoreGamesUrl)));
    // The main menu's way back is bound to Enable_ExitCanvas and not to ExitGame, which only the
    // Yes button of the exit question calls.
    ui.wayBack(o, ui.button("Exit", o, l.exit, "Exit", call(menu, &MenuManager::Enable_ExitCanvas)));
}

void welcomePopUp(Ui& ui, MenuManager& menu) {
    const auto& l = at::kWelcome;
    // Order 5 puts the greeting over the wallet at 4 as well as over the main menu at 0.
    engine::Canvas& c = ui.dialog(game::names::kPopUpCanvas, 5, l.panel);
    menu.PopUpCanvas = &c;
    engine::Object& o = c.object();
    // The pop-up's greeting types itself out each time the pop-up opens.
    engine::Text& story =
        ui.text("PopUp Text", o, l.text, "Welcome, rider! Win races to earn coins, stars and new levels.",
                l.textSize);
    story.object().addComponent<game::typingtext>();
    ui.wayBack(o,
               ui.button(game::names::kPopUpOk, o, l.ok, "OK", call(menu, &MenuManager::Enable_MenuCanvas)));
}

// The menus' effects beside the clicks: coins and a star, played as the wallet and the stars change.
game::MenuSounds& menuSounds(engine::World& world, engine::Object& audio) {
    // Only the two sounds are filled in here. The stars and the filled star's picture are added by
    // modesAndLevels, and the wallet's text by wallet, once those exist.
    auto& sounds = world.createObject("MenuSounds").addComponent<game::MenuSounds>();
    sounds.coins = &world.createObject("Coins Sound", &audio).addComponent<engine::AudioSource>();
    sounds.coins->clip = clips::kCoins.clip();
    sounds.star = &world.createObject("Star Sound", &audio).addComponent<engine::AudioSource>();
    sounds.star->clip = clips::kStar.clip();
    return sounds;
}

void soundSettings(engine::World& world, Ui& ui, MenuManager& menu, engine::AudioSource& click,
                   game::MenuSounds& effects) {
    // The last argument moves the title into the column right of the large banner, where the
    // controls below stand too.
    engine::Object& o = screen(ui, menu.SettingCanvas, "SettingCanvas", "Settings", 2, true);
    auto& sound = world.createObject("Sound_Manager").addComponent<game::Sound_Manager>();
    soundControls(ui, o, sound, at::kSettingsSound);
    // The click's parent is the Audio object of the first step, so the music joins the other
    // sounds there without Audio being kept in MenuParts.
    auto& music = world.createObject("Music", click.object().parent()).addComponent<engine::AudioSource>();
    music.clip = clips::kMenuMusic.clip();
    music.loop = true;
    music.playOnAwake = true;
    sound.Music = &music;
    // Music is kept apart from the effects. A new menu effect has to be added to this list too, or
    // Sound_Manager has no hold on it. The coins and star sounds must already exist here.
    sound.Sound = {&click, effects.coins, effects.star};
    howToPlayPanel(ui, o, "HowToPlay", at::kHowToPlay);  // inside the canvas: hidden with it
    // Made without an action, because its handler belongs to a GhostSwitch that sits on the
    // button's own object and so can only be created after it.
    engine::Button& ghost = ui.button("Ghost Switch", o, at::kGhostSwitch, "Ghost: On", {});
    auto& ghostSwitch = ghost.object().addComponent<game::GhostSwitch>();
    // ui.button returns the button and not its caption, so the caption is looked up below it.
    ghostSwitch.label = ghost.object().getComponentInChildren<engine::Text>(true);
    ghost.addListener(call(ghostSwitch, &game::GhostSwitch::Toggle));
    ui.wayBack(o, ui.button("Settings Back", o, at::kColumnBack, "Back",
                            call(menu, &MenuManager::Enable_MenuCanvas)));
}

void modeScreen(Ui& ui, MenuManager& menu, game::modeselection& modes) {
    const auto& l = at::kModes;
    engine::Object& m = screen(ui, menu.ModeCanvas, "ModeCanvas", "Choose a Mode");
    // Unqualified, kModes is the number of modes; at::kModes is the layout of their screen. The
    // same holds for kLevels in levelScreen.
    for (int i = 0; i < kModes; ++i) {
        // Mode 2 (i = 1) starts at x = 180 + 410 = 590. Mode 1 ends at 180 + 360 = 540, which
        // leaves a gap of 50.
        const Rect r{l.first.x + static_cast<float>(i) * l.step, l.first.y, l.first.width, l.first.height};
        const std::string n = std::to_string(i + 1);
        // Object names and Select_Mode count modes from 1, the lists from 0: mode 1 is Mode[0].
        engine::Button& b = ui.button(game::names::modeButton(i + 1), m, r, "",
                                      call(modes, &game::modeselection::Select_Mode, i + 1));
        // The content:: is needed, since the parameter modes hides the function of that name.
        // Children take screen coordinates, not offsets from their button: this label runs from y
        // = 320 + 130 = 450 to 550.
        ui.text("Mode " + n + " Label", b.object(), at::band(r, l.labelTop, l.labelHeight),
                content::modes()[static_cast<size_t>(i)].name, l.labelSize);
        ui.image("Mode " + n + " Marker", b.object(), at::band(r, r.height + l.markerGap, l.markerHeight),
                 "marker", Palette::accent())
            .object()
            .setActive(false);
        modes.Mode.emplace_back(&b);
    }
    // ui.button takes a single action and this button needs two, so it is made with none and both
    // are added afterwards.
    engine::Button& chooseMode =
        ui.button(game::names::kSelectModeButton, m, l.chooseLevels, "Choose Levels", nullptr);
    chooseMode.addListener(call(menu, &MenuManager::Enable_LevelSelectionCanvas));
    chooseMode.addListener(call(modes, &game::modeselection::Check_Level));  // the list of this mode
    // Hidden from the start; modeselection gets the object itself, and not the button, to control
    // whether it shows.
    chooseMode.object().setActive(false);
    modes.SelectMode_Button = &chooseMode.object();
    modes.Unlock_All_ModesBtn = &ui.button("Unlock_All_ModesBtn", m, l.unlockAll, "Unlock All",
                                           call(modes, &game::modeselection::Unlock_All_Modes))
                                     .object();
    ui.wayBack(m, ui.button("Mode Back", m, at::kBack, "Back", call(menu, &MenuManager::Enable_MenuCanvas)));
}

void levelScreen(engine::World& world, Ui& ui, MenuManager& menu, game::modeselection& modes) {
    const auto& g = at::kLevels;
    engine::Object& l = screen(ui, menu.LevelSelectionCanvas, "LevelSelectionCanvas", "Choose a Level");
    // The scroll bar is not made through Ui, so its rectangle has to be set by hand on the next
    // line.
    modes.Level_Move = &world.createObject("Level_Move", &l).addComponent<engine::ScrollBar>();
    modes.Level_Move->rect = g.scroll;
    for (int i = 0; i < kLevels; ++i) {
        // For i = 6 the column is 6 % 5 = 1 and the row 6 / 5 = 1, so level 7 stands at x = 300, y
        // = 540. A third row would start at 760 and run into the scroll bar at 780.
        const Rect r{g.first.x + static_cast<float>(i % g.perRow) * g.columnStep,
                     g.first.y + static_cast<float>(i / g.perRow) * g.rowStep, g.first.width, g.first.height};
        const std::string n = std::to_string(i + 1);
        engine::Button& b = ui.button(game::names::levelButton(i + 1), l, r, "",
                                      call(modes, &game::modeselection::Select_Level, i + 1));
        // ui.button chooses the picture itself, so it is replaced through the Image that it puts
        // on the button's object.
        b.object().getComponent<engine::Image>()->picture = "level";
        // Child 0: shown while open; child 1: the highest open level's marker; then the number.
        ui.image("Level " + n + " Open", b.object(), at::within(r, g.openMark), "open", Palette::accent())
            .object()
            .setActive(false);
        ui.image("Level " + n + " Marker", b.object(), at::band(r, r.height + g.markerGap, g.markerHeight),
                 "marker", Palette::accent())
            .object()
            .setActive(false);
        // Further children belong after the two marks, which have to keep positions 0 and 1.
        ui.text("Level " + n + " Label", b.object(), r, n, g.numberSize);
        // The shine and the line are children of the screen, so they leave the button's child
        // positions alone. Level 1's shine is 186 wide and starts at (92, 312), 8 outside the
        // button on each side.
        modes.Shines.emplace_back(
            &ui.image("Shine " + n, l, at::grown(r, g.shine), "shine", {1, 1, 0.6f, 0.35f}).object());
        // For level 1 the line runs from y = 320 + 170 - 10 = 480 to 486, just inside the button's
        // bottom edge at 490.
        engine::Object& line =
            ui.image("Line " + n, l, at::band(r, r.height - g.lineRise, g.lineHeight), "line").object();
        line.setActive(false);
        modes.Lines.emplace_back(&line);
        // Shines, Lines and Level each grow by one in every pass, so one index means the same
        // level in all three.
        modes.Level.emplace_back(&b);
    }
    modes.Level_Complete = "levelComplete";
    // This list already has its slots, so they are assigned where the other lists are appended to.
    // The texts start empty and stand 66 apart: y = 300, 366, 432 and so on.
    for (size_t i = 0; i < modes.levelDescriptions.size(); ++i) {
        const Rect d = g.firstDescription;
        modes.levelDescriptions[i] = &ui.text(
            "Description" + std::to_string(i + 1), l,
            {d.x, d.y + g.descriptionStep * static_cast<float>(i), d.width, d.height}, "", g.descriptionSize);
    }
    // The order matters: Star[j] and PlayerPref_of_Star[j] are filled in the same pass and belong
    // together. The stars stand at x = 1260, 1430 and 1600.
    const char* starPrefixes[] = {"WinCondition", "Perfect", "FirstPosition"};
    for (int j = 0; j < 3; ++j) {
        const Rect s = g.firstStar;
        modes.Star.emplace_back(&ui.image(std::string("Star ") + starPrefixes[j], l,
                                          {s.x + g.starStep * static_cast<float>(j), s.y, s.width, s.height},
                                          "emptyStar", Palette::accent()));
        modes.PlayerPref_of_Star.emplace_back(starPrefixes[j]);
    }
    // The same picture the three stars were just created with, so they start out empty.
    modes.emptyStar = "emptyStar";
    modes.fillStar = "fillStar";
    engine::Button& play = ui.button(game::names::kSelectButton, l, g.race, "Race!",
                                     call(menu, &MenuManager::Enable_LoadingCanvas));
    play.object().setActive(false);
    modes.Select_Button = &play.object();
    // Leads one step back, to the mode screen, where that screen's own Back leads to the main
    // menu.
    ui.wayBack(l, ui.button("Level Back", l, at::kBack, "Back", call(menu, &MenuManager::Enable_ModePanel)));
}

void modesAndLevels(engine::World& world, Ui& ui, MenuManager& menu, game::MenuSounds& sounds) {
    // One modeselection serves both screens, so the mode picked on the first is known when the
    // second lists its levels.
    auto& modes = world.createObject("modeselection").addComponent<game::modeselection>();
    modeScreen(ui, menu, modes);
    levelScreen(world, ui, menu, modes);
    // This has to follow levelScreen, which fills Star and names fillStar; any earlier, the sounds
    // would be given an empty list and no picture name.
    sounds.stars = modes.Star;
    sounds.filledStar = modes.fillStar;
}

// A short message that shows for a moment on its screen.
game::Notice& notice(engine::World& world, Ui& ui, const std::string& name, engine::Object& parent, Rect rect,
                     float size) {
    // The component gets an object of its own; only the text hangs below the screen and is hidden
    // with it.
    auto& notice = world.createObject(name + " Notice").addComponent<game::Notice>();
    notice.text = &ui.text(name, parent, rect, "", size, Palette::good());
    return notice;
}

void storeCarousel(engine::World& world, Ui& ui, game::Store_Manager& shop, engine::Object& s) {
    const auto& l = at::kStore;
    // The horses are stacked in one rectangle and appended in store order, so an index into
    // Store_Objects is also a store index.
    for (int i = 0; i < kStoreHorses; ++i)
        shop.Store_Objects.emplace_back(&horsePicture(ui, "Store horse", s, l.horse, i));
    shop.Horse_Name = &ui.text("Horse_Name", s, l.name, "", l.nameSize);
    shop.Lock_Image = &ui.image("Lock_Image", s, l.lock, "lock").object();
    shop.Price = &ui.text("Price", s, l.price, "", l.priceSize, Palette::accent());
    engine::Image& badge = ui.image("Selected_Badge", s, l.selected, "badge", Palette::good());
    // A child of the badge, so it disappears with it on the next line, and coloured to be read
    // against the badge's own colour.
    ui.text("Selected_Badge Label", badge.object(), l.selected, "Selected", l.selectedSize,
            Palette::textOn(Palette::good()));
    badge.object().setActive(false);
    shop.Selected_Badge = &badge.object();
    const char* stats[] = {"Speed", "Stamina", "Jump"};
    // Pointers to the shop's fields let the loop below fill all three. The order must match stats,
    // or a bar would stand under the wrong label.
    engine::Ref<engine::Image>* bars[] = {&shop.Horse_Speed, &shop.Horse_Stamina, &shop.Horse_Jump};
    for (int k = 0; k < 3; ++k) {
        // Speed is at the top, with its label at y = 360 and its bar at 414; Stamina follows at
        // 480 and 534, Jump at 600 and 654.
        const float dy = l.statStep * static_cast<float>(k);
        const Rect label{l.firstStatLabel.x, l.firstStatLabel.y + dy, l.firstStatLabel.width,
                         l.firstStatLabel.height};
        const Rect bar{l.firstStatBar.x, l.firstStatBar.y + dy, l.firstStatBar.width, l.firstStatBar.height};
        ui.text(std::string(stats[k]) + " Label", s, label, stats[k], l.statSize);
        // The track takes the same rectangle as the bar made after it, so it shows wherever the
        // bar does not cover it.
        ui.image(std::string(stats[k]) + " Track", s, bar, "bar", Palette::dim());
        *bars[k] = &ui.image(std::string("Horse_") + stats[k], s, bar, "bar", Palette::accent());
    }
    // The argument is the direction: 0 for left, 1 for right. The button that opens the store
    // passes 2 to the same method.
    shop.Left = &ui.button("Left", s, l.left, "", call(shop, &game::Store_Manager::LeftRight_MOve, 0));
    shop.Left->object().getComponent<engine::Image>()->picture = "arrowLeft";
    shop.Right = &ui.button("Right", s, l.right, "", call(shop, &game::Store_Manager::LeftRight_MOve, 1));
    shop.Right->object().getComponent<engine::Image>()->picture = "arrowRight";
    shop.Message = &notice(world, ui, "Store Message", s, l.message, l.messageSize);
}

game::Store_Manager& store(engine::World& world, Ui& ui, MenuManager& menu) {
    const auto& l = at::kStore;
    auto& shop = world.createObject("Store_Manager").addComponent<game::Store_Manager>();
    engine::Object& s = screen(ui, menu.StoreCanvas, "StoreCanvas", "Store");
    storeCarousel(world, ui, shop, s);
    // Buy and Select share one rectangle, so they are alternatives; the shop receives both objects
    // to switch between them.
    shop.Purchase_Button = &ui.button("Purchase_Button", s, l.buyOrSelect, "Buy",
                                      call(shop, &game::Store_Manager::Buy_StoreObjects))
                                .object();
    engine::Button& select =
        ui.button("Start_Button", s, l.buyOrSelect, "Select", call(shop, &game::Store_Manager::Set_VAlue));
    shop.Start_Button = &select.object();
    ui.image("Balance Coin", s, l.balanceCoin, "coin", Palette::accent());
    shop.TotalCash_Text = &ui.text("TotalCash_Text", s, l.balance, "0", l.balanceSize, Palette::accent());
    ui.button("Free Coins", s, l.freeCoins, "Free Coins", call(shop, &game::Store_Manager::watchvideomain));
    engine::Button& leave = ui.button("Store Back", s, at::kBack, "Back",
                                      call(shop, &game::Store_Manager::disableHorseSelection));
    // Leaving takes two actions: the shop's own, given when the button was made, and then the
    // change of screen.
    leave.addListener(call(menu, &MenuManager::Enable_MenuCanvas));
    ui.wayBack(s, leave);

    const auto& e = at::kNotEnoughCoins;
    // Order 8 lifts the message over the store and the wallet.
    engine::Canvas& error = ui.dialog(game::names::kErrorCanvas, 8, e.panel);
    ui.text("Error Text", error.object(), e.text, "Not enough coins!", e.textSize);
    shop.Shortfall_Text =
        &ui.text("Shortfall_Text", error.object(), at::kShortfall, "", at::kShortfallSize, Palette::accent());
    // OK calls the shop and not MenuManager: the dialog lies over the store, which stays the
    // current screen.
    ui.wayBack(error.object(), ui.button("Error OK", error.object(), e.ok, "OK",
                                         call(shop, &game::Store_Manager::Error_Disable)));
    shop.Error = &error;
    return shop;
}

void yourHorse(Ui& ui, MenuManager& menu, game::Store_Manager& shop) {
    const auto& l = at::kYourHorse;
    engine::Object& horses = screen(ui, menu.HorseSelectionCanvas, "HorseSelectionCanvas", "Your Horse");
    auto& view = horses.addComponent<game::SelectedHorseView>();
    // Works only after screen() above, which is what fills HorseSelectionCanvas.
    view.canvas = menu.HorseSelectionCanvas;
    for (int i = 0; i < kStoreHorses; ++i)
        view.horses.emplace_back(&horsePicture(ui, "Your horse", horses, l.horse, i));
    view.name = &ui.text("Your Horse Name", horses, l.name, "", l.nameSize, Palette::accent());
    // Opening the store draws the selected horse in place and brings the balance up to date.
    engine::Button& openStore = ui.button("Open Store", horses, l.openStore, "Store", nullptr);
    openStore.addListener(call(menu, &MenuManager::Enable_StoreCanvas));
    openStore.addListener(call(shop, &game::Store_Manager::LeftRight_MOve, 2));
    openStore.addListener(call(shop, &game::Store_Manager::updatecash));
    ui.wayBack(horses, ui.button("Horses Back", horses, at::kBack, "Back",
                                 call(menu, &MenuManager::Enable_MenuCanvas)));
}

void exitAndPrivacy(Ui& ui, MenuManager& menu) {
    engine::Object& exit = screen(ui, menu.ExitCanvas, "ExitCanvas", "Leave the game?", 3, true);
    ui.button("Exit Yes", exit, at::kExit.yes, "Yes", call(menu, &MenuManager::ExitGame));
    // Going back counts as No, so it returns to the menu and does not quit.
    ui.wayBack(exit,
               ui.button("Exit No", exit, at::kExit.no, "No", call(menu, &MenuManager::Enable_MenuCanvas)));

    engine::Object& privacy = screen(ui, menu.PrivacyCanvas, "PrivacyCanvas", "Privacy", 3);
    ui.text("Privacy Text", privacy, at::kPrivacy.text,
            "We keep your progress on this device. Ads and anonymous race statistics help us make the game.",
            at::kBodySize);
    ui.button("Privacy Policy", privacy, at::kPrivacy.policy, "Read the Policy",
              call(menu, &MenuManager::Link_Function, std::string(kPrivacyUrl)));
    ui.wayBack(privacy, ui.button("Privacy Back", privacy, at::kBack, "Back",
                                  call(menu, &MenuManager::Enable_MenuCanvas)));

    engine::Object& rate = screen(ui, menu.RateusCanvas, "RateusCanvas", "Enjoying the race?", 3);
    ui.button("Rate Now", rate, at::kRate.now, "Rate Us",
              call(menu, &MenuManager::Link_Function, std::string(kRateUrl)));
    // Later doubles as the way back, so a player can leave without rating.
    ui.wayBack(rate, ui.button("Rate Later", rate, at::kRate.later, "Later",
                               call(menu, &MenuManager::Enable_MenuCanvas)));
}

// The wallet shows the stored balance from the start, after a purchase and after a reward.
void wallet(engine::World& world, Ui& ui, MenuManager& menu, game::Store_Manager& shop,
            game::MenuSounds& sounds) {
    const auto& l = at::kWallet;
    // Order 4 keeps the wallet over the menu screens (0 to 3), while the dialogs and the loading
    // screen still cover it.
    engine::Canvas& coins = ui.canvas(game::names::kCoinsViewCanvas, 4, false);
    menu.CoinsViewCanvas = &coins;
    ui.image("Coin", coins.object(), l.coin, "coin", Palette::accent());
    // The names are close, but this ShopManager looks after the wallet's text, while the shop
    // parameter is the Store_Manager that runs the store.
    auto& wallet = world.createObject("ShopManager").addComponent<game::ShopManager>();
    wallet.TotalCash = &ui.text("Coins", coins.object(), l.coins, "0", l.size, Palette::accent());
    // Purchase_Button holds the object, so its Button is looked up. Show_Balance is added behind
    // Buy_StoreObjects, because run before it, it would show the balance from before the purchase.
    if (shop.Purchase_Button)
        if (auto* buy = shop.Purchase_Button->getComponent<engine::Button>())
            buy->addListener(call(wallet, &game::ShopManager::Show_Balance));
    wallet.Message = shop.Message;  // a reward paid in the store is said where a purchase is
    // The last piece of MenuSounds, which can now follow the wallet's text as well as the stars.
    sounds.wallet = wallet.TotalCash;
}

void loadingScreen(Ui& ui, MenuManager& menu) {
    // Order 9, the highest here, covers every other canvas, the wallet included.
    engine::Object& loading = screen(ui, menu.LoadingCanvas, "LoadingCanvas", "", 9);
    ui.noWayBack(loading);  // the race is on its way
    ui.text("Loading Text", loading, at::kLoading.text, "Loading...", at::kHeadingSize);
    engine::Image& spinner = ui.image("Loading Spinner", loading, at::kLoading.spinner, "spinner0");
    auto& flipbook = spinner.object().addComponent<game::animation>();
    // The image was created with the first of these frames, so it already matches the start of the
    // flipbook.
    flipbook.sprAnim = {"spinner0", "spinner1", "spinner2"};
}

}  // namespace

// Returns five steps to be run in order on the same world; each relies on pointers left by earlier
// ones. Run again from the start on a new world, the steps overwrite the old pointers before using
// them.
std::vector<std::function<void(engine::World&)>> menuSceneParts() {
    // The objects live in the scene being built; the parts are built a bit at a time, in this order.
    auto parts = std::make_shared<MenuParts>();
    // Each step captures its own copy of the shared pointer, so MenuParts lives as long as any
    // step does.
    return {
        [parts](engine::World& world) {
            engine::Object& audio = world.createObject("Audio");
            parts->click = &world.createObject("Click", &audio).addComponent<engine::AudioSource>();
            parts->click->clip = clips::kClick.clip();
            parts->sounds = &menuSounds(world, audio);
            // Ui needs the click sound, which is why the audio comes before the first button. Each
            // step makes its own Ui, since the world only arrives as its argument.
            Ui ui{world, parts->click};
            parts->menu = &world.createObject("MenuManager").addComponent<MenuManager>();
            liveDisplay(ui, *parts->menu);
            mainMenu(ui, *parts->menu);
            welcomePopUp(ui, *parts->menu);
        },
        [parts](engine::World& world) {
            Ui ui{world, parts->click};
            soundSettings(world, ui, *parts->menu, *parts->click, *parts->sounds);
        },
        [parts](engine::World& world) {
            Ui ui{world, parts->click};
            modesAndLevels(world, ui, *parts->menu, *parts->sounds);
        },
        [parts](engine::World& world) {
            Ui ui{world, parts->click};
            // Comes before the last step, where yourHorse binds a button to this store.
            parts->store = &store(world, ui, *parts->menu);
        },
        [parts](engine::World& world) {
            Ui ui{world, parts->click};
            yourHorse(ui, *parts->menu, *parts->store);
            exitAndPrivacy(ui, *parts->menu);
            // Needs the finished store, for its purchase button and its message, and the sounds
            // from the first step.
            wallet(world, ui, *parts->menu, *parts->store, *parts->sounds);
            loadingScreen(ui, *parts->menu);
        },
    };
}

}  // namespace content

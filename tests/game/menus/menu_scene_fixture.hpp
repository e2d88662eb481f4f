#pragma once
// Small menu and consent scenes for the menu tests, built with the engine's scene API and wired the way
// the game's menu scene is: canvases, display objects, mode and level buttons, the store and the wallet.
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/ramcheck.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/menus/ShopManager.hpp"
#include "game/menus/Store_Manager.hpp"
#include "game/menus/modeselection.hpp"
#include "game/menus/privacyPolicy.hpp"

namespace menus_testing {

// Sets the device gate's flags for one test and puts them back afterwards.
class AdsGate {
public:
    AdsGate(bool ads, bool video = false)
        : ads_(game::ramcheck::ishowads), video_(game::ramcheck::ishowadsvideo) {
        game::ramcheck::ishowads = ads;
        game::ramcheck::ishowadsvideo = video;
    }
    ~AdsGate() {
        game::ramcheck::ishowads = ads_;
        game::ramcheck::ishowadsvideo = video_;
    }
    AdsGate(const AdsGate&) = delete;
    AdsGate& operator=(const AdsGate&) = delete;

private:
    bool ads_, video_;
};

// Build indices 0..2 with placeholder scenes, each leaving an object named "<name> scene"; the menu
// scene is built in `menuParts` parts so that a background load of it takes that many frames.
inline void placeholderBuildList(engine::World& world, int menuParts = 1) {
    auto marker = [](std::string name) {
        return [name](engine::World& w) { w.createObject(name + " scene"); };
    };
    std::vector<std::function<void(engine::World&)>> menu(static_cast<size_t>(menuParts), marker("menu"));
    world.setBuildList({{"consent", {marker("consent")}}, {"menu", menu}, {"race", {marker("race")}}});
}

inline engine::Canvas& canvas(engine::World& world, const std::string& name, bool shown = true) {
    auto& c = world.createObject(name).addComponent<engine::Canvas>();
    c.setEnabled(shown);
    return c;
}

inline engine::Text& text(engine::World& world, const std::string& name, engine::Object* parent,
                          std::string content = "") {
    auto& t = world.createObject(name, parent).addComponent<engine::Text>();
    t.text = std::move(content);
    return t;
}

inline engine::Button& button(engine::World& world, const std::string& name, engine::Object* parent) {
    return world.createObject(name, parent).addComponent<engine::Button>();
}

inline engine::Object& inactive(engine::World& world, const std::string& name, engine::Object* parent) {
    auto& o = world.createObject(name, parent);
    o.setActive(false);
    return o;
}

struct MenuSceneOptions {
    int modes = 4;
    int levels = 10;
    bool withAds = true;  // an ad orchestrator in the scene
};

// Every element of the menu scene that a test looks at. Valid while the scene is loaded.
struct MenuScene {
    game::MenuManager* menu = nullptr;
    game::modeselection* modes = nullptr;
    game::Store_Manager* store = nullptr;
    game::ShopManager* shop = nullptr;
    game::AdsManager* ads = nullptr;

    // The twelve canvases and LiveMenu by their field names, in one list for table tests.
    struct Element {
        std::string name;
        engine::Canvas* canvas = nullptr;
        engine::Object* object = nullptr;
        bool shown() const { return canvas ? canvas->enabled() : object->activeSelf(); }
        void setShown(bool s) const { canvas ? canvas->setEnabled(s) : object->setActive(s); }
    };
    std::vector<Element> elements;
    std::vector<engine::Object*> menuHorses;  // MenuManager's horse models

    std::vector<engine::Button*> modeButtons, levelButtons;
    std::vector<engine::Object*> shines, lines;
    std::vector<engine::Image*> stars;
    std::vector<engine::Text*> descriptions;
    engine::Object* selectMode = nullptr;
    engine::Object* unlockAllModes = nullptr;
    engine::Object* selectLevel = nullptr;
    engine::ScrollBar* levelScroll = nullptr;

    std::vector<engine::Object*> storeHorses;
    engine::Object *startButton = nullptr, *purchaseButton = nullptr, *lockImage = nullptr;
    engine::Button *left = nullptr, *right = nullptr;
    engine::Canvas* error = nullptr;
    engine::Text *storeCash = nullptr, *price = nullptr, *horseName = nullptr, *walletCash = nullptr;
    engine::Image *speed = nullptr, *stamina = nullptr, *jump = nullptr;

    const Element& element(const std::string& name) const {
        for (const auto& e : elements)
            if (e.name == name) return e;
        throw std::out_of_range("no menu element " + name);
    }
    std::string levelPicture(int i) const {
        return levelButtons[static_cast<size_t>(i)]->object().getComponent<engine::Image>()->picture;
    }
    bool levelMarked(int i) const {
        return levelButtons[static_cast<size_t>(i)]->object().child(1)->activeSelf();
    }
    bool levelOpenShown(int i) const {
        return levelButtons[static_cast<size_t>(i)]->object().child(0)->activeSelf();
    }
    bool modeMarked(int m) const {
        return modeButtons[static_cast<size_t>(m)]->object().child(1)->activeSelf();
    }
};

inline constexpr const char* kStarPrefixes[] = {"WinCondition", "Perfect", "FirstPosition"};

// Builds the menu scene at once (World::build); its components start at the next frame.
inline MenuScene buildMenuScene(engine::World& world, MenuSceneOptions options = {}) {
    MenuScene s;
    world.build([&](engine::World& w) {
        auto& manager = w.createObject("MenuManager").addComponent<game::MenuManager>();
        s.menu = &manager;
        const std::pair<const char*, engine::Ref<engine::Canvas> game::MenuManager::*> canvases[] = {
            {"MenuCanvas", &game::MenuManager::MenuCanvas},
            {"HorseSelectionCanvas", &game::MenuManager::HorseSelectionCanvas},
            {"LevelSelectionCanvas", &game::MenuManager::LevelSelectionCanvas},
            {"StoreCanvas", &game::MenuManager::StoreCanvas},
            {"ModeCanvas", &game::MenuManager::ModeCanvas},
            {"ExitCanvas", &game::MenuManager::ExitCanvas},
            {"PrivacyCanvas", &game::MenuManager::PrivacyCanvas},
            {"SettingCanvas", &game::MenuManager::SettingCanvas},
            {"PopUpCanvas", &game::MenuManager::PopUpCanvas},
            {"CoinsViewCanvas", &game::MenuManager::CoinsViewCanvas},
            {"LoadingCanvas", &game::MenuManager::LoadingCanvas},
            {"RateusCanvas", &game::MenuManager::RateusCanvas},
        };
        for (const auto& [name, field] : canvases) {
            engine::Canvas& c = canvas(w, name, false);
            manager.*field = &c;
            s.elements.push_back({name, &c, nullptr});
        }
        engine::Object& live = w.createObject("LiveMenu");
        manager.LiveMenu = &live;
        s.elements.push_back({"LiveMenu", nullptr, &live});
        for (size_t i = 0; i < game::kStoreHorses.size(); ++i) {
            engine::Object& horse = inactive(w, "Menu horse " + std::to_string(i), nullptr);
            manager.horseCharacter.emplace_back(&horse);
            s.menuHorses.push_back(&horse);
        }
        engine::Object* modeCanvas = &manager.ModeCanvas->object();
        engine::Object* levelCanvas = &manager.LevelSelectionCanvas->object();
        engine::Object* storeCanvas = &manager.StoreCanvas->object();

        // Mode and level selection.
        auto& modes = w.createObject("modeselection").addComponent<game::modeselection>();
        s.modes = &modes;
        for (int m = 0; m < options.modes; ++m) {
            engine::Button& b = button(w, "Mode " + std::to_string(m + 1), modeCanvas);
            w.createObject("label", &b.object());
            inactive(w, "marker", &b.object());
            modes.Mode.emplace_back(&b);
            s.modeButtons.push_back(&b);
        }
        s.selectMode = &inactive(w, "SelectMode_Button", modeCanvas);
        modes.SelectMode_Button = s.selectMode;
        s.unlockAllModes = &w.createObject("Unlock_All_ModesBtn", modeCanvas);
        modes.Unlock_All_ModesBtn = s.unlockAllModes;
        s.levelScroll = &w.createObject("Level_Move", levelCanvas).addComponent<engine::ScrollBar>();
        s.levelScroll->value = 0.25f;  // a position no rule produces, to see which rules ran
        modes.Level_Move = s.levelScroll;
        for (int i = 0; i < options.levels; ++i) {
            engine::Button& b = button(w, "Level " + std::to_string(i + 1), levelCanvas);
            b.object().addComponent<engine::Image>().picture = "level";
            inactive(w, "open", &b.object());
            inactive(w, "marker", &b.object());
            modes.Level.emplace_back(&b);
            s.levelButtons.push_back(&b);
            engine::Object& shine = w.createObject("Shine " + std::to_string(i + 1), levelCanvas);
            modes.Shines.emplace_back(&shine);
            s.shines.push_back(&shine);
            engine::Object& line = inactive(w, "Line " + std::to_string(i + 1), levelCanvas);
            modes.Lines.emplace_back(&line);
            s.lines.push_back(&line);
        }
        s.selectLevel = &inactive(w, "Select_Button", levelCanvas);
        modes.Select_Button = s.selectLevel;
        modes.Level_Complete = "levelComplete";
        for (size_t i = 0; i < modes.levelDescriptions.size(); ++i) {
            engine::Text& t = text(w, "Description " + std::to_string(i + 1), levelCanvas);
            modes.levelDescriptions[i] = &t;
            s.descriptions.push_back(&t);
        }
        for (const char* prefix : kStarPrefixes) {
            auto& star =
                w.createObject(std::string("Star ") + prefix, levelCanvas).addComponent<engine::Image>();
            star.picture = "unset";
            modes.Star.emplace_back(&star);
            modes.PlayerPref_of_Star.emplace_back(prefix);
            s.stars.push_back(&star);
        }
        modes.emptyStar = "emptyStar";
        modes.fillStar = "fillStar";

        // The store and the wallet.
        auto& store = w.createObject("Store_Manager").addComponent<game::Store_Manager>();
        s.store = &store;
        for (size_t i = 0; i < game::kStoreHorses.size(); ++i) {
            engine::Object& horse = inactive(w, "Store horse " + std::to_string(i), storeCanvas);
            store.Store_Objects.emplace_back(&horse);
            s.storeHorses.push_back(&horse);
        }
        s.startButton = &w.createObject("Start_Button", storeCanvas);
        store.Start_Button = s.startButton;
        s.purchaseButton = &w.createObject("Purchase_Button", storeCanvas);
        store.Purchase_Button = s.purchaseButton;
        s.lockImage = &w.createObject("Lock_Image", storeCanvas);
        store.Lock_Image = s.lockImage;
        s.left = &button(w, "Left", storeCanvas);
        store.Left = s.left;
        s.right = &button(w, "Right", storeCanvas);
        store.Right = s.right;
        s.error = &canvas(w, "Error", false);
        store.Error = s.error;
        s.storeCash = &text(w, "TotalCash_Text", storeCanvas);
        store.TotalCash_Text = s.storeCash;
        s.price = &text(w, "Price", storeCanvas);
        store.Price = s.price;
        s.horseName = &text(w, "Horse_Name", storeCanvas);
        store.Horse_Name = s.horseName;
        s.speed = &w.createObject("Horse_Speed", storeCanvas).addComponent<engine::Image>();
        s.stamina = &w.createObject("Horse_Stamina", storeCanvas).addComponent<engine::Image>();
        s.jump = &w.createObject("Horse_Jump", storeCanvas).addComponent<engine::Image>();
        store.Horse_Speed = s.speed;
        store.Horse_Stamina = s.stamina;
        store.Horse_Jump = s.jump;

        auto& shop = w.createObject("ShopManager").addComponent<game::ShopManager>();
        s.shop = &shop;
        s.walletCash = &text(w, "Coins", &manager.CoinsViewCanvas->object());
        shop.TotalCash = s.walletCash;

        if (options.withAds) s.ads = &w.createObject("AdsManager").addComponent<game::AdsManager>();
    });
    return s;
}

// The consent scene.
struct ConsentScene {
    game::privacyPolicy* policy = nullptr;
    engine::Object* loadingPanel = nullptr;
    engine::Object* privacyPanel = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* percent = nullptr;
    game::AdsManager* ads = nullptr;
};

inline ConsentScene buildConsentScene(engine::World& world, bool withAds = true) {
    ConsentScene s;
    world.build([&](engine::World& w) {
        engine::Canvas& ui = canvas(w, "Consent canvas");
        auto& policy = w.createObject("privacyPolicy").addComponent<game::privacyPolicy>();
        s.policy = &policy;
        policy.sceneToLoad = "menu";
        s.loadingPanel = &inactive(w, "loadingPanel", &ui.object());
        policy.loadingPanel = s.loadingPanel;
        s.privacyPanel = &inactive(w, "PrivacyPanel", &ui.object());
        policy.PrivacyPanel = s.privacyPanel;
        s.bar = &w.createObject("progressBar", s.loadingPanel).addComponent<engine::Image>();
        s.bar->fillAmount = 0.0f;
        policy.progressBar = s.bar;
        s.percent = &text(w, "percentLoaded", s.loadingPanel, "0%");
        policy.percentLoaded = s.percent;
        if (withAds) s.ads = &w.createObject("AdsManager").addComponent<game::AdsManager>();
    });
    return s;
}

}  // namespace menus_testing

/*
 * Builds the menu scene or the consent scene inside a test's World and returns plain pointers to
 * the parts that tests read or drive. buildMenuScene runs the game's own scene parts, finds the
 * four menu components and copies their references into a MenuScene; buildConsentScene wires a
 * small scene by hand. Neither runs a frame, so a test can still write settings before the
 * components start, and must then advance the world itself. The pointers own nothing and die with
 * the world's objects. AdsGate stands apart: it changes static flags that outlive any single
 * world, and so restores them.
 */
#pragma once
// The menu scene for the menu tests, as the game builds it, with a view of the elements the tests look at;
// and a small consent scene.
#include <string>
#include <vector>

#include "content/menu_scene.hpp"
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
#include "tests/support/ad_request_log.hpp"

namespace menus_testing {

// Sets the device gate's flags for one test and puts them back afterwards.
class AdsGate {
public:
    // The old flags are saved in the initialiser list, before the body overwrites them. Leaving
    // out the second argument turns the video flag off, whatever it was before.
    AdsGate(bool ads, bool video = false)
        : ads_(game::ramcheck::ishowads), video_(game::ramcheck::ishowadsvideo) {
        game::ramcheck::ishowads = ads;
        game::ramcheck::ishowadsvideo = video;
    }
    // Gates may be nested: scopes end in reverse order, so an inner gate restores what the outer
    // one had set.
    ~AdsGate() {
        game::ramcheck::ishowads = ads_;
        game::ramcheck::ishowadsvideo = video_;
    }
    // A copy would write the saved flags back a second time when it is destroyed, possibly over
    // those of a gate still in use.
    AdsGate(const AdsGate&) = delete;
    AdsGate& operator=(const AdsGate&) = delete;

private:
    bool ads_, video_;
};

// Build indices 0..2 with placeholder scenes, each leaving an object named "<name> scene"; the menu
// scene is built in `menuParts` parts so that a background load of it takes that many frames.
inline void placeholderBuildList(engine::World& world, int menuParts = 1) {
    // The name is captured by value because the returned function runs later, when the scene is
    // loaded and this parameter is gone.
    auto marker = [](std::string name) {
        return [name](engine::World& w) { w.createObject(name + " scene"); };
    };
    // Each part is the same marker, so menuParts = 3 creates three objects named "menu scene" over
    // the whole load.
    std::vector<std::function<void(engine::World&)>> menu(static_cast<size_t>(menuParts), marker("menu"));
    // The position in this list is the build index: consent 0, menu 1, race 2.
    world.setBuildList({{"consent", {marker("consent")}}, {"menu", menu}, {"race", {marker("race")}}});
}

// `shown` switches the component, not its object; the object stays active even when the canvas is
// hidden.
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

// Switched off right after creation, within the same build, so it is already hidden when the first
// frame runs.
inline engine::Object& inactive(engine::World& world, const std::string& name, engine::Object* parent) {
    auto& o = world.createObject(name, parent);
    o.setActive(false);
    return o;
}

struct MenuSceneOptions {
    int extraLevels = 0;  // level buttons beyond the game's, for the selection's own range rules
    bool withAds = true;  // an ad orchestrator in the scene, as the consent scene leaves one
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
        // Exactly one of the two pointers is set. A canvas counts as shown when it is enabled, a
        // plain object when it is active; with neither set, both functions would dereference null.
        std::string name;
        engine::Canvas* canvas = nullptr;
        engine::Object* object = nullptr;
        bool shown() const { return canvas ? canvas->enabled() : object->activeSelf(); }
        void setShown(bool s) const { canvas ? canvas->setEnabled(s) : object->setActive(s); }
    };
    std::vector<Element> elements;
    std::vector<engine::Object*> menuHorses;  // MenuManager's horse models

    std::vector<engine::Button*> modeButtons, levelButtons;
    // Indexed like levelButtons: entry i belongs to level i, and extra levels are appended to all
    // three lists together.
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

    // An unknown name throws, so a misspelling in a test table fails at once instead of yielding a
    // null element. The reference points into `elements` and ends with it.
    const Element& element(const std::string& name) const {
        for (const auto& e : elements)
            if (e.name == name) return e;
        throw std::out_of_range("no menu element " + name);
    }
    // Takes a zero-based index, unlike Select_Level, which counts from 1. The index is not
    // range-checked.
    std::string levelPicture(int i) const {
        return levelButtons[static_cast<size_t>(i)]->object().getComponent<engine::Image>()->picture;
    }
    // Child 1 of a level button is its marker and child 0 its open icon, so the order in which the
    // children are created matters.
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

namespace detail {
// Keeps one pointer for each reference, in the same order, so an index into the result is also
// valid for the component's own list.
template <class T>
std::vector<T*> pointers(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> all;
    for (const auto& r : refs) all.push_back(r.get());
    return all;
}
}  // namespace detail

// Builds the game's menu scene at once (World::build), as content/ makes it; its components start at
// the next frame. The stars read "unset" and the level scroll stands at 0.25 until a rule moves them,
// so that a test sees which rules ran.
inline MenuScene buildMenuScene(engine::World& world, MenuSceneOptions options = {}) {
    MenuScene s;
    world.build([&](engine::World& w) {
        for (const auto& part : content::menuSceneParts()) part(w);
        // Without ads, s.ads stays null. With them, the manager is hooked to the request log
        // inside the build, before its first frame.
        if (options.withAds)
            s.ads = &testing_support::recordAdRequests(
                w.createObject("AdsManager").addComponent<game::AdsManager>());
    });
    // The lookups come after the build, when all the parts exist. The results are dereferenced
    // below without a check, so the content must provide all four components.
    s.menu = world.findObjectOfType<game::MenuManager>();
    s.modes = world.findObjectOfType<game::modeselection>();
    s.store = world.findObjectOfType<game::Store_Manager>();
    s.shop = world.findObjectOfType<game::ShopManager>();
    game::MenuManager& manager = *s.menu;
    // Pairs each name with a pointer to the matching MenuManager field, so one loop can fill the
    // list; element() finds entries by these strings.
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
    for (const auto& [name, field] : canvases) s.elements.push_back({name, (manager.*field).get(), nullptr});
    s.elements.push_back({"LiveMenu", nullptr, manager.LiveMenu.get()});
    s.menuHorses = detail::pointers(manager.horseCharacter);

    game::modeselection& modes = *s.modes;
    // Extra levels go in before any frame has run, so modeselection already sees the longer lists
    // when it starts.
    if (options.extraLevels > 0)
        world.build([&](engine::World& w) {
            engine::Object* levelCanvas = &manager.LevelSelectionCanvas->object();
            for (int k = 0; k < options.extraLevels; ++k) {
                // Read before the button is appended, so with ten levels in place the first extra
                // one is "Level 11".
                const std::string n = std::to_string(modes.Level.size() + 1);
                engine::Button& b = button(w, "Level " + n, levelCanvas);
                b.object().addComponent<engine::Image>().picture = "level";
                // The open icon must be created first, as child 0, and the marker second, as child
                // 1; levelOpenShown() and levelMarked() rely on that order.
                inactive(w, "open", &b.object());
                inactive(w, "marker", &b.object());
                modes.Level.emplace_back(&b);
                modes.Shines.emplace_back(&w.createObject("Shine " + n, levelCanvas));
                modes.Lines.emplace_back(&inactive(w, "Line " + n, levelCanvas));
            }
        });
    // Copied only now so that the extra levels are included; a copy taken earlier would miss them.
    s.modeButtons = detail::pointers(modes.Mode);
    s.levelButtons = detail::pointers(modes.Level);
    s.shines = detail::pointers(modes.Shines);
    s.lines = detail::pointers(modes.Lines);
    s.stars = detail::pointers(modes.Star);
    for (auto* star : s.stars) star->picture = "unset";
    for (const auto& text : modes.levelDescriptions) s.descriptions.push_back(text.get());
    s.selectMode = modes.SelectMode_Button.get();
    s.unlockAllModes = modes.Unlock_All_ModesBtn.get();
    s.selectLevel = modes.Select_Button.get();
    s.levelScroll = modes.Level_Move.get();
    s.levelScroll->value = 0.25f;

    game::Store_Manager& store = *s.store;
    s.storeHorses = detail::pointers(store.Store_Objects);
    s.startButton = store.Start_Button.get();
    s.purchaseButton = store.Purchase_Button.get();
    s.lockImage = store.Lock_Image.get();
    s.left = store.Left.get();
    s.right = store.Right.get();
    s.error = store.Error.get();
    s.storeCash = store.TotalCash_Text.get();
    s.price = store.Price.get();
    s.horseName = store.Horse_Name.get();
    s.speed = store.Horse_Speed.get();
    s.stamina = store.Horse_Stamina.get();
    s.jump = store.Horse_Jump.get();
    // The wallet has a balance text of its own, separate from the store's storeCash, and the two
    // can differ for a while.
    s.walletCash = s.shop->TotalCash.get();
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

// Each element is stored both in the policy's field and in the returned struct, so a test watches
// the very object the component drives.
inline ConsentScene buildConsentScene(engine::World& world, bool withAds = true) {
    ConsentScene s;
    world.build([&](engine::World& w) {
        engine::Canvas& ui = canvas(w, "Consent canvas");
        auto& policy = w.createObject("privacyPolicy").addComponent<game::privacyPolicy>();
        s.policy = &policy;
        // Matches the name of build index 1 in placeholderBuildList, which has to be set on the
        // world separately.
        policy.sceneToLoad = "menu";
        s.loadingPanel = &inactive(w, "loadingPanel", &ui.object());
        policy.loadingPanel = s.loadingPanel;
        s.privacyPanel = &inactive(w, "PrivacyPanel", &ui.object());
        policy.PrivacyPanel = s.privacyPanel;
        // The bar and the percentage are children of the loading panel, which starts inactive, so
        // they appear only together with it.
        s.bar = &w.createObject("progressBar", s.loadingPanel).addComponent<engine::Image>();
        // Starts empty, in step with the "0%" text below, so that any progress is visible as a
        // change.
        s.bar->fillAmount = 0.0f;
        policy.progressBar = s.bar;
        s.percent = &text(w, "percentLoaded", s.loadingPanel, "0%");
        policy.percentLoaded = s.percent;
        if (withAds)
            s.ads = &testing_support::recordAdRequests(
                w.createObject("AdsManager").addComponent<game::AdsManager>());
    });
    return s;
}

}  // namespace menus_testing

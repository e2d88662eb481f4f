#pragma once
// The game's own scenes, built by content/ through the game's build list, in a test world with a real
// settings file and fixed frames, with the log captured. Objects are found by name, shown or hidden alike.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

class GameScenes {
public:
    explicit GameScenes(uint32_t seed = 1) : w(seed) { w->setBuildList(content::buildList(nullptr)); }

    // Loads build index `index` at once; its components start at the next frame.
    void load(int index) { w->loadSceneNow(index); }
    // The choice the menu hands over to the race: mode, level in that mode (0-based) and store horse.
    void chooseRace(int mode, int level, int horse) {
        w->settings().setInt("CurrentMode", mode);
        w->settings().setInt("CurrentLevel" + std::to_string(mode), level);
        w->settings().setInt("StoreObject_Selected", horse);
    }

    // The live object of that name, active or not; throws when there is none.
    engine::Object& object(const std::string& name) {
        if (engine::Object* o = find(name)) return *o;
        throw std::out_of_range("no object named \"" + name + "\" in the scene");
    }
    engine::Object* find(const std::string& name) {
        for (const auto& o : w->objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }
    template <class T>
    T& component(const std::string& name) {
        if (T* c = object(name).getComponent<T>()) return *c;
        throw std::out_of_range("\"" + name + "\" has no component of the asked type");
    }
    // A canvas is shown when enabled and active; any other object when active in the hierarchy.
    bool shown(const std::string& name) {
        engine::Object& o = object(name);
        if (auto* canvas = o.getComponent<engine::Canvas>()) return canvas->isActiveAndEnabled();
        return o.activeInHierarchy();
    }
    // The player's press of the button on that object; false when it does not accept input.
    bool press(const std::string& name) { return component<engine::Button>(name).press(); }

    engine::LogCapture log;  // first: the scenes' log lines are the tests' to read, not the output's
    TestWorld w;
};

}  // namespace testing_support

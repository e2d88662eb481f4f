#pragma once
// One of the game's real scenes in a test world: built by content/ itself, stepped by real frames, with
// finders for its objects by name (hidden ones included) and the middle of an element.
#include <gtest/gtest.h>

#include <string>

#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "tests/support/test_world.hpp"

namespace testing_support {

struct RealScene {
    engine::LogCapture quiet;  // the scenes' diagnostics are not these tests' business
    TestWorld w;

    explicit RealScene(int scene, const std::function<void(engine::World&)>& before = {}) {
        w->setBuildList(content::buildList(nullptr));
        if (before) before(*w);
        w->loadSceneNow(scene);
        w.frames(1);
    }

    engine::World& world() { return *w; }
    engine::Object* object(const std::string& name) {
        for (const auto& o : w->objects())
            if (o->name() == name) return o.get();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    template <class T>
    T* component(const std::string& name) {
        engine::Object* o = object(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    std::string text(const std::string& name) {
        const auto* t = component<engine::Text>(name);
        return t ? t->text : "<no text>";
    }
    bool shown(const std::string& name) {
        const engine::Object* o = object(name);
        if (!o) return false;
        if (const auto* c = o->getComponent<engine::Canvas>()) return c->isActiveAndEnabled();
        return o->activeInHierarchy();
    }
    // Presses the button as a click at its middle would: nothing when something else is on top there.
    bool click(const std::string& name) {
        const auto* button = component<engine::Button>(name);
        if (!button) return false;
        const engine::Rect r = button->rect;
        engine::Control* hit = engine::hitTest(*w, {r.x + r.width / 2, r.y + r.height / 2});
        auto* pressed = dynamic_cast<engine::Button*>(hit);
        return pressed == button && pressed->press();
    }
};

}  // namespace testing_support

#include "app/window/back_action.hpp"

#include <climits>

#include "content/ui_kit.hpp"
#include "engine/ui.hpp"
#include "game/race/GameManager.hpp"

namespace app {
namespace {

// The canvas a screen shows on: its own, or the nearest above it.
const engine::Canvas* canvasOf(const engine::Object& screen) {
    for (const engine::Transform* t = &screen.transform(); t; t = t->parent())
        if (const auto* canvas = t->object().getComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

bool shown(const engine::Object& screen) {
    const engine::Canvas* canvas = canvasOf(screen);
    return screen.activeInHierarchy() && canvas && canvas->isActiveAndEnabled();
}

// The topmost shown screen that says what its way back is (the highest canvas; the first made of equals).
const content::WayBack* topmostScreen(engine::World& world) {
    const content::WayBack* top = nullptr;
    int topOrder = INT_MIN;
    for (const content::WayBack* screen : world.findObjectsOfType<content::WayBack>()) {
        if (!shown(screen->object())) continue;
        const int order = canvasOf(screen->object())->sortOrder;
        if (order > topOrder) {
            top = screen;
            topOrder = order;
        }
    }
    return top;
}

}  // namespace

bool goBack(engine::World& world) {
    const content::WayBack* screen = topmostScreen(world);
    if (!screen) return false;
    engine::Button* back = screen->button.get();
    return back && back->press();  // a way back that takes no input is no way back
}

bool pauseRace(engine::World& world) {
    game::GameManager* race = game::GameManager::instacne.get();
    if (!race || &race->world() != &world) return false;
    const engine::Canvas* hud = race->GamePlayUi.get();
    const auto* screen = hud ? hud->object().getComponent<content::WayBack>() : nullptr;
    if (!screen || !screen->button || !engine::reachable(*screen->button)) return false;
    race->pauseWithoutAds();
    return true;
}

}  // namespace app

#include "app/window/back_action.hpp"

#include <climits>
#include <string>

#include "engine/ui.hpp"
#include "game/menus/MenuManager.hpp"
#include "game/race/GameManager.hpp"

namespace app {
namespace {

// The ways back, first choice first; a button matches by its object's name or its label.
constexpr const char* kWaysBack[] = {"Resume", "Pause", "OK", "Back", "No", "Later", "Exit"};

int choice(const engine::Button& button) {
    const auto* label = button.object().getComponentInChildren<engine::Text>();
    for (int k = 0; k < static_cast<int>(std::size(kWaysBack)); ++k)
        if (button.object().name() == kWaysBack[k] || (label && label->text == kWaysBack[k])) return k;
    return -1;
}

}  // namespace

bool goBack(engine::World& world) {
    // The topmost screen's way back: the highest canvas first, then the first choice.
    engine::Button* best = nullptr;
    int bestOrder = INT_MIN, bestChoice = INT_MAX;
    for (engine::Button* b : world.findObjectsOfType<engine::Button>()) {
        if (!b->acceptsInput()) continue;
        const int c = choice(*b);
        if (c < 0) continue;
        const int order = b->canvas() ? b->canvas()->sortOrder : 0;
        if (order > bestOrder || (order == bestOrder && c < bestChoice)) {
            best = b;
            bestOrder = order;
            bestChoice = c;
        }
    }
    if (best) return best->press();
    // A menu screen without a way back of its own returns to the main menu, unless a race is loading.
    game::MenuManager* menu = game::MenuManager::instance.get();
    if (!menu) return false;
    auto shown = [](const engine::Ref<engine::Canvas>& c) { return c && c->isActiveAndEnabled(); };
    if (shown(menu->MenuCanvas) || shown(menu->LoadingCanvas)) return false;
    menu->Enable_MenuCanvas();
    return true;
}

bool pauseRace(engine::World& world) {
    game::GameManager* race = game::GameManager::instacne.get();
    if (!race) return false;
    for (const engine::Button* b : world.findObjectsOfType<engine::Button>())
        if (b->object().name() == "Pause" && engine::reachable(*b)) {
            race->dialogue_Functionality("pause");
            return true;
        }
    return false;
}

}  // namespace app

// The game in a browser page: the window game, one frame per animation frame of the browser, with its
// data folder in the page's storage (IndexedDB), copied there after every settings write and every
// data file written (the ghosts of best runs). The page (shell.html) starts it once the data folder
// is loaded (data_folder.js).
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/common/options.hpp"
#include "app/common/ui_actions.hpp"
#include "app/window/window.hpp"
#include "app/window/window_game.hpp"
#include "app/window/window_runner.hpp"
#include "engine/data_files.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"

namespace {

// clang-format off
EM_JS(void, syncDataFolder, (), { Module.syncDataFolder(); });
EM_JS(void, pageFrameDrawn, (), { Module.frameDrawn(); });
EM_JS(void, pageGameEnded, (), { Module.gameEnded(); });
EM_JS(bool, pageHoldsDataFolder, (), { return Module.holdsDataFolder(); });
// clang-format on

struct Page {
    std::unique_ptr<app::WindowLog> log;  // the page's log, as the window's, in the data folder
    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::WindowGame> game;
    double lastMs = 0;
    uint64_t writesSynced = 0;
    std::string answer;  // what the last question from the page's script was answered
};

Page page;

void frame() {
    const double now = emscripten_get_now();
    // Another tab took the game over (data_folder.js): this one neither plays nor writes any more.
    if (!pageHoldsDataFolder()) {
        page.lastMs = now;
        return;
    }
    // The real clock, with a long stall (a hidden tab) cut to a tenth of a second. The browser shows a
    // frame at each of its animation frames: the time between two is what the frame governor weighs.
    const float seconds = std::min(0.1f, static_cast<float>((now - page.lastMs) / 1000.0));
    page.lastMs = now;
    page.game->frameTook(seconds);
    if (!page.game->frame(seconds)) {
        emscripten_cancel_main_loop();
        page.game.reset();  // flushes the settings
        syncDataFolder();
        pageGameEnded();
        return;
    }
    engine::World& world = page.game->world();
    const uint64_t saved = world.settings().writesSaved() + world.dataFiles().writesSaved();
    if (saved != page.writesSynced) {
        page.writesSynced = saved;
        syncDataFolder();
    }
    pageFrameDrawn();
}

}  // namespace

// Where the shown control named (or labelled) `name` lies on the canvas, in CSS pixels: "x y width
// height", or "" when none is shown. The page's tests tap and drag what the player sees through it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* horserace_control_box(const char* name) {
    page.answer.clear();
    if (!page.game) return page.answer.c_str();
    engine::World& world = page.game->world();
    const engine::Element* element = app::findButton(world, name);
    if (!element)
        if (const engine::Object* object = app::findAny(world, name))
            if (const auto* e = object->getComponent<engine::Element>(); e && e->shown()) element = e;
    if (element) {
        const glm::vec2 topLeft = page.window->toWindow({element->rect.x, element->rect.y});
        const glm::vec2 bottomRight = page.window->toWindow(
            {element->rect.x + element->rect.width, element->rect.y + element->rect.height});
        char box[96];
        std::snprintf(box, sizeof box, "%.1f %.1f %.1f %.1f", topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                      bottomRight.y - topLeft.y);
        page.answer = box;
    }
    return page.answer.c_str();
}

// What the race's touch controls hold at the moment: "joystick X sprint 0|1" ("" outside a race), for
// the page's tests to see that a finger's drag and hold reach the game.
extern "C" EMSCRIPTEN_KEEPALIVE const char* horserace_touch_state() {
    page.answer.clear();
    if (!page.game) return page.answer.c_str();
    engine::World& world = page.game->world();
    const auto* stick = world.findObjectOfType<packages::Joystick>();
    if (!stick) return page.answer.c_str();
    bool sprinting = false;
    for (const auto* button : world.findObjectsOfType<packages::SprintButton>()) sprinting |= button->held();
    char state[64];
    std::snprintf(state, sizeof state, "joystick %.2f sprint %d", stick->horizontal(), sprinting ? 1 : 0);
    page.answer = state;
    return page.answer.c_str();
}

// The whole number the game keeps under `key` in its store, or -1 where none is kept: the page's tests
// read what a player's progress left there.
extern "C" EMSCRIPTEN_KEEPALIVE int horserace_stored_int(const char* key) {
    if (!page.game) return -1;
    const engine::SettingsStore& store = page.game->world().settings();
    return store.hasKey(key) ? store.getInt(key) : -1;
}

// The phone was turned upright (the page's turn-sideways panel shows): the race pauses as when the
// window loses focus, through the same event, and stays paused for the player after turning back.
extern "C" EMSCRIPTEN_KEEPALIVE void horserace_turned_upright() {
    if (!page.window || !page.window->sdlWindow()) return;
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = page.window->id();
    SDL_PushEvent(&event);
}

// The page's address may carry the game's options (?seed=7&ads=a.fill=0), handed over as arguments.
int main(int argc, char** argv) {
    const app::ParsedOptions parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options || parsed.options->headless || parsed.options->autoplay ||
        !parsed.options->script.empty()) {
        std::fprintf(stderr, "horserace: %s\n",
                     parsed.options ? "the page plays in its window: no headless, autoplay or script"
                                    : parsed.error.c_str());
        return 2;
    }
    app::Options options = *parsed.options;
    options.dataDir = "/data";  // data_folder.js mounts the page's storage there
    page.log = std::make_unique<app::WindowLog>(options.dataDir);
#ifdef HORSERACE_PAGE_3D
    page.window = app::Window::open({.threeD = true});
#else
    page.window = app::Window::open();
#endif
    if (!page.window) return 1;
    std::string error;
    page.game = app::WindowGame::create(options, *page.window, {}, &error);
    if (!page.game) {
        std::fprintf(stderr, "horserace: %s\n", error.c_str());
        return 2;
    }
    page.lastMs = emscripten_get_now();
    // The browser paces the frames (requestAnimationFrame); main returns and the page keeps running.
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}

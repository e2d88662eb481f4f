#include "app/window/window_game.hpp"

#include "app/common/game_bindings.hpp"
#include "app/common/game_run.hpp"
#include "app/window/back_action.hpp"
#include "app/window/render3d/race_renderer.hpp"
#include "engine/settings_store.hpp"
#include "sdk/frame_gate.hpp"

namespace app {

std::unique_ptr<WindowGame> WindowGame::create(const Options& options, Window& window, const Setup& setup,
                                               std::string* error) {
    std::unique_ptr<WindowGame> game(new WindowGame(window));
    game->still_ = options.still;
    std::string why;
    game->services_ = makeServices(options, why);
    if (!game->services_) {
        if (error) *error = why;
        return nullptr;
    }
    game->world_ = startWorld(options, *game->services_, true);
    engine::World& world = *game->world_;

    game->font_ = setup.font;
    game->makeView();
    game->overlay_ = std::make_unique<AdOverlay>(game->services_->screen(), game->services_->networkA());
    if (setup.sound) game->audio_ = std::make_unique<AudioOut>();
    game->touch_ = std::make_unique<TouchControls>(world);

    const GameControls controls = gameControls(game->services_.get());
    AdOverlay& overlay = *game->overlay_;
    TouchControls& touch = *game->touch_;
    InputActions actions;
    // The keyboard's game actions report why they did nothing (no start button yet, a screen over it...);
    // a key pressed at such a moment simply does nothing. A full-screen ad covers the whole game: only
    // letting go of a key still reaches it.
    actions.tap = [&world, &overlay, controls] {
        if (!overlay.covering()) (void)controls.tap(world);
    };
    actions.steer = [&world, &overlay, controls](float x) {
        if (x == 0.0f || !overlay.covering()) (void)controls.steer(world, x);
    };
    actions.sprint = [&world, &overlay, controls](bool held) {
        if (!held || !overlay.covering()) (void)controls.sprint(world, held);
    };
    actions.focusLost = [&world] { pauseRace(world); };
    actions.back = [&world, &overlay] {
        if (!overlay.back()) goBack(world);
    };
    actions.overlayPress = [&overlay](glm::vec2 p) { return overlay.press(p); };
    // While the start button shows, a press anywhere on the race screen off the other controls and the
    // ads is the start tap (a thumb need not find the button); otherwise it may take the joystick.
    actions.pointerDown = [&world, &touch, controls](glm::vec2 p) {
        if (controls.tap(world).empty()) return false;
        return touch.pointerDown(p);
    };
    actions.pointerMove = [&touch](glm::vec2 p) { touch.pointerMove(p); };
    actions.pointerUp = [&touch](glm::vec2 p) { touch.pointerUp(p); };
    actions.holdDown = [&touch](engine::Control& c) { return touch.holdDown(c); };
    actions.holdUp = [&touch](engine::Control& c, bool over) { touch.holdUp(c, over); };
    game->input_ = std::make_unique<InputTranslator>(world, std::move(actions));
    return game;
}

void WindowGame::makeView() {
    view_ = std::make_unique<GameView>(window_.renderer(), font_);
    view_->painter().reportTo(window_.paintedTiles());
    if (window_.gl()) view_->use3d(*window_.gl());
    view_->holdStill(still_);
}

WindowGame::~WindowGame() {
    if (world_) world_->settings().flush();
}

bool WindowGame::frame(float seconds) {
    if (!window_.pollEvents([&](const SDL_Event& e) { input_->handle(e, window_); })) return false;
    if (world_->app().quitRequested()) return false;
    sdk::stepUnlessCovered(*world_, services_->screen(), seconds);
    if (audio_) audio_->update(*world_);
    redraw();
    window_.present();
    return !world_->app().quitRequested();
}

void WindowGame::frameTook(float realSeconds) {
    if (still_) return;  // every pixel, however long the frame took
    governor_.frame(realSeconds);
    if (RaceRenderer* renderer = view_->renderer3d()) renderer->setFrameTimeShare(governor_.resolution());
}

void WindowGame::redraw() {
    if (!window_.layerFitsFrame()) {
        // The view's pictures and texts belong to the old layer's renderer: they go before it does.
        view_.reset();
        window_.fitLayerToFrame();
        makeView();
    }
    window_.clear();
    view_->draw(*world_, window_.pixelBox(), input_->pressed(), overlay_.get());
}

std::string WindowGame::saveScreenshot(const std::filesystem::path& file) {
    redraw();
    return window_.saveScreenshot(file);
}

}  // namespace app

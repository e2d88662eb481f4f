#pragma once
// One frame of the game as the window shows it: the race under everything (in 3D, with the top-down
// view as its minimap, or from above where there is no 3D), or in 3D outside a race the world behind
// the menus (menu_world.hpp), their screens' backdrops letting it show through; then the UI with the
// front-end's decorations (the start slider's perfect window, the joystick's knob), then the ads. The window
// and the headless runner's screenshots draw with it alike.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "app/window/view/ad_overlay.hpp"
#include "app/window/view/race_view.hpp"
#include "app/window/view/result_flourish.hpp"
#include "app/window/view/ui_painter.hpp"
#include "engine/world.hpp"

namespace app {

class GlContext;
class MenuWorld;
class RaceRenderer;
class Turntable;

class GameView {
public:
    // fontFile empty: findFont().
    explicit GameView(SDL_Renderer* renderer, std::filesystem::path fontFile = {});
    ~GameView();
    // Draws the race in 3D into gl's frame from now on, the top-down view staying as the minimap, and
    // the menus' horse turning in 3D; false, with one log line, when the 3D view cannot be made.
    bool use3d(GlContext& gl);

    // Draws into box (renderer pixels); pressed: the control held down; ads: drawn on top, if any.
    void draw(const engine::World& world, const Letterbox& box, const engine::Control* pressed = nullptr,
              const AdOverlay* ads = nullptr);

    UiPainter& painter() { return painter_; }
    RaceView& raceView() { return raceView_; }
    RaceRenderer* renderer3d() { return renderer3d_.get(); }  // nullptr without 3D
    // The menus' horse and the camera behind the menus stand still, whatever the game's clock says.
    void holdStill(bool still) { still_ = still; }

private:
    UiPainter painter_;
    RaceView raceView_;
    ResultFlourish flourish_;
    std::unique_ptr<RaceRenderer> renderer3d_;
    std::unique_ptr<Turntable> turntable_;  // the menus' horse, in 3D
    std::unique_ptr<MenuWorld> menuWorld_;
    bool overMenuWorld_ = false;  // whether the backdrops are set to let the menu world show
    bool still_ = false;
    GlContext* gl_ = nullptr;
    void seeMenuWorld(bool see);
    void paintWalkBack(const engine::World& world);
};

}  // namespace app

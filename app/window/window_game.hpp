#pragma once
// The game played in a window, one frame at a time: the world and its simulated services, what the
// window shows of them and the player's input. The caller owns the clock: the window runner hands
// each frame the real time that passed, a test a fixed step, so that a test plays exactly what a
// person plays.
#include <filesystem>
#include <memory>
#include <string>

#include "app/common/options.hpp"
#include "app/window/audio_out.hpp"
#include "app/window/frame_governor.hpp"
#include "app/window/input_translator.hpp"
#include "app/window/touch_controls.hpp"
#include "app/window/view/ad_overlay.hpp"
#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "engine/world.hpp"
#include "sdk/services.hpp"

namespace app {

class WindowGame {
public:
    struct Setup {
        bool sound = true;             // play through the sound device (tests go without)
        std::filesystem::path font{};  // empty: findFont()
    };

    // The game from its first scene in that window; nullptr, with one line in *error, for an --ads
    // profile that does not parse.
    static std::unique_ptr<WindowGame> create(const Options& options, Window& window, const Setup& setup,
                                              std::string* error);
    ~WindowGame();

    // One frame: takes the window's events, steps the world by `seconds` of real time (the ad's time
    // instead while a full-screen ad covers the game), plays its sound, draws and shows it. False once
    // the player closed the window or the game quit; nothing is stepped then.
    bool frame(float seconds);
    // How long the last frame really took to make and show (not the game's step: a test's fixed step
    // says nothing of the machine): the frame governor lowers or raises the 3D view's resolution by it.
    void frameTook(float realSeconds);
    // Draws the game as it stands, without a step (the frame is then in the window's pixels).
    void redraw();
    // Draws the game as it stands and saves it: "" or one line saying what went wrong.
    std::string saveScreenshot(const std::filesystem::path& file);

    engine::World& world() { return *world_; }
    sdk::Services& services() { return *services_; }
    GameView& view() { return *view_; }
    InputTranslator& input() { return *input_; }

private:
    explicit WindowGame(Window& window) : window_(window) {}
    void makeView();

    Window& window_;
    std::filesystem::path font_;
    FrameGovernor governor_;
    bool still_ = false;  // --still: no governor, and the menus' horse and camera stand still
    std::unique_ptr<sdk::Services> services_;  // before the world: the world's scenes hold on to it
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<AdOverlay> overlay_;
    std::unique_ptr<AudioOut> audio_;
    std::unique_ptr<TouchControls> touch_;
    std::unique_ptr<InputTranslator> input_;
};

}  // namespace app

// A person's game in the window, on SDL's dummy video driver: mouse clicks at the buttons' places and
// key presses go through SDL's event queue, and the game steps a fixed 1/30 s a frame, from the consent
// screen through the menu and the store to a race, its result, and back to the menu. Frames at fixed
// points are compared with the pictures under tests/app/golden/.
//
// Tolerance: the frames are drawn by SDL's software renderer and the texts by FreeType from the
// DejaVu font. On one machine every run gives the same pixels (the second test below holds that
// exactly), but another FreeType or font version moves the edges of glyphs by a shade. So a pixel
// counts as different when a channel is off by more than 24, and at most 1% of a frame's pixels may
// differ: a whole misplaced horse, panel or line is well above that, a glyph's antialiasing well below.
// HORSERACE_UPDATE_GOLDENS=1 writes the pictures afresh instead of comparing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/common/options.hpp"
#include "app/common/ui_actions.hpp"
#include "app/window/png_file.hpp"
#include "app/window/touch_controls.hpp"
#include "app/window/view/ad_overlay.hpp"
#include "app/window/window_game.hpp"
#include "content/game_content.hpp"
#include "engine/log.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"
#include "tests/app/ui_scene.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using engine::World;

constexpr float kStep = 1.0f / 30.0f;
constexpr int kChannelSlack = 24;
constexpr double kDifferingShare = 0.01;

std::filesystem::path goldenDir() {
    return std::filesystem::path(__FILE__).parent_path() / "golden";
}

struct Journey : ::testing::Test {
    testing_support::TempDir data;
    std::unique_ptr<app::Window> window = testing_support::openDummyWindow(480, 270, true);
    std::unique_ptr<app::WindowGame> game;
    engine::LogCapture quiet;  // the game's log lines stay out of the test's output

    void SetUp() override {
        ASSERT_TRUE(window);
        app::Options options;
        options.dataDir = data.path().string();
        std::string error;
        game = app::WindowGame::create(options, *window, {.sound = false}, &error);
        ASSERT_TRUE(game) << error;
    }

    World& world() { return game->world(); }
    bool shown(const std::string& name) { return app::isShown(world(), name); }

    void frame() { ASSERT_TRUE(game->frame(kStep)); }
    void frames(double seconds) {
        for (double t = 0; t < seconds; t += kStep) frame();
    }
    // Frames until `ready` holds, closing any full-screen ad in the way as a player would; false when
    // it has not come within `seconds` of frames.
    bool until(const std::function<bool()>& ready, double seconds = 60) {
        for (double t = 0; t < seconds; t += kStep) {
            if (ready()) return true;
            if (game->services().screen().covering()) clickAt(centre(app::AdOverlay::closeRect()));
            frame();
        }
        return ready();
    }

    static glm::vec2 centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, glm::vec2 reference) {
        const glm::vec2 p = window->toWindow(reference);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->id();
            e.motion.x = int(p.x);
            e.motion.y = int(p.y);
        } else {
            e.button.windowID = window->id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(p.x);
            e.button.y = int(p.y);
        }
        push(e);
    }
    void clickAt(glm::vec2 reference) {
        mouse(SDL_MOUSEBUTTONDOWN, reference);
        mouse(SDL_MOUSEBUTTONUP, reference);
    }
    // Clicks the middle of the shown button on the object of that name, and lets a frame take it.
    void click(const std::string& name) {
        const engine::Button* button = nullptr;
        for (const engine::Button* b : world().findObjectsOfType<engine::Button>())
            if (b->acceptsInput() && b->object().name() == name) button = b;
        ASSERT_TRUE(button) << "no shown button " << name;
        clickAt(centre(button->rect));
        frame();
    }
    void key(SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = window->id();
        e.key.keysym.sym = sym;
        push(e);
    }
    void press(SDL_Keycode sym) {
        key(sym, true);
        key(sym, false);
        frame();
    }

    // Under Node the browser build has no GL and draws the race from above: the journey runs there all
    // the same, but its pictures, of the 3D frame, cannot be compared; the test then says so.
    bool picturesLeftOut = false;
    void TearDown() override {
        if (picturesLeftOut)
            SKIP_WITHOUT_OS("draw with OpenGL ES: the journey ran, its pictures were not compared");
    }

    // The frame as it stands against its golden picture.
    void checkpoint(const std::string& name) {
#ifdef __EMSCRIPTEN__
        if (!window->gl()) {
            picturesLeftOut = true;
            return;
        }
#endif
        game->redraw();
        const std::vector<uint8_t> rgb = window->readPixels();
        const glm::ivec2 size = window->pixelSize();
        const std::filesystem::path golden = goldenDir() / (name + ".png");
        if (std::getenv("HORSERACE_UPDATE_GOLDENS")) {
            std::filesystem::create_directories(goldenDir());
            ASSERT_EQ(app::writePng(golden, size.x, size.y, rgb), "");
            return;
        }
        ASSERT_TRUE(std::filesystem::exists(golden))
            << golden << " is missing; HORSERACE_UPDATE_GOLDENS=1 writes it";
        const app::PngImage decoded = app::readPng(golden);
        ASSERT_EQ(decoded.error, "") << golden;
        ASSERT_EQ(glm::ivec2(decoded.width, decoded.height), size) << golden;
        const std::vector<uint8_t>& expected = decoded.rgb;
        size_t differing = 0;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            for (size_t c = 0; c < 3; ++c)
                if (std::abs(int(rgb[i + c]) - int(expected[i + c])) > kChannelSlack) {
                    ++differing;
                    break;
                }
        const size_t allowed = size_t(double(size.x) * double(size.y) * kDifferingShare);
        if (differing > allowed) {
            const auto actual =
                std::filesystem::temp_directory_path() / ("horserace-" + name + "-actual.png");
            app::writePng(actual, size.x, size.y, rgb);
            ADD_FAILURE() << name << ": " << differing << " pixels differ from " << golden << " (at most "
                          << allowed << "); this frame is in " << actual;
        }
    }
};

TEST_F(Journey, FromTheConsentScreenThroughTheStoreToARaceItsResultAndBack) {
    // The consent scene asks first.
    ASSERT_TRUE(until([&] { return shown(game::names::kPrivacyPanel); }));
    checkpoint("consent");
    click("Agree");

    // The menu greets with its pop-up once a run.
    ASSERT_TRUE(until([&] {
        return shown(game::names::kPopUpCanvas) && world().activeSceneIndex() == content::kMenuScene;
    }));
    frames(3);  // the greeting types itself out
    click("PopUp OK");
    ASSERT_TRUE(
        until([&] { return shown(game::names::kMenuCanvas) && !game->services().screen().covering(); }));
    frames(1);
    checkpoint("menu");

    // The store: browse a horse, then Escape goes back to the main menu.
    click("Horses");
    ASSERT_TRUE(shown("HorseSelectionCanvas"));
    click("Open Store");
    ASSERT_TRUE(until([&] { return shown("StoreCanvas"); }));
    const engine::Text* name = dynamic_cast<const engine::Text*>(
        world().find("Horse_Name") ? world().find("Horse_Name")->getComponent<engine::Text>() : nullptr);
    ASSERT_TRUE(name);
    const std::string first = name->text;
    click("Right");
    EXPECT_NE(name->text, first);
    press(SDLK_ESCAPE);
    ASSERT_TRUE(until([&] { return shown(game::names::kMenuCanvas); }, 2));

    // Escape on the level list goes back a step, to the modes.
    click("Play");
    ASSERT_TRUE(shown(game::names::kModeCanvas));
    click("Mode 1");
    click("SelectMode_Button");
    ASSERT_TRUE(shown(game::names::kLevelSelectionCanvas));
    press(SDLK_ESCAPE);
    ASSERT_TRUE(shown(game::names::kModeCanvas));
    click("SelectMode_Button");
    click("Level 1");
    click("Select_Button");

    // The race: the start waits for the tap while the slider fills.
    ASSERT_TRUE(until([&] {
        const game::StartRace* start = game::StartRace::instance.get();
        return world().activeSceneIndex() == content::kRaceScene && start && start->Race_Button &&
               start->Race_Button->activeInHierarchy();
    }));
    checkpoint("start");
    game::StartRace& start = *game::StartRace::instance.get();
    ASSERT_TRUE(until([&] { return start.slider->value() >= 0.66f; }, 3));
    ASSERT_LE(start.slider->value(), game::StartRace::kPerfectTo);
    press(SDLK_SPACE);
    EXPECT_TRUE(start.startTimer);
    EXPECT_FALSE(start.late) << "a tap in the perfect window";

    // The joystick shows a second later; the mouse drags it, the arrows move it too.
    ASSERT_TRUE(until([&] { return app::joystickPad(world()).has_value(); }, 3));
    const app::JoystickPad pad = *app::joystickPad(world());
    mouse(SDL_MOUSEBUTTONDOWN, centre(pad.rect));
    mouse(SDL_MOUSEMOTION, {pad.rect.x + pad.rect.width, pad.rect.y + pad.rect.height / 2});
    frame();
    EXPECT_NEAR(pad.stick->horizontal(), 1.0f, 0.01f);  // the pixel grid of a small window
    mouse(SDL_MOUSEBUTTONUP, {pad.rect.x + pad.rect.width, pad.rect.y + pad.rect.height / 2});
    frame();
    EXPECT_FLOAT_EQ(pad.stick->horizontal(), 0.0f);
    key(SDLK_a, true);
    frames(0.3);
    EXPECT_FLOAT_EQ(pad.stick->horizontal(), -1.0f);
    key(SDLK_a, false);
    frame();

    // Escape pauses the race (the pause screen asks for an ad, closed as it comes up) and Escape again
    // resumes it.
    press(SDLK_ESCAPE);
    EXPECT_TRUE(shown("GamePause_Canvas"));
    EXPECT_EQ(world().timeScale(), 0.0f);
    const float clock = start.timer;
    frames(0.5);
    ASSERT_TRUE(until([&] { return !game->services().screen().covering(); }, 10));
    EXPECT_EQ(start.timer, clock);
    press(SDLK_ESCAPE);
    EXPECT_FALSE(shown("GamePause_Canvas"));
    EXPECT_EQ(world().timeScale(), 1.0f);

    ASSERT_TRUE(until([&] { return start.timer >= 12.0f; }));
    checkpoint("race");

    // The final stretch: the sprint button held with the mouse, then Shift held to the line.
    ASSERT_TRUE(until([&] { return shown(game::names::kFinalSprintText); }));
    packages::SprintButton* sprint = nullptr;
    for (auto* b : world().findObjectsOfType<packages::SprintButton>())
        if (b->isActiveAndEnabled()) sprint = b;
    ASSERT_TRUE(sprint);
    const engine::Rect sprintRect = sprint->object().getComponent<engine::Button>()->rect;
    mouse(SDL_MOUSEBUTTONDOWN, centre(sprintRect));
    frames(0.5);
    EXPECT_TRUE(sprint->held());
    mouse(SDL_MOUSEBUTTONUP, centre(sprintRect));
    frame();
    EXPECT_FALSE(sprint->held());
    key(SDLK_LSHIFT, true);
    frame();
    EXPECT_TRUE(sprint->held());

    // The finish: the score card over the orbit camera's circling view, then the result.
    ASSERT_TRUE(until([&] { return shown("ScoreCard_Canvas"); }));
    key(SDLK_LSHIFT, false);
    frames(2);
    checkpoint("finish");
    ASSERT_TRUE(
        until([&] { return shown(game::names::kGameWinCanvas) || shown(game::names::kGameLooseCanvas); }));
    ASSERT_TRUE(until([&] { return !game->services().screen().covering(); }));
    frames(1);
    checkpoint("result");
    EXPECT_TRUE(shown(game::names::kGameWinCanvas)) << "a perfect start and a sprint win the first level";

    // Home again.
    click("Win Home");
    ASSERT_TRUE(until([&] {
        return world().activeSceneIndex() == content::kMenuScene && shown(game::names::kMenuCanvas);
    }));
}

// Nothing under a shown screen can be pressed: paused while the start slider fills, neither Space nor a
// click at the start button's place starts the race. Losing the window's focus pauses a running race.
TEST_F(Journey, NoKeyOrClickReachesTheStartUnderThePauseScreenAndLosingFocusPauses) {
    world().loadSceneNow(content::kRaceScene);
    ASSERT_TRUE(until([&] {
        const game::StartRace* start = game::StartRace::instance.get();
        return start && start->Race_Button && start->Race_Button->activeInHierarchy();
    }));
    game::StartRace& start = *game::StartRace::instance.get();
    const engine::Rect startButton = start.Race_Button->getComponent<engine::Button>()->rect;
    press(SDLK_ESCAPE);
    ASSERT_TRUE(shown("GamePause_Canvas"));
    ASSERT_TRUE(until([&] { return !game->services().screen().covering(); }, 10));
    press(SDLK_SPACE);
    clickAt(centre(startButton));
    frame();
    EXPECT_FALSE(start.startTimer) << "the start was pressed through the pause screen";
    EXPECT_EQ(world().timeScale(), 0.0f);
    EXPECT_TRUE(shown("GamePause_Canvas"));

    press(SDLK_ESCAPE);  // resumed, the race runs again
    ASSERT_FALSE(shown("GamePause_Canvas"));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = window->id();
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(focus);
    frame();
    EXPECT_TRUE(shown("GamePause_Canvas"));
    EXPECT_EQ(world().timeScale(), 0.0f);
}

// A thumb need not find the start button: while it shows, a press anywhere on the race screen off the
// other controls is the start tap; during the lights and the countdown such a press starts nothing.
TEST_F(Journey, APressAnywhereOnTheRaceScreenIsTheStartTapWhileTheStartButtonShows) {
    world().loadSceneNow(content::kRaceScene);
    ASSERT_TRUE(until([&] { return game::StartRace::instance.get() != nullptr; }));
    game::StartRace& start = *game::StartRace::instance.get();
    const glm::vec2 track{1200, 600};  // the course, well away from the button
    frames(1.0);
    clickAt(track);
    frame();
    ASSERT_FALSE(start.Race_Button->activeInHierarchy());
    EXPECT_FALSE(start.startTimer) << "a press during the lights started the race";
    ASSERT_TRUE(until([&] { return start.Race_Button->activeInHierarchy(); }));
    clickAt(track);
    frame();
    EXPECT_TRUE(start.startTimer) << "a press on the course while the start button shows is the start tap";
}

// Two races from scratch, stepped alike, draw the very same pixels: the race in 3D, the rivals' names,
// the minimap and the race's interface.
TEST(WindowGame, TwoRunsOfARaceDrawTheSamePixels) {
    SKIP_WITHOUT_OS("draw with OpenGL ES");
    std::vector<std::vector<uint8_t>> runs;
    for (int run = 0; run < 2; ++run) {
        testing_support::TempDir data;
        engine::LogCapture quiet;
        engine::WorldOptions options;
        options.settingsPath = data.path() / "settings.db";
        engine::World world(options);
        world.setBuildList(content::buildList(nullptr));
        world.loadSceneNow(content::kRaceScene);
        for (int f = 0; f < 24 * 30; ++f) world.step(kStep);  // into the first bend
        auto window = app::Window::open({.width = 480, .height = 270, .offscreen = true, .threeD = true});
        ASSERT_TRUE(window && window->gl());
        app::GameView view(window->renderer());
        view.painter().reportTo(window->paintedTiles());
        ASSERT_TRUE(view.use3d(*window->gl()));
        window->clear();
        view.draw(world, window->pixelBox());
        runs.push_back(window->readPixels());
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(WindowGame, ABadAdProfileIsOneClearLine) {
    auto window = testing_support::openDummyWindow(480, 270);
    ASSERT_TRUE(window);
    app::Options options;
    testing_support::TempDir data;
    options.dataDir = data.path().string();
    options.ads = "a.fill=lots";
    std::string error;
    EXPECT_FALSE(app::WindowGame::create(options, *window, {.sound = false}, &error));
    EXPECT_NE(error.find("--ads"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace

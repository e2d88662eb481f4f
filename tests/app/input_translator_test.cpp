// The keyboard's actions and the pointers that land on no control, from events handed straight to the
// translator (the window tests take them through SDL's queue).
#include "app/window/input_translator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/ui_scene.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct Keys : ::testing::Test {
    testing_support::TestWorld world;
    testing_support::UiScene scene;
    std::vector<std::string> actions;  // what the game heard, in order
    app::InputTranslator input{*world};
    const app::Letterbox box = app::letterbox(960, 540);

    void SetUp() override {
        scene.build(*world);
        input.setActions({
            .tap = [&] { actions.push_back("tap"); },
            .steer = [&](float v) { actions.push_back("steer " + std::to_string(int(v))); },
            .sprint = [&](bool held) { actions.push_back(held ? "sprint" : "walk"); },
            .back = [&] { actions.push_back("back"); },
        });
    }
    void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        input.handle(e, box, {960, 540});
    }
    void down(SDL_Keycode sym, bool repeat = false) { key(SDL_KEYDOWN, sym, repeat); }
    void up(SDL_Keycode sym) { key(SDL_KEYUP, sym); }
    void mouse(Uint32 type, glm::vec2 referencePoint) {
        const glm::vec2 p = app::toWindow(box, referencePoint);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(p.x);
        e.button.y = int(p.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(p.x);
            e.motion.y = int(p.y);
        }
        input.handle(e, box, {960, 540});
    }
    using Log = std::vector<std::string>;
};

TEST_F(Keys, SpaceAndEnterTapOncePerPressAndEscapeGoesBack) {
    down(SDLK_SPACE);
    down(SDLK_SPACE, true);  // held: the repeats are no new taps
    up(SDLK_SPACE);
    down(SDLK_RETURN);
    down(SDLK_KP_ENTER);
    down(SDLK_ESCAPE);
    down(SDLK_q);  // not bound
    EXPECT_EQ(actions, (Log{"tap", "tap", "tap", "back"}));
}

TEST_F(Keys, ArrowsAndADSteerWithOppositeKeysCancelling) {
    down(SDLK_LEFT);
    down(SDLK_a);  // both left keys: still left, no new value
    down(SDLK_d);  // right as well: they cancel
    up(SDLK_LEFT);
    up(SDLK_a);  // only right is left
    down(SDLK_RIGHT, true);
    up(SDLK_d);
    EXPECT_EQ(actions, (Log{"steer -1", "steer 0", "steer 1", "steer 0"}));
}

TEST_F(Keys, EitherShiftHoldsTheSprintUntilBothAreUp) {
    down(SDLK_LSHIFT);
    down(SDLK_RSHIFT);
    up(SDLK_LSHIFT);
    up(SDLK_RSHIFT);
    EXPECT_EQ(actions, (Log{"sprint", "walk"}));
}

TEST_F(Keys, LosingFocusLetsGoOfEveryHeldKey) {
    down(SDLK_LEFT);
    down(SDLK_LSHIFT);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handle(e, box, {960, 540});
    up(SDLK_LEFT);  // the late releases change nothing more
    up(SDLK_LSHIFT);
    EXPECT_EQ(actions, (Log{"steer -1", "sprint", "steer 0", "walk"}));
}

TEST_F(Keys, APressOnNoControlGoesToTheGameWhichMayFollowIt) {
    std::vector<glm::vec2> downs, moves, ups;
    bool follow = true;
    input.setActions({.pointerDown = [&](glm::vec2 p) { return downs.push_back(p), follow; },
                      .pointerMove = [&](glm::vec2 p) { moves.push_back(p); },
                      .pointerUp = [&](glm::vec2 p) { ups.push_back(p); }});
    mouse(SDL_MOUSEBUTTONDOWN, {200, 900});  // the joystick's corner, no control there
    mouse(SDL_MOUSEMOTION, {260, 900});
    mouse(SDL_MOUSEBUTTONUP, {300, 880});
    EXPECT_EQ(downs, (std::vector<glm::vec2>{{200, 900}}));
    EXPECT_EQ(moves, (std::vector<glm::vec2>{{260, 900}}));
    EXPECT_EQ(ups, (std::vector<glm::vec2>{{300, 880}}));

    follow = false;  // declined: its moves and release are not the game's
    mouse(SDL_MOUSEBUTTONDOWN, {200, 900});
    mouse(SDL_MOUSEMOTION, {260, 900});
    mouse(SDL_MOUSEBUTTONUP, {300, 880});
    EXPECT_EQ(downs.size(), 2u);
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_EQ(ups.size(), 1u);

    // A press on a control is the control's, not the game's.
    mouse(SDL_MOUSEBUTTONDOWN, testing_support::UiScene::centre(scene.play->rect));
    EXPECT_EQ(downs.size(), 2u);
    EXPECT_EQ(input.pressed(), scene.play);
}

TEST_F(Keys, AButtonThatGoesAwayWhileHeldIsNotClicked) {
    const glm::vec2 at = testing_support::UiScene::centre(scene.play->rect);
    mouse(SDL_MOUSEBUTTONDOWN, at);
    world->destroy(scene.play->object());  // a scene change under the player's finger
    world.frames(1);
    EXPECT_EQ(input.pressed(), nullptr);
    mouse(SDL_MOUSEBUTTONUP, at);
    EXPECT_EQ(scene.playClicks, 0);
}

}  // namespace

// The race's pointer controls through the input translator, as the window wires them: the joystick
// dragged from its pad, and the sprint button held down (a quick press still clicks for its burst).
#include "app/window/touch_controls.hpp"

#include <gtest/gtest.h>

#include "app/window/input_translator.hpp"
#include "engine/physics.hpp"
#include "packages/course/CoursePath.hpp"
#include "tests/support/test_world.hpp"

namespace {

// Runs synthetic SDL mouse events through the input translator and checks what they do to the
// joystick, the sprint button and the horse. An event enters at mouse(), the translator turns it
// into the actions wired in SetUp, and those call the touch controls, which work on the components
// of a small world built for each test. Positions are given in reference units and mapped through
// the same letterbox that the translator receives. The world is declared ahead of the controls and
// the translator because both are constructed from it, and the raw pointers are borrowed from it.
struct TouchControlsTest : ::testing::Test {
    testing_support::TestWorld world;
    packages::Joystick* stick = nullptr;
    engine::Image* pad = nullptr;
    packages::SprintButton* sprint = nullptr;
    engine::Button* sprintButton = nullptr;
    packages::HorseLocomotion* horse = nullptr;
    app::TouchControls touch{*world};
    app::InputTranslator input{*world};
    const app::Letterbox box = app::letterbox(960, 540);

    void SetUp() override {
        world->build([&](engine::World& w) {
            w.createObject("Course").addComponent<packages::CoursePath>().waypoints = {{0, 0, 0},
                                                                                       {0, 0, 500}};
            engine::Object& hud = w.createObject("Hud");
            hud.addComponent<engine::Canvas>();
            engine::Object& group = w.createObject("Joystick", &hud);
            stick = &group.addComponent<packages::Joystick>();
            pad = &w.createObject("Joystick Pad", &group).addComponent<engine::Image>();
            // Its middle is (80 + 130, 760 + 130) = (210, 890), and half its width, 130, is the
            // drag that gives full deflection.
            pad->rect = {80, 760, 260, 260};
            engine::Object& h = w.createObject("Horse");
            h.addComponent<engine::Body>();
            horse = &h.addComponent<packages::HorseLocomotion>();
            engine::Object& button = w.createObject("Sprint", &hud);
            sprintButton = &button.addComponent<engine::Button>();
            sprintButton->rect = {1620, 760, 240, 240};
            sprint = &button.addComponent<packages::SprintButton>();
            sprint->horse = horse;
            // The click path: only a click reaches tap(), while holding goes through the holdDown
            // and holdUp actions below, so the tests can tell a burst from a held sprint.
            sprintButton->addListener([this] { sprint->tap(); });
        });
        horse->startRunning();
        // The lambdas refer to the fixture's own members, so the translator must not outlive them.
        input.setActions({
            .pointerDown = [&](glm::vec2 p) { return touch.pointerDown(p); },
            .pointerMove = [&](glm::vec2 p) { touch.pointerMove(p); },
            .pointerUp = [&](glm::vec2 p) { touch.pointerUp(p); },
            .holdDown = [&](engine::Control& c) { return touch.holdDown(c); },
            .holdUp = [&](engine::Control& c, bool over) { touch.holdUp(c, over); },
        });
    }
    void mouse(Uint32 type, glm::vec2 reference) {
        const glm::vec2 p = app::toWindow(box, reference);
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position has to go into the member that matches the event's
        // type.
        if (type == SDL_MOUSEMOTION) {
            // The cast drops fractions of a window pixel, one reason the stick checks allow 0.01.
            e.motion.x = int(p.x);
            e.motion.y = int(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(p.x);
            e.button.y = int(p.y);
        }
        input.handle(e, box, {960, 540});
    }
    glm::vec2 middle(const engine::Rect& r) const { return {r.x + r.width / 2, r.y + r.height / 2}; }
};

TEST_F(TouchControlsTest, TheJoystickFollowsAPointerDraggedFromItsPad) {
    const engine::Rect r = pad->rect;
    mouse(SDL_MOUSEBUTTONDOWN, middle(r));
    EXPECT_NEAR(stick->horizontal(), 0.0f, 0.01f);
    mouse(SDL_MOUSEMOTION, {r.x + r.width, r.y + r.height / 2});  // the right edge: full right
    EXPECT_NEAR(stick->horizontal(), 1.0f, 0.01f);
    EXPECT_NEAR(stick->vertical(), 0.0f, 0.01f);
    // The offset from the middle is (650, -390), about 758 long against a radius of 130, so the
    // stick must be cut to length 1. Screen y grows downwards, hence the negative offset reads as
    // a positive vertical.
    mouse(SDL_MOUSEMOTION, {r.x + r.width * 3, r.y - r.height});  // far off the pad: kept within its circle
    EXPECT_NEAR(glm::length(glm::vec2(stick->horizontal(), stick->vertical())), 1.0f, 0.01f);
    EXPECT_GT(stick->vertical(), 0.0f) << "up is positive";
    mouse(SDL_MOUSEBUTTONUP, {r.x + r.width * 3, r.y - r.height});
    EXPECT_EQ(stick->horizontal(), 0.0f);
    EXPECT_EQ(stick->vertical(), 0.0f);

    // A press well away from the pad leaves the joystick alone.
    mouse(SDL_MOUSEBUTTONDOWN, {900, 300});
    // Had the press been taken, these 100 units would read as about 0.77.
    mouse(SDL_MOUSEMOTION, {1000, 300});
    EXPECT_EQ(stick->horizontal(), 0.0f);
    mouse(SDL_MOUSEBUTTONUP, {1000, 300});

    // A thumb landing anywhere on the left third takes the joystick, counting from where it landed.
    mouse(SDL_MOUSEBUTTONDOWN, {400, 300});
    EXPECT_NEAR(stick->horizontal(), 0.0f, 0.01f);
    // 130 units from the landing point give 1. Counted from the pad's middle, the offset would be
    // (320, -590) and the horizontal only about 0.48.
    mouse(SDL_MOUSEMOTION, {400 + r.width / 2, 300});
    EXPECT_NEAR(stick->horizontal(), 1.0f, 0.01f);
    mouse(SDL_MOUSEBUTTONUP, {400 + r.width / 2, 300});
    EXPECT_EQ(stick->horizontal(), 0.0f);
}

TEST_F(TouchControlsTest, TheSprintButtonSprintsWhileHeldAndAQuickPressBursts) {
    mouse(SDL_MOUSEBUTTONDOWN, middle(sprintButton->rect));
    EXPECT_TRUE(sprint->held());
    // Long enough for the release to count as the end of a hold and not as a click.
    world.seconds(1.0f);
    EXPECT_TRUE(horse->sprinting());
    mouse(SDL_MOUSEBUTTONUP, middle(sprintButton->rect));
    EXPECT_FALSE(sprint->held());
    world.seconds(0.1f);
    EXPECT_FALSE(horse->sprinting()) << "a long hold ends with no burst after it";

    // A click: down and up at once gives the button's burst.
    mouse(SDL_MOUSEBUTTONDOWN, middle(sprintButton->rect));
    mouse(SDL_MOUSEBUTTONUP, middle(sprintButton->rect));
    EXPECT_FALSE(sprint->held());
    // The button is no longer held, so a horse still sprinting here owes it to the burst from
    // tap().
    world.seconds(0.5f);
    EXPECT_TRUE(horse->sprinting());
}

TEST_F(TouchControlsTest, AHoldLetGoUnseenStopsTheSprintWithoutAClick) {
    mouse(SDL_MOUSEBUTTONDOWN, middle(sprintButton->rect));
    EXPECT_TRUE(sprint->held());
    input.releaseAll();  // the window lost the focus
    EXPECT_FALSE(sprint->held());
    // No time passed between press and release, so if this counted as a click the burst would show
    // here.
    world.seconds(0.2f);
    EXPECT_FALSE(horse->sprinting());
}

}  // namespace

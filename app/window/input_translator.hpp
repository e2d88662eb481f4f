#pragma once
// Turns the window's SDL events into the player's input. Mouse and touch press the UI's buttons (on
// release over the same button) and drag its sliders and scroll bars; the keyboard becomes abstract
// actions that the game's wiring connects. Input is read from events only, never from polled state, so
// pushed events drive it exactly as real ones do.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <set>

#include "app/window/letterbox.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace app {

class Window;

// What the keyboard and the pointers outside the UI's controls mean to the game. Any may be empty.
struct InputActions {
    std::function<void()> tap = {};  // Space or Enter: the start tap
    std::function<void(float)> steer =
        {};  // the keys' joystick value, -1 (left), 0 or 1 (right), on each change
    std::function<void(bool)> sprint = {};  // Shift held down (true) or let go (false)
    std::function<void()> back = {};        // Escape: pause in a race, back in menus
    std::function<void()> focusLost = {};   // the window lost the keyboard's focus or was minimised
    // Asked first about every press, in reference pixels (the ads over the game: AdOverlay::press);
    // returning true takes the press whole, so that the UI below gets nothing of it.
    std::function<bool(glm::vec2)> overlayPress = {};
    // A press on no control (the on-screen joystick, the race view), in reference pixels, unless a shown
    // screen covers the game (engine::Canvas::coversBelow: the press is the screen's). Returning true
    // follows that pointer: its moves and its release come to pointerMove and pointerUp.
    std::function<bool(glm::vec2)> pointerDown = {};
    std::function<void(glm::vec2)> pointerMove = {};
    std::function<void(glm::vec2)> pointerUp = {};
    // A press on a control that is held rather than clicked (the sprint button): asked when a pointer
    // goes down on a control; returning true makes it a hold, so its release comes to holdUp (over:
    // released over that control, not let go elsewhere or unseen) and clicks nothing.
    std::function<bool(engine::Control&)> holdDown = {};
    std::function<void(engine::Control&, bool over)> holdUp = {};
};

// What a finger needs, in window points (CSS pixels in the page): every control takes touches over at
// least kTouchPoints each way, and none in the bottom kBottomBandPoints, where a phone keeps its gesture
// bar.
inline constexpr float kTouchPoints = 44.0f;
inline constexpr float kBottomBandPoints = 21.0f;
// Those needs in reference pixels, for a reference area at `box` in a window of windowSize points.
engine::TouchReach touchReach(const Letterbox& box, glm::vec2 windowSize);

class InputTranslator {
public:
    explicit InputTranslator(engine::World& world, InputActions actions = {});
    void setActions(InputActions actions) { actions_ = std::move(actions); }

    // box: the reference area in window points; windowSize: the window in points (touch reports 0..1).
    void handle(const SDL_Event& event, const Letterbox& box, glm::vec2 windowSize);
    void handle(const SDL_Event& event, const Window& window);

    // The control the mouse or a finger holds down (drawn highlighted), or nullptr.
    const engine::Control* pressed() const;
    // Lets go of every key and pointer, as when the window loses focus.
    void releaseAll();

private:
    using PointerId = int64_t;  // the mouse, or a finger
    struct Pointer {
        engine::Ref<engine::Control> control;  // the control it went down on
        bool held = false;                     // that control took it as a hold (InputActions::holdDown)
        bool followed = false;                 // taken by InputActions::pointerDown
        glm::vec2 last{};
    };

    void pointerDown(PointerId id, glm::vec2 point);
    void pointerMove(PointerId id, glm::vec2 point);
    void pointerUp(PointerId id, glm::vec2 point);
    void letGo(PointerId id);  // forgets a pointer without a click
    void drag(engine::Control& control, glm::vec2 point);
    void key(SDL_Keycode key, bool down, bool repeat);
    void heldChanged(float steerBefore, bool sprintBefore);
    float steerValue() const;
    bool sprintHeld() const;

    engine::World& world_;
    InputActions actions_;
    std::map<PointerId, Pointer> pointers_;
    std::set<SDL_Keycode> held_;  // steering and sprint keys down now
    engine::TouchReach reach_;    // the window's, as of its last pointer event
};

}  // namespace app

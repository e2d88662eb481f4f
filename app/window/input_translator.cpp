/*
 * Routes SDL events to pointer and key handlers, with positions turned into reference pixels
 * first. A press is offered to the overlay, then to the UI's controls, then to the game; one taken
 * by a control or the game is remembered by pointer id, so that later moves and the release go to
 * the same taker. Steering and sprint are worked out from the set of keys held down and reported
 * only when their value changes. Losing the focus ends every press and key at once, without
 * clicks.
 */
#include "app/window/input_translator.hpp"

#include <algorithm>
#include <iterator>

#include "app/window/view/control_geometry.hpp"
#include "app/window/window.hpp"

namespace app {
namespace {

enum class KeyAction { Tap, Left, Right, Sprint, Back };

struct Binding {
    SDL_Keycode key;
    KeyAction action;
};

constexpr Binding kBindings[] = {
    {SDLK_SPACE, KeyAction::Tap},   {SDLK_RETURN, KeyAction::Tap},    {SDLK_KP_ENTER, KeyAction::Tap},
    {SDLK_LEFT, KeyAction::Left},   {SDLK_a, KeyAction::Left},        {SDLK_RIGHT, KeyAction::Right},
    {SDLK_d, KeyAction::Right},     {SDLK_LSHIFT, KeyAction::Sprint}, {SDLK_RSHIFT, KeyAction::Sprint},
    {SDLK_ESCAPE, KeyAction::Back}, {SDLK_AC_BACK, KeyAction::Back},
};

// Gives nullptr for a key the game does not use.
const Binding* binding(SDL_Keycode key) {
    for (const Binding& b : kBindings)
        if (b.key == key) return &b;
    return nullptr;
}

// binding(k) is never null here, since key() puts a key into the set only after finding its
// binding.
bool anyHeld(const std::set<SDL_Keycode>& held, KeyAction action) {
    for (SDL_Keycode k : held)
        if (binding(k)->action == action) return true;
    return false;
}

constexpr int64_t kMouse = -1;  // finger ids are the touch device's own; the mouse gets one of its own

}  // namespace

engine::TouchReach touchReach(const Letterbox& box, glm::vec2 windowSize) {
    if (box.scale <= 0) return {};
    // Where the bottom band begins, in reference pixels. When the bar under the reference area is
    // taller than the band, this lies past kReferenceHeight and the clamp below leaves the full
    // height open to touches.
    const float bandTop = toReference(box, {0.0f, windowSize.y - kBottomBandPoints}).y;
    engine::TouchReach reach;
    // At a scale of 0.5, 44 window points become 88 reference pixels.
    reach.minSize = glm::vec2(kTouchPoints / box.scale);
    reach.within.height = std::clamp(bandTop, 0.0f, engine::kReferenceHeight);
    return reach;
}

InputTranslator::InputTranslator(engine::World& world, InputActions actions)
    : world_(world), actions_(std::move(actions)) {}

void InputTranslator::handle(const SDL_Event& event, const Window& window) {
    handle(event, window.pointBox(), glm::vec2(window.size()));
}

void InputTranslator::handle(const SDL_Event& e, const Letterbox& box, glm::vec2 windowSize) {
    auto mouseAt = [&](int x, int y) {
        return toReference(box, {static_cast<float>(x), static_cast<float>(y)});
    };
    // SDL gives finger positions as shares of the window: x 0.25 in a window 800 points wide is
    // 200 points.
    auto fingerAt = [&](float x, float y) { return toReference(box, {x * windowSize.x, y * windowSize.y}); };
    // Refreshed before any handler runs, since a resize changes it and both the press and the
    // release are tested against it.
    reach_ = touchReach(box, windowSize);
    switch (e.type) {
        // SDL also reports touches as mouse events and the mouse as touches; each is taken once, as itself.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointerDown(kMouse, mouseAt(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                pointerUp(kMouse, mouseAt(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) pointerMove(kMouse, mouseAt(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                pointerDown(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                pointerUp(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                pointerMove(e.tfinger.fingerId, fingerAt(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                releaseAll();
                if (actions_.focusLost) actions_.focusLost();
            }
            break;
        default:
            break;
    }
}

void InputTranslator::pointerDown(PointerId id, glm::vec2 point) {
    letGo(id);  // a release that never came: let go of the old press, without a click
    // The bars around the reference area hold nothing to press.
    if (!engine::Rect{0, 0, engine::kReferenceWidth, engine::kReferenceHeight}.contains(point)) return;
    // A press taken here is not stored, so its moves and release find no pointer and do nothing.
    if (actions_.overlayPress && actions_.overlayPress(point)) return;
    Pointer p;
    p.last = point;
    if (engine::Control* control = engine::hitTest(world_, point, reach_)) {
        p.control = control;
        p.held = actions_.holdDown && actions_.holdDown(*control);
        // A slider or scroll bar jumps to the press at once, without waiting for a move.
        if (!p.held) drag(*control, point);
    } else if (actions_.pointerDown && !engine::coveringOrder(world_)) {
        p.followed = actions_.pointerDown(point);
    }
    if (p.control || p.followed) pointers_[id] = std::move(p);
}

void InputTranslator::letGo(PointerId id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const Pointer p = std::move(it->second);
    // Erased before the callbacks run, so that one calling releaseAll() does not meet this pointer
    // again.
    pointers_.erase(it);
    if (p.followed && actions_.pointerUp) actions_.pointerUp(p.last);
    if (engine::Control* control = p.control.get(); control && p.held && actions_.holdUp)
        actions_.holdUp(*control, false);
}

void InputTranslator::pointerMove(PointerId id, glm::vec2 point) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Kept for letGo(), which has no release point of its own to report.
    it->second.last = point;
    if (it->second.followed) {
        if (actions_.pointerMove) actions_.pointerMove(point);
    } else if (engine::Control* control = it->second.control.get(); control && !it->second.held) {
        drag(*control, point);
    }
}

void InputTranslator::pointerUp(PointerId id, glm::vec2 point) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    const Pointer p = std::move(it->second);
    pointers_.erase(it);
    if (p.followed) {
        if (actions_.pointerUp) actions_.pointerUp(point);
        return;
    }
    // Read through the Ref again rather than kept since the press; when it gives null, neither
    // holdUp nor a click follows.
    engine::Control* control = p.control.get();
    if (p.held) {
        // The hold ends wherever the pointer is released; the flag only says whether that was over
        // the same control.
        if (control && actions_.holdUp)
            actions_.holdUp(*control, engine::hitTest(world_, point, reach_) == control);
        return;
    }
    // A click: released over the same button it went down on (which still takes input: press() checks).
    if (auto* button = dynamic_cast<engine::Button*>(control);
        button && engine::hitTest(world_, point, reach_) == button)
        button->press();
}

// Works from the point itself, not from the distance moved, so a press and a later move are
// handled alike. Controls of other kinds, buttons among them, are left alone.
void InputTranslator::drag(engine::Control& control, glm::vec2 point) {
    if (auto* slider = dynamic_cast<engine::Slider*>(&control)) {
        slider->playerSetValue(sliderValueAt(*slider, point));
    } else if (auto* bar = dynamic_cast<engine::ScrollBar*>(&control); bar && bar->acceptsInput()) {
        bar->value = scrollValueAt(*bar, point);
    }
}

void InputTranslator::key(SDL_Keycode key, bool down, bool repeat) {
    const Binding* b = binding(key);
    if (!b || repeat) return;  // a held key's repeats are not new presses
    switch (b->action) {
        case KeyAction::Tap:
            if (down && actions_.tap) actions_.tap();
            return;
        case KeyAction::Back:
            if (down && actions_.back) actions_.back();
            return;
        case KeyAction::Left:
        case KeyAction::Right:
        case KeyAction::Sprint: {
            // Taken before the set changes, so that heldChanged() can tell whether anything did:
            // pressing A while Left is down keeps steering at -1 and reports nothing.
            const float steerBefore = steerValue();
            const bool sprintBefore = sprintHeld();
            if (down)
                held_.insert(key);
            else
                held_.erase(key);
            heldChanged(steerBefore, sprintBefore);
            return;
        }
    }
}

void InputTranslator::heldChanged(float steerBefore, bool sprintBefore) {
    if (steerValue() != steerBefore && actions_.steer) actions_.steer(steerValue());
    if (sprintHeld() != sprintBefore && actions_.sprint) actions_.sprint(sprintHeld());
}

// Both directions held cancel out; letting go of one leaves the other.
float InputTranslator::steerValue() const {
    return (anyHeld(held_, KeyAction::Right) ? 1.0f : 0.0f) - (anyHeld(held_, KeyAction::Left) ? 1.0f : 0.0f);
}

bool InputTranslator::sprintHeld() const {
    return anyHeld(held_, KeyAction::Sprint);
}

// With several controls held, the pointer with the lowest id wins, so the mouse's -1 comes before
// finger ids of 0 and up. Pointers the game follows have no control and are passed over.
const engine::Control* InputTranslator::pressed() const {
    for (const auto& [id, p] : pointers_)
        if (const engine::Control* c = p.control.get()) return c;
    return nullptr;
}

void InputTranslator::releaseAll() {
    const float steerBefore = steerValue();
    const bool sprintBefore = sprintHeld();
    held_.clear();
    // A lone held Left gives steer(0) here, and a held Shift gives sprint(false). A key-up that
    // arrives later finds its key already gone from the set and changes nothing.
    heldChanged(steerBefore, sprintBefore);
    // Pointers let go where they were, without clicking: the release was never seen.
    while (!pointers_.empty()) letGo(pointers_.begin()->first);
}

}  // namespace app

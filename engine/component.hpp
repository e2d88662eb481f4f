#pragma once
// A component: behaviour attached to a scene object, called by the world's frame in scene order.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/ref.hpp"
#include "engine/sequence.hpp"

namespace engine {

class Object;
class Transform;
class World;
class BoxCollider;

// The per-frame phases a component can take part in, in the order a frame runs them (World::step);
// the world keeps one list of components a phase, and walks it in scene order.
enum class FramePhase : unsigned { FixedUpdate, Update, LateUpdate };
inline constexpr int kFramePhases = 3;

// Which frame hooks a component type overrides, as bits; worked out at compile time so that the world
// walks only the components that do something in a given phase.
enum Hook : unsigned {
    HookFixedUpdate = 1u << static_cast<unsigned>(FramePhase::FixedUpdate),
    HookUpdate = 1u << static_cast<unsigned>(FramePhase::Update),
    HookLateUpdate = 1u << static_cast<unsigned>(FramePhase::LateUpdate),
    HookStart = 1u << kFramePhases,
    HookTrigger = 1u << (kFramePhases + 1),  // any of the trigger contact hooks
};
constexpr unsigned hookOf(FramePhase phase) {
    return 1u << static_cast<unsigned>(phase);
}

// An object's or component's way out of the world. destroy() marks it: from then on it gets no calls,
// but finds and refs still see it. At the end of the frame a removal round takes it, gives it its last
// calls (onDisable, onDestroy) and frees it.
enum class Removal : unsigned char { None, Marked, Taken };

// The identity of a component's own operation, for delayed calls: a member-function pointer's bytes,
// and the function that calls it on a component (so a pending call needs no allocation).
struct OperationId {
    std::array<unsigned char, 16> bytes{};
    void (*call)(class Component&, const OperationId&) = nullptr;
    friend bool operator==(const OperationId& a, const OperationId& b) { return a.bytes == b.bytes; }
};

class Component : public Lifetime {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    inline Transform& transform() const;      // inline, with isActiveAndEnabled(), in object.hpp
    World& world() const { return *world_; }  // inline: components reach it every frame

    // A disabled component gets no frame calls; delayed calls keep running.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    inline bool isActiveAndEnabled() const;  // enabled and its object active in the hierarchy
    bool handlesContacts() const { return (hooks_ & HookTrigger) != 0; }  // overrides a trigger hook

    // Lifecycle hooks. Override them public or protected (the world detects overrides at compile time).
    virtual void awake() {}        // at creation (or at the object's first activation)
    virtual void onEnable() {}     // enabled and active in the hierarchy: became true
    virtual void onDisable() {}    // ... became false
    virtual void start() {}        // once, before the first frame call
    virtual void fixedUpdate() {}  // each physics step
    virtual void update() {}       // each frame
    virtual void lateUpdate() {}   // each frame, after every update and the delayed calls (cameras)
    virtual void onDestroy() {}    // before removal at the end of the frame
    virtual void onTriggerEnter(BoxCollider& /*other*/) {}
    virtual void onTriggerStay(BoxCollider& /*other*/) {}
    virtual void onTriggerExit(BoxCollider& /*other*/) {}

    // Delayed calls of this component's own operations, counted in game time (seconds).
    template <class T>
    void invoke(void (T::*op)(), float delay) {
        scheduleCall(operationId(op), delay, -1.0f);
    }
    template <class T>
    void invokeRepeating(void (T::*op)(), float firstDelay, float period) {
        scheduleCall(operationId(op), firstDelay, period);
    }
    template <class T>
    void cancelInvoke(void (T::*op)()) {
        cancelCalls(operationId(op));
    }
    void cancelInvoke();  // every pending call of this component
    template <class T>
    bool isInvoking(void (T::*op)()) const {
        return hasCall(operationId(op));
    }
    bool isInvoking() const { return !calls_.empty(); }

    // Starts a timed sequence owned by this component: it runs at once to its first wait.
    void startSequence(Sequence sequence);

    template <class T>
    static OperationId operationId(void (T::*op)()) {
        static_assert(std::is_base_of_v<Component, T>, "delayed calls take the component's own operations");
        static_assert(sizeof(op) <= sizeof(OperationId::bytes));
        OperationId id;
        std::memcpy(id.bytes.data(), &op, sizeof(op));
        id.call = [](Component& self, const OperationId& which) {
            void (T::*target)();
            std::memcpy(&target, which.bytes.data(), sizeof(target));
            (static_cast<T&>(self).*target)();
        };
        return id;
    }

private:
    friend class Object;
    friend class World;
    friend class Scheduler;

    // When it joins the world's frame (at its creation, or when its scene is committed) and when it is
    // taken out at the end of a frame (after onDestroy): where a kind of component registers with one of
    // the world's systems, so that the world itself needs to know no kind of component.
    virtual void joinedWorld() {}
    virtual void leavingWorld() {}

    void scheduleCall(OperationId op, float delay, float period);
    void cancelCalls(OperationId op);
    bool hasCall(OperationId op) const;

    Object* object_ = nullptr;
    World* world_ = nullptr;  // its object's
    unsigned hooks_ = 0;
    uint64_t order_ = 0;  // creation order within the world
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool notifiedEnabled_ = false;  // the last "enabled and active in the hierarchy" onEnable/onDisable told
    bool registered_ = false;       // in the world's phase lists
    Removal removal_ = Removal::None;
    bool markedForRemoval() const { return removal_ != Removal::None; }
    // Takes frame calls: told it is enabled, started and not marked, in one flag the frame reads.
    bool runs_ = false;
    void refreshRuns() { runs_ = notifiedEnabled_ && started_ && removal_ == Removal::None; }
    std::vector<uint32_t> calls_;  // slots of pending delayed calls in the world's scheduler
};

template <class T>
constexpr unsigned hooksOf() {
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::start), void (Component::*)()>) hooks |= HookStart;
    using Contact = void (Component::*)(BoxCollider&);
    if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), Contact> ||
                  !std::is_same_v<decltype(&T::onTriggerStay), Contact> ||
                  !std::is_same_v<decltype(&T::onTriggerExit), Contact>)
        hooks |= HookTrigger;
    return hooks;
}

}  // namespace engine

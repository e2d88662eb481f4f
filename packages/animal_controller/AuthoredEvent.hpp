#pragma once
// An event authored on a scene object: a list of listeners that run, in the order they were added,
// each time the event is raised. A listener bound to a component or object is skipped once its target
// is gone, so an event never calls into a destroyed object.
#include <functional>
#include <memory>
#include <vector>

namespace packages {

class AuthoredEvent {
public:
    // A listener that lives as long as the event.
    void addListener(std::function<void()> listener) {
        listeners_.push_back({{}, false, std::move(listener)});
    }
    // target.op(), for as long as target lives.
    template <class T>
    void addListener(T& target, void (T::*op)()) {
        T* self = &target;
        listeners_.push_back({target.lifetimeToken(), true, [self, op] { (self->*op)(); }});
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke() const {
        // Copy: a listener may add listeners, which then wait for the next raise.
        const auto listeners = listeners_;
        for (const auto& l : listeners)
            if (!l.bound || !l.target.expired()) l.call();
    }

private:
    struct Listener {
        std::weak_ptr<const void> target;
        bool bound;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace packages

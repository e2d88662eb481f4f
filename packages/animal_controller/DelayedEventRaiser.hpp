#pragma once
// Raises its authored event a delay after it is enabled: the starter that releases a horse. Author it
// disabled; enabling it arms it, and enabling one that is already enabled arms nothing.
#include "engine/component.hpp"
#include "engine/signal.hpp"

namespace packages {

class DelayedEventRaiser : public engine::Component {
    engine::Signal<> raise_;

public:
    float delay = 0.0f;  // seconds of game time from enabling to the event; <= 0 raises it at once
    engine::Sink<> onRaise{raise_};

    bool armed() const { return isInvoking(&DelayedEventRaiser::raise); }
    int raisedCount() const { return raised_; }

    void onEnable() override;
    void onDisable() override;  // a raiser disabled before its delay has passed raises nothing

private:
    void raise();
    int raised_ = 0;
};

}  // namespace packages

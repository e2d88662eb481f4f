/*
 * Turns being enabled into one event, raised at once or through a timed invoke that being disabled
 * beforehand cancels.
 */
#include "packages/animal_controller/DelayedEventRaiser.hpp"

namespace packages {

void DelayedEventRaiser::onEnable() {
    if (delay <= 0.0f) {
        raise();
        return;
    }
    invoke(&DelayedEventRaiser::raise, delay);
}

void DelayedEventRaiser::onDisable() {
    cancelInvoke(&DelayedEventRaiser::raise);
}

void DelayedEventRaiser::raise() {
    ++raised_;
    raise_.emit();
}

}  // namespace packages

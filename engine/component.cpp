/*
 * Passes a component's delayed calls and sequences to its world, naming the component as their
 * owner.
 */
#include "engine/component.hpp"

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Until its object is in the world, only the flag changes.
    if (object_->inWorld_) world().refreshEnabled(*this);
}

void Component::scheduleCall(OperationId op, float delay, float period) {
    // The delay counts from the current game time; invoke() passes a period of -1.
    world().scheduler().schedule(*this, op, world().time(), delay, period);
}

void Component::cancelCalls(OperationId op) {
    world().scheduler().cancel(*this, op);
}
void Component::cancelInvoke() {
    world().scheduler().cancelAll(*this);
}
bool Component::hasCall(OperationId op) const {
    return world().scheduler().pending(*this, op);
}

void Component::startSequence(Sequence sequence) {
    world().runSequence(*this, std::move(sequence));
}

}  // namespace engine

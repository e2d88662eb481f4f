/*
 * Runs delayed calls kept in reusable slots, ordered by a queue of due times. The owner lists the
 * slots of its live calls, so cancelling finds them without searching the queue. The queue entry
 * then stays behind, and runDue() drops it because its generation no longer matches a live call.
 */
#include "engine/scheduler.hpp"

namespace engine {

void Scheduler::schedule(Component& owner, OperationId op, double now, float delay, float period) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(calls_.size());
        calls_.emplace_back();
    }
    Call& call = calls_[slot];
    call.due = now + static_cast<double>(delay);
    call.order = nextOrder_++;
    call.generation = nextGeneration_++;
    call.owner = &owner;
    call.op = op;
    call.period = period;
    call.indexInOwner = static_cast<uint32_t>(owner.calls_.size());
    call.live = true;
    owner.calls_.push_back(slot);
    ++live_;
    queue_.push({call.due, call.order, call.generation, slot});
}

// Fills the hole in the owner's list with its last entry: with [4, 7, 9], releasing 4 leaves [9,
// 7]. Slot 9 must learn its new index, or its own release would overwrite the wrong entry.
void Scheduler::release(uint32_t slot) {
    Call& call = calls_[slot];
    auto& list = call.owner->calls_;
    const uint32_t moved = list.back();
    list[call.indexInOwner] = moved;
    calls_[moved].indexInOwner = call.indexInOwner;
    list.pop_back();
    call.live = false;
    call.owner = nullptr;
    free_.push_back(slot);
    --live_;
}

void Scheduler::cancel(Component& owner, OperationId op) {
    // Goes backwards because release() moves the last entry into the hole, and that one has
    // already been checked.
    for (size_t i = owner.calls_.size(); i-- > 0;) {
        const uint32_t slot = owner.calls_[i];
        if (calls_[slot].op == op) release(slot);
    }
}

void Scheduler::cancelAll(Component& owner) {
    while (!owner.calls_.empty()) release(owner.calls_.back());
}

bool Scheduler::pending(const Component& owner, OperationId op) const {
    for (uint32_t slot : owner.calls_)
        if (calls_[slot].op == op) return true;
    return false;
}

void Scheduler::runDue(double now) {
    // Take the whole batch first, so that a call scheduled or rescheduled while the batch runs waits
    // for a later frame.
    batch_.clear();
    while (!queue_.empty() && queue_.top().due <= now) {
        const Due top = queue_.top();
        queue_.pop();
        if (calls_[top.slot].live && calls_[top.slot].generation == top.generation) batch_.push_back(top);
    }
    for (size_t i = 0; i < batch_.size(); ++i) {
        const Due d = batch_[i];
        Call& call = calls_[d.slot];
        if (!call.live || call.generation != d.generation) continue;  // cancelled by an earlier call
        if (call.owner->markedForRemoval()) {
            release(d.slot);
            continue;
        }
        // Copies: the call may schedule more, which can grow calls_ and move this entry.
        Component& owner = *call.owner;
        const OperationId op = call.op;
        if (call.period < 0.0f) {
            // Released before it runs, so the operation no longer finds this call pending and may
            // reuse its slot.
            release(d.slot);
            op.call(owner, op);
        } else {
            const uint64_t generation = call.generation;
            op.call(owner, op);
            Call& again = calls_[d.slot];
            // The operation may have cancelled this call, and a new one may already hold the slot.
            // A call due at 1.0 with period 0.5 that runs at 1.2 is next due at 1.7; missed
            // periods are not made up.
            if (again.live && again.generation == generation) {
                again.due = now + static_cast<double>(again.period);
                queue_.push({again.due, again.order, again.generation, d.slot});
            }
        }
    }
}

}  // namespace engine

#pragma once
// Delayed calls of components' own operations, in game time: one-shot or repeating, cancellable by
// operation. Calls due in the same frame run in due-time order, then in scheduling order.
#include <cstdint>
#include <functional>
#include <queue>
#include <vector>

#include "engine/component.hpp"

namespace engine {

class Scheduler {
public:
    // period < 0 schedules a one-shot call.
    void schedule(Component& owner, OperationId op, double now, float delay, float period);
    void cancel(Component& owner, OperationId op);
    void cancelAll(Component& owner);
    bool pending(const Component& owner, OperationId op) const;

    // Runs every call due at `now`. A repeating call runs at most once here and is next due one period
    // after now. Calls of components marked for destruction never run.
    void runDue(double now);

    size_t size() const { return live_; }

private:
    struct Call {
        double due = 0.0;
        uint64_t order = 0;  // scheduling order; kept when a repeating call is rescheduled
        uint64_t generation = 0;
        Component* owner = nullptr;
        OperationId op;
        float period = -1.0f;
        uint32_t indexInOwner = 0;
        bool live = false;
    };
    struct Due {
        double due;
        uint64_t order;
        uint64_t generation;
        uint32_t slot;
        bool operator>(const Due& o) const { return due != o.due ? due > o.due : order > o.order; }
    };

    void release(uint32_t slot);

    std::vector<Call> calls_;
    std::vector<uint32_t> free_;
    std::priority_queue<Due, std::vector<Due>, std::greater<Due>> queue_;
    std::vector<Due> batch_;
    uint64_t nextOrder_ = 0;
    uint64_t nextGeneration_ = 1;
    size_t live_ = 0;
};

}  // namespace engine

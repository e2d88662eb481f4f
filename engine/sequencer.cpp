/*
 * Owns the coroutine frames of started sequences and resumes each one when its wait is over. The
 * two waits at the end write the wake condition into the promise, where resumeDue() reads it.
 * Stopping or finishing only sets a flag, and sweep() frees the frame later.
 */
#include "engine/sequencer.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace engine {

Sequencer::~Sequencer() {
    clear();
}

// Unlike sweep(), this ignores the running flag, so it must not be called from inside a sequence's
// body.
void Sequencer::clear() {
    for (auto& s : sequences_)
        if (s->handle) s->handle.destroy();
    sequences_.clear();
}

void Sequencer::resume(Running& s) {
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.handle.done()) s.stopped = true;
}

void Sequencer::start(World& world, Component& owner, Sequence sequence, uint64_t frame) {
    auto s = std::make_unique<Running>();
    s->owner = &owner;
    s->handle = sequence.release();
    s->lastResumedFrame = frame;  // it runs now, so not again this frame
    // Must be set before the first resume, since both waits read the clock through it.
    s->handle.promise().world = &world;
    // Stays valid if the body starts more sequences: the vector may move its pointers, but not the
    // entry itself.
    Running* raw = s.get();
    sequences_.push_back(std::move(s));
    resume(*raw);
}

void Sequencer::resumeDue(double now, uint64_t frame) {
    // By index: a resumed sequence may start others, which grows the list.
    for (size_t i = 0; i < sequences_.size(); ++i) {
        Running* s = sequences_[i].get();
        if (s->stopped || s->lastResumedFrame == frame) continue;
        auto& p = s->handle.promise();
        const bool due = p.waitsForFrame ? frame >= p.wakeFrame : now >= p.wakeTime;
        if (!due) continue;
        s->lastResumedFrame = frame;
        resume(*s);
    }
    sweep();
}

void Sequencer::stop(Component& owner) {
    // Frames are freed at the next sweep, never while a sequence is inside its own body.
    for (auto& s : sequences_)
        if (s->owner == &owner) s->stopped = true;
}

void Sequencer::sweep() {
    auto finished = [](const std::unique_ptr<Running>& s) {
        // A body that stops its own owner and then sweeps keeps its frame until a later sweep.
        if (!s->stopped || s->running) return false;
        s->handle.destroy();
        return true;
    };
    sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(), finished), sequences_.end());
}

size_t Sequencer::running() const {
    return static_cast<size_t>(
        std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->stopped; }));
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitsForFrame = false;
    p.wakeTime = p.world->time() + static_cast<double>(seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    auto& p = h.promise();
    p.waitsForFrame = true;
    // A wait begun in frame 7 ends in frame 8.
    p.wakeFrame = p.world->frameCount() + 1;
}

}  // namespace engine

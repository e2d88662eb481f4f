#pragma once
// The running timed sequences of one world: each is resumed when its wait is over, at most once a frame,
// and its coroutine frame is freed only once it is outside its own body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sequence.hpp"

namespace engine {

class Component;

class Sequencer {
public:
    Sequencer() = default;
    ~Sequencer();  // frees every frame still held
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Runs `sequence` of `owner` to its first wait now; it is not resumed again in frame `frame`.
    void start(World& world, Component& owner, Sequence sequence, uint64_t frame);
    // Resumes every sequence whose wait is over at game time `now` in frame `frame`.
    void resumeDue(double now, uint64_t frame);
    // Marks every sequence of `owner` stopped; their frames are freed at the next sweep.
    void stop(Component& owner);
    // Frees the frames of stopped sequences that are not inside their own body.
    void sweep();
    // Frees every frame now, before the components they belong to go.
    void clear();
    size_t running() const;

private:
    struct Running {
        Component* owner;
        Sequence::Handle handle;
        uint64_t lastResumedFrame;
        bool running = false;
        bool stopped = false;
    };
    static void resume(Running& s);

    std::vector<std::unique_ptr<Running>> sequences_;
};

}  // namespace engine

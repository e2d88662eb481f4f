#pragma once
// Timed sequences: C++20 coroutines that wait in game time.
//
//   engine::Sequence countdown() {
//       for (int n = 3; n > 0; --n) { show(n); co_await engine::WaitSeconds{1.0f}; }
//   }
//   startSequence(countdown());
//
// A sequence runs synchronously to its first wait. It ends with its owner's object being deactivated or
// destroyed; disabling the owning component does not stop it.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/compat/coroutine.hpp"

namespace engine {

class World;

class Sequence {
public:
    struct promise_type {
        World* world = nullptr;
        double wakeTime = 0.0;   // game time at which a seconds wait ends
        uint64_t wakeFrame = 0;  // frame from which a next-frame wait ends
        bool waitsForFrame = false;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Waits this many seconds of game time (stands still while the time scale is 0).
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine

#pragma once
// Calling back while the callee lives: the engine's one way for buttons, authored events and the SDKs'
// listeners to reach a component that may be gone by the time they fire.
//
// A Slot is a callable, bound or not to the lifetime of an engine object or component; a bound slot
// does nothing once its target is destroyed. A Signal is raised by its owner only; others connect
// slots to it through its Sink. A Connection cuts one slot by hand; a ScopedConnection cuts it when it
// goes out of scope. Raising is safe against connecting and cutting from inside a slot: a slot
// connected during a raise waits for the next raise, and a slot cut during a raise is not called if its
// turn has not come yet. Main thread only.
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ref.hpp"

namespace engine {

// The lifetime a slot is bound to: none (it always runs; its callee must outlive its calls), or an
// engine object's or component's, read as gone once that target is destroyed.
class Lifeline {
public:
    Lifeline() = default;
    // Bound to target when it is an engine object or component; unbound for anything else.
    template <class T>
    static Lifeline of(const T* target) {
        Lifeline line;
        if constexpr (std::is_base_of_v<Lifetime, T>) {
            if (target) {
                line.token_ = target->lifetimeToken();
                line.bound_ = true;
            }
        }
        return line;
    }
    bool alive() const { return !bound_ || !token_.expired(); }

private:
    std::weak_ptr<const void> token_;
    bool bound_ = false;
};

template <class... Args>
class Slot {
public:
    Slot() = default;
    Slot(std::nullptr_t) {}
    // A callable that always runs.
    template <class F>
    requires std::invocable<F&, Args...> &&(!std::same_as<std::decay_t<F>, Slot>)Slot(F f)
        : call_(std::move(f)) {}
    // A callable that runs only while `line` is alive.
    template <class F>
    requires std::invocable<F&, Args...> Slot(Lifeline line, F f)
        : line_(std::move(line)), call_(std::move(f)) {}
    // f(target, args...), only while target lives.
    template <class T, class F>
    requires std::invocable<F&, T&, Args...> Slot(T& target, F f)
        : line_(Lifeline::of(&target)), call_([self = &target, f = std::move(f)](Args... args) mutable {
              f(*self, std::forward<Args>(args)...);
          }) {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    bool alive() const { return call_ && line_.alive(); }
    // Runs the callable if its target lives; returns whether it ran.
    bool operator()(Args... args) const {
        if (!alive()) return false;
        call_(std::forward<Args>(args)...);
        return true;
    }

private:
    Lifeline line_;
    std::function<void(Args...)> call_;
};

// target.op(args...) for as long as target lives.
template <class T, class... Args>
Slot<Args...> slot(T& target, void (T::*op)(Args...)) {
    return Slot<Args...>(target, [op](T& t, Args... args) { (t.*op)(std::forward<Args>(args)...); });
}

namespace signal_detail {
// What a Connection holds of a connected slot: whether it is still connected and its target alive.
struct Link {
    bool connected = true;
    virtual ~Link() = default;
    virtual bool alive() const = 0;
};
}  // namespace signal_detail

// One connected slot, cut by hand with disconnect(); copies refer to the same connection.
class Connection {
public:
    Connection() = default;
    bool connected() const {
        auto link = link_.lock();
        return link && link->connected && link->alive();
    }
    void disconnect() {
        if (auto link = link_.lock()) link->connected = false;
    }

private:
    template <class...>
    friend class Sink;
    explicit Connection(std::weak_ptr<signal_detail::Link> link) : link_(std::move(link)) {}
    std::weak_ptr<signal_detail::Link> link_;
};

// A connection that is cut when this goes out of scope (or is given another connection).
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : connection_(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.disconnect();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection_.disconnect(); }

    bool connected() const { return connection_.connected(); }
    void disconnect() { connection_.disconnect(); }

private:
    Connection connection_;
};

template <class... Args>
class Sink;

// Raised by its owner; connected to through a Sink.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;  // connections refer to this signal
    Signal& operator=(const Signal&) = delete;

    // Calls every connected slot whose target lives, in the order they were connected.
    void emit(Args... args) {
        // A snapshot: slots connected meanwhile wait for the next raise; each link is checked at its turn.
        const std::vector<std::shared_ptr<Entry>> entries = entries_;
        for (const auto& e : entries)
            if (e->connected) e->slot(args...);
        prune();
    }
    // The slots still connected to a living target.
    size_t size() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e->connected && e->alive();
        return n;
    }

private:
    friend class Sink<Args...>;
    struct Entry : signal_detail::Link {
        explicit Entry(Slot<Args...> s) : slot(std::move(s)) {}
        bool alive() const override { return slot.alive(); }
        Slot<Args...> slot;
    };
    void prune() {
        std::erase_if(entries_, [](const auto& e) { return !e->connected || !e->alive(); });
    }
    std::vector<std::shared_ptr<Entry>> entries_;
};

// The side of a signal that others connect to.
template <class... Args>
class Sink {
public:
    explicit Sink(Signal<Args...>& signal) : signal_(&signal) {}
    Sink(const Sink&) = delete;  // it belongs beside its signal
    Sink& operator=(const Sink&) = delete;

    Connection addListener(Slot<Args...> slot) {
        if (!slot) return {};
        signal_->prune();  // a signal that is seldom raised still drops its dead slots
        auto entry = std::make_shared<typename Signal<Args...>::Entry>(std::move(slot));
        signal_->entries_.push_back(entry);
        return Connection(entry);
    }
    // target.op(args...), for as long as target lives.
    template <class T>
    Connection addListener(T& target, void (T::*op)(Args...)) {
        return addListener(slot(target, op));
    }
    size_t listenerCount() const { return signal_->size(); }

private:
    Signal<Args...>* signal_;
};

}  // namespace engine

#pragma once
// A listener that a network calls back later. When the listener is an engine object (a component),
// the reference reads as empty once it is gone, so a late callback is dropped instead of reaching a
// destroyed object.
#include <memory>
#include <type_traits>

#include "engine/ref.hpp"

namespace sdk {

template <class I>
class ListenerRef {
public:
    ListenerRef() = default;
    template <class L>
    static ListenerRef of(L* listener) {
        ListenerRef r;
        r.ptr_ = listener;
        if constexpr (std::is_base_of_v<engine::Lifetime, L>) {
            if (listener) {
                r.token_ = listener->lifetimeToken();
                r.tracked_ = true;
            }
        }
        return r;
    }
    I* get() const { return tracked_ && token_.expired() ? nullptr : ptr_; }

private:
    I* ptr_ = nullptr;
    std::weak_ptr<const void> token_;
    bool tracked_ = false;
};

}  // namespace sdk

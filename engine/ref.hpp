#pragma once
// Weak references between objects and components: a Ref reads as empty once its target is gone,
// so a reference into an unloaded scene is never a dangling pointer.
#include <memory>

namespace engine {

// Base of everything a Ref can point at; the token dies with the target.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>('\0')) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    std::weak_ptr<const void> lifetimeToken() const { return token_; }

protected:
    ~Lifetime() = default;

private:
    std::shared_ptr<const void> token_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) alive_ = target->lifetimeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()) {
        if (ptr_) alive_ = other.token();
    }

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    const std::weak_ptr<const void>& token() const { return alive_; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};

}  // namespace engine

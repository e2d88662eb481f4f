#pragma once
// A scene object: a name, one tag, an active flag, a transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"

namespace engine {

class World;

class Object : public Lifetime {
public:
    Object(World& world, std::string name);
    ~Object();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // Active flags: its own, and "it and all its parents are active".
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const;
    Object* child(int index) const;  // nullptr when out of range
    int childCount() const { return transform_.childCount(); }

    // Adds a component; its at-creation step runs now, or when its scene finishes building, or at the
    // object's first activation.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), hooksOf<T>());
        if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), void (Component::*)(BoxCollider&)>)
            staysHandled_ = true;
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = as<T>(c.get()); t && !c->markedForRemoval()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = as<T>(c.get()); t && !c->markedForRemoval()) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first; includeInactive also searches inactive ones.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Some component of it overrides a trigger hook: contacts of an object with none skip its list.
    bool handlesContacts() const { return contactHandlers_ > 0; }
    // ... and one overrides the stay hook, or did (a removed one is not counted off): a contact's stays,
    // every step, skip an object whose handlers take only its enters and exits.
    bool mayHandleStays() const { return staysHandled_ && contactHandlers_ > 0; }

    void destroy();  // removed at the end of the frame, with its children
    bool markedForRemoval() const { return removal_ != Removal::None; }  // destroy() was called
    bool keptAcrossLoads() const { return kept_; }

private:
    // A component as T, or null. A final T is only ever the exact type: a type comparison finds it
    // with the same result as the cast, which walks the class tree of every component it is asked of.
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_final_v<T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    friend class World;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> component, unsigned hooks);
    void onParentChanged();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Removal removal_ = Removal::None;
    bool kept_ = false;
    bool inWorld_ = false;  // part of the running world, not a scene still being built
    uint64_t order_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t contactHandlers_ = 0;  // of components_, those that handle contacts
    bool staysHandled_ = false;   // a component overriding the stay hook was added
};

// Inline: every frame reaches them many times for every component.
Transform& Component::transform() const {
    return object_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy() && !markedForRemoval();
}

}  // namespace engine

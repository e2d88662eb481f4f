/*
 * Passes an object's changes of active state, parent and components on to its world, and finds
 * parent and child objects through the transform.
 */
#include "engine/object.hpp"

#include "engine/world.hpp"

namespace engine {

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.refreshActive(*this);
}

Object* Object::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

Object* Object::child(int index) const {
    Transform* c = transform_.child(index);
    return c ? &c->object() : nullptr;
}

void Object::destroy() {
    world_.destroy(*this);
}

void Object::attach(std::unique_ptr<Component> component, unsigned hooks) {
    // This reference outlives the move below, which hands over only the pointer. The links are set
    // before world_.attach, so the world receives a component that knows its object.
    Component& c = *component;
    c.object_ = this;
    c.world_ = &world_;
    c.hooks_ = hooks;
    if (c.handlesContacts()) ++contactHandlers_;
    components_.push_back(std::move(component));
    world_.attach(*this, c);
}

void Object::onParentChanged() {
    world_.refreshActive(*this);
}

}  // namespace engine

#include "engine/transform.hpp"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/object.hpp"
#include "engine/physics.hpp"

namespace engine {

std::weak_ptr<const void> Transform::lifetimeToken() const {
    return object_.lifetimeToken();
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // a transform cannot become its own descendant
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    turned();
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
    }
    object_.onParentChanged();
}

void Transform::tellWatcher() const {
    watcher_->transformMoved(watchedLayout_);
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    localRotation_ = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    turned();
}

void Transform::refreshLocal() const {
    // Translation * rotation * scale, written out, kept while this transform itself is unchanged (a
    // child's world moves with its parent's every step, its own place seldom).
    if (localFor_ == version_) return;
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    local_ = glm::mat4(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                       glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
    localFor_ = version_;
    localIdentity_ = local_ == glm::mat4(1.0f);
}

const Transform& Transform::placerAbove() const {
    const Transform* t = this;
    while (t->parent_ && t->sitsOnParent()) t = t->parent_;
    return *t;
}

const glm::mat4& Transform::localToWorld() const {
    // Kept until this transform or one above it changes: positions, points and collider boxes all
    // come through here, several times a physics step for every horse.
    // A child placed exactly on its parent (a horse's second collider) has its parent's world: the
    // product with the identity would give the same numbers, a matrix product later.
    refreshLocal();
    if (parent_ && localIdentity_) return parent_->localToWorld();
    const uint64_t version = worldVersion();
    if (worldValid_ && version == worldFor_) return world_;
    world_ = parent_ ? parent_->localToWorld() * local_ : local_;
    worldValid_ = true;
    worldFor_ = version;
    return world_;
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(glm::vec3 world) {
    localPosition_ =
        parent_ ? glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(world, 1.0f)) : world;
    changed();
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    // Kept until this transform or one above it turns: a horse's parts move every step, and turn seldom.
    const uint64_t turn = newestInChain(&Transform::turnVersion_);
    if (rotationValid_ && turn == rotationFor_) return rotation_;
    rotation_ = parent_->rotation() * localRotation_;
    rotationValid_ = true;
    rotationFor_ = turn;
    return rotation_;
}

void Transform::setRotation(glm::quat world) {
    const glm::quat local = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
    // A horse on a straight faces the same way step after step: the same bits change nothing, so what
    // is kept from its axes stays.
    if (std::memcmp(&local, &localRotation_, sizeof local) == 0) return;
    localRotation_ = local;
    turned();
}

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::translate(glm::vec3 delta) {
    translateWorld(rotation() * delta);
}

void Transform::translateWorld(glm::vec3 delta) {
    setPosition(position() + delta);
}

void Transform::rotate(glm::vec3 axis, float degrees) {
    setRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * rotation());
}

void Transform::lookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 dir = worldTarget - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    // A root that looks the very same way as at its last look, unturned since, would get the rotation
    // it has: a horse on a straight looks along one segment step after step.
    const bool again = !parent_ && looked_ && turnVersion_ == lookedTurn_ &&
                       std::memcmp(&dir, &lookedDir_, sizeof dir) == 0 &&
                       std::memcmp(&worldUp, &lookedUp_, sizeof worldUp) == 0;
    if (again) return;
    // quatLookAtLH points +z at the target, matching forward() above.
    setRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
    looked_ = true;
    lookedDir_ = dir;
    lookedUp_ = worldUp;
    lookedTurn_ = turnVersion_;
}

}  // namespace engine

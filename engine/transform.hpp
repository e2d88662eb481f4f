#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

namespace engine {

class Object;
class Physics;

class Transform {
public:
    explicit Transform(Object& owner) : object_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return object_; }
    std::weak_ptr<const void> lifetimeToken() const;  // a Ref<Transform> lives as long as its object

    // Hierarchy. keepWorld keeps the world position and rotation across the change.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;  // nullptr when out of range
    const std::vector<Transform*>& children() const { return children_; }
    Transform& root();

    // Local values, relative to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p) {
        localPosition_ = p;
        changed();
    }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;           // in degrees
    void setLocalEulerAngles(glm::vec3 degrees);  // in degrees, applied z, x, then y

    // World values.
    glm::vec3 position() const;
    void setPosition(glm::vec3 world);
    glm::quat rotation() const;
    void setRotation(glm::quat world);
    glm::vec3 lossyScale() const;
    const glm::mat4& localToWorld() const;  // kept until this transform or one above it changes
    // The transform whose world this one has: itself, or the nearest above that it sits exactly on
    // (each between at the parent's place, unturned and unscaled).
    const Transform& placer() const { return parent_ ? placerAbove() : *this; }
    glm::vec3 transformPoint(glm::vec3 local) const;

    // Axes of this transform in world space (+z forward, +x right, +y up).
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void translate(glm::vec3 delta);             // along this transform's own axes
    void translateWorld(glm::vec3 delta);        // along the world axes
    void rotate(glm::vec3 axis, float degrees);  // about a world axis through this transform
    void lookAt(glm::vec3 worldTarget, glm::vec3 worldUp = {0, 1, 0});

    // Grows whenever this transform or one above it changes, so that what is worked out from the world
    // placement (a collider's box) can be kept until then.
    uint64_t worldVersion() const { return parent_ ? chainVersion() : version_; }
    // Grows whenever this transform turns or changes parents (not when it only moves), so that a root's
    // axes, and what is worked out from them, can be kept across moves.
    uint64_t turnVersion() const { return turnVersion_; }
    // The root above this transform (itself when it has no parent), and the newest version of the
    // transforms on the way below the root (0 for a root): while the root stays the same and that
    // version holds, only the root can have moved or turned.
    struct Lineage {
        const Transform* root;
        uint64_t newestBelowRoot;
    };
    Lineage lineage() const {
        Lineage line{this, 0};
        for (; line.root->parent_; line.root = line.root->parent_)
            line.newestBelowRoot = std::max(line.newestBelowRoot, line.root->version_);
        return line;
    }

private:
    friend class World;
    friend class Physics;
    // The physics' static layout stands on this transform: a change tells it (see Physics).
    void watchFor(Physics* physics, uint64_t layout) {
        watcher_ = physics;
        watchedLayout_ = layout;
    }
    void changed() {
        version_ = ++changes_;
        if (watcher_) tellWatcher();
    }
    void turned() {
        changed();
        turnVersion_ = version_;
    }
    void tellWatcher() const;
    const Transform& placerAbove() const;
    void refreshLocal() const;  // the local matrix, as of this transform's own version
    bool sitsOnParent() const {
        refreshLocal();
        return localIdentity_;
    }
    uint64_t chainVersion() const { return newestInChain(&Transform::version_); }
    // The newest of a stamp (version_ or turnVersion_) over this transform and those above it.
    uint64_t newestInChain(uint64_t Transform::*stamp) const {
        uint64_t newest = this->*stamp;
        for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->*stamp);
        return newest;
    }
    static inline uint64_t changes_ = 0;  // one clock for every transform: versions never repeat
    uint64_t version_ = 0;
    uint64_t turnVersion_ = 0;
    Physics* watcher_ = nullptr;
    uint64_t watchedLayout_ = 0;
    mutable glm::mat4 world_{1.0f};  // localToWorld() ...
    mutable bool worldValid_ = false;
    mutable uint64_t worldFor_ = 0;                       // ... as of this world version
    mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};  // rotation() of a child ...
    mutable bool rotationValid_ = false;
    mutable uint64_t rotationFor_ = 0;          // ... as of the newest turn in its chain
    mutable glm::mat4 local_{1.0f};             // the local matrix ...
    mutable uint64_t localFor_ = ~uint64_t{0};  // ... as of this transform's own version
    mutable bool localIdentity_ = false;        // ... and whether it is the identity
    // The latest lookAt: its way and up, and the turn it left, so that the same look again is skipped.
    bool looked_ = false;
    glm::vec3 lookedDir_{0.0f}, lookedUp_{0.0f};
    uint64_t lookedTurn_ = 0;
    Object& object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine

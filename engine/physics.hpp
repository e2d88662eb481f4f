#pragma once
// Trigger volumes: box colliders, trigger or solid, and the moving bodies whose colliders meet them.
// Contacts are computed in each physics step and handed out after it as enter, stay and exit, to the
// components of both objects.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/component.hpp"

namespace engine {

// Marks an object as moving: its colliders, and those of its descendants, meet trigger volumes.
class Body : public Component {};

class BoxCollider : public Component {
public:
    glm::vec3 center{0.0f};  // in the object's local space
    glm::vec3 size{1.0f};    // in the object's local space, scaled by the transform
    bool isTrigger = false;

    struct Box {
        glm::vec3 min, max;
    };
    Box worldBox() const;  // the axis-aligned box around the rotated, scaled collider
    Body* body() const;    // the Body on this object or its nearest ancestor, if any

private:
    friend class Physics;
    uint32_t id_ = 0;
    mutable Box box_{};                                  // the world box ...
    mutable uint64_t boxVersion_ = 0;                    // ... while the transforms above it are unchanged
    mutable glm::vec3 boxCenter_{0.0f}, boxSize_{0.0f};  // ... and so are center and size
    mutable Body* body_ = nullptr;                       // cached lookup ...
    mutable uint64_t bodyVersion_ = 0;  // ... valid while the world's structure version matches
};

class Physics {
public:
    enum class Contact { Enter, Stay, Exit };

    void add(BoxCollider& collider);
    void remove(BoxCollider& collider);  // drops its contacts without exit events

    // Finds the contacts of this step and delivers enter, stay and exit after finding them all.
    void step();

    size_t colliderCount() const { return colliders_.size(); }
    // Bumped whenever components are added or removed or objects change parents, so that cached
    // body lookups are redone.
    void structureChanged() { ++structureVersion_; }
    uint64_t structureVersion() const { return structureVersion_; }
    size_t contactCount() const { return contacts_.size(); }

private:
    struct Pair {
        uint64_t key;  // lower id in the high half
        BoxCollider* a;
        BoxCollider* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Entry {
        float minX, maxX;
        BoxCollider::Box box;
        BoxCollider* collider;
        Body* body;
    };
    void findContacts();

    std::vector<BoxCollider*> colliders_;
    std::vector<Entry> entries_;
    std::vector<size_t> open_;
    std::vector<Pair> contacts_;  // sorted by key
    std::vector<Pair> current_;
    std::vector<std::pair<Contact, Pair>> events_;  // reused each step
    uint32_t nextId_ = 1;
    uint64_t structureVersion_ = 1;
};

}  // namespace engine

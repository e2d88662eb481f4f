#pragma once
// Trigger volumes: box colliders, trigger or solid, and the moving bodies whose colliders meet them.
// Contacts are computed in each physics step and handed out after it as enter, stay and exit, to the
// components of both objects.
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/component.hpp"

namespace engine {

class BoxCollider;
class Physics;

// Marks an object as moving: its colliders, and those of its descendants, meet trigger volumes.
// Final: a collider's search for its body, every change of structure, compares types instead of casting.
class Body final : public Component {};

// A collider's centre or size: read and assigned like a vector. An assignment tells the collider, so
// that a volume changed in place is seen without every volume being checked every step.
class ColliderVector {
public:
    ColliderVector(BoxCollider& owner, glm::vec3 value) : owner_(owner), value_(value) {}
    ColliderVector(const ColliderVector&) = delete;
    ColliderVector& operator=(const ColliderVector& other) { return *this = other.value_; }
    ColliderVector& operator=(glm::vec3 value);
    operator glm::vec3() const { return value_; }
    glm::vec3 value() const { return value_; }

private:
    BoxCollider& owner_;
    glm::vec3 value_;
};

class BoxCollider final : public Component {
public:
    ColliderVector center{*this, glm::vec3(0.0f)};  // in the object's local space
    ColliderVector size{*this, glm::vec3(1.0f)};    // in the object's local space, scaled by the transform
    bool isTrigger = false;

    struct Box {
        glm::vec3 min, max;
    };
    Box worldBox() const;  // the axis-aligned box around the rotated, scaled collider
    Body* body() const;    // the Body on this object or its nearest ancestor, if any

    // The world's physics steps only the colliders that are enabled and active in the hierarchy.
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    friend class ColliderVector;
    void shapeChanged();
    bool keptBoxHolds() const;  // the kept box is current, or moved with a root that only moved
    void workOutBox() const;    // from the world matrix
    // Registers with the world's physics, and leaves it.
    void joinedWorld() override;
    void leavingWorld() override;

    static constexpr size_t kNotActive = ~size_t{0};
    uint32_t id_ = 0;
    Physics* physics_ = nullptr;      // the physics it is registered with
    size_t activeSlot_ = kNotActive;  // where it stands in the physics' active list
    uint64_t staticLayout_ = 0;       // the static layout it was placed in as a volume, if any
    uint64_t shapeVersion_ = 0;       // counts assignments of center and size
    // The box is kept while center and size and every transform from this one up to its root are as
    // they were, and the root has not turned; a root that only moved moves a box that follows it.
    enum class Follows : unsigned char {
        Never,
        Root,    // it sits exactly on its root (or is one): the root's position is its origin
        Offset,  // it sits exactly on a child of the root: that child's place, turned by the root, is added
    };
    mutable Box box_{};                           // the world box ...
    mutable bool boxValid_ = false;               // ... once worked out ...
    mutable uint64_t boxShape_ = 0;               // ... for these center and size ...
    mutable const Transform* boxRoot_ = nullptr;  // ... under this root ...
    mutable uint64_t boxBelow_ = 0;        // ... with the transforms below it at this newest version ...
    mutable uint64_t boxRootTurn_ = 0;     // ... the root at this turn ...
    mutable uint64_t boxRootVersion_ = 0;  // ... and this version
    mutable Follows follows_ = Follows::Never;
    mutable glm::vec3 turnedXY_{0.0f};  // the centre's offset along the axes ...
    mutable glm::vec3 turnedZ_{0.0f};
    mutable glm::vec3 extent_{0.0f};  // ... and the half extents
    mutable glm::vec3 offset_{0.0f};  // Offset: the child's place turned by the root ...
    // ... and the root's position times zero, which the product adds to the axes
    mutable glm::vec3 zeroed_{0.0f};
    mutable Body* body_ = nullptr;      // cached lookup ...
    mutable uint64_t bodyVersion_ = 0;  // ... valid while the world's structure version matches
};

// The broadphase fits a race: the volumes that do not move (no body above them) are laid once into a
// uniform grid, which is laid again only when one of them moves, changes shape, comes or goes, or the
// world's structure changes; each step only the colliders of moving bodies are tested against the
// grid's cells they cover, and against each other.
class Physics {
public:
    enum class Contact { Enter, Stay, Exit };

    void add(BoxCollider& collider);     // registers it: its id orders its contacts
    void remove(BoxCollider& collider);  // drops its contacts without exit events

    // Finds the contacts of this step and delivers enter, stay and exit after finding them all.
    void step();

    // Bumped whenever components are added or removed or objects change parents, so that cached
    // body lookups are redone.
    void structureChanged() { ++structureVersion_; }
    uint64_t structureVersion() const { return structureVersion_; }

    // A transform that a volume of the current static layout stands on has moved (called by the
    // transform with the layout it was marked for).
    void transformMoved(uint64_t layout) {
        if (layout == layout_) staticsChanged_ = true;
    }

private:
    friend class BoxCollider;
    struct Pair {
        uint64_t key;  // lower id in the high half
        BoxCollider* a;
        BoxCollider* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Volume {
        BoxCollider::Box box;
        BoxCollider* collider;
    };
    struct Mover {
        BoxCollider::Box box;
        BoxCollider* collider;
        Body* body;
    };

    void activate(BoxCollider& collider);
    void deactivate(BoxCollider& collider);
    void layStatics();
    bool layoutStillHolds();  // after a change of structure: each active collider has the body it had
    void layGrid();
    void findContacts();
    void contactsWithVolumes();  // of every mover of the step
    void contactsAmongMovers();
    void addContact(BoxCollider* a, BoxCollider* b);
    void foundAnother(const Pair& pair);  // where this step's part from the last step's

    std::vector<BoxCollider*> active_;  // enabled and active in the hierarchy
    // The active ones under a body, with their body (a change of body changes the structure, and so
    // the layout), as of the layout.
    std::vector<std::pair<BoxCollider*, Body*>> moving_;
    std::vector<Volume> volumes_;  // the active ones under none, as of the layout
    bool movingTriggers_ = false;  // some moving collider is a trigger: movers meet each other
    bool staticsChanged_ = true;
    uint64_t layout_ = 0;   // counts layouts
    uint64_t laidFor_ = 0;  // the structure version of the layout

    // The grid over the two widest axes of the volumes; cells list the volumes they overlap.
    int axisU_ = 0, axisV_ = 2;
    float originU_ = 0, originV_ = 0, cell_ = 1, perCell_ = 1;
    int cellsU_ = 1, cellsV_ = 1;
    std::vector<uint32_t> cellStart_;  // per cell, into cellVolumes_; one more at the end
    std::vector<uint32_t> cellVolumes_;
    std::vector<uint32_t> everywhere_;  // volumes too large for the grid: tested against every mover
    std::vector<uint64_t> testedBy_;    // per volume: the query that tested it last
    uint64_t query_ = 0;

    std::vector<Mover> movers_;
    std::vector<Pair> contacts_;  // sorted by key
    std::vector<Pair> current_;   // this step's, once they part from the last step's
    // The last step's contacts in the order they were found. Most steps find the same in the same order:
    // each contact found is checked against them, and the step has the contacts of the one before,
    // sorted already, if all match (a collider removed since, whose contacts were dropped, is found in
    // no step after). Only a step whose contacts part from them writes its own out.
    std::vector<Pair> found_;
    // The next of them this step is expected to find, and their end; both null once it has parted.
    const Pair* expected_ = nullptr;
    const Pair* expectedEnd_ = nullptr;
    bool parted_ = false;                           // this step's contacts are in current_
    bool sameContacts_ = false;                     // this step's are the last step's
    std::vector<std::pair<Contact, Pair>> events_;  // reused each step
    uint32_t nextId_ = 1;
    uint64_t structureVersion_ = 1;
};

}  // namespace engine

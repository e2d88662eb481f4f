#include "engine/physics.hpp"

#include <algorithm>
#include <limits>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace engine {

BoxCollider::Box BoxCollider::worldBox() const {
    const Transform& t = transform();
    // Most volumes of a course never move: their box is worked out once.
    const uint64_t version = t.worldVersion();
    if (version == boxVersion_ && version != 0 && center == boxCenter_ && size == boxSize_) return box_;
    const glm::mat4 m = t.localToWorld();
    const glm::vec3 c = glm::vec3(m * glm::vec4(center, 1.0f));
    const glm::mat3 axes(m);
    const glm::vec3 half = size * 0.5f;
    // The half extents of the rotated box along the world axes.
    glm::vec3 extent(0.0f);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) extent[row] += std::abs(axes[col][row]) * half[col];
    box_ = {c - extent, c + extent};
    boxVersion_ = version;
    boxCenter_ = center;
    boxSize_ = size;
    return box_;
}

Body* BoxCollider::body() const {
    const uint64_t version = world().physics().structureVersion();
    if (bodyVersion_ == version) return body_;
    body_ = nullptr;
    for (Object* o = &object(); o && !body_; o = o->parent()) body_ = o->getComponent<Body>();
    bodyVersion_ = version;
    return body_;
}

void Physics::add(BoxCollider& collider) {
    collider.id_ = nextId_++;
    colliders_.push_back(&collider);
}

void Physics::remove(BoxCollider& collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
    auto involves = [&](const Pair& p) { return p.a == &collider || p.b == &collider; };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());
}

namespace {
bool overlaps(const BoxCollider::Box& a, const BoxCollider::Box& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}
}  // namespace

void Physics::findContacts() {
    entries_.clear();
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (BoxCollider* c : colliders_) {
        if (!c->isActiveAndEnabled()) continue;
        const BoxCollider::Box box = c->worldBox();
        entries_.push_back({0, 0, box, c, c->body()});
        low = glm::min(low, box.min);
        high = glm::max(high, box.max);
    }
    // Sort and sweep along the axis on which the boxes spread most (a course runs mostly along one):
    // only boxes whose intervals on it overlap are compared, which keeps the cost near-linear.
    const glm::vec3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    for (Entry& e : entries_) {
        e.minX = e.box.min[axis];
        e.maxX = e.box.max[axis];
    }
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.minX < b.minX; });
    current_.clear();
    open_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        size_t kept = 0;
        for (size_t j : open_) {
            const Entry& o = entries_[j];
            if (o.maxX < e.minX) continue;  // closed: it ends before this one starts
            open_[kept++] = j;
            // A contact needs a trigger and a moving body, and two different bodies.
            if (!(e.body || o.body) || e.body == o.body) continue;
            if (!(e.collider->isTrigger || o.collider->isTrigger) || !overlaps(e.box, o.box)) continue;
            BoxCollider* a = e.collider;
            BoxCollider* b = o.collider;
            if (a->id_ > b->id_) std::swap(a, b);
            current_.push_back({(uint64_t{a->id_} << 32) | b->id_, a, b});
        }
        open_.resize(kept);
        open_.push_back(i);
    }
    std::sort(current_.begin(), current_.end());
}

namespace {
using Contact = Physics::Contact;

void deliver(Contact kind, BoxCollider& self, BoxCollider& other) {
    // Components may be added while delivering; walk by index.
    auto& components = self.object().components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        switch (kind) {
            case Contact::Enter:
                c->onTriggerEnter(other);
                break;
            case Contact::Stay:
                c->onTriggerStay(other);
                break;
            case Contact::Exit:
                c->onTriggerExit(other);
                break;
        }
    }
}

void deliverBoth(Contact kind, BoxCollider& a, BoxCollider& b) {
    deliver(kind, a, b);
    deliver(kind, b, a);
}
}  // namespace

void Physics::step() {
    findContacts();
    // Merge the sorted previous and current contact lists into events, then hand them out: the
    // colliders are not touched while the lists are walked.
    std::vector<std::pair<Contact, Pair>>& events = events_;
    events.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < current_.size()) {
        if (j == current_.size() || (i < contacts_.size() && contacts_[i].key < current_[j].key)) {
            events.push_back({Contact::Exit, contacts_[i++]});
        } else if (i == contacts_.size() || current_[j].key < contacts_[i].key) {
            events.push_back({Contact::Enter, current_[j++]});
        } else {
            events.push_back({Contact::Stay, current_[j++]});
            ++i;
        }
    }
    contacts_.swap(current_);
    for (auto& [kind, pair] : events) {
        // A handler earlier in this list may have disabled or removed a collider.
        if (kind != Contact::Exit && (!pair.a->isActiveAndEnabled() || !pair.b->isActiveAndEnabled()))
            continue;
        deliverBoth(kind, *pair.a, *pair.b);
    }
}

}  // namespace engine

#include "engine/physics.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/object.hpp"
#include "engine/world.hpp"

namespace engine {

ColliderVector& ColliderVector::operator=(glm::vec3 value) {
    value_ = value;
    owner_.shapeChanged();
    return *this;
}

void BoxCollider::shapeChanged() {
    ++shapeVersion_;
    if (physics_ && staticLayout_ != 0 && staticLayout_ == physics_->layout_)
        physics_->staticsChanged_ = true;
}

BoxCollider::Box BoxCollider::worldBox() const {
    if (!keptBoxHolds()) workOutBox();
    return box_;
}

bool BoxCollider::keptBoxHolds() const {
    const Transform::Lineage line = transform().lineage();
    const Transform& root = *line.root;
    // Most volumes of a course never move, and a horse's root moves every step but turns seldom.
    if (!boxValid_ || shapeVersion_ != boxShape_ || &root != boxRoot_ || line.newestBelowRoot != boxBelow_ ||
        root.turnVersion() != boxRootTurn_)
        return false;
    const uint64_t version = root.worldVersion();
    if (version == boxRootVersion_) return true;
    // The root only moved: a box that follows it moves with it, in the sums of workOutBox().
    const glm::vec3 p = root.localPosition();
    glm::vec3 c;
    if (follows_ == Follows::Root) {
        c = turnedXY_ + (turnedZ_ + p);
    } else {
        const glm::vec3 zeroed = p * 0.0f;
        if (follows_ == Follows::Never || std::memcmp(&zeroed, &zeroed_, sizeof zeroed) != 0) return false;
        c = turnedXY_ + (turnedZ_ + (offset_ + p));
    }
    box_ = {c - extent_, c + extent_};
    boxRootVersion_ = version;
    return true;
}

void BoxCollider::workOutBox() const {
    const Transform& t = transform();
    const Transform::Lineage line = t.lineage();
    const Transform& root = *line.root;
    // The world matrix is affine (translation, rotation, scale): its columns are the axes and the origin.
    const glm::mat4& m = t.localToWorld();
    const glm::vec3 x(m[0]), y(m[1]), z(m[2]);
    const glm::vec3 local = center.value();
    turnedXY_ = x * local.x + y * local.y;
    turnedZ_ = z * local.z;
    const glm::vec3 c = turnedXY_ + (turnedZ_ + glm::vec3(m[3]));
    // The half extents of the rotated box along the world axes.
    const glm::vec3 half = size.value() * 0.5f;
    auto magnitude = [](glm::vec3 v) { return glm::vec3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); };
    extent_ = magnitude(x) * half.x + magnitude(y) * half.y + magnitude(z) * half.z;
    box_ = {c - extent_, c + extent_};
    boxValid_ = true;
    boxShape_ = shapeVersion_;
    boxRoot_ = &root;
    boxBelow_ = line.newestBelowRoot;
    boxRootTurn_ = root.turnVersion();
    boxRootVersion_ = root.worldVersion();
    // How a move of the root alone moves the box, in the same sums as above.
    const Transform& placer = t.placer();
    follows_ = Follows::Never;
    if (&placer == &root) {
        follows_ = Follows::Root;  // its matrix is the root's, whose origin is the root's position
    } else if (placer.parent() == &root) {
        // Its matrix is the root's times the child's: the origin sums the child's place along the root's
        // axes, then adds the root's position; each axis adds the root's position times zero (a zero's
        // sign, or a NaN, can change with the position).
        const glm::mat4& r = root.localToWorld();
        const glm::vec3 at = placer.localPosition();
        offset_ = glm::vec3(r[0] * at.x + r[1] * at.y + r[2] * at.z);
        zeroed_ = root.localPosition() * 0.0f;
        const glm::vec3 origin = offset_ + root.localPosition(), actual(m[3]);
        if (std::memcmp(&origin, &actual, sizeof origin) == 0) follows_ = Follows::Offset;
    }
}

Body* BoxCollider::body() const {
    const uint64_t version = world().physics().structureVersion();
    if (bodyVersion_ == version) return body_;
    body_ = nullptr;
    for (Object* o = &object(); o && !body_; o = o->parent()) body_ = o->getComponent<Body>();
    bodyVersion_ = version;
    return body_;
}

void BoxCollider::onEnable() {
    if (physics_) physics_->activate(*this);
}

void BoxCollider::onDisable() {
    if (physics_) physics_->deactivate(*this);
}

void BoxCollider::joinedWorld() {
    world().physics().add(*this);
}

void BoxCollider::leavingWorld() {
    world().physics().remove(*this);
}

// ------------------------------------------------------------------------------------------------
// The active list.

void Physics::add(BoxCollider& collider) {
    collider.id_ = nextId_++;
    collider.physics_ = this;
}

void Physics::remove(BoxCollider& collider) {
    deactivate(collider);
    collider.physics_ = nullptr;
    auto involves = [&](const Pair& p) { return p.a == &collider || p.b == &collider; };
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(), involves), contacts_.end());
    staticsChanged_ = true;  // the layout may hold it
}

void Physics::activate(BoxCollider& collider) {
    if (collider.activeSlot_ != BoxCollider::kNotActive) return;
    collider.activeSlot_ = active_.size();
    active_.push_back(&collider);
    staticsChanged_ = true;
}

void Physics::deactivate(BoxCollider& collider) {
    const size_t slot = collider.activeSlot_;
    if (slot == BoxCollider::kNotActive) return;
    BoxCollider* last = active_.back();
    active_[slot] = last;
    last->activeSlot_ = slot;
    active_.pop_back();
    collider.activeSlot_ = BoxCollider::kNotActive;
    staticsChanged_ = true;
}

// ------------------------------------------------------------------------------------------------
// The static layout and its grid.

namespace {

constexpr size_t kMaxCellsPerVolume = 16;  // a larger volume is tested against every mover instead
constexpr size_t kMinCells = 256;

// Boxes that touch overlap.
bool overlaps(const BoxCollider::Box& a, const BoxCollider::Box& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// The cell of a coordinate, clamped to the grid (a mover outside it still meets the volumes at its edge).
int cellOf(float x, float origin, float perCell, int cells) {
    // Clamped as a float first (a NaN to 0), so that it compiles to a max, a min and one conversion.
    const float f = (x - origin) * perCell;
    const float low = f >= 0.0f ? f : 0.0f;
    const float last = static_cast<float>(cells - 1);
    return static_cast<int>(low < last ? low : last);
}

}  // namespace

void Physics::layStatics() {
    ++layout_;
    laidFor_ = structureVersion_;
    staticsChanged_ = false;
    moving_.clear();
    volumes_.clear();
    for (BoxCollider* c : active_) {
        if (Body* body = c->body()) {
            moving_.push_back({c, body});
            continue;
        }
        volumes_.push_back({c->worldBox(), c});
        c->staticLayout_ = layout_;
        // A move of the volume or of anything above it lays the statics again.
        for (Transform* t = &c->transform(); t; t = t->parent()) t->watchFor(this, layout_);
    }
    layGrid();
}

bool Physics::layoutStillHolds() {
    // Most changes of structure (a text shown, a component added to the interface) touch no collider:
    // the active colliders are as laid (any change of them lays the statics again), and the volumes
    // have not moved (their transforms say so), so the layout holds if every body is as it was.
    size_t moving = 0, still = 0;
    for (BoxCollider* c : active_) {
        if (Body* body = c->body()) {
            if (moving == moving_.size() || moving_[moving].first != c || moving_[moving].second != body)
                return false;
            ++moving;
        } else if (still == volumes_.size() || volumes_[still++].collider != c) {
            return false;
        }
    }
    if (moving != moving_.size() || still != volumes_.size()) return false;
    laidFor_ = structureVersion_;
    return true;
}

void Physics::layGrid() {
    cellStart_.clear();
    cellVolumes_.clear();
    everywhere_.clear();
    testedBy_.assign(volumes_.size(), 0);
    query_ = 0;
    cellsU_ = cellsV_ = 1;
    if (volumes_.empty()) {
        cellStart_ = {0, 0};
        return;
    }
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Volume& v : volumes_) {
        low = glm::min(low, v.box.min);
        high = glm::max(high, v.box.max);
    }
    // The grid lies across the two axes on which the volumes spread most (a course is flat).
    const glm::vec3 spread = high - low;
    const int narrow = spread.x <= spread.y && spread.x <= spread.z ? 0 : (spread.y <= spread.z ? 1 : 2);
    axisU_ = narrow == 0 ? 1 : 0;
    axisV_ = narrow == 2 ? 1 : 2;
    originU_ = low[axisU_];
    originV_ = low[axisV_];
    // Cells about as large as a middling volume (a few long ones need not make every cell large), and
    // fewer when the volumes lie far apart.
    std::vector<float> extents;
    extents.reserve(volumes_.size());
    for (const Volume& v : volumes_)
        extents.push_back(
            std::max(v.box.max[axisU_] - v.box.min[axisU_], v.box.max[axisV_] - v.box.min[axisV_]));
    const auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    cell_ = std::max(*middle, 1e-3f);
    const size_t maxCells = std::max(kMinCells, 16 * volumes_.size());
    for (;;) {
        const double u = std::floor(spread[axisU_] / cell_) + 1.0,
                     v = std::floor(spread[axisV_] / cell_) + 1.0;
        if (u * v <= static_cast<double>(maxCells)) {
            cellsU_ = static_cast<int>(u);
            cellsV_ = static_cast<int>(v);
            break;
        }
        cell_ *= 2.0f;
    }
    perCell_ = 1.0f / cell_;
    // Counting pass, then filling pass, into one array of cells.
    const size_t cells = static_cast<size_t>(cellsU_) * static_cast<size_t>(cellsV_);
    cellStart_.assign(cells + 1, 0);
    struct Span {
        int u0, u1, v0, v1;
    };
    std::vector<Span> spans(volumes_.size());
    for (size_t i = 0; i < volumes_.size(); ++i) {
        const BoxCollider::Box& b = volumes_[i].box;
        Span& s = spans[i];
        s = {cellOf(b.min[axisU_], originU_, perCell_, cellsU_),
             cellOf(b.max[axisU_], originU_, perCell_, cellsU_),
             cellOf(b.min[axisV_], originV_, perCell_, cellsV_),
             cellOf(b.max[axisV_], originV_, perCell_, cellsV_)};
        if (static_cast<size_t>(s.u1 - s.u0 + 1) * static_cast<size_t>(s.v1 - s.v0 + 1) >
            kMaxCellsPerVolume) {
            everywhere_.push_back(static_cast<uint32_t>(i));
            s.u1 = s.u0 - 1;  // in no cell
            continue;
        }
        for (int v = s.v0; v <= s.v1; ++v)
            for (int u = s.u0; u <= s.u1; ++u) ++cellStart_[static_cast<size_t>(v * cellsU_ + u) + 1];
    }
    for (size_t c = 1; c <= cells; ++c) cellStart_[c] += cellStart_[c - 1];
    cellVolumes_.resize(cellStart_[cells]);
    std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < volumes_.size(); ++i) {
        const Span& s = spans[i];
        for (int v = s.v0; v <= s.v1; ++v)
            for (int u = s.u0; u <= s.u1; ++u)
                cellVolumes_[fill[static_cast<size_t>(v * cellsU_ + u)]++] = static_cast<uint32_t>(i);
    }
}

// ------------------------------------------------------------------------------------------------
// Contacts.

// A step's contacts as they are found, checked against the last step's (see found_).
void Physics::addContact(BoxCollider* a, BoxCollider* b) {
    if (a->id_ > b->id_) std::swap(a, b);
    const uint64_t key = (uint64_t{a->id_} << 32) | b->id_;
    if (expected_ != expectedEnd_ && expected_->key == key) {
        ++expected_;
        return;
    }
    foundAnother({key, a, b});
}

// Out of line and cold, so that the check above, in the grid loop, needs few registers.
[[gnu::cold, gnu::noinline]] void Physics::foundAnother(const Pair& pair) {
    if (!parted_) current_.assign(static_cast<const Pair*>(found_.data()), expected_);
    parted_ = true;
    expected_ = expectedEnd_ = nullptr;
    current_.push_back(pair);
}

void Physics::contactsWithVolumes() {
    // The grid's figures, read once for all the movers of the step.
    const int axisU = axisU_, axisV = axisV_, cellsU = cellsU_, cellsV = cellsV_;
    const float originU = originU_, originV = originV_, perCell = perCell_;
    const uint32_t* cellStart = cellStart_.data();
    const uint32_t* cellVolumes = cellVolumes_.data();
    for (const Mover& m : movers_) {
        auto test = [&](uint32_t i) {
            const Volume& volume = volumes_[i];
            // A contact needs a trigger; the volume has no body, the mover has one.
            if (!overlaps(m.box, volume.box) || !(m.collider->isTrigger || volume.collider->isTrigger))
                return;
            if (volume.collider->isActiveAndEnabled()) addContact(m.collider, volume.collider);
        };
        const int u0 = cellOf(m.box.min[axisU], originU, perCell, cellsU);
        const int u1 = cellOf(m.box.max[axisU], originU, perCell, cellsU);
        const int v0 = cellOf(m.box.min[axisV], originV, perCell, cellsV);
        const int v1 = cellOf(m.box.max[axisV], originV, perCell, cellsV);
        if (u0 == u1 && v0 == v1) {
            // Within one cell (most movers, most steps) each volume there is met once.
            const size_t c = static_cast<size_t>(v0 * cellsU + u0);
            for (uint32_t k = cellStart[c], end = cellStart[c + 1]; k < end; ++k) test(cellVolumes[k]);
        } else {
            ++query_;
            for (int v = v0; v <= v1; ++v)
                for (int u = u0; u <= u1; ++u) {
                    const size_t c = static_cast<size_t>(v * cellsU + u);
                    for (uint32_t k = cellStart[c], end = cellStart[c + 1]; k < end; ++k) {
                        const uint32_t i = cellVolumes[k];
                        if (testedBy_[i] == query_) continue;  // met in an earlier cell of this mover
                        testedBy_[i] = query_;
                        test(i);
                    }
                }
        }
        for (uint32_t i : everywhere_) test(i);
    }
}

void Physics::contactsAmongMovers() {
    // Sort and sweep along x: only movers whose x intervals overlap are compared.
    std::sort(movers_.begin(), movers_.end(),
              [](const Mover& a, const Mover& b) { return a.box.min.x < b.box.min.x; });
    for (size_t i = 0; i < movers_.size(); ++i)
        for (size_t j = i + 1; j < movers_.size() && movers_[j].box.min.x <= movers_[i].box.max.x; ++j) {
            const Mover& a = movers_[i];
            const Mover& b = movers_[j];
            // Two colliders of one body never meet.
            if (a.body == b.body || !(a.collider->isTrigger || b.collider->isTrigger)) continue;
            if (overlaps(a.box, b.box)) addContact(a.collider, b.collider);
        }
}

void Physics::findContacts() {
    if (staticsChanged_ || (laidFor_ != structureVersion_ && !layoutStillHolds())) layStatics();
    parted_ = false;
    expected_ = found_.data();
    expectedEnd_ = found_.data() + found_.size();
    movers_.clear();
    bool movingTriggers = false;
    for (const auto& [c, body] : moving_) {
        if (!c->isActiveAndEnabled()) continue;  // destroyed within this frame
        movers_.push_back({c->worldBox(), c, body});
        movingTriggers = movingTriggers || c->isTrigger;
    }
    contactsWithVolumes();
    if (movingTriggers) contactsAmongMovers();
    sameContacts_ = !parted_ && expected_ == expectedEnd_;
    if (sameContacts_) return;
    if (!parted_)  // the last step's, but for some at the end
        current_.assign(static_cast<const Pair*>(found_.data()), expected_);
    found_ = current_;
    if (!std::is_sorted(current_.begin(), current_.end())) std::sort(current_.begin(), current_.end());
}

namespace {
using Contact = Physics::Contact;

// Hands the contact to the components of self's object that take contacts.
void handOut(Contact kind, BoxCollider& self, BoxCollider& other) {
    // Components may be added while delivering; walk by index.
    auto& components = self.object().components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->handlesContacts() || !c->isActiveAndEnabled()) continue;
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

// Whether the object's components may take this kind of contact: most objects in a contact have none
// that would (a racer's watcher takes its enters only), and are passed over.
bool takes(Contact kind, const Object& object) {
    return kind == Contact::Stay ? object.mayHandleStays() : object.handlesContacts();
}
}  // namespace

void Physics::step() {
    findContacts();
    // Merge the sorted previous and current contact lists into events, then hand them out: the
    // colliders are not touched while the lists are walked.
    std::vector<std::pair<Contact, Pair>>& events = events_;
    events.clear();
    if (sameContacts_) {
        // Most steps: the contacts of the step before, each of which stays.
        for (const Pair& p : contacts_) events.push_back({Contact::Stay, p});
    } else {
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
    }
    for (auto& [kind, pair] : events) {
        BoxCollider& a = *pair.a;
        BoxCollider& b = *pair.b;
        // Asked first, as most contacts go to nobody; b is asked again after a's handlers, which may
        // add one to it.
        const bool aTakes = takes(kind, a.object());
        if (!aTakes && !takes(kind, b.object())) continue;
        // A handler earlier in this list may have disabled or removed a collider.
        if (kind != Contact::Exit && (!a.isActiveAndEnabled() || !b.isActiveAndEnabled())) continue;
        if (aTakes) handOut(kind, a, b);
        if (takes(kind, b.object())) handOut(kind, b, a);
    }
}

}  // namespace engine

#include "engine/world.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/data_files.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/settings_store.hpp"

namespace engine {

size_t World::nextPerWorldSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

World::World(WorldOptions options)
    : options_(std::move(options)), physics_(std::make_unique<Physics>()), random_(options_.seed) {}

World::~World() {
    sequences_.clear();
    // Components may hold refs into each other; drop them while every object still exists.
    for (auto& o : objects_) o->components_.clear();
    objects_.clear();
}

// ------------------------------------------------------------------------------------------------
// The frame. Each phase is one line; the order is the contract components rely on.
void World::step(float realSeconds) {
    ++frame_;
    inFrame_ = true;
    realDelta_ = realSeconds < 0.0f ? 0.0f : realSeconds;
    delta_ = realDelta_ * timeScale_;
    time_ += delta_;
    realTime_ += realDelta_;

    stepBackgroundLoad();                 // 1. finish (or advance) a pending background scene change
    runStarts();                          // 2. before-first-frame calls
    physicsSteps();                       // 3. fixed physics steps with their trigger contacts
    runPhase(FramePhase::Update);         // 4. per-frame calls
    scheduler_.runDue(time_);             // 5. due delayed calls ...
    sequences_.resumeDue(time_, frame_);  //    ... and timed sequences
    runPhase(FramePhase::LateUpdate);     // 6. late per-frame calls (cameras)
    endOfFrame();                         // 7. removals, then a synchronous scene load
    inFrame_ = false;                     // 8. the front-end draws after step() returns
}

void World::runStarts() {
    // Components that become live during this phase start next frame.
    std::vector<Component*> starting;
    starting.swap(pendingStart_);
    for (Component* c : starting) {
        if (c->markedForRemoval() || c->started_) continue;
        if (!c->notifiedEnabled_) continue;  // started when it is next enabled
        c->started_ = true;
        c->refreshRuns();
        if (c->hooks_ & HookStart) c->start();
    }
}

void World::runPhase(FramePhase phase) {
    // By index: a call may add components, which grows the list and may move it; those start next
    // frame, so the walk ends where the list ended when it began.
    auto& components = phaseLists_[static_cast<unsigned>(phase)];
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i];
        if (!c->runs_) continue;
        switch (phase) {
            case FramePhase::FixedUpdate:
                c->fixedUpdate();
                break;
            case FramePhase::Update:
                c->update();
                break;
            case FramePhase::LateUpdate:
                c->lateUpdate();
                break;
        }
    }
}

void World::physicsSteps() {
    if (timeScale_ <= 0.0f) return;
    physicsBacklog_ += delta_;
    const double stepLength = options_.fixedDeltaTime;
    int steps = 0;
    // A small tolerance so that 0.02 s of frames take exactly one step despite rounding.
    while (physicsBacklog_ + 1e-9 >= stepLength && steps < options_.maxPhysicsStepsPerFrame) {
        inPhysicsStep_ = true;
        ++physicsSteps_;
        runPhase(FramePhase::FixedUpdate);
        physics_->step();
        inPhysicsStep_ = false;
        physicsBacklog_ -= stepLength;
        ++steps;
    }
    if (steps == options_.maxPhysicsStepsPerFrame && physicsBacklog_ > stepLength) physicsBacklog_ = 0.0;
}

void World::runSequence(Component& owner, Sequence sequence) {
    if (!sequence.valid()) return;
    // A sequence needs an owner that is active and not on its way out.
    if (!owner.object().activeInHierarchy() || owner.markedForRemoval()) return;
    sequences_.start(*this, owner, std::move(sequence), frame_);
    // Outside a frame nothing else sweeps finished sequences.
    if (!inFrame_) sequences_.sweep();
}

// ------------------------------------------------------------------------------------------------
// Objects and the lifecycle.
Object& World::createObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& o = *object;
    o.order_ = nextOrder_++;
    if (batch_) {
        batch_->objects.push_back(std::move(object));
    } else {
        o.inWorld_ = true;
        objects_.push_back(std::move(object));
    }
    if (parent) o.transform().setParent(&parent->transform(), false);
    return o;
}

void World::attach(Object& object, Component& component) {
    component.order_ = nextOrder_++;
    physics_->structureChanged();
    if (!object.inWorld_) return;  // registered when its scene is committed
    enterPhases(component);
    refreshEnabled(component);
}

void World::enterPhases(Component& c) {
    c.joinedWorld();
    for (int phase = 0; phase < kFramePhases; ++phase)
        if (c.hooks_ & hookOf(static_cast<FramePhase>(phase))) phaseLists_[phase].push_back(&c);
    c.registered_ = true;
}

void World::refreshActive(Object& object) {
    physics_->structureChanged();  // also called when an object changes parents
    Object* parent = object.parent();
    propagateActive(object, parent ? parent->activeInHierarchy_ : true);
}

void World::propagateActive(Object& object, bool parentActive) {
    const bool now = object.activeSelf_ && parentActive;
    if (now != object.activeInHierarchy_) {
        object.activeInHierarchy_ = now;
        if (object.inWorld_)
            for (size_t i = 0; i < object.components_.size(); ++i) refreshEnabled(*object.components_[i]);
    }
    // Copy: a callback may reparent children while we walk them.
    const std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) propagateActive(child->object(), object.activeInHierarchy_);
}

void World::refreshEnabled(Component& c) {
    if (c.markedForRemoval() || !c.object_->inWorld_) return;
    Object& o = *c.object_;
    if (o.activeInHierarchy_ && !c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (!o.activeInHierarchy_) stopSequences(c);
    const bool want = c.enabled_ && o.activeInHierarchy_ && !c.markedForRemoval();
    if (want == c.notifiedEnabled_) return;
    c.notifiedEnabled_ = want;
    c.refreshRuns();
    if (want) {
        if (!c.started_) pendingStart_.push_back(&c);
        c.onEnable();
    } else {
        c.onDisable();
    }
}

void World::commit(SceneBatch& batch) {
    std::vector<Object*> added;
    added.reserve(batch.objects.size());
    for (auto& o : batch.objects) {
        o->inWorld_ = true;
        added.push_back(o.get());
        objects_.push_back(std::move(o));
    }
    batch.objects.clear();
    for (Object* o : added)
        for (auto& c : o->components_) enterPhases(*c);
    // At-creation calls in scene order; an object inactive at load gets them at its first activation.
    for (Object* o : added)
        for (size_t i = 0; i < o->components_.size(); ++i) refreshEnabled(*o->components_[i]);
}

void World::buildInto(SceneBatch& batch, const std::function<void(World&)>& builder) {
    SceneBatch* outer = std::exchange(batch_, &batch);
    builder(*this);
    batch_ = outer;
}

void World::build(const std::function<void(World&)>& builder) {
    SceneBatch batch;
    buildInto(batch, builder);
    commit(batch);
}

void World::destroy(Object& object) {
    if (object.markedForRemoval()) return;
    if (!object.inWorld_) {
        Log::error("destroy of \"" + object.name_ + "\" while its scene is being built is ignored");
        return;
    }
    pendingDestroy_.push_back(&object);
    // From now on the object and its components get no calls; finds and refs still see them.
    std::function<void(Object&)> mark = [&](Object& o) {
        o.removal_ = Removal::Marked;
        for (auto& c : o.components_) {
            c->removal_ = Removal::Marked;
            c->runs_ = false;
        }
        for (Transform* child : o.transform().children()) mark(child->object());
    };
    mark(object);
}

void World::destroy(Component& component) {
    if (component.markedForRemoval()) return;
    pendingComponentDestroy_.push_back(&component);
    component.removal_ = Removal::Marked;
    component.runs_ = false;
    physics_->structureChanged();
}

void World::keepAcrossLoads(Object& object) {
    std::function<void(Object&)> keep = [&](Object& o) {
        o.kept_ = true;
        for (Transform* child : o.transform().children()) keep(child->object());
    };
    keep(object.transform().root().object());
}

bool World::removalPending() const {
    return !pendingDestroy_.empty() || !pendingComponentDestroy_.empty();
}

void World::removeMarked() {
    // Last calls may destroy more; those go in a further round, each with its own last calls. The cap
    // keeps last calls that destroy without end from hanging the frame; the rest wait for the next one.
    constexpr int kMaxRounds = 16;
    for (int round = 0; round < kMaxRounds && removalPending(); ++round) removeRound();
    if (removalPending())
        Log::error(
            fmt::format("end of frame: objects destroyed by last calls are still waiting after {} "
                        "removal rounds; they are removed at the end of the next frame",
                        kMaxRounds));
}

void World::removeRound() {
    // Take this round's objects and components, give each its last calls, then unlink and free them.
    std::vector<Component*> dying;
    for (auto& o : objects_)
        if (o->removal_ == Removal::Marked) {
            o->removal_ = Removal::Taken;
            for (auto& c : o->components_) dying.push_back(c.get());
        }
    for (Component* c : pendingComponentDestroy_)
        if (c->object_->removal_ != Removal::Taken) dying.push_back(c);
    pendingComponentDestroy_.clear();
    physics_->structureChanged();
    pendingDestroy_.clear();
    for (Component* c : dying) {
        if (c->notifiedEnabled_) {
            c->notifiedEnabled_ = false;
            c->runs_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        scheduler_.cancelAll(*c);
        stopSequences(*c);
        c->leavingWorld();
    }
    auto dead = [](Component* c) { return c->markedForRemoval(); };
    for (auto& list : phaseLists_) list.erase(std::remove_if(list.begin(), list.end(), dead), list.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                        pendingStart_.end());
    // Sequences of dying components are stopped; free their frames before the components go.
    sequences_.sweep();
    for (Component* c : dying) {
        if (c->object_->removal_ == Removal::Taken) continue;  // goes with its object below
        if (c->handlesContacts()) --c->object_->contactHandlers_;
        auto& list = c->object_->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                   list.end());
    }
    for (auto& o : objects_) {
        if (o->removal_ != Removal::Taken) continue;
        Object* parent = o->parent();
        if (parent && parent->removal_ != Removal::Taken) {
            auto& siblings = parent->transform().children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), &o->transform()), siblings.end());
        }
    }
    for (auto& o : objects_)
        if (o->removal_ == Removal::Taken) o->components_.clear();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return o->removal_ == Removal::Taken; }),
                   objects_.end());
}

void World::endOfFrame() {
    removeMarked();
    if (const int index = scenes_.takeRequest(); index >= 0) switchScene(index, nullptr);
}

// ------------------------------------------------------------------------------------------------
// Scenes: the loader keeps the build list and the requests; switching is the registry's work.
void World::stepBackgroundLoad() {
    SceneLoader::Background* load = scenes_.background();
    if (!load) return;
    if (const auto* part = scenes_.nextBackgroundPart()) {
        buildInto(load->batch, *part);
        return;
    }
    std::unique_ptr<SceneLoader::Background> done = scenes_.takeBackground();
    switchScene(done->index, &done->batch);
    SceneLoader::finished(*done);
}

void World::switchScene(int index, SceneBatch* built) {
    // The old scene goes first (kept objects stay), then the new one is created.
    for (auto& o : objects_)
        if (!o->kept_ && !o->markedForRemoval() && !o->parent()) destroy(*o);
    removeMarked();
    // Between scenes the player is waiting anyway: the settings' log goes into the file here.
    if (settings_) settings_->trimLog();
    SceneBatch fresh;
    if (!built) {
        for (const auto& part : scenes_.entry(index).parts) buildInto(fresh, part);
        built = &fresh;
    }
    scenes_.switchedTo(index);
    physicsBacklog_ = 0.0;
    commit(*built);
}

void World::loadSceneNow(int index) {
    if (!scenes_.contains(index)) return;
    scenes_.cancelRequests();
    switchScene(index, nullptr);
}

// ------------------------------------------------------------------------------------------------
// Finds and services.
Object* World::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

Object* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag) found.push_back(o.get());
    return found;
}

SettingsStore& World::settings() {
    if (!settings_) settings_ = std::make_unique<SettingsStore>(settingsPath());
    return *settings_;
}

DataFiles& World::dataFiles() {
    if (!dataFiles_) dataFiles_ = std::make_unique<DataFiles>(settingsPath().parent_path());
    return *dataFiles_;
}

std::filesystem::path World::settingsPath() const {
    return options_.settingsPath.empty() ? SettingsStore::defaultPath() : options_.settingsPath;
}

}  // namespace engine

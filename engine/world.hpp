#pragma once
// The runtime: the live objects, the frame, time, scenes and the services components reach.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/application.hpp"
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/scheduler.hpp"
#include "engine/sequence.hpp"
#include "engine/sequencer.hpp"

namespace engine {

class DataFiles;
class Physics;
class SettingsStore;

struct WorldOptions {
    uint32_t seed = 1;
    std::filesystem::path settingsPath;  // empty: SettingsStore::defaultPath()
    float fixedDeltaTime = 0.02f;        // physics step, in seconds of game time
    int maxPhysicsStepsPerFrame = 8;     // catch-up bound; the backlog beyond it is dropped
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- objects ---------------------------------------------------------------------------------
    Object& createObject(std::string name, Object* parent = nullptr);
    void destroy(Object& object);          // at the end of the frame; again does nothing more
    void destroy(Component& component);    // at the end of the frame
    void keepAcrossLoads(Object& object);  // its root survives scene loads

    // Finds see active objects only, in the loaded scene and among the kept objects.
    Object* find(std::string_view name) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (const auto& o : objects_)
            if (o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& o : objects_)
            if (o->activeInHierarchy())
                for (T* t : o->getComponents<T>()) found.push_back(t);
        return found;
    }
    // Every live object in creation order, active or not (the front-end draws from this).
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // --- the frame -------------------------------------------------------------------------------
    // One frame of realSeconds of real time; the order of its phases is written down in step().
    void step(float realSeconds);
    uint64_t frameCount() const { return frame_; }

    // --- time (seconds) --------------------------------------------------------------------------
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    // This frame's game-time step; the physics step inside a physics step. Inline: components read it
    // every frame.
    float deltaTime() const { return inPhysicsStep_ ? options_.fixedDeltaTime : delta_; }
    float unscaledDeltaTime() const { return realDelta_; }
    float fixedDeltaTime() const { return options_.fixedDeltaTime; }
    double time() const { return time_; }  // game time since start
    double unscaledTime() const { return realTime_; }
    uint64_t physicsStepCount() const { return physicsSteps_; }  // physics steps taken so far

    // --- scenes ----------------------------------------------------------------------------------
    void setBuildList(std::vector<SceneEntry> scenes) { scenes_.setBuildList(std::move(scenes)); }
    int sceneCount() const { return scenes_.count(); }
    int sceneIndex(std::string_view name) const { return scenes_.index(name); }  // -1: no such scene
    void loadScene(int index) { scenes_.request(index); }  // at the end of the current frame
    void loadScene(std::string_view name) { scenes_.request(name); }
    // A part per frame.
    std::shared_ptr<const LoadOperation> loadSceneAsync(int index) {
        return scenes_.requestInBackground(index);
    }
    std::shared_ptr<const LoadOperation> loadSceneAsync(std::string_view name) {
        return scenes_.requestInBackground(name);
    }
    void loadSceneNow(int index);  // at once; for start-up and tests, not from inside a frame
    int activeSceneIndex() const { return scenes_.active(); }
    uint64_t sceneLoads() const { return scenes_.loads(); }  // counts scenes switched in, reloads included
    std::string activeSceneName() const { return scenes_.activeName(); }
    // Builds objects outside the build list at once (tests' small scenes), with the same
    // at-creation semantics as a scene.
    void build(const std::function<void(World&)>& builder);

    // --- services --------------------------------------------------------------------------------
    Scheduler& scheduler() { return scheduler_; }
    Physics& physics() { return *physics_; }
    Audio& audio() { return audio_; }
    Application& app() { return app_; }
    const Application& app() const { return app_; }
    Random& random() { return random_; }
    SettingsStore& settings();                                               // opened at first use
    const SettingsStore* openedSettings() const { return settings_.get(); }  // nullptr before first use
    DataFiles& dataFiles();  // the game's own files, in the settings store's folder
    const DataFiles* openedDataFiles() const { return dataFiles_.get(); }  // nullptr before first use

    // The world's one T (default-constructed at first use), kept as long as the world: state that the
    // components of a package share within one world, never across worlds.
    template <class T>
    T& perWorld() {
        // Each type's slot is numbered once a process, so that a lookup, made every frame, is an index.
        static const size_t index = nextPerWorldSlot();
        if (index >= perWorld_.size()) perWorld_.resize(index + 1);
        std::shared_ptr<void>& slot = perWorld_[index];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // --- for components --------------------------------------------------------------------------
    void runSequence(Component& owner, Sequence sequence);
    void stopSequences(Component& owner) { sequences_.stop(owner); }
    size_t runningSequences() const { return sequences_.running(); }

private:
    friend class Object;
    friend class Component;

    static size_t nextPerWorldSlot();

    void attach(Object& object, Component& component);
    void refreshActive(Object& object);
    void propagateActive(Object& object, bool parentActive);
    void refreshEnabled(Component& component);
    void enterPhases(Component& component);
    void commit(SceneBatch& batch);
    void buildInto(SceneBatch& batch, const std::function<void(World&)>& builder);
    void runStarts();
    void runPhase(FramePhase phase);
    void physicsSteps();
    void endOfFrame();
    void removeMarked();
    void removeRound();
    bool removalPending() const;
    void switchScene(int index, SceneBatch* built);
    void stepBackgroundLoad();
    std::filesystem::path settingsPath() const;

    WorldOptions options_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> phaseLists_[kFramePhases];
    std::vector<Component*> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    SceneBatch* batch_ = nullptr;  // the scene being built, if any
    Sequencer sequences_;
    SceneLoader scenes_;

    uint64_t frame_ = 0;
    uint64_t nextOrder_ = 0;
    float timeScale_ = 1.0f;
    float delta_ = 0.0f;
    float realDelta_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    double physicsBacklog_ = 0.0;
    bool inPhysicsStep_ = false;
    uint64_t physicsSteps_ = 0;
    bool inFrame_ = false;

    Scheduler scheduler_;
    std::unique_ptr<Physics> physics_;
    Audio audio_;
    Application app_;
    Random random_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<DataFiles> dataFiles_;
    // Declared last, so freed last: components that leave it as the world ends still find it.
    std::vector<std::shared_ptr<void>> perWorld_;  // by the slot of each type
};

}  // namespace engine

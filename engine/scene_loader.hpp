#pragma once
// The build list and which scene comes next: a load at the end of the frame, or one built a part per
// frame in the background. The world does the switching; this keeps the books.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.hpp"

namespace engine {

class World;

// One entry of the build list. A scene is built by its parts in order; a background load builds one
// part per frame, so a scene with more parts shows a finer progress.
struct SceneEntry {
    std::string name;
    std::vector<std::function<void(World&)>> parts;
};

// The progress of a background scene load: 0 to 0.9 while the scene is built, 1 once it is switched in.
class LoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneLoader;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Objects made while a scene is built; they join the world, and get their at-creation calls, together.
struct SceneBatch {
    std::vector<std::unique_ptr<Object>> objects;
};

class SceneLoader {
public:
    void setBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }
    int count() const { return static_cast<int>(buildList_.size()); }
    int index(std::string_view name) const;  // -1 when no scene has that name
    bool contains(int index) const;          // logs one line when it does not
    const SceneEntry& entry(int index) const { return buildList_[static_cast<size_t>(index)]; }

    int active() const { return active_; }
    std::string activeName() const;
    uint64_t loads() const { return loads_; }
    void switchedTo(int index);  // the world has switched scene `index` in

    // A load at the end of the current frame; a later request in the same frame wins.
    void request(int index);
    void request(std::string_view name);
    int takeRequest();  // the requested index, or -1; the request is then gone

    // A load built a part per frame; it replaces one already on its way.
    std::shared_ptr<const LoadOperation> requestInBackground(int index);
    std::shared_ptr<const LoadOperation> requestInBackground(std::string_view name);
    struct Background {
        int index;
        size_t nextPart = 0;
        SceneBatch batch;
        std::shared_ptr<LoadOperation> operation;
    };
    Background* background() { return background_.get(); }
    // The background load's next part to build, with its progress counted as built; nullptr once every
    // part is built.
    const std::function<void(World&)>* nextBackgroundPart();
    std::unique_ptr<Background> takeBackground() { return std::move(background_); }
    static void finished(Background& load);  // switched in: progress 1, done

    void cancelRequests();  // a load done at once drops both kinds

private:
    std::vector<SceneEntry> buildList_;
    int active_ = -1;
    uint64_t loads_ = 0;
    int requested_ = -1;
    std::unique_ptr<Background> background_;
};

}  // namespace engine

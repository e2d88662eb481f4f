/*
 * Resolves scene names to build-list indices and holds at most one end-of-frame request and one
 * background load. Requests are only recorded: the caller collects one with takeRequest, or calls
 * nextBackgroundPart until it returns null, then reports through switchedTo and, for a background
 * load, finished. Name overloads defer to the index ones.
 */
#include "engine/scene_loader.hpp"

#include <fmt/format.h>

#include <utility>

#include "engine/log.hpp"

namespace engine {

int SceneLoader::index(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneLoader::contains(int index) const {
    if (index >= 0 && index < count()) return true;
    Log::error(
        fmt::format("scene index {} is not in the build list ({} scenes); load ignored", index, count()));
    return false;
}

std::string SceneLoader::activeName() const {
    if (active_ < 0 || active_ >= count()) return {};
    return buildList_[static_cast<size_t>(active_)].name;
}

void SceneLoader::switchedTo(int index) {
    active_ = index;
    // Reloading the active scene counts too, so loads() changes where active() does not.
    ++loads_;
}

void SceneLoader::request(int index) {
    if (!contains(index)) return;
    requested_ = index;
}

void SceneLoader::request(std::string_view name) {
    const int found = index(name);
    if (found < 0) {
        Log::error(fmt::format("no scene named \"{}\" in the build list; load ignored", name));
        return;
    }
    request(found);
}

int SceneLoader::takeRequest() {
    return std::exchange(requested_, -1);
}

std::shared_ptr<const LoadOperation> SceneLoader::requestInBackground(int index) {
    auto operation = std::make_shared<LoadOperation>();
    // A rejected index gets an operation that is never done, and a load already under way
    // continues.
    if (!contains(index)) return operation;
    background_ = std::make_unique<Background>();
    background_->index = index;
    background_->operation = operation;
    return operation;
}

std::shared_ptr<const LoadOperation> SceneLoader::requestInBackground(std::string_view name) {
    const int found = index(name);
    if (found < 0) {
        Log::error(fmt::format("no scene named \"{}\" in the build list; load ignored", name));
        return std::make_shared<LoadOperation>();
    }
    return requestInBackground(found);
}

// Needs a load in background_; the returned pointer aims into the build list, so replacing the
// list invalidates it.
const std::function<void(World&)>* SceneLoader::nextBackgroundPart() {
    Background& load = *background_;
    const auto& parts = entry(load.index).parts;
    if (load.nextPart >= parts.size()) return nullptr;
    const auto* part = &parts[load.nextPart++];
    // nextPart has already advanced: with three parts, the first gives 0.3, the last 0.9.
    load.operation->progress_ = 0.9f * static_cast<float>(load.nextPart) / static_cast<float>(parts.size());
    return part;
}

void SceneLoader::finished(Background& load) {
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
}

// A dropped load's operation stays short of done for whoever still holds it.
void SceneLoader::cancelRequests() {
    requested_ = -1;
    background_.reset();
}

}  // namespace engine

#include "packages/race_positions/RaceProgressStrip.hpp"

#include <algorithm>

#include "engine/world.hpp"

namespace packages {

void RaceProgressStrip::start() {
    sliding_.clear();
    for (const Marker& m : markers) {
        auto& elements = sliding_.emplace_back();
        if (const engine::Object* marker = m.marker.get())
            for (engine::Element* e : marker->getComponents<engine::Element>()) elements.emplace_back(e);
    }
}

void RaceProgressStrip::update() {
    if (!path_) path_ = world().findObjectOfType<CoursePath>();
    const CoursePath* path = path_.get();
    const float length = path ? path->raceLength() : 0.0f;
    for (size_t i = 0; i < markers.size() && i < sliding_.size(); ++i) {
        Marker& m = markers[i];
        // The player's model is chosen when the scene loads, so its tracker is looked up until found.
        if (!m.racer)
            for (RacePositionTracker* t : world().findObjectsOfType<RacePositionTracker>())
                if (t->isPlayer) m.racer = t;
        const RacePositionTracker* racer = m.racer.get();
        if (!racer || !m.marker) continue;
        const float share = length > 0 ? std::clamp(racer->progress() / length, 0.0f, 1.0f) : 0.0f;
        for (const auto& element : sliding_[i])
            if (engine::Element* e = element.get())
                e->rect.x = track.x + share * std::max(0.0f, track.width - e->rect.width);
    }
}

}  // namespace packages

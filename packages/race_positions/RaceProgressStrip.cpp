/*
 * Places each racer's marker along the track by the share of the race length that racer has
 * covered. start() collects the elements in the order of markers, so sliding_[i] belongs to
 * markers[i], and update() relies on that pairing. Each update works out the wished places, sorts
 * them by share, spreads them in two passes and then writes the x of the elements.
 */
#include "packages/race_positions/RaceProgressStrip.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "packages/race_positions/InsertionSort.hpp"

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
    const CoursePath* path = path_.get();
    if (!path) {
        CoursePath* found = world().findObjectOfType<CoursePath>();
        path_ = found;
        path = found;
    }
    const float length = path ? path->view().raceLength() : 0.0f;
    std::vector<Placed>& placed = placed_;
    placed.clear();
    // A marker added after start() has no entry in sliding_, so the smaller size keeps both
    // indexes in range.
    const size_t count = std::min(markers.size(), sliding_.size());
    for (size_t i = 0; i < count; ++i) {
        Marker& m = markers[i];
        // The player's model is chosen when the scene loads, so its tracker is looked up until found.
        const RacePositionTracker* racer = m.racer.get();
        if (!racer) {
            for (RacePositionTracker* t : world().findObjectsOfType<RacePositionTracker>())
                if (t->isPlayer) m.racer = t;
            racer = m.racer.get();
            if (!racer) continue;
        }
        const engine::Object* marker = m.marker.get();
        if (!marker || !marker->activeInHierarchy() || sliding_[i].empty()) continue;
        engine::Element* first = sliding_[i].front().get();
        if (!first) continue;
        // Without a path or a length every marker stands at the start; progress beyond the length
        // is held at 1.
        const float share = length > 0 ? std::clamp(racer->progress() / length, 0.0f, 1.0f) : 0.0f;
        const float width = first->rect.width;
        // The marker's width is taken off the travel, so share 1 puts its right edge on the
        // track's end: track 400 wide, marker 40, share 0.5 gives 180 from the left.
        placed.push_back({i, first, share, track.x + share * std::max(0.0f, track.width - width), width});
    }
    // Markers that would overlap are pushed apart in their order along the strip, and kept on it, so
    // that every name stays readable however close the field runs.
    insertionSort(placed, [](const Placed& a, const Placed& b) { return a.share < b.share; });
    for (size_t k = 1; k < placed.size(); ++k)
        placed[k].x = std::max(placed[k].x, placed[k - 1].x + placed[k - 1].width + kMarkerGap);
    // The first pass only pushes right and may run past the end, so this one pulls back from the
    // last marker. On a track from 0 to 200, two 40-wide markers at 160 become 160 and 204, then
    // 116 and 160.
    for (size_t k = placed.size(); k-- > 0;) {
        const float end = k + 1 < placed.size() ? placed[k + 1].x - kMarkerGap : track.x + track.width;
        placed[k].x = std::max(track.x, std::min(placed[k].x, end - placed[k].width));
    }
    for (const Placed& p : placed) {
        p.first->rect.x = p.x;
        const std::vector<engine::Ref<engine::Element>>& elements = sliding_[p.marker];
        for (size_t k = 1; k < elements.size(); ++k)
            if (engine::Element* e = elements[k].get()) e->rect.x = p.x;
    }
}

}  // namespace packages

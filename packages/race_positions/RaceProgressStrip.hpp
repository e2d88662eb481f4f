#pragma once
// The field's progress as a strip from start to finish: each racer's marker (a UI object, its picture
// and label, all on one rectangle) slides along the strip as its racer covers the course path; markers
// that would overlap are pushed apart, in their order, within the strip. A marker its owner hides (a
// rival that finished) stays hidden and where it was.
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "packages/course/CoursePath.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace packages {

class RaceProgressStrip : public engine::Component {
public:
    struct Marker {
        engine::Ref<RacePositionTracker> racer;  // empty: the active tracker marked isPlayer
        engine::Ref<engine::Object> marker;      // every UI element on this object slides
    };
    static constexpr float kMarkerGap = 4.0f;  // reference pixels between neighbouring markers

    engine::Rect track;  // reference pixels: start at its left edge, finish at its right
    std::vector<Marker> markers;

    void start() override;
    void update() override;

private:
    engine::Ref<CoursePath> path_;  // the shown course, looked up until found
    // Each marker's elements, found once: a marker's parts are made with the scene and never change.
    std::vector<std::vector<engine::Ref<engine::Element>>> sliding_;
    // The shown markers of a frame, kept between frames so that a frame allocates nothing.
    struct Placed {
        size_t marker;
        engine::Element* first;  // its first element, read this frame
        float share, x, width;
    };
    std::vector<Placed> placed_;
};

}  // namespace packages

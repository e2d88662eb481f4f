#pragma once
// What the views read from a course layout: its trigger zones by kind, laid on the running band, and its
// rails. The view from above and the 3D course both read them here, so that they agree on where a zone
// lies (a collider's centre included).
#include <glm/glm.hpp>
#include <vector>

#include "app/window/view/race_view.hpp"
#include "packages/course/CoursePath.hpp"

namespace app {

struct CourseZone {
    enum Kind { Turn, RightWall, Sprint, FinalSprint, Finish } kind;
    float from, to, middle;      // along the course path
    float left, right, lateral;  // across it, within the band; its middle
};

// The trigger zones below the layout's course path, their volumes laid on the band, sorted by kind (in
// the order of Kind, each kind in the layout's order).
std::vector<CourseZone> zonesOf(const packages::CoursePath& path, const RaceLook& look);

// Each side's rail: the wall posts of one side share a name and a parent and stand in running order.
std::vector<std::vector<glm::vec3>> railsOf(const packages::CoursePath& path);

}  // namespace app

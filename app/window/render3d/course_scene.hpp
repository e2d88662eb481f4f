#pragma once
// The fixed part of a race in 3D, built once per course layout from the layout's objects: grass, the
// verge and the running band along the course path, the zones marked on the band, white rails on the
// "Wall" posts, the finish post with its chequered banner, and scenery (a grandstand, trees, hedges)
// placed by a generator of the view's own, seeded by the layout, so the same course draws the same;
// the style gives the ground's colours and how many trees stand.
#include <glm/glm.hpp>

#include "app/window/render3d/mesh.hpp"
#include "app/window/view/race_view.hpp"
#include "packages/course/CoursePath.hpp"

namespace app {

struct CourseMeshes {
    MeshData ground;     // grass, verge, band and its marks: flat, drawn first
    MeshData solids;     // rails, posts, finish post, scenery
    MeshData gateFrame;  // the start gate's fixed frame, drawn while the gates stand
};

// The seed of a layout's scenery, from its object's name ("Level 3"): the same course draws the same.
unsigned layoutSeed(const packages::CoursePath& path);

// scenery: 0..1, the share of trees and hedges drawn (the whole grandstand from 0.5 on).
CourseMeshes buildCourse(const packages::CoursePath& path, const RaceLook& look, const CourseStyle& style,
                         unsigned seed, float scenery);

}  // namespace app

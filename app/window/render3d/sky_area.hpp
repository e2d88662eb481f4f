#pragma once
// Where on the screen the sky can show: the sky pass is depth tested against everything drawn before it,
// but a software rasteriser still walks every pixel it covers. Below the horizon the course's ground
// covers the view out to hundreds of units, so the sky's triangles leave out what lies lower.
#include <glm/glm.hpp>
#include <vector>

namespace app {

// The part of the screen (in normalised device coordinates, -1..1, a convex polygon of at most five
// corners in order round, or none) holding every pixel whose view ray climbs at least `lowest` (a sine:
// below 0 looks down) under that inverse view-projection. It may hold some lower pixels too.
std::vector<glm::vec2> skyArea(const glm::mat4& inverseViewProjection, float lowest);

// A sky area cut in two along a line of the screen: above it every pixel's view ray climbs at least
// `climb` (a sine, above 0), and the rest of the area below it, each a polygon as skyArea() makes them
// (of at most six corners here) or none.
struct SkySplit {
    std::vector<glm::vec2> above, below;
};
SkySplit splitSky(const glm::mat4& inverseViewProjection, const std::vector<glm::vec2>& area, float climb);

}  // namespace app

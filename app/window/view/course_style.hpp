#pragma once
// How the 3D view dresses a course: its sky and light, the colours of its ground and band, and how much
// scenery stands around it. The view knows nothing of levels; the game's race look picks one per layout.
#include <glm/glm.hpp>

namespace app {

struct CourseStyle {
    glm::vec3 horizon{0.80f, 0.86f, 0.90f};  // the sky at the horizon, and the fog's colour
    glm::vec3 zenith{0.30f, 0.52f, 0.86f};
    glm::vec3 toSun = glm::normalize(glm::vec3(0.45f, 0.8f, -0.35f));
    glm::vec3 sunLight{0.62f, 0.62f, 0.62f};  // what the sun adds to a face turned to it
    glm::vec3 skyLight{0.34f, 0.34f, 0.34f};  // the light every face has, and a little more facing up
    glm::vec3 grass{0.30f, 0.52f, 0.22f};
    glm::vec3 verge{0.38f, 0.60f, 0.27f};
    glm::vec3 band{0.66f, 0.50f, 0.33f};
    glm::vec3 bandStripe{0.66f, 0.50f, 0.33f};  // every other stretch of the band: a mown turf's stripes
    glm::vec3 hill{0.42f, 0.56f, 0.44f};        // the hills at the horizon, before the haze
    float hills = 0.0f;                         // their height, in degrees of the view
    float trees = 0.6f;                         // 0..1 of the places beside the course planted
};

}  // namespace app

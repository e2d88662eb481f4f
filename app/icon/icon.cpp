/*
 * Renders one horse into an offscreen GL frame, reads it back with its alpha, and blends it on the
 * CPU over a sky gradient and flat turf. Setting up the context or the renderer can fail; either
 * way an empty vector comes back. The background is computed row by row from the height, so the
 * renderer is not asked to draw it.
 */
#include "app/icon/icon.hpp"

#include <algorithm>

#include "app/window/render3d/gl.hpp"
#include "app/window/render3d/gl_context.hpp"
#include "app/window/render3d/horse_looks.hpp"
#include "app/window/render3d/race_renderer.hpp"
#include "app/window/view/race_look.hpp"

namespace app {
namespace {

const glm::vec3 kEye{3.6f, 1.9f, 2.2f};
constexpr float kTurn = 20.0f;  // degrees: the head toward the viewer
const glm::vec3 kSkyTop{0.36f, 0.62f, 0.92f}, kSkyLow{0.78f, 0.89f, 0.98f}, kTurf{0.30f, 0.60f, 0.24f};
constexpr float kHorizon = 0.72f;  // of the height, from the top

glm::vec3 background(float y) {  // y: 0 at the top, 1 at the bottom
    return y < kHorizon ? glm::mix(kSkyTop, kSkyLow, y / kHorizon) : kTurf;
}

}  // namespace

std::vector<uint8_t> drawIcon(int size, std::string& why) {
    std::unique_ptr<GlContext> gl = GlContext::offscreen({size, size}, why);
    if (!gl) return {};
    gl->makeCurrent();
    // Declared after gl, so the renderer is destroyed first, while its context still exists.
    std::unique_ptr<RaceRenderer> renderer = RaceRenderer::create(*gl, raceLook(), why);
    if (!renderer) return {};
    gl->bindFrame();
    renderer->drawHorseAlone(storeHorseLook(0), 0.0f, Gait::Stand, kEye, kTurn, {size, size});
    const size_t pixels = static_cast<size_t>(size) * static_cast<size_t>(size);
    std::vector<uint8_t> rgba(pixels * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size, size, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // The horse over the background by its coverage; GL's rows run bottom up, the icon's top down.
    std::vector<uint8_t> rgb(pixels * 3);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint8_t* from = &rgba[(static_cast<size_t>(size - 1 - y) * size + x) * 4];
            // Sampled at the pixel's centre: at size 16, row 11 gives 0.719, still sky, and row 12
            // gives 0.781, turf.
            const glm::vec3 under = background((static_cast<float>(y) + 0.5f) / static_cast<float>(size));
            const glm::vec3 over = glm::vec3(from[0], from[1], from[2]) / 255.0f;
            const glm::vec3 c = glm::mix(under, over, static_cast<float>(from[3]) / 255.0f);
            uint8_t* to = &rgb[(static_cast<size_t>(y) * size + x) * 3];
            // Adding 0.5 rounds to the nearest step; full brightness becomes 255.5, which
            // truncates to 255.
            for (int k = 0; k < 3; ++k)
                to[k] = static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return rgb;
}

}  // namespace app

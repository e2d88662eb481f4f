#pragma once
// The menus' horse in 3D: the selected (or browsed) store horse turning slowly in its coat, drawn
// offscreen and handed to the UI painter in place of the flat picture of its image, so that whatever
// the UI draws later still covers it.
#include <SDL.h>

#include <glm/glm.hpp>

#include "app/window/render3d/race_renderer.hpp"
#include "app/window/view/ui_painter.hpp"
#include "engine/object.hpp"

namespace app {

class Turntable {
public:
    static constexpr float kDegreesPerSecond = 30.0f;  // of game time

    Turntable(RaceRenderer& renderer, GlContext& gl) : renderer_(renderer), gl_(gl) {}
    ~Turntable();
    Turntable(const Turntable&) = delete;
    Turntable& operator=(const Turntable&) = delete;

    // The store horse a picture shows (by its HorseIdentity), or -1 for any other object.
    static int storeHorseOf(const engine::Object& object);

    // Draws that horse, turned as far as `seconds` of game time take it, over the image's rectangle.
    void paint(const engine::Object& image, int horse, double seconds, UiPainter& painter);
    // Draws a horse in that gait and pose over a rectangle of the reference screen.
    void paintHorse(const HorseLook& look, float phase, Gait gait, float turnDegrees, const engine::Rect& r,
                    UiPainter& painter);

private:
    void makeTarget(glm::ivec2 size, SDL_Renderer* renderer);

    RaceRenderer& renderer_;
    GlContext& gl_;
    FrameTarget target_;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    std::vector<uint8_t> pixels_;
};

}  // namespace app

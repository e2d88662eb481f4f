#pragma once
// A small menu-like scene for the window's tests: one canvas with a title, a picture, a slider and two
// buttons (one with a label), built with World::build; and helpers to draw it and to read pixels back.
#include <SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "app/window/view/ui_painter.hpp"
#include "app/window/window.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace testing_support {

struct UiScene {
    engine::Canvas* canvas = nullptr;
    engine::Text* title = nullptr;
    engine::Image* picture = nullptr;
    engine::Slider* slider = nullptr;
    engine::Button* play = nullptr;
    engine::Button* store = nullptr;
    int playClicks = 0;
    int storeClicks = 0;
    std::vector<float> sliderChanges;

    static glm::vec2 centre(const engine::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    void build(engine::World& world) {
        world.build([&](engine::World& w) {
            engine::Object& root = w.createObject("Canvas");
            canvas = &root.addComponent<engine::Canvas>();

            title = &w.createObject("Title", &root).addComponent<engine::Text>();
            title->rect = {560, 60, 800, 160};
            title->text = "Horse Race";
            title->color = {1, 0, 0, 1};
            title->fontSize = 96;

            picture = &w.createObject("Star", &root).addComponent<engine::Image>();
            picture->rect = {100, 300, 400, 400};
            picture->picture = "fillStar";
            picture->color = {0, 1, 0, 1};

            slider = &w.createObject("Volume", &root).addComponent<engine::Slider>();
            slider->rect = {700, 450, 800, 80};
            slider->setValue(0.5f);
            slider->addListener([this](float v) { sliderChanges.push_back(v); });

            play = &w.createObject("Play", &root).addComponent<engine::Button>();
            play->rect = {700, 700, 400, 160};
            play->addListener([this] { ++playClicks; });
            engine::Text& label = w.createObject("Label", &play->object()).addComponent<engine::Text>();
            label.rect = play->rect;
            label.text = "Play";

            store = &w.createObject("Store", &root).addComponent<engine::Button>();
            store->rect = {1200, 700, 400, 160};
            store->addListener([this] { ++storeClicks; });
        });
    }
};

// Opens a window on SDL's dummy video driver: no display needed, the same pixels every run.
// threeD: the race in 3D, drawn offscreen through EGL.
inline std::unique_ptr<app::Window> openDummyWindow(int width = 960, int height = 540, bool threeD = false) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    app::WindowOptions options;
    options.width = width;
    options.height = height;
    options.threeD = threeD;
    return app::Window::open(options);
}

// Draws one frame of the world's UI and returns its pixels.
inline std::vector<uint8_t> drawFrame(app::Window& window, app::UiPainter& painter, engine::World& world,
                                      const engine::Control* pressed = nullptr) {
    window.clear();
    painter.paint(world, window.pixelBox(), pressed);
    auto rgb = window.readPixels();
    window.present();
    return rgb;
}

inline glm::ivec3 pixelAt(const std::vector<uint8_t>& rgb, int width, glm::vec2 at) {
    const size_t i = (size_t(at.y) * size_t(width) + size_t(at.x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

}  // namespace testing_support

#pragma once
// Draws the UI of a world as its models say: every shown canvas, lowest sort order first and scene order
// within it (the order in which engine::hitTest finds the topmost control), with its texts, images,
// sliders, buttons and scroll bars, scaled from the reference resolution into the letterboxed area.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/window/letterbox.hpp"
#include "app/window/painted_tiles.hpp"
#include "app/window/view/picture_book.hpp"
#include "app/window/view/text_cache.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace app {

class UiPainter {
public:
    // Drawing of the front-end's own that belongs to one UI object (the start slider's perfect window,
    // the joystick's knob): run right after that object is painted, so later canvases cover it as they
    // cover the object.
    using Decoration = std::function<void(const engine::Object&, UiPainter&)>;

    // fontFile empty: findFont().
    explicit UiPainter(SDL_Renderer* renderer, std::filesystem::path fontFile = {});
    void setDecoration(Decoration decoration) { decoration_ = std::move(decoration); }
    // From now on every drawing's bounds are reported to `tiles` (the window's UI layer's; nullptr: none).
    void reportTo(PaintedTiles* tiles);

    // Draws into box (renderer pixels, see Window::pixelBox), clipped to it. pressed: the control the
    // player holds down, drawn highlighted.
    void paint(const engine::World& world, const Letterbox& box, const engine::Control* pressed = nullptr);

    // Drawing of the front-end's own (the ads over the game), in reference pixels, in the box of the last
    // paint() or useBox(), clipped to it.
    void useBox(const Letterbox& box);
    void fillRect(const engine::Rect& r, engine::Color color);
    void outlineRect(const engine::Rect& r, engine::Color color);
    void drawText(const std::string& text, const engine::Rect& r, float fontSize, engine::Color color);
    // How much room a text takes at fontSize, in reference pixels (an estimate without the font).
    glm::vec2 textSize(const std::string& text, float fontSize);
    void fillTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, engine::Color color);
    void fillQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, engine::Color color);  // in order round
    void fillShape(Shape shape, const engine::Rect& r, engine::Color color);
    // A panel with rounded corners; the pieces do not overlap, so a see-through colour stays even.
    void fillRoundedRect(const engine::Rect& r, float radius, engine::Color color);
    // A picture of the front-end's own (premultiplied colour) stretched over r, clipped to the box.
    void drawTexture(SDL_Texture* texture, const engine::Rect& r);
    SDL_Renderer* renderer() const { return renderer_; }
    const Letterbox& box() const { return box_; }

    PictureBook& pictures() { return pictures_; }
    TextCache& texts() { return texts_; }

private:
    void paintObject(const engine::Object& object, bool dim);
    void paintImage(const engine::Image& image, bool dim);
    void paintText(const engine::Text& text, bool dim);
    void paintSlider(const engine::Slider& slider, bool dim);
    void paintScrollBar(const engine::ScrollBar& bar, bool dim);
    void paintButton(const engine::Button& button, bool hasPicture, bool dim);
    void paintShape(Shape shape, const SDL_Rect& r, SDL_Color color);
    void paintHorse(const SDL_Rect& r, SDL_Color color);
    SDL_Rect toPixels(const engine::Rect& r) const;
    void blendFor(Uint8 alpha);
    void fill(const SDL_Rect& r, SDL_Color c);
    void geometry(const SDL_Vertex* vertices, int count);  // triangles, one at a time
    void fillConvex(const std::vector<SDL_FPoint>& outline,
                    SDL_Color c);  // in renderer pixels, in order round
    void copy(SDL_Texture* texture, const SDL_Rect& to);
    void drawnOn(const SDL_Rect& r);  // reported, within the clip
    void outline(const SDL_Rect& r, SDL_Color c);
    // Clips to r within the reference area (nullptr: the whole area, or the image's filled share while
    // one is drawn); false when nothing of it shows.
    bool clipTo(const SDL_Rect* r);

    SDL_Renderer* renderer_;
    TextCache texts_;
    PictureBook pictures_;
    Letterbox box_;
    SDL_Rect area_{};
    std::optional<SDL_Rect> limit_;  // while an image is drawn: its filled share
    const engine::Control* pressed_ = nullptr;
    std::vector<SDL_Vertex> vertices_;  // scratch for shapes
    Decoration decoration_;
    PaintedTiles* painted_ = nullptr;
};

}  // namespace app

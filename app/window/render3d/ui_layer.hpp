#pragma once
// The UI drawn by the software painter into a clear layer in memory, then laid over the 3D frame as one
// texture. Over a clear layer the painter's blending leaves premultiplied colour, which is how the
// layer is blended on. Where a painter reports what it draws (painted()), only the tiles drawn on are
// cleared, uploaded and blended: at a phone's density the whole layer is millions of pixels a frame.
#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/window/painted_tiles.hpp"
#include "app/window/render3d/gl_context.hpp"
#include "app/window/render3d/gl_program.hpp"

namespace app {

class UiLayer {
public:
    // nullptr, with why, when the layer or its shader cannot be made.
    static std::unique_ptr<UiLayer> create(GlContext& gl, glm::ivec2 size, std::string& why);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }  // the painter draws with it
    glm::ivec2 size() const { return {surface_->w, surface_->h}; }
    PaintedTiles& painted() { return painted_; }
    void clear();  // clear everywhere (where painted() is followed: where it was drawn on)
    // Lays the part `from` of the layer (its pixels) over the part `to` of the context's frame (GL's
    // pixels, rows bottom up).
    void compose(const SDL_Rect& from, const SDL_Rect& to);

private:
    UiLayer(GlContext& gl, glm::ivec2 size) : gl_(gl), painted_(size) {}
    bool isClear(const SDL_Rect& part) const;  // every pixel of the layer there clear
    void upload(const SDL_Rect& part);         // the layer's pixels of the part into its texture
    // The two triangles that lay the part of `from` over its place in `to` (as compose() takes them).
    void addCorners(const SDL_Rect& part, const SDL_Rect& from, const SDL_Rect& to);
    GlContext& gl_;
    PaintedTiles painted_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    GlProgram program_;
    unsigned texture_ = 0, vao_ = 0, vbo_ = 0;
    std::vector<glm::vec4> corners_;  // this frame's triangles, kept for their storage
};

}  // namespace app

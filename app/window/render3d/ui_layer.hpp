#pragma once
// The UI drawn by the software painter into a clear layer in memory, then laid over the 3D frame as one
// texture. Over a clear layer the painter's blending leaves premultiplied colour, which is how the
// layer is blended on.
#include <SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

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
    void clear();  // clear everywhere
    // Lays the part `from` of the layer (its pixels) over the part `to` of the context's frame (GL's
    // pixels, rows bottom up).
    void compose(const SDL_Rect& from, const SDL_Rect& to);

private:
    explicit UiLayer(GlContext& gl) : gl_(gl) {}
    GlContext& gl_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    GlProgram program_;
    unsigned texture_ = 0, vao_ = 0;
    int uSource_ = -1;
};

}  // namespace app

#pragma once
// An OpenGL ES 3.0 context to draw the 3D frame into: SDL's GL context on a window, or EGL's
// surfaceless platform offscreen (no display needed) with a framebuffer object of its own. GL functions
// come through libepoxy (gl.hpp); only the ES 3.0 subset is used, so the drawing runs where phones and
// WebGL 2 do. The browser build has the window's context alone: its canvas, through WebGL 2.
#include <SDL.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/window/render3d/frame_target.hpp"

namespace app {

class GlContext {
public:
    // An offscreen context drawing into size pixels; nullptr, with why, when none can be had.
    static std::unique_ptr<GlContext> offscreen(glm::ivec2 size, std::string& why);
    // The window's own context (the window was made with SDL_WINDOW_OPENGL); nullptr, with why.
    static std::unique_ptr<GlContext> forWindow(SDL_Window* window, std::string& why);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    void makeCurrent();
    // Binds the frame to draw into (the window's or the offscreen one), with a viewport over all of it.
    void bindFrame();
    glm::ivec2 size() const;  // of the frame, in pixels

    // The frame as RGB bytes, rows top down.
    std::vector<uint8_t> readPixels();
    // Shows the frame (offscreen: waits until it is drawn).
    void present();

private:
    GlContext() = default;
    bool makeFramebuffer(glm::ivec2 size);

    SDL_Window* window_ = nullptr;
    SDL_GLContext sdlContext_ = nullptr;
#ifndef __EMSCRIPTEN__
    void* eglDisplay_ = nullptr;  // the offscreen context's, natively only
    void* eglContext_ = nullptr;
#endif
    FrameTarget offscreen_;  // the frame an offscreen context draws into
};

}  // namespace app

#include "app/window/render3d/gl_context.hpp"

#include <cstdlib>
#include <cstring>

#include "app/window/render3d/gl.hpp"
#ifndef __EMSCRIPTEN__
#include <epoxy/egl.h>
#endif

namespace app {
namespace {

#ifndef __EMSCRIPTEN__

std::string eglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", eglGetError());
    return std::string(what) + " (EGL error " + code + ")";
}

#endif

// "OpenGL ES 3.0 ..." natively, "OpenGL ES 3.0 (WebGL 2.0 ...)" in a browser: ES, major version 3 or more.
bool isEs3(const char* version) {
    constexpr const char kEs[] = "OpenGL ES ";
    return version && std::strncmp(version, kEs, sizeof kEs - 1) == 0 &&
           std::atoi(version + sizeof kEs - 1) >= 3;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// A page draws only into its canvas, and a program under Node has no GL at all.
std::unique_ptr<GlContext> GlContext::offscreen(glm::ivec2, std::string& why) {
    why = "the browser build has no offscreen GL";
    return nullptr;
}
#else
std::unique_ptr<GlContext> GlContext::offscreen(glm::ivec2 size, std::string& why) {
    std::unique_ptr<GlContext> c(new GlContext());
    // Where no driver loads, the game's own line says so; Mesa's loader keeps its warnings to itself
    // unless asked for them.
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        why = "EGL has no surfaceless platform";
        return nullptr;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        why = eglError("EGL cannot open its surfaceless display");
        return nullptr;
    }
    c->eglDisplay_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        why = eglError("EGL has no OpenGL ES");
        return nullptr;
    }
    const EGLint want[] = {EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, want, &config, 1, &found) || found < 1) {
        why = eglError("EGL has no OpenGL ES 3 configuration");
        return nullptr;
    }
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT) {
        why = eglError("EGL cannot make an OpenGL ES 3 context");
        return nullptr;
    }
    c->eglContext_ = context;
    c->makeCurrent();
    if (!c->makeFramebuffer(size)) {
        why = "OpenGL ES cannot make an offscreen frame";
        return nullptr;
    }
    return c;
}
#endif

std::unique_ptr<GlContext> GlContext::forWindow(SDL_Window* window, std::string& why) {
    std::unique_ptr<GlContext> c(new GlContext());
    c->window_ = window;
    c->sdlContext_ = SDL_GL_CreateContext(window);
    if (!c->sdlContext_) {
        why = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    c->makeCurrent();
    if (!isEs3(reinterpret_cast<const char*>(glGetString(GL_VERSION)))) {
        why = "the window's context is not OpenGL ES 3";
        return nullptr;
    }
#ifndef __EMSCRIPTEN__
    // The game's own clock paces the frames. (In a page the browser's animation frames do; there SDL
    // would take a swap interval of 0 to mean a main loop on timeouts instead.)
    SDL_GL_SetSwapInterval(0);
#endif
    return c;
}

GlContext::~GlContext() {
    if (offscreen_.id()) {
        makeCurrent();
        offscreen_.release();
    }
    if (sdlContext_) SDL_GL_DeleteContext(sdlContext_);
#ifndef __EMSCRIPTEN__
    if (eglDisplay_) {
        eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (eglContext_) eglDestroyContext(eglDisplay_, eglContext_);
        // The display stays initialised for the process: EGL displays are process-wide, and its driver
        // stays loaded so that a leak checker can name what the driver keeps.
    }
#endif
}

void GlContext::makeCurrent() {
    if (sdlContext_) SDL_GL_MakeCurrent(window_, sdlContext_);
#ifndef __EMSCRIPTEN__
    if (eglContext_) eglMakeCurrent(eglDisplay_, EGL_NO_SURFACE, EGL_NO_SURFACE, eglContext_);
#endif
}

bool GlContext::makeFramebuffer(glm::ivec2 size) {
    offscreen_.bind(size);
    return offscreen_.complete();
}

glm::ivec2 GlContext::size() const {
    if (!window_) return offscreen_.size();
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

void GlContext::bindFrame() {
    makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.id());
    const glm::ivec2 s = size();
    glViewport(0, 0, s.x, s.y);
}

std::vector<uint8_t> GlContext::readPixels() {
    bindFrame();
    const glm::ivec2 s = size();
    const size_t w = static_cast<size_t>(s.x), h = static_cast<size_t>(s.y);
    std::vector<uint8_t> rgba(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, s.x, s.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom up.
    std::vector<uint8_t> rgb(w * h * 3);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* from = &rgba[(h - 1 - y) * w * 4];
        uint8_t* to = &rgb[y * w * 3];
        for (size_t x = 0; x < w; ++x) {
            to[x * 3] = from[x * 4];
            to[x * 3 + 1] = from[x * 4 + 1];
            to[x * 3 + 2] = from[x * 4 + 2];
        }
    }
    return rgb;
}

void GlContext::present() {
    if (window_)
        SDL_GL_SwapWindow(window_);
    else
        glFinish();  // offscreen, the frame is done when GL has drawn all of it
}

}  // namespace app

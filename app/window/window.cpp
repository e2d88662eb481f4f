/*
 * Keeps one drawing target in one of two forms: a software renderer over a window or a memory
 * surface, or a GL context with a UI layer whose renderer is lent out as the window's own. Opening
 * tries GL first if asked and falls back to the software form. A frame starts with clear, is drawn
 * through the renderer, and ends in present or readPixels, which with GL first lay the layer over
 * the 3D frame. After a resize the layer keeps its old size until fitLayerToFrame replaces it.
 */
#include "app/window/window.hpp"

#include <cmath>

#include "app/window/png_file.hpp"
#include "app/window/render3d/gl_context.hpp"
#include "app/window/render3d/ui_layer.hpp"
#include "engine/log.hpp"

namespace app {

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    // Runs while w still holds what was made, so SDL's error is that of the failed call; returning
    // then destroys w, which releases the rest.
    auto fail = [](const std::string& what) {
        engine::Log::error("window: " + what + ": " + SDL_GetError());
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0) {
        // Gives fail an SDL error to print, so a width of 0 ends the log line with "0x540".
        SDL_SetError("%dx%d", options.width, options.height);
        return fail("a window needs a positive size");
    }
    if (options.threeD) {
        std::string why;
        if (w->startGl(options, why)) return w;
        engine::Log::info("window: no OpenGL ES 3 (" + why + "): the race is drawn from above");
        // A failed GL start can leave a window and SDL's video behind; replacing the object
        // releases both before the software path opens its own.
        w = std::unique_ptr<Window>(new Window());
    }
    if (options.offscreen) {
        w->surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!w->surface_) return fail("cannot make an offscreen frame");
        w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
        if (!w->renderer_) return fail("cannot draw offscreen");
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
        // Set only after the start succeeded, so that the destructor's quit matches exactly one
        // start.
        w->videoStarted_ = true;
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, SDL_WINDOW_RESIZABLE);
        if (!w->window_) return fail("cannot open a window");
        // The software renderer: the same pixels on every machine and run, the dummy driver included.
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!w->renderer_) return fail("cannot draw in the window");
    }
    // Applies to fills and lines; in SDL each texture carries its own blend mode.
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

// On false the members may be half set, so the caller must discard this object rather than go on
// with it.
bool Window::startGl(const WindowOptions& options, std::string& why) {
    const glm::ivec2 size{options.width, options.height};
    if (options.offscreen) {
        gl_ = GlContext::offscreen(size, why);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = std::string("no video: ") + SDL_GetError();
            return false;
        }
        videoStarted_ = true;
        // SDL's dummy driver shows nothing and has no GL: its window takes the events, EGL draws offscreen.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && std::string(driver) == "dummy") {
            window_ = SDL_CreateWindow(options.title.c_str(), 0, 0, options.width, options.height, 0);
            if (!window_) {
                why = std::string("cannot open a window: ") + SDL_GetError();
                return false;
            }
            gl_ = GlContext::offscreen(size, why);
        } else {
            gl_ = openGlWindow(options, why);
        }
    }
    if (!gl_) return false;
    // The UI is painted at the frame's size, in its pixels (fitLayerToFrame follows later changes).
    layer_ = UiLayer::create(*gl_, gl_->size(), why);
    if (!layer_) return false;
    renderer_ = layer_->renderer();
    return true;
}

std::unique_ptr<GlContext> Window::openGlWindow(const WindowOptions& options, std::string& why) {
    // SDL reads these attributes when it creates the window, so they must come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        why = std::string("cannot open a GL window: ") + SDL_GetError();
        return nullptr;
    }
    return GlContext::forWindow(window_, why);
}

// The layer's reference area onto the frame's: when the window's shape changes the 3D frame follows it,
// and the interface keeps its place over it, where the window's points map clicks to.
void Window::compose() {
    // A saved frame may be read and then presented; the flag keeps the layer from being laid over
    // it twice. It stays set until the next clear.
    if (!layer_ || composed_) return;
    const glm::ivec2 frame = gl_->size();
    const Letterbox b = letterbox(float(frame.x), float(frame.y));
    const int x = static_cast<int>(std::lround(b.x)), y = static_cast<int>(std::lround(b.y));
    // Rounds both edges and subtracts, so the far edge lands on its own nearest pixel: x 10.4 and
    // width 20.3 give edges 10 and 31, hence 21, where rounding the width alone gives 20.
    const int w = static_cast<int>(std::lround(b.x + b.width)) - x;
    const int h = static_cast<int>(std::lround(b.y + b.height)) - y;
    // In a frame 1000 high, an area at y 100 with height 700 starts 1000 - 100 - 700 = 200 rows
    // from the bottom.
    layer_->compose(referenceArea(), {x, frame.y - y - h, w, h});  // GL's rows run bottom up
    composed_ = true;
}

Window::~Window() {
    if (layer_) {
        // Forgotten here so that SDL_DestroyRenderer below does not destroy it a second time. The
        // layer goes before the context it was made on, and the context before its window.
        renderer_ = nullptr;  // the layer's own
        layer_.reset();
    }
    gl_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::id() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

glm::ivec2 Window::size() const {
    // Offscreen GL has neither window nor surface, so this must come before the surface is read.
    if (!window_ && layer_) return layer_->size();
    if (!window_) return {surface_->w, surface_->h};
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::pixelSize() const {
    // With GL this asks the layer's renderer, so after a resize it can differ from the frame's
    // size until the layer is made again.
    glm::ivec2 s;
    SDL_GetRendererOutputSize(renderer_, &s.x, &s.y);
    return s;
}

SDL_Rect Window::referenceArea() const {
    const Letterbox b = pixelBox();
    // Rounds the same way as compose, so both rectangles agree when layer and frame have the same
    // size.
    const int x = static_cast<int>(std::lround(b.x)), y = static_cast<int>(std::lround(b.y));
    return {x, y, static_cast<int>(std::lround(b.x + b.width)) - x,
            static_cast<int>(std::lround(b.y + b.height)) - y};
}

bool Window::pollEvents(const std::function<void(const SDL_Event&)>& handle) {
    if (!window_) return true;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A close event counts only for this window's id. The loop still drains the queue
        // afterwards, and the handler receives the closing event too.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   e.window.windowID == id()))
            open = false;
        if (handle) handle(e);
    }
    return open;
}

bool Window::layerFitsFrame() const {
    return !layer_ || layer_->size() == gl_->size();
}

void Window::fitLayerToFrame() {
    if (layerFitsFrame()) return;
    std::string why;
    // Made before the old layer is dropped, so a failure leaves layer and renderer usable. Each
    // side is at least 1: a 0x540 frame asks for a 1x540 layer.
    auto fitted = UiLayer::create(*gl_, glm::max(gl_->size(), glm::ivec2(1)), why);
    if (!fitted) {
        // The old layer stays, stretched over the frame as it is.
        engine::Log::error("window: " + why);
        return;
    }
    // The assignment destroys the old layer, so renderer_ must be fetched anew at once.
    layer_ = std::move(fitted);
    renderer_ = layer_->renderer();
}

PaintedTiles* Window::paintedTiles() const {
    return layer_ ? &layer_->painted() : nullptr;
}

void Window::clear() {
    composed_ = false;
    if (layer_) {
        layer_->clear();
        return;
    }
    // A clip set while painting outlasts the frame; lifting it lets the next drawing start on the
    // whole target.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Window::present() {
    if (gl_) {
        compose();
        gl_->present();
        return;
    }
    SDL_RenderPresent(renderer_);
}

std::vector<uint8_t> Window::readPixels() {
    if (gl_) {
        compose();
        return gl_->readPixels();
    }
    const glm::ivec2 s = pixelSize();
    // Three bytes a pixel with no padding between rows: 960x540 takes 1,555,200 bytes, 2,880 a
    // row.
    std::vector<uint8_t> rgb(static_cast<size_t>(s.x) * static_cast<size_t>(s.y) * 3);
    if (rgb.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), s.x * 3) != 0) {
        engine::Log::error(std::string("window: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return rgb;
}

std::string Window::saveScreenshot(const std::filesystem::path& file) {
    const auto rgb = readPixels();
    // Must match the source readPixels used: with GL that is the frame, whose size the layer may
    // not share.
    const glm::ivec2 s = gl_ ? gl_->size() : pixelSize();
    if (rgb.empty()) return "screenshot: cannot read the frame";
    return writePng(file, s.x, s.y, rgb);
}

}  // namespace app

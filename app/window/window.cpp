#include "app/window/window.hpp"

#include <cmath>

#include "app/window/png_file.hpp"
#include "engine/log.hpp"

namespace app {

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    auto fail = [](const std::string& what) {
        engine::Log::error("window: " + what + ": " + SDL_GetError());
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0) {
        SDL_SetError("%dx%d", options.width, options.height);
        return fail("a window needs a positive size");
    }
    if (options.offscreen) {
        w->surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!w->surface_) return fail("cannot make an offscreen frame");
        w->renderer_ = SDL_CreateSoftwareRenderer(w->surface_);
        if (!w->renderer_) return fail("cannot draw offscreen");
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
        w->videoStarted_ = true;
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, SDL_WINDOW_RESIZABLE);
        if (!w->window_) return fail("cannot open a window");
        // The software renderer: the same pixels on every machine and run, the dummy driver included.
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!w->renderer_) return fail("cannot draw in the window");
    }
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    return w;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::id() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

glm::ivec2 Window::size() const {
    if (!window_) return {surface_->w, surface_->h};
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 s;
    SDL_GetRendererOutputSize(renderer_, &s.x, &s.y);
    return s;
}

SDL_Rect Window::referenceArea() const {
    const Letterbox b = pixelBox();
    const int x = static_cast<int>(std::lround(b.x)), y = static_cast<int>(std::lround(b.y));
    return {x, y, static_cast<int>(std::lround(b.x + b.width)) - x,
            static_cast<int>(std::lround(b.y + b.height)) - y};
}

bool Window::pollEvents(const std::function<void(const SDL_Event&)>& handle) {
    if (!window_) return true;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE &&
                                   e.window.windowID == id()))
            open = false;
        if (handle) handle(e);
    }
    return open;
}

void Window::clear() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void Window::present() {
    SDL_RenderPresent(renderer_);
}

std::vector<uint8_t> Window::readPixels() const {
    const glm::ivec2 s = pixelSize();
    std::vector<uint8_t> rgb(static_cast<size_t>(s.x) * static_cast<size_t>(s.y) * 3);
    if (rgb.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), s.x * 3) != 0) {
        engine::Log::error(std::string("window: cannot read the frame: ") + SDL_GetError());
        return {};
    }
    return rgb;
}

std::string Window::saveScreenshot(const std::filesystem::path& file) const {
    const auto rgb = readPixels();
    const glm::ivec2 s = pixelSize();
    if (rgb.empty()) return "screenshot: cannot read the frame";
    return writePng(file, s.x, s.y, rgb);
}

}  // namespace app

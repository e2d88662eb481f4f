#pragma once
// The game's window: a resizable 960x540 SDL window with a software renderer, into which the engine's
// reference resolution is letterboxed. It can also draw offscreen (no display needed), for the frames
// a headless run saves. The software renderer draws the same pixels on every run, which screenshots
// compare.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/window/letterbox.hpp"

namespace app {

struct WindowOptions {
    int width = 960;  // in window points
    int height = 540;
    std::string title = "horserace";
    bool offscreen = false;  // draw into memory at width x height: no display, no events
    // Draw the race in 3D with OpenGL ES 3 (the UI in a layer over it); where none can be had, one log
    // line says so and the window draws as without.
    bool threeD = false;
};

class GlContext;
class UiLayer;
class PaintedTiles;

class Window {
public:
    // Opens it; nullptr (and one log line saying why) when it cannot.
    static std::unique_ptr<Window> open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    GlContext* gl() const { return gl_.get(); }        // nullptr without 3D
    SDL_Window* sdlWindow() const { return window_; }  // nullptr offscreen
    uint32_t id() const;                               // the SDL window id of its events; 0 offscreen

    glm::ivec2 size() const;       // in window points (what mouse events report)
    glm::ivec2 pixelSize() const;  // in renderer pixels (what is drawn)
    Letterbox pointBox() const { return letterbox(float(size().x), float(size().y)); }
    Letterbox pixelBox() const { return letterbox(float(pixelSize().x), float(pixelSize().y)); }
    glm::vec2 toReference(glm::vec2 windowPoint) const { return app::toReference(pointBox(), windowPoint); }
    glm::vec2 toWindow(glm::vec2 referencePoint) const { return app::toWindow(pointBox(), referencePoint); }
    SDL_Rect referenceArea() const;  // the reference area in renderer pixels

    // Takes every pending event and hands each on; returns false once the player asked to close.
    bool pollEvents(const std::function<void(const SDL_Event&)>& handle);

    // With 3D, the interface is painted at the frame's own size (its pixels, a high-density screen's
    // included): false once the frame's size changed and the layer no longer fits it.
    bool layerFitsFrame() const;
    // Makes the layer again at the frame's size. Its renderer changes: whatever holds textures of the old
    // one lets go of them first.
    void fitLayerToFrame();

    // With 3D, where the interface's painter reports what it draws, so that the layer lays only that over
    // the 3D frame (UiPainter::reportTo); nullptr without 3D. It changes with fitLayerToFrame.
    PaintedTiles* paintedTiles() const;

    void clear();    // black everywhere: the bars stay so (with 3D: the UI layer clear, over black)
    void present();  // shows the frame (offscreen: nothing to show)

    // The frame drawn so far as RGB bytes, rows top down (pixelSize() pixels; with 3D, the GL frame's).
    std::vector<uint8_t> readPixels();
    // Saves the frame drawn so far as a PNG file; an empty string, or one line saying what went wrong.
    std::string saveScreenshot(const std::filesystem::path& file);

private:
    Window() = default;
    bool startGl(const WindowOptions& options, std::string& why);
    std::unique_ptr<GlContext> openGlWindow(const WindowOptions& options, std::string& why);
    void compose();  // with 3D: lays the UI layer over the 3D frame, once a frame

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<GlContext> gl_;
    std::unique_ptr<UiLayer> layer_;
    bool composed_ = false;
};

}  // namespace app

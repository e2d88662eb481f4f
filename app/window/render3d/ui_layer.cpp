#include "app/window/render3d/ui_layer.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/window/render3d/gl.hpp"
#include "app/window/render3d/shaders.hpp"

namespace app {

std::unique_ptr<UiLayer> UiLayer::create(GlContext& gl, glm::ivec2 size, std::string& why) {
    std::unique_ptr<UiLayer> layer(new UiLayer(gl, size));
    // Bytes R, G, B, A in memory: what GL ES takes without an extension.
    layer->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!layer->surface_) {
        why = std::string("cannot make the UI layer: ") + SDL_GetError();
        return nullptr;
    }
    layer->renderer_ = SDL_CreateSoftwareRenderer(layer->surface_);
    if (!layer->renderer_) {
        why = std::string("cannot draw the UI layer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(layer->renderer_, SDL_BLENDMODE_BLEND);
    gl.makeCurrent();
    if (!layer->program_.build(shaders::kLayerVertex, shaders::kLayerFragment, why)) return nullptr;
    glGenTextures(1, &layer->texture_);
    glBindTexture(GL_TEXTURE_2D, layer->texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &layer->vao_);
    glGenBuffers(1, &layer->vbo_);
    return layer;
}

UiLayer::~UiLayer() {
    gl_.makeCurrent();
    if (texture_) glDeleteTextures(1, &texture_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void UiLayer::clear() {
    if (painted_.followed()) {
        SDL_RenderFlush(renderer_);
        const std::vector<SDL_Rect> drawn = painted_.rects();
        SDL_SetClipRect(surface_, nullptr);  // the renderer may have left its last clip on the surface
        SDL_FillRects(surface_, drawn.data(), static_cast<int>(drawn.size()), 0);
        painted_.clear();
        return;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void UiLayer::compose(const SDL_Rect& from, const SDL_Rect& to) {
    SDL_RenderFlush(renderer_);
    gl_.bindFrame();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface_->pitch / 4);
    // Pixel for pixel, the parts drawn on alone; stretched (a layer that could not follow the frame's
    // size), the whole of it, filtered.
    const bool alone = painted_.followed() && from.w == to.w && from.h == to.h;
    std::vector<SDL_Rect> parts;
    if (alone) {
        // A tile drawn on that is still clear everywhere (the corners round a circle, the gaps in a
        // line of text) would add nothing: it is neither uploaded nor laid on, nor cleared next frame.
        painted_.keepOnly([&](const SDL_Rect& tile) { return !isClear(tile); });
        for (const SDL_Rect& drawn : painted_.rects()) {
            SDL_Rect part;
            if (SDL_IntersectRect(&drawn, &from, &part)) parts.push_back(part);
        }
    } else {
        parts.push_back(from);
    }
    // Every part is uploaded before any is drawn, and all are drawn in one call: a software driver
    // finishes the frame drawn so far before it changes a texture that a pending draw reads.
    corners_.clear();
    for (const SDL_Rect& part : parts) {
        upload(part);
        addCorners(part, from, to);
    }
    // Pixel for pixel, each pixel reads the middle of its texel: filtering would only blend it with
    // weights of nothing, at a software rasteriser's cost of four reads a pixel.
    const GLint filter = alone ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (corners_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(glm::vec4)),
                 corners_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size()));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDisable(GL_BLEND);
}

bool UiLayer::isClear(const SDL_Rect& part) const {
    const size_t row = static_cast<size_t>(part.w) * 4;
    for (int y = part.y; y < part.y + part.h; ++y) {
        const auto* pixels = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + part.x * 4;
        // Clear is every byte 0: the colour is premultiplied, and a colour under no alpha would still be
        // added.
        if (pixels[0] != 0 || std::memcmp(pixels, pixels + 1, row - 1) != 0) return false;
    }
    return true;
}

void UiLayer::upload(const SDL_Rect& part) {
    // The upload reaches a pixel past the part where the layer has one, so that the filtering at its
    // edges reads this frame's pixels (clear ones) as a whole upload would.
    const SDL_Rect layer{0, 0, surface_->w, surface_->h};
    const SDL_Rect wider{part.x - 1, part.y - 1, part.w + 2, part.h + 2};
    SDL_Rect sent;
    if (!SDL_IntersectRect(&wider, &layer, &sent)) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, sent.x, sent.y, sent.w, sent.h, GL_RGBA, GL_UNSIGNED_BYTE,
                    static_cast<const uint8_t*>(surface_->pixels) + sent.y * surface_->pitch + sent.x * 4);
}

void UiLayer::addCorners(const SDL_Rect& part, const SDL_Rect& from, const SDL_Rect& to) {
    // The part's place in `to`, whose rows run bottom up; `to` is `from` scaled.
    const float sx = static_cast<float>(to.w) / static_cast<float>(from.w);
    const float sy = static_cast<float>(to.h) / static_cast<float>(from.h);
    const int x = to.x + static_cast<int>(std::lround(static_cast<float>(part.x - from.x) * sx));
    const int y =
        to.y + static_cast<int>(std::lround(static_cast<float>(from.y + from.h - part.y - part.h) * sy));
    const int w = static_cast<int>(std::lround(static_cast<float>(part.w) * sx));
    const int h = static_cast<int>(std::lround(static_cast<float>(part.h) * sy));
    // In clip space of the frame, and in shares of the layer (its rows top down).
    const glm::vec2 frame = gl_.size(), size(surface_->w, surface_->h);
    const glm::vec2 low = glm::vec2(x, y) / frame * 2.0f - 1.0f,
                    high = glm::vec2(x + w, y + h) / frame * 2.0f - 1.0f;
    const glm::vec2 uvLow = glm::vec2(part.x, part.y + part.h) / size,
                    uvHigh = glm::vec2(part.x + part.w, part.y) / size;
    const glm::vec4 a(low, uvLow), b(high.x, low.y, uvHigh.x, uvLow.y), c(high, uvHigh),
        d(low.x, high.y, uvLow.x, uvHigh.y);
    corners_.insert(corners_.end(), {a, b, c, a, c, d});
}

}  // namespace app

#include "app/window/render3d/ui_layer.hpp"

#include "app/window/render3d/gl.hpp"
#include "app/window/render3d/shaders.hpp"

namespace app {

std::unique_ptr<UiLayer> UiLayer::create(GlContext& gl, glm::ivec2 size, std::string& why) {
    std::unique_ptr<UiLayer> layer(new UiLayer(gl));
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
    layer->uSource_ = layer->program_.uniform("uSource");
    glGenTextures(1, &layer->texture_);
    glBindTexture(GL_TEXTURE_2D, layer->texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &layer->vao_);
    return layer;
}

UiLayer::~UiLayer() {
    gl_.makeCurrent();
    if (texture_) glDeleteTextures(1, &texture_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void UiLayer::clear() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void UiLayer::compose(const SDL_Rect& from, const SDL_Rect& to) {
    SDL_RenderFlush(renderer_);
    gl_.bindFrame();
    glViewport(to.x, to.y, to.w, to.h);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface_->pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, surface_->w, surface_->h, GL_RGBA, GL_UNSIGNED_BYTE,
                    surface_->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    const glm::vec2 size(surface_->w, surface_->h);
    program_.set(uSource_, glm::vec4(glm::vec2(from.x, from.y) / size, glm::vec2(from.w, from.h) / size));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace app

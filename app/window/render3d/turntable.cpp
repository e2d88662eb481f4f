/*
 * Shows a turning horse inside the 2D UI by drawing it with GL and handing the painter an SDL
 * texture. A picture's rectangle and the clock give the size and the turn; the horse is drawn into
 * an offscreen target, read back into a pixel buffer, copied into the texture and painted. Target,
 * texture and buffer are kept between calls, so callers with different sizes share them in turn.
 */
#include "app/window/render3d/turntable.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/window/render3d/gl.hpp"
#include "app/window/render3d/horse_looks.hpp"
#include "content/horse_identity.hpp"
#include "engine/ui.hpp"

namespace app {
namespace {

const glm::vec3 kStandingEye{4.0f, 2.1f, 1.3f};  // ahead and to the side, a little above the back
const glm::vec3 kSideEye{4.2f, 1.5f, 0.0f};      // square to its side: a moving horse's stride shows

}  // namespace

Turntable::~Turntable() {
    gl_.makeCurrent();  // for the target's buffers, freed after this
    if (texture_) SDL_DestroyTexture(texture_);
}

// Gives -1 when the object has no identity or its role is not Picture.
int Turntable::storeHorseOf(const engine::Object& object) {
    const auto* identity = object.getComponent<content::HorseIdentity>();
    return identity && identity->role == content::HorseIdentity::Role::Picture ? identity->storeIndex : -1;
}

void Turntable::makeTarget(glm::ivec2 size, SDL_Renderer* renderer) {
    // The picture handed to the painter follows the target's size and the painter's renderer.
    if (!target_.bind(size) && renderer == textureOwner_) return;
    if (texture_) SDL_DestroyTexture(texture_);
    // On a little-endian machine this format lies in memory as R, G, B, A, the order glReadPixels
    // writes below, so rows copy unchanged. SDL_LockTexture needs streaming access.
    texture_ =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
    textureOwner_ = renderer;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

void Turntable::paint(const engine::Object& image, int horse, double seconds, UiPainter& painter) {
    const engine::Image* picture = image.getComponent<engine::Image>();
    if (!picture) return;
    const float turn = std::fmod(static_cast<float>(seconds) * kDegreesPerSecond, 360.0f);
    paintHorse(storeHorseLook(horse), 0.0f, Gait::Stand, turn, picture->rect, painter);
}

void Turntable::paintHorse(const HorseLook& look, float phase, Gait gait, float turnDegrees,
                           const engine::Rect& r, UiPainter& painter) {
    const float scale = painter.box().scale;
    // Sized in output pixels: 100 by 50 at scale 1.5 gives 150 by 75. Fractions are cut off, and
    // an empty rectangle still gives 1 by 1.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::vec2(r.width, r.height) * scale), glm::ivec2(1));
    gl_.makeCurrent();
    makeTarget(size, painter.renderer());
    if (!texture_) return;
    renderer_.drawHorseAlone(look, phase, gait, gait == Gait::Stand ? kStandingEye : kSideEye, turnDegrees,
                             size);
    pixels_.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL's rows run bottom up; the texture's top down.
    void* to = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &to, &pitch) != 0) return;
    const size_t row = static_cast<size_t>(size.x) * 4;
    // With three rows, y = 0 takes source row 2. The destination steps by pitch, which may be
    // wider than a row.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(static_cast<uint8_t*>(to) + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                    &pixels_[static_cast<size_t>(size.y - 1 - y) * row], row);
    SDL_UnlockTexture(texture_);
    painter.drawTexture(texture_, r);
}

}  // namespace app

#include "app/window/render3d/frame_target.hpp"

#include "app/window/render3d/gl.hpp"

namespace app {

bool FrameTarget::bind(glm::ivec2 size, int samples) {
    if (!frame_) {
        glGenFramebuffers(1, &frame_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    if (size == size_ && samples == samples_) return false;
    size_ = size;
    samples_ = samples;
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    // Depth alone, as floats: nothing uses a stencil, and a software rasteriser then writes a pixel's
    // depth as it compares it, with no stencil bits to keep and no conversion to fixed point. Where
    // such a frame cannot be drawn into, 24 bits of depth.
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT32F, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (!complete())
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
    return true;
}

bool FrameTarget::complete() const {
    return frame_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void FrameTarget::release() {
    if (!frame_) return;
    glDeleteFramebuffers(1, &frame_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    frame_ = colour_ = depth_ = 0;
    size_ = {0, 0};
    samples_ = 0;
}

}  // namespace app

/*
 * Makes the framebuffers that a picture passes through and copies colour between them. What needs
 * smoothing is drawn into the multisampled buffer; Resolve brings it to the plain texture, and
 * from there to the window when the surface is in it. KeepStill and ResolveMoving smooth it into
 * pictures of their own instead, made at the first call. Copies change the framebuffer bindings,
 * so bind a target again before drawing on.
 */
#include "platform/desktop/gl/GlSurface.h"

#include <stdexcept>

#include <fmt/core.h>

namespace platform {
namespace {

constexpr int kSamples = 4;  // the most that every OpenGL ES 3 driver offers

// Checks whichever framebuffer is bound, so call it after the attachments and before binding
// another.
void RequireComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw {}x{} pixels", width, height));
    }
}

}  // namespace

GlPicture::GlPicture(int width, int height, bool hasDepth) : m_width(width), m_height(height) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_buffer.Id());
    glBindTexture(GL_TEXTURE_2D, m_color.Id());
    // Immutable storage of one level keeps the texture complete even with the default mipmapping
    // filter, so none is set here.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.Id(), 0);
    if (hasDepth) {
        glBindTexture(GL_TEXTURE_2D, m_depth.Id());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
        // Read texel by texel: a depth texture is not even complete with another filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_depth.Id(), 0);
    }
    RequireComplete(width, height);
}

void GlPicture::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_buffer.Id());
    glViewport(0, 0, m_width, m_height);
}

// Framebuffer 0 is the window's own. The plain one already has its name here, because m_plain is
// declared before m_picture.
GlSurface::GlSurface(int width, int height, bool inWindow)
    : m_width(width), m_height(height), m_picture(inWindow ? 0 : m_plain.Id()) {
    glBindTexture(GL_TEXTURE_2D, m_texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);

    BindMultisampled();
    Attach(m_multisampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    Attach(m_multisampledDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, kSamples);
    RequireComplete(width, height);

    glBindFramebuffer(GL_FRAMEBUFFER, m_plain.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Id(), 0);
    // With 0 samples this is an ordinary renderbuffer, matching the texture beside it: attachments
    // of one framebuffer must agree in their samples.
    Attach(m_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    RequireComplete(width, height);
    glClearColor(0, 0, 0, 0);
    // New storage has undefined contents, so the texture starts out transparent.
    glClear(GL_COLOR_BUFFER_BIT);
    Bind();
}

void GlSurface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture);
    glViewport(0, 0, m_width, m_height);
}

void GlSurface::BindMultisampled() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_multisampled.Id());
    glViewport(0, 0, m_width, m_height);
}

void GlSurface::Resolve() const {
    // The window's pixels may be laid out otherwise, and smoothing copies only between the same layouts.
    Copy(m_multisampled.Id(), m_plain.Id());
    if (InWindow()) Copy(m_plain.Id(), m_picture);
}

void GlSurface::KeepStill(const std::optional<Rect>& part) {
    if (!m_still) m_still = std::make_unique<GlPicture>(m_width, m_height, true);
    // Only colour is copied; the still picture's depth stays as it was until the caller draws it.
    part ? Copy(m_multisampled.Id(), m_still->FramebufferId(), *part)
         : Copy(m_multisampled.Id(), m_still->FramebufferId());
    m_still->Bind();
}

void GlSurface::ResolveMoving(const std::vector<Rect>& parts) {
    if (!m_moving) m_moving = std::make_unique<GlPicture>(m_width, m_height);
    // Pixels outside the parts keep what the layer held before.
    for (const Rect& part : parts) Copy(m_multisampled.Id(), m_moving->FramebufferId(), part);
}

void GlSurface::CopyToWindow() const {
    if (!InWindow()) Copy(m_plain.Id(), 0);
}

Bitmap GlSurface::ReadPixels() const {
    // Starting with a size_t keeps the product from overflowing an int. Rows arrive bottom first,
    // as OpenGL counts them.
    Bitmap bitmap{m_width, m_height, std::vector<std::uint8_t>(std::size_t{4} * m_width * m_height)};
    Bind();
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    return bitmap;
}

void GlSurface::Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void GlSurface::Copy(GLuint from, GLuint to, const Rect& part) const {
    // Edges go to whole pixels: 10.4 to 20.6 becomes 10 to 21, which copies columns 10 to 20. Both
    // sides get the same numbers, since a multisampled copy can neither move nor scale.
    const glm::ivec2 min = glm::round(part.Min());
    const glm::ivec2 max = glm::round(part.Max());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void GlSurface::Copy(GLuint from, GLuint to) const {
    Copy(from, to, Rect{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)});
}

}  // namespace platform

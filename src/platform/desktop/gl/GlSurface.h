#pragma once

#include "platform/desktop/gl/GlObject.h"
#include "platform/render/assets/Bitmap.h"

namespace platform {

// Something to draw on: a texture, and a multisampled twin for the part of a picture whose edges need
// smoothing. The UI has no such edges and goes straight to the texture, at a fraction of the cost.
class GlSurface {
public:
    GlSurface(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    GLuint TextureId() const { return m_texture.Id(); }

    void Bind() const;
    void BindMultisampled() const;
    // Replaces the texture's pixels with the multisampled ones.
    void Resolve() const;
    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) const;
    void Copy(GLuint from, GLuint to) const;

    int m_width;
    int m_height;
    GlTexture m_texture;
    GlRenderbuffer m_depth, m_multisampledColor, m_multisampledDepth;
    GlFramebuffer m_plain, m_multisampled;
};

}  // namespace platform

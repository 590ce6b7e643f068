#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/desktop/gl/GlObject.h"
#include "platform/render/assets/Bitmap.h"

namespace platform {

// A picture of four bytes a pixel that can be drawn into and copied.
class GlPicture {
public:
    GlPicture(int width, int height);

    GLuint TextureId() const { return m_color.Id(); }
    GLuint FramebufferId() const { return m_buffer.Id(); }
    void Bind() const;

private:
    int m_width;
    int m_height;
    GlTexture m_color;
    GlFramebuffer m_buffer;
};

// Something to draw on: a texture, and a multisampled twin for the part of a picture whose edges need
// smoothing. The UI has no such edges and goes straight to the texture, at a fraction of the cost.
//
// A software rasteriser pays dearly for every multisampled pixel. So the part of a picture that does not
// change can be kept, smoothed, and only the parts where something moves drawn again in the twin and
// smoothed into the texture.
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
    // The same in these parts only.
    void Resolve(const std::vector<Rect>& parts) const;

    // Keeps the multisampled pixels, smoothed. The first call makes room for them.
    void Keep();
    // Replaces the texture's pixels with the kept ones.
    void RestoreKept() const;
    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) const;
    void Copy(GLuint from, GLuint to) const;
    void Copy(GLuint from, GLuint to, const Rect& part) const;

    int m_width;
    int m_height;
    GlTexture m_texture;
    GlRenderbuffer m_depth, m_multisampledColor, m_multisampledDepth;
    GlFramebuffer m_plain, m_multisampled;
    std::unique_ptr<GlPicture> m_kept;
};

}  // namespace platform

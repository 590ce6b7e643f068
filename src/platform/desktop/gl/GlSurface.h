#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/desktop/gl/GlObject.h"
#include "platform/render/assets/Bitmap.h"

namespace platform {

// A picture of four bytes a pixel that can be drawn into and copied, with its depth if asked.
class GlPicture {
public:
    GlPicture(int width, int height, bool hasDepth = false);

    GLuint TextureId() const { return m_color.Id(); }
    GLuint DepthTextureId() const { return m_depth.Id(); }
    GLuint FramebufferId() const { return m_buffer.Id(); }
    void Bind() const;

private:
    int m_width;
    int m_height;
    GlTexture m_color, m_depth;
    GlFramebuffer m_buffer;
};

// Something to draw on: a texture, or the window itself, and a multisampled twin for the part of a picture
// whose edges need smoothing. The UI has no such edges and goes straight to the picture, at a fraction of
// the cost.
//
// A software rasteriser pays dearly for every multisampled pixel. So what keeps still is kept, smoothed, as
// a picture of its own with the depth of each pixel's centre, from which each picture starts. What moves is
// drawn on a clear layer in the twin, smoothed, and laid over it.
class GlSurface {
public:
    // In the window, the surface draws into the window's own buffer, which must keep its picture from one
    // swap to the next and have a depth buffer.
    GlSurface(int width, int height, bool inWindow = false);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The picture as a texture, for a surface that is not in the window.
    GLuint TextureId() const { return m_texture.Id(); }
    bool InWindow() const { return m_picture == 0; }

    void Bind() const;
    void BindMultisampled() const;
    // Replaces the texture's pixels with the multisampled ones.
    void Resolve() const;

    // Keeps the multisampled pixels, smoothed, as the still picture, or as this part of it, and binds it,
    // for its depth to be drawn. The first call makes room for it.
    void KeepStill(const std::optional<Rect>& part = std::nullopt);
    const GlPicture& Still() const { return *m_still; }
    // Smooths the multisampled pixels in these parts into the moving layer.
    void ResolveMoving(const std::vector<Rect>& parts);
    const GlPicture& Moving() const { return *m_moving; }
    // Puts the picture in the window's buffer, where it is not drawn there already.
    void CopyToWindow() const;
    Bitmap ReadPixels() const;

private:
    void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) const;
    // The colour of the whole picture, or of a part of it.
    void Copy(GLuint from, GLuint to) const;
    void Copy(GLuint from, GLuint to, const Rect& part) const;

    int m_width;
    int m_height;
    GlTexture m_texture;
    GlRenderbuffer m_depth, m_multisampledColor, m_multisampledDepth;
    GlFramebuffer m_plain, m_multisampled;
    GLuint m_picture;  // the framebuffer that holds the picture: the plain one or the window's
    std::unique_ptr<GlPicture> m_still, m_moving;
};

}  // namespace platform

/*
 * Ties a name's life to an object: the constructor generates it and the destructor deletes it.
 * Moves leave each name with one owner.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace platform {

// Owns one OpenGL name, which must be dropped while its context is still current.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &m_id); }
    // The source keeps 0, which the glDelete functions silently ignore.
    GlObject(GlObject&& other) noexcept : m_id(std::exchange(other.m_id, 0)) {}
    // The swap leaves the old name to the other object, whose destructor deletes it.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~GlObject() { Delete(1, &m_id); }

    GLuint Id() const { return m_id; }

private:
    GLuint m_id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace platform

#pragma once

#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/core/Math.h"

namespace platform {

// A linked pair of shaders.
class GlProgram {
public:
    // `defines` goes in front of both sources. Throws with the compiler's words when they do not build.
    GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(m_id); }

    // The program must be in use. A uniform that it does not have is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    void Attach(GLenum stage, const std::string& source) const;

    GLuint m_id;
};

}  // namespace platform

/*
 * Builds an OpenGL program from two sources and sets its uniforms by name. The constructor puts
 * the same prelude before both, lets Attach compile each one, then links; a failed compilation or
 * link throws with the driver's log. Set looks a location up at each call and writes to the
 * program in use.
 */
#include "platform/desktop/gl/GlProgram.h"

#include <array>
#include <stdexcept>

namespace platform {

GlProgram::GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource)
    : m_id(glCreateProgram()) {
    // GLSL wants #version before anything else, so the defines follow it. The last newline keeps a
    // closing #define from swallowing the first line of the source.
    const std::string prelude = "#version 300 es\nprecision highp float;\n" + std::string(defines) + '\n';
    Attach(GL_VERTEX_SHADER, prelude + std::string(vertexSource));
    Attach(GL_FRAGMENT_SHADER, prelude + std::string(fragmentSource));
    glLinkProgram(m_id);

    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(m_id, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot link a shader: ") + log.data());
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_id);
}

void GlProgram::Set(const char* uniform, int value) const {
    // For a name that the linked program lacks the location is -1, which glUniform skips without
    // an error.
    glUniform1i(glGetUniformLocation(m_id, uniform), value);
}

void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(m_id, uniform), value);
}

void GlProgram::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(m_id, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(m_id, uniform), 1, GL_FALSE, &value[0][0]);
}

void GlProgram::Attach(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(m_id, shader);
    glDeleteShader(shader);  // it lives on for as long as it is attached

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("cannot compile a shader: ") + log.data());
    }
}

}  // namespace platform

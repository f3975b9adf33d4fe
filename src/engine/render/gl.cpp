/*
 * Builds shader programs and off-screen targets with plain GL calls. A program is compiled,
 * attached and linked without a stop, and only the link status decides whether it failed, so the
 * compile logs gathered on the way are reported together with the link's own. A new target leaves
 * its framebuffer bound.
 */
#include "engine/render/gl.hpp"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

using Message = std::array<char, 2048>;

void AttachShader(GLuint program, GLenum stage, std::string_view source, std::string& problems) {
    // The version directive must come first in the text, and fragment shaders have no default
    // precision for floats.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}", source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    // Filled with zeros, so a shader without a log adds an empty string. A longer log is cut to
    // fit.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    problems += message.data();
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.
}

// Works on whichever framebuffer is bound, so the caller binds its own first.
void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, const glm::ivec2& size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

} // namespace

void FloatAttribute(GLuint location, int floats, size_t stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // GL records the array buffer that is bound at this moment, within the vertex array that is
    // bound too.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
    glVertexAttribDivisor(location, divisor);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _id(glCreateProgram()) {
    std::string problems;
    AttachShader(_id, GL_VERTEX_SHADER, vertexSource, problems);
    AttachShader(_id, GL_FRAGMENT_SHADER, fragmentSource, problems);
    glLinkProgram(_id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(_id, message.size(), nullptr, message.data());
        // A constructor that throws gets no destructor call, so the program is deleted here, once
        // its log is read.
        glDeleteProgram(_id);
        throw std::runtime_error(fmt::format("A shader does not compile: {}{}", problems, message.data()));
    }
}

RenderTarget::RenderTarget(const glm::ivec2& size, int samples, GLenum colorFormat) : _size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    Attach(_color, GL_COLOR_ATTACHMENT0, colorFormat, size, samples);
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics device cannot draw {} by {} pixels.", size.x, size.y));
    }
}

} // namespace Engine::Gl

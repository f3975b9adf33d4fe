#pragma once

#include "engine/core/math.hpp"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

/// Owners of GL objects, for the engine's own drawing code. Each needs the window's context from start to end.
namespace Engine::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &_id); }
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~Handle() { Delete(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces what it holds.
template <class T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// A place in a bound buffer, as GL wants it.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader input with floats from the bound array buffer. A divisor of 1 advances it per instance.
void FloatAttribute(GLuint location, int floats, size_t stride, size_t offset, GLuint divisor = 0);

class Program {
public:
    /// The sources come without a version line or a default precision. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_id); }

    void Use() const { glUseProgram(_id); }

    // The program must be in use.
    void Set(const char* name, int value) const { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Location(name), value); }
    void Set(const char* name, const Vec2& value) const { glUniform2fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Vec3& value) const { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Vec4& value) const { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Location(name), 1, false, &value[0].x); }

private:
    GLint Location(const char* name) const { return glGetUniformLocation(_id, name); }

    GLuint _id = 0;
};

/// Colour and depth to draw into, away from the screen.
class RenderTarget {
public:
    /// Without samples there is no anti-aliasing. Throws when the device cannot make it.
    RenderTarget(const glm::ivec2& size, int samples, GLenum colorFormat);

    GLuint Id() const { return _framebuffer.Id(); }
    const glm::ivec2& Size() const { return _size; }

private:
    glm::ivec2 _size;
    Renderbuffer _color;
    Renderbuffer _depth;
    Framebuffer _framebuffer;
};

} // namespace Engine::Gl

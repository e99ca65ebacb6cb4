#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/base/math.h"

namespace mt {

/// Owns one GL object.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Every sampler of every shader has a texture unit to itself, by its name.
enum class Sampler {
    BaseMap,
    NormalMap,
    Mottle,
    Clusters,
    Lights,
    SunShadow,
    LocalShadows,
    Roofs,
    Source,
    Bloom,
    Setup
};

/// Leaves the unit active. `Sampler::Setup` is read by no shader, so textures are filled there.
void Bind(Sampler sampler, GLuint texture, GLenum kind = GL_TEXTURE_2D);
/// Sets the filters and the wrapping of the bound texture.
void SetSampling(GLenum minify, GLenum magnify, GLenum wrap, GLenum kind = GL_TEXTURE_2D);
/// One level, clamped at its edges, and left bound.
GlTexture MakeTexture(GLenum format, Int2 size, GLenum filter);

void SetEnabled(GLenum capability, bool enabled);

/// Replaces a buffer's content and leaves it bound.
template <class Items>
void Upload(GLenum kind, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
    const auto bytes = std::as_bytes(std::span(items));
    glBindBuffer(kind, buffer);
    glBufferData(kind, std::ssize(bytes), bytes.data(), usage);
}

/// GL takes an offset into the bound buffer in the guise of a pointer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Reads an attribute from the bound array buffer. Integers arrive scaled to 0..1 or -1..1.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

}  // namespace mt

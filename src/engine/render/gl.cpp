/*
 * Thin helpers over GL's bound state: textures are set up through the active unit, and attributes
 * through the bound array buffer, so binding comes first.
 */
#include "engine/render/gl.h"

namespace mt {

void Bind(Sampler sampler, GLuint texture, GLenum kind) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(sampler));
    glBindTexture(kind, texture);
}

void SetSampling(GLenum minify, GLenum magnify, GLenum wrap, GLenum kind) {
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minify));
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnify));
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

GlTexture MakeTexture(GLenum format, Int2 size, GLenum filter) {
    GlTexture texture;
    Bind(Sampler::Setup, texture);
    // This storage is immutable: a new size or format needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(filter, filter, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Whatever is not float is normalised, so an unsigned byte of 255 reaches the shader as 1. The
    // buffer bound now is recorded with the attribute.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), BufferOffset(offset));
}

}  // namespace mt

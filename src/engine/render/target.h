#pragma once

#include <optional>

#include "engine/graphics/texture.h"
#include "engine/render/gl.h"

namespace mt {

/// Somewhere to draw: a framebuffer, of which 0 is the screen.
struct Destination {
    GLuint framebuffer = 0;
    Int2 size;

    void Use() const;
    /// Of 8-bit colours only. The picture is opaque.
    Bitmap Read() const;
};

/// A texture to draw into and then read from.
class ColorTarget {
public:
    ColorTarget(Int2 size, GLenum format);

    Destination AsDestination() const { return {_framebuffer, _size}; }
    Int2 Size() const { return _size; }
    GLuint Texture() const { return _texture; }

private:
    Int2 _size;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
};

/// What the scene is drawn into: light and depth, multisampled if asked.
class SceneTarget {
public:
    SceneTarget(Int2 size, GLenum format, int samples);

    Int2 Size() const { return _color.Size(); }
    int Samples() const { return _samples; }
    Destination AsDestination() const;
    /// The finished picture, with its samples merged.
    const ColorTarget& Resolve() const;

private:
    ColorTarget _color;
    int _samples;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _sampledColor;
    GlRenderbuffer _depth;
};

}  // namespace mt

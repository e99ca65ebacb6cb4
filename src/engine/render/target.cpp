/*
 * Sets up framebuffers to draw into and read back. With more than one sample, the scene goes to
 * multisampled renderbuffers and `Resolve` copies the colour into the texture; otherwise it is
 * drawn into the texture directly and `Resolve` only returns it.
 */
#include "engine/render/target.h"

namespace mt {
namespace {

// Attaches to whichever framebuffer is bound at the time, so the caller binds it first.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void Destination::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

Bitmap Destination::Read() const {
    Bitmap bitmap = Bitmap::Filled(size.x, size.y);
    Use();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

ColorTarget::ColorTarget(Int2 size, GLenum format) : _size(size), _texture(MakeTexture(format, size, GL_LINEAR)) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

SceneTarget::SceneTarget(Int2 size, GLenum format, int samples) : _color(size, format), _samples(samples) {
    // With one sample this binds the colour target's own framebuffer, so the depth buffer is
    // attached beside its texture.
    AsDestination().Use();
    if (samples > 1) Attach(GL_COLOR_ATTACHMENT0, _sampledColor, format, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT32F, size, samples);
}

Destination SceneTarget::AsDestination() const {
    return _samples > 1 ? Destination{_framebuffer, Size()} : _color.AsDestination();
}

const ColorTarget& SceneTarget::Resolve() const {
    if (_samples > 1) {
        const Int2 size = Size();
        _color.AsDestination().Use();
        // Has to follow `Use`, which binds the colour target for reading as well as drawing.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return _color;
}

}  // namespace mt

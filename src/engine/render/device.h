#pragma once

#include <string>

#include "engine/render/gl.h"

namespace mt {

/// What the current GL context can do, and can afford.
struct Device {
    explicit Device(void* (*findFunction)(const char*));

    std::string name;
    bool isSoftware = false;
    GLenum sceneFormat = GL_SRGB8_ALPHA8;  ///< Floating point, where that can be drawn to.
    int maxSamples = 1;
    float maxAnisotropy = 1;
    float maxRenderScale = 1;

    /// Where it can, a device clips depth to 0..1 instead of -1..1, which keeps a reversed depth exact far away.
    bool HasExactDepth() const { return _clipControl != nullptr; }
    void UseExactDepth(bool use) const;

private:
    void (*_clipControl)(GLenum origin, GLenum depth) = nullptr;
};

}  // namespace mt

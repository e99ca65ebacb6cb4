/*
 * Probes the current GL context once, at construction, and keeps the results as limits for the
 * renderer. A software rasteriser leaves early with the modest defaults, but only after the scene
 * format and depth control are settled.
 */
#include "engine/render/device.h"

#include <GLES2/gl2ext.h>

#include <string_view>

namespace mt {
namespace {

constexpr std::string_view SoftwareNames[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
constexpr float HighestRenderScale = 2;
constexpr float HighestAnisotropy = 8;

std::string Query(GLenum what) {
    const GLubyte* text = glGetString(what);
    // A std::string must not be built from null, which glGetString gives on error.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

Device::Device(void* (*findFunction)(const char*)) : name(Query(GL_RENDERER)) {
    const auto has = [extensions = Query(GL_EXTENSIONS) + ' '](const std::string& extension) {
        // The trailing space stops a name from matching the start of a longer one.
        return extensions.find(extension + ' ') != std::string::npos;
    };
    if (has("GL_EXT_color_buffer_half_float") || has("GL_EXT_color_buffer_float")) sceneFormat = GL_RGBA16F;
    if (has("GL_EXT_clip_control")) {
        _clipControl = reinterpret_cast<decltype(_clipControl)>(findFunction("glClipControlEXT"));
    }

    isSoftware = std::ranges::any_of(SoftwareNames, [&](auto part) { return name.find(part) != std::string::npos; });
    if (isSoftware) return;  // Each of the rest can triple its frame time.

    maxRenderScale = HighestRenderScale;
    // Needs the final sceneFormat. GL lists sample counts in descending order, so the first is the
    // highest.
    glGetInternalformativ(GL_RENDERBUFFER, sceneFormat, GL_SAMPLES, 1, &maxSamples);
    if (has("GL_EXT_texture_filter_anisotropic")) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy);
    maxAnisotropy = std::min(maxAnisotropy, HighestAnisotropy);
}

void Device::UseExactDepth(bool use) const {
    if (_clipControl) _clipControl(GL_LOWER_LEFT_EXT, use ? GL_ZERO_TO_ONE_EXT : GL_NEGATIVE_ONE_TO_ONE_EXT);
}

}  // namespace mt

#include "engine/render/resources.h"

#include <GLES2/gl2ext.h>

namespace mt {

Resources::Resources(const Device& device)
    : _device(device), _white(Share(Bitmap::Filled(1, 1, ToPixel(Colors::White)), SpriteSampling)) {}

const GpuMesh& Resources::Of(const MeshPtr& mesh) {
    return _meshes.try_emplace(mesh.get(), mesh).first->second.copy;
}

GLuint Resources::Of(const TexturePtr& texture) {
    if (!texture || texture->Pixels().IsEmpty()) return Of(_white);
    TextureCopy& entry = _textures[texture.get()];
    if (std::exchange(entry.revision, texture->Revision()) != texture->Revision()) {
        entry.original = texture;
        Fill(entry.copy, *texture);
    }
    return entry.copy;
}

void Resources::Refresh(const Quality& quality) {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);

    const bool anisotropic = quality.anisotropicFiltering && _device.maxAnisotropy > 1;
    if (_halfSize != quality.halfSizeTextures || _anisotropic != anisotropic) _textures.clear();
    _halfSize = quality.halfSizeTextures;
    _anisotropic = anisotropic;
}

void Resources::Fill(GLuint copy, const Texture& texture) const {
    // Colours stay in sRGB and the shaders convert them: plain bytes filter far faster in software.
    Bind(Sampler::Setup, copy);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().pixels.data());
    const Sampling sampling = texture.HowSampled();
    const GLenum wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (!sampling.mipMaps) return SetSampling(GL_LINEAR, GL_LINEAR, wrap);

    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(_device.isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, wrap);
    // Only tiled surfaces give up detail. Glyphs and maps have to stay legible.
    if (_halfSize && sampling.repeats) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, 1);
    if (_anisotropic) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, _device.maxAnisotropy);
}

}  // namespace mt

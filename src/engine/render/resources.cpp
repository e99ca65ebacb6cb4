#include "engine/render/resources.h"

#include <GLES2/gl2ext.h>

#include "engine/base/tasks.h"

namespace mt {
namespace {

constexpr float NoLeastLevel = -1000;

}  // namespace

Resources::Resources(const Device& device)
    : _device(device), _white(Share(Bitmap::Filled(1, 1, ToPixel(Colors::White)), SpriteSampling)) {}

const GpuMesh& Resources::Of(const MeshPtr& mesh) {
    return _meshes.try_emplace(mesh.get(), mesh).first->second.copy;
}

GLuint Resources::Of(const TexturePtr& texture) {
    if (!texture || texture->Width() == 0) return Of(_white);
    TextureCopy& entry = _textures[texture.get()];
    if (entry.revision != texture->Revision()) Fill(entry, texture);
    return entry.copy;
}

void Resources::ReadAhead(std::vector<const Texture*> textures) const {
    std::erase_if(textures, [&](const Texture* texture) { return !texture || _textures.contains(texture); });
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    Tasks::ForEach(static_cast<int>(textures.size()), [&](int i) { textures[i]->Pixels(); });
}

void Resources::Refresh(const Quality& quality) {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);

    const bool anisotropic = quality.anisotropicFiltering && _device.maxAnisotropy > 1;
    if (_halfSize == quality.halfSizeTextures && _anisotropic == anisotropic) return;
    _halfSize = quality.halfSizeTextures;
    _anisotropic = anisotropic;
    for (const auto& [original, entry] : _textures) ApplySampling(entry);
}

void Resources::Fill(TextureCopy& entry, const TexturePtr& texture) const {
    entry.original = texture;
    entry.revision = texture->Revision();
    entry.sampling = texture->HowSampled();
    ApplySampling(entry);  // First, so that the driver sets no room aside for mip maps that never come.

    // Colours stay in sRGB and the shaders convert them: plain bytes filter far faster in software.
    const Bitmap& bitmap = texture->Pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.IsEmpty() ? nullptr : bitmap.pixels.data());
    if (entry.sampling.mipMaps) glGenerateMipmap(GL_TEXTURE_2D);
    texture->OnUploaded();
}

void Resources::ApplySampling(const TextureCopy& entry) const {
    Bind(Sampler::Setup, entry.copy);
    const GLenum wrap = entry.sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (!entry.sampling.mipMaps) return SetSampling(GL_LINEAR, GL_LINEAR, wrap);

    SetSampling(_device.isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, wrap);
    // Only tiled surfaces give up detail. Glyphs and maps have to stay legible.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, _halfSize && entry.sampling.repeats ? 1 : NoLeastLevel);
    if (_device.maxAnisotropy > 1) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, _anisotropic ? _device.maxAnisotropy : 1);
    }
}

}  // namespace mt

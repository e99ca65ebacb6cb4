#include "engine/render/resources.h"

#include <GLES2/gl2ext.h>

#include "engine/base/tasks.h"

namespace mt {
namespace {

constexpr float NoLeastLevel = -1000;
/// Larger pictures come in bands: the driver's first touch of fresh memory is what costs. Tiled surfaces are not
/// pictures: they come at once, and never show clear.
constexpr int MostPixelsAtOnce = 1 << 21;
constexpr int BandPixels = 1 << 19;
constexpr int BandsAPicture = 1;

/// Fills the bound texture from this level down. A software rasteriser would compile shaders to make the mip maps,
/// at every start. Colours stay in sRGB and the shaders convert them: plain bytes filter far faster there.
void FillLevels(const Bitmap& bitmap, bool mipMaps, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (mipMaps && bitmap.pixels.size() > 1) FillLevels(Halved(bitmap), true, level + 1);
}

/// Sets room aside in the bound texture for a picture that comes later.
void DefineLevels(Int2 size, bool mipMaps) {
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!mipMaps || size.x * size.y == 1) return;
        size = glm::max(size / 2, 1);
    }
}

void FillPart(int level, int firstRow, const Bitmap& rows) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rows.pixels.data());
}

}  // namespace

Resources::Resources(const Device& device)
    : _device(device),
      _white(Share(Bitmap::Filled(1, 1, ToPixel(Colors::White)), SpriteSampling)),
      _clear(Share(Bitmap::Filled(1, 1, Pixel{0, 0, 0, 0}), SpriteSampling)) {}

const GpuMesh& Resources::Of(const MeshPtr& mesh) {
    return _meshes.try_emplace(mesh.get(), mesh).first->second.copy;
}

GLuint Resources::Of(const TexturePtr& texture) {
    if (!texture || texture->Width() == 0) return Of(_white);
    TextureCopy& entry = _textures[texture.get()];
    if (entry.revision != texture->Revision()) Fill(entry, texture);
    if (entry.rowsFilled < texture->Height() && (texture->Arrives() || !FillBand(entry, *texture))) return Of(_clear);
    return entry.copy;
}

void Resources::ReadAhead(std::vector<const Texture*> textures) const {
    std::erase_if(textures, [&](const Texture* texture) { return !texture || _textures.contains(texture); });
    std::ranges::sort(textures);
    textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
    Tasks::ForEach(static_cast<int>(textures.size()), [&](int i) { textures[i]->Pixels(); });
}

void Resources::TakeArrivals() {
    for (const TexturePtr& texture : Texture::StillArriving()) {
        TextureCopy& entry = _textures[texture.get()];
        if (entry.revision != texture->Revision()) Fill(entry, texture);
        if (const Bitmap rows = texture->TakeArrivals(); rows.height > 0) FillRows(entry, rows);
    }
}

int Resources::ComingIn() const {
    // A picture that is still arriving waits for whoever makes it, not for the renderer.
    return static_cast<int>(std::ranges::count_if(_textures, [](const auto& entry) {
        const auto& [original, copy] = entry;
        return !copy.original.expired() && copy.rowsFilled < original->Height() && !original->Arrives();
    }));
}

void Resources::Refresh(const Quality& quality) {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);

    _bandsLeft = BandsAPicture;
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
    const Int2 size{texture->Width(), texture->Height()};
    if (texture->Arrives() || (!entry.sampling.repeats && size.x * size.y > MostPixelsAtOnce)) {
        DefineLevels(size, entry.sampling.mipMaps);
        entry.rowsFilled = 0;
        if (entry.sampling.mipMaps) entry.mipBands.emplace(size);
        return;
    }
    FillLevels(texture->Pixels(), entry.sampling.mipMaps);
    entry.rowsFilled = size.y;
    texture->OnUploaded();
}

bool Resources::FillBand(TextureCopy& entry, Texture& texture) {
    if (_bandsLeft == 0) return false;
    --_bandsLeft;
    const Bitmap& bitmap = texture.Pixels();
    const int rows = std::min(std::max(BandPixels / bitmap.width, 1), bitmap.height - entry.rowsFilled);
    const auto first = bitmap.pixels.begin() + static_cast<ptrdiff_t>(entry.rowsFilled) * bitmap.width;
    FillRows(entry, {bitmap.width, rows, {first, first + static_cast<ptrdiff_t>(rows) * bitmap.width}});
    if (entry.rowsFilled < bitmap.height) return false;
    texture.OnUploaded();
    return true;
}

void Resources::FillRows(TextureCopy& entry, const Bitmap& rows) {
    Bind(Sampler::Setup, entry.copy);
    FillPart(0, entry.rowsFilled, rows);
    entry.rowsFilled += rows.height;
    if (!entry.mipBands) return;
    for (const MipBands::Band& band : entry.mipBands->Add(rows)) FillPart(band.level, band.firstRow, band.rows);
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

#pragma once

#include <optional>
#include <unordered_map>

#include "engine/graphics/quality.h"
#include "engine/graphics/texture.h"
#include "engine/render/device.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/mip_maps.h"

namespace mt {

/// The GL copies of meshes and textures: made when first asked for, freed when the original is gone.
class Resources {
public:
    explicit Resources(const Device& device);

    const GpuMesh& Of(const MeshPtr& mesh);
    /// Plain white for null. A picture so large that its upload would stall a frame (one that is clamped at its
    /// edges, not a tiled surface) comes in bands over several frames, and until it is whole it shows clear.
    GLuint Of(const TexturePtr& texture);

    /// Has the workers read the files of those textures that have no copy yet, all at once. Nulls are skipped.
    void ReadAhead(std::vector<const Texture*> textures) const;
    /// Takes the rows of pictures made a band at a time that have arrived since the last frame. Once a frame.
    void TakeArrivals();

    /// Large pictures that are not yet whole, though all their pixels are there.
    int ComingIn() const;

    /// Call before each picture. Frees what is no longer used.
    void Refresh(const Quality& quality);

private:
    struct MeshCopy {
        explicit MeshCopy(const MeshPtr& mesh) : original(mesh), copy(*mesh) {}

        std::weak_ptr<const Mesh> original;
        GpuMesh copy;
    };
    struct TextureCopy {
        std::weak_ptr<Texture> original;
        GlTexture copy;
        Sampling sampling;
        int revision = -1;
        int rowsFilled = 0;
        std::optional<MipBands> mipBands;  ///< While it comes in bands.
    };

    void Fill(TextureCopy& entry, const TexturePtr& texture) const;
    /// The next band of a large picture, if this picture has room for one. True once the picture is whole.
    bool FillBand(TextureCopy& entry, Texture& texture);
    /// The next rows of a picture that comes in bands, and of its mip maps those that they complete.
    static void FillRows(TextureCopy& entry, const Bitmap& rows);
    /// Leaves the copy bound.
    void ApplySampling(const TextureCopy& entry) const;

    const Device& _device;
    TexturePtr _white;
    TexturePtr _clear;
    int _bandsLeft = 0;  ///< For this picture.
    bool _halfSize = false;
    bool _anisotropic = false;
    // The weak pointers keep their originals' addresses from being used again, since both lie in one allocation.
    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
};

}  // namespace mt

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace mt {

enum class Shading {
    Lit,
    Unlit,
    Sky,  ///< For `Environment::sky`. The base map is equirectangular, with the zenith at v = 1.
};

enum class Blend {
    Opaque,
    Cutout,  ///< Opaque where alpha is at least a half, absent elsewhere.
    Alpha,
    Additive,
};

/// How a surface looks. A change shows at once on everything that shares the material; `Copy` it to change one thing.
struct Material {
    std::string name{};
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color baseColor = Colors::White;  ///< Multiplies the base map.
    TexturePtr baseMap{};
    TexturePtr normalMap{};  ///< In tangent space, with +y along +v.
    float smoothness = 0.5f;
    float metallic = 0;
    Color emission = Colors::Black;  ///< Above 1 it blooms.
    bool mappedEmission = false;     ///< The base map multiplies the emission too.
    Vec2 tiling{1, 1};
    bool twoSided = false;
    bool vertexColors = false;
    float variation = 0;  ///< 0..1: broad stains, fixed in the world, that hide the base map's tiling.
    /// In place of the stains: a fine grain, mid grey on the whole, for a base map that is too coarse from near by.
    TexturePtr grainMap{};

    bool IsTransparent() const { return blend == Blend::Alpha || blend == Blend::Additive; }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

/// Keeps the name and shares the textures.
inline MaterialPtr Copy(const MaterialPtr& material) {
    return Share(*material);
}

/// The material of a resource such as "Materijali/beton": a JSON file whose keys are the fields above, with its maps
/// as picture files beside it or below it. It is named after the file, read once and shared from then on. Null when
/// the file is missing or, with one warning, left out by `Files::ReadData` or damaged: a number outside the range that
/// its meaning has, or a map outside the data folder, is damage too.
MaterialPtr LoadMaterial(std::string_view resource);
/// Whether the file of a material is there, damaged or not.
bool HasMaterialFile(std::string_view resource);
/// The material that a file's text describes, with its maps beside `path`; null, with a warning, when it is damaged.
MaterialPtr ReadMaterial(std::string_view text, const std::filesystem::path& path);

}  // namespace mt

/*
 * Turns the document's materials into the engine's, in the same order, so that a primitive's
 * material index also finds its entry in the result. The pictures become textures first, and each
 * material then reaches its maps through the document's list of textures. Factors are checked on
 * the way, and one that is out of range ends the reading.
 */
#include "engine/animation/gltf/document.h"

namespace mt::gltf {
namespace {

/// A colour's channels, a roughness and a metalness are shares.
float Fraction(double number) {
    // A NaN fails both comparisons, so it is refused as well.
    Require(number >= 0 && number <= 1, "a number is out of its range");
    return static_cast<float>(number);
}

Color FromLinear(const std::vector<double>& factor) {
    for (const double channel : factor) Fraction(channel);
    // A list of fewer than three channels, an empty one included, gives black and is not read past
    // its end.
    if (factor.size() < 3) return Colors::Black;
    const auto channel = [&](size_t i) { return LinearToSrgb(static_cast<float>(factor[i])); };
    // Alpha is a share and no light level, so it skips the sRGB conversion; three channels alone
    // mean opaque.
    return {channel(0), channel(1), channel(2), factor.size() > 3 ? static_cast<float>(factor[3]) : 1};
}

Blend BlendOf(const std::string& alphaMode) {
    if (alphaMode == "MASK") return Blend::Cutout;
    return alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
}

}  // namespace

std::vector<MaterialPtr> ReadMaterials(const Document& document, std::vector<Bitmap> pictures) {
    std::vector<TexturePtr> images;
    for (Bitmap& picture : pictures)
        images.push_back(picture.IsEmpty() ? nullptr : ShareForDrawing(std::move(picture)));
    // A negative index means that the material has no such map. A picture that was left out is
    // null too, so its material is still made.
    const auto texture = [&](int index) {
        return index < 0 ? nullptr : At(images, At(document.textures, index).source);
    };

    std::vector<MaterialPtr> materials;
    for (const tinygltf::Material& material : document.materials) {
        const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
        materials.push_back(Share(Material{
            .name = material.name,
            .blend = BlendOf(material.alphaMode),
            .baseColor = FromLinear(surface.baseColorFactor),
            .baseMap = texture(surface.baseColorTexture.index),
            .normalMap = texture(material.normalTexture.index),
            .smoothness = 1 - Fraction(surface.roughnessFactor),
            .metallic = Fraction(surface.metallicFactor),
            .emission = FromLinear(material.emissiveFactor),
            .twoSided = material.doubleSided,
        }));
    }
    return materials;
}

}  // namespace mt::gltf

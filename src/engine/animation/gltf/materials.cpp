#include <cstring>

#include "engine/animation/gltf/document.h"

namespace mt::gltf {
namespace {

/// Null for a picture that is not in the file itself.
TexturePtr ReadImage(const tinygltf::Image& image) {
    if (image.image.empty()) return nullptr;
    Require(image.component == 4 && image.bits == 8, "a picture is not 8-bit");
    Bitmap bitmap = Bitmap::Filled(image.width, image.height);
    const size_t rowBytes = sizeof(Pixel) * image.width;
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(&bitmap.At(0, image.height - 1 - row), &image.image[row * rowBytes], rowBytes);
    }
    return ShareForDrawing(std::move(bitmap));
}

Color FromLinear(const std::vector<double>& factor) {
    if (factor.size() < 3) return Colors::Black;
    const auto channel = [&](size_t i) { return LinearToSrgb(static_cast<float>(factor[i])); };
    return {channel(0), channel(1), channel(2), factor.size() > 3 ? static_cast<float>(factor[3]) : 1};
}

Blend BlendOf(const std::string& alphaMode) {
    if (alphaMode == "MASK") return Blend::Cutout;
    return alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
}

}  // namespace

std::vector<MaterialPtr> ReadMaterials(const Document& document) {
    std::vector<TexturePtr> images;
    for (const tinygltf::Image& image : document.images) images.push_back(ReadImage(image));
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
            .smoothness = 1 - static_cast<float>(surface.roughnessFactor),
            .metallic = static_cast<float>(surface.metallicFactor),
            .emission = FromLinear(material.emissiveFactor),
            .twoSided = material.doubleSided,
        }));
    }
    return materials;
}

}  // namespace mt::gltf

/*
 * Creates materials on first request and keeps them in three maps, by name, by flat colour, and by
 * base material with pattern. Fallbacks are kept too, so a missing file is not looked up again
 * until Forget.
 */
#include "game/geometry/mats.h"

#include <bit>
#include <map>
#include <string>
#include <tuple>

#include "engine/base/log.h"

namespace mt {
namespace {

constexpr float EmissionGain = 2.5f;

// The transparent comparator lets Get search by string_view without building a string.
std::map<std::string, MaterialPtr, std::less<>> named;
std::map<std::tuple<uint32_t, float, float, bool>, MaterialPtr> solids;
std::map<std::pair<MaterialPtr, std::string>, MaterialPtr> patterned;

/// A damaged material has said so already.
MaterialPtr LoadOrGrey(std::string_view name) {
    const std::string resource = fmt::format("Materijali/{}", name);
    if (MaterialPtr material = LoadMaterial(resource)) return material;
    if (!HasMaterialFile(resource)) Log::Warning("[MT] Nedostaje materijal {}", name);
    return Share(Material{.name = std::string(name), .baseColor = Colors::Grey});
}

}  // namespace

const MaterialPtr& Mats::Get(std::string_view name) {
    const auto found = named.find(name);
    return found != named.end() ? found->second : named.emplace(name, LoadOrGrey(name)).first->second;
}

const MaterialPtr& Mats::Solid(Color color, float smoothness, float metallic, bool emissive) {
    // The colour is keyed as its packed pixel, so of two nearly equal colours the first one asked
    // for sets the exact shade. A new key yields an empty slot, filled below.
    MaterialPtr& material = solids[{std::bit_cast<uint32_t>(ToPixel(color)), smoothness, metallic, emissive}];
    if (!material) {
        material = Untextured(color, smoothness, metallic);
        if (emissive) material->emission = color * EmissionGain;
    }
    return material;
}

MaterialPtr Mats::Untextured(Color color, float smoothness, float metallic) {
    // Works on a copy, because the named material is shared.
    MaterialPtr material = Copy(Get("osnova"));
    material->baseColor = color;
    material->smoothness = smoothness;
    material->metallic = metallic;
    material->baseMap = nullptr;
    material->normalMap = nullptr;
    return material;
}

const MaterialPtr& Mats::Patterned(const MaterialPtr& plain, std::string_view pattern) {
    MaterialPtr& material = patterned[{plain, std::string(pattern)}];
    if (material) return material;
    material = Copy(plain);
    if (const MaterialPtr overlay = LoadMaterial(fmt::format("Materijali/uzorak_{}", pattern))) {
        material->baseColor = plain->baseColor * overlay->baseColor;
        material->baseMap = overlay->baseMap;
        material->tiling = overlay->tiling;
        // The glow is tinted like the base colour; a plain material without glow stays dark.
        material->emission = plain->emission * overlay->baseColor;
        material->mappedEmission = true;
    }
    return material;
}

// References returned by Get, Solid and Patterned end here; only a copied pointer keeps its
// material alive.
void Mats::Forget() {
    named.clear();
    solids.clear();
    patterned.clear();
}

}  // namespace mt

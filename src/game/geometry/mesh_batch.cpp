/*
 * Collects boxes into one mesh per key, then hands each mesh to a new child node. The first use of
 * a key fixes its material, through Define or MatFor, and Build empties the batch for reuse.
 */
#include "game/geometry/mesh_batch.h"

#include <fmt/format.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/geometry/box_faces.h"
#include "game/geometry/mats.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr float MetresPerRepeat = 4;

MaterialPtr GlowingGlass(Color color, float smoothness, Color glow) {
    MaterialPtr glass = Mats::Untextured(color, smoothness);
    glass->emission = glow;
    return glass;
}

/// A lit pane shows one whole picture from its pattern's sheet.
bool ShowsPicture(std::string_view key) {
    return key == "prozor_svjetlo" || key == "izlog";
}

/// The column and row on a sheet that repeats.
Vec2 PictureAt(Vec3 center) {
    // Whole-metre coordinates feed the hash, so the same place shows the same picture every time.
    // Column and row are each 0 to 7.
    const glm::ivec3 place(center);
    const uint32_t bits = WNoise::Hash(place.x, place.z, place.y);
    return {bits & 7, bits >> 8 & 7};
}

/// Panes and curtains lie flat on a wall that casts their shadow already.
bool CastsShadows(std::string_view key) {
    return !key.starts_with("prozor") && key != "zavjesa" && key != "izlog";
}

}  // namespace

// Must come before the first box with this key; a key already in use keeps its material.
void MeshBatch::Define(std::string_view key, const MaterialPtr& material) {
    PartFor(key, material);
}

void MeshBatch::Box(std::string_view key, Vec3 center, Vec3 size) {
    AppendBox(PartFor(key).mesh, center, size, [&](const BoxFace& face, Vec2 corner) {
        if (ShowsPicture(key)) return PictureAt(center) + corner;
        // Texture coordinates follow the face's size in metres: a face 8 wide and 3.2 high spans 2
        // by 0.8 repeats.
        return corner * Vec2{Dot(size, glm::abs(face.across)), Dot(size, face.up)} / MetresPerRepeat;
    });
}

void MeshBatch::Build(Node& parent, std::string_view name) {
    for (Part& part : _parts) {
        part.mesh.name = fmt::format("{}_{}", name, part.key);
        Node& node = parent.AddChild(part.mesh.name);
        // The mesh is moved out here, so its name has to be used before this.
        node.Add<MeshRenderer>(Share(std::move(part.mesh)), part.material).shadows =
            CastsShadows(part.key) ? Shadows::On : Shadows::Off;
    }
    _parts.clear();
}

MaterialPtr MeshBatch::MatFor(std::string_view key) {
    // Static, because Patterned looks up by the material's identity: fresh glass on each call
    // would add another entry each time.
    static const MaterialPtr litWindow = GlowingGlass({0.55f, 0.4f, 0.22f}, 0.85f, {0.75f, 0.51f, 0.24f, 0.75f});
    static const MaterialPtr shopWindow = GlowingGlass({0.35f, 0.32f, 0.28f}, 0.95f, {0.55f, 0.4675f, 0.33f, 0.55f});
    if (key == "prozor_svjetlo") return Mats::Patterned(litWindow, "sobe");
    if (key == "izlog") return Mats::Patterned(shopWindow, "izlozi");
    if (key == "prozor_tamni") return Mats::Solid({0.06f, 0.08f, 0.11f}, 0.92f, 0.2f);
    if (key == "okvir") return Mats::Solid({0.11f, 0.11f, 0.12f}, 0.35f, 0.3f);
    if (key == "zavjesa") return Mats::Solid({0.55f, 0.12f, 0.08f}, 0.1f);
    if (key == "signal") return Mats::Solid({1, 0.1f, 0.05f}, 0.5f, 0, true);
    return Mats::Get(key);
}

// The reference holds only until another key is added, since the vector may then move its parts.
MeshBatch::Part& MeshBatch::PartFor(std::string_view key, const MaterialPtr& material) {
    const auto found = std::ranges::find(_parts, key, &Part::key);
    if (found != _parts.end()) return *found;
    return _parts.emplace_back(Part{std::string(key), material ? material : MatFor(key)});
}

}  // namespace mt

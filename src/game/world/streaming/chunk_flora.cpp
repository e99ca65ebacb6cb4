/*
 * Draws a chunk's trees and rocks as instanced batches on one child node, with a single mesh that
 * can stand in for the whole wood. `Plant` sorts the scatter into one renderer per tree species
 * and rock shape that occurs. `Show` stores the wanted look and `Apply` passes it to the
 * renderers; a look set before planting is kept, since `Plant` ends with `Apply`.
 */
#include "game/world/streaming/chunk_flora.h"

#include "engine/graphics/instanced_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/geometry/mats.h"
#include "game/geometry/rock_mesh.h"
#include "game/world/streaming/chunk_data.h"
#include "game/world/streaming/tree_models.h"

namespace mt {

void ChunkFlora::Plant(Node& chunk, const ChunkData& data) {
    Node& node = chunk.AddChild("rastinje");
    for (int species = 0; species < TreeSpeciesCount; ++species) PlantTrees(node, data.scatter, TreeSpecies{species});
    for (int shape = 0; shape < RockMesh::Count; ++shape) PlantRocks(node, data.scatter, shape);
    if (data.woodSilhouette) {
        _silhouette = node.Add<MeshRenderer>(data.woodSilhouette, SilhouetteMaterial());
        _silhouette->shadows = Shadows::Off;
    }
    // Needed because fresh renderers know nothing of the look, and `Show` does nothing when it is
    // asked for the look already stored.
    Apply();
}

void ChunkFlora::Show(Look look) {
    // `exchange` returns the old look, so the renderers are touched only on a change, although the
    // streamer calls this every frame.
    if (std::exchange(_look, look) != look) Apply();
}

void ChunkFlora::PlantTrees(Node& node, const Scatter& scatter, TreeSpecies species) {
    std::vector<Mat4> instances;
    for (const ScatteredTree& tree : scatter.trees) {
        if (tree.species == species) instances.push_back(tree.Matrix());
    }
    if (instances.empty()) return;
    const TreeModel& model = ModelOf(species);
    auto& renderer = node.Add<InstancedRenderer>(model.near, model.materials);
    renderer.distantMesh = model.far;
    renderer.SetInstances(std::move(instances));
    _stands.push_back({species, renderer});
}

void ChunkFlora::PlantRocks(Node& node, const Scatter& scatter, int shape) {
    std::vector<Mat4> instances;
    // A rock's shape follows from its index: with four shapes, shape 1 would take rocks 1, 5, 9
    // and so on. Each rock lands in exactly one batch.
    for (int i = shape; i < std::ssize(scatter.rocks); i += RockMesh::Count) {
        instances.push_back(scatter.rocks[i].Matrix());
    }
    if (instances.empty()) return;
    auto& renderer = node.Add<InstancedRenderer>(RockMesh::Get(shape), Mats::Get("kamen"));
    renderer.SetInstances(std::move(instances));
    _rocks.emplace_back(renderer);
}

void ChunkFlora::Apply() const {
    const Shadows shadows = _look.shadows ? Shadows::On : Shadows::Off;
    for (const auto& [species, renderer] : _stands) {
        renderer->SetEnabled(_look.trees != Trees::Silhouette);
        // `distantMesh` is always the far model, so this line alone decides whether the near one
        // can appear.
        renderer->mesh = _look.trees == Trees::Fine ? ModelOf(species).near : ModelOf(species).far;
        renderer->shadows = shadows;
    }
    for (const Ref<InstancedRenderer>& renderer : _rocks) {
        renderer->SetEnabled(_look.rocks);
        renderer->shadows = shadows;
    }
    if (_silhouette) _silhouette->SetEnabled(_look.trees == Trees::Silhouette);
}

}  // namespace mt

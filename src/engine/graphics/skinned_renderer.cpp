/*
 * Places a mesh's bounds in the world and works out the matrices that bend it to its bones.
 */
#include "engine/graphics/skinned_renderer.h"

#include "engine/scene/node.h"

namespace mt {

Bounds SkinnedRenderer::WorldBounds() const {
    return mesh ? mesh->bounds.Transformed(Owner().WorldMatrix()) : Bounds{};
}

std::vector<Mat4> SkinnedRenderer::SkinMatrices() const {
    const auto fromHere = [origin = Vec4(Position(), 0)](Mat4 world) {
        world[3] -= origin;
        return world;
    };
    // Every matrix starts as this node's own, so a null bone, or a list shorter than the bind
    // poses, still leaves a usable one.
    std::vector<Mat4> matrices(mesh ? mesh->bindPoses.size() : 0, fromHere(Owner().WorldMatrix()));
    for (size_t i = 0; i < std::min(matrices.size(), bones.size()); ++i) {
        if (bones[i]) matrices[i] = fromHere(bones[i]->WorldMatrix()) * mesh->bindPoses[i];
    }
    return matrices;
}

}  // namespace mt

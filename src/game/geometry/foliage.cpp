#include "game/geometry/foliage.h"

#include "game/geometry/proc_mesh.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

struct Bough {
    Vec3 center;
    Vec3 radii;
};

constexpr Bough Boughs[] = {
    {.center = {0, 0.05f, 0}, .radii = {0.46f, 0.62f, 0.46f}},
    {.center = {0.38f, -0.2f, 0.1f}, .radii = {0.36f, 0.3f, 0.34f}},
    {.center = {-0.26f, -0.3f, 0.3f}, .radii = {0.34f, 0.3f, 0.36f}},
    {.center = {-0.18f, -0.08f, -0.38f}, .radii = {0.36f, 0.32f, 0.34f}},
};

/// Each component is in -1..1. Vertices in one place get the same push, so no crack opens.
Vec3 PushAt(Vec3 position) {
    const glm::ivec3 place(glm::round(position * 64.0f));
    const uint32_t bits = WNoise::Hash(place.x, place.z, place.y);
    return Vec3(bits & 255, bits >> 8 & 255, bits >> 16 & 255) / 127.5f - 1.0f;
}

}  // namespace

MeshPtr Foliage::Ruffled(const MeshPtr& smooth, size_t submesh, float reach) {
    Mesh mesh = *smooth;
    for (const uint32_t vertex : mesh.submeshes[submesh]) {
        const Vec3 push = PushAt(smooth->positions[vertex]);
        mesh.positions[vertex] = smooth->positions[vertex] + push * reach;
        // Leaves turn to the sky, and light comes through them: no side of a crown is wholly dark.
        mesh.normals[vertex] = Normalized(Above(smooth->normals[vertex] + push * 0.4f, 0.45f));
    }
    return Share(std::move(mesh));
}

const MeshPtr& Foliage::Clump() {
    static const MeshPtr clump = [] {
        ProcMesh mesh;
        for (const Bough& bough : Boughs) mesh.Ellipsoid(nullptr, bough.center, bough.radii, {}, 8, 5);
        return Ruffled(mesh.BuildMesh("krosnja"), 0, 0.09f);
    }();
    return clump;
}

}  // namespace mt

/*
 * Makes each tree species in three grades: a near and a far mesh built from simple solids, and a
 * coarse outline of a few triangles for whole woods seen from afar. `ModelOf` builds the meshes
 * once and hands out the same ones afterwards. `WoodSilhouette` merges many trees into one mesh,
 * with the colour in the vertices so that a single material serves all species. The grades of a
 * species have nearly the same height, which keeps the change between them quiet.
 */
#include "game/world/streaming/tree_models.h"

#include <array>

#include "game/geometry/foliage.h"
#include "game/geometry/mats.h"
#include "game/geometry/proc_mesh.h"

namespace mt {
namespace {

// A plain recipe that can be `constexpr`; the material itself is asked for at run time. The
// outlines borrow its colour, so a change here shows at every distance.
struct Finish {
    Color color;
    float smoothness;
    std::string_view pattern;

    const MaterialPtr& Material() const { return Mats::Patterned(Mats::Solid(color, smoothness), pattern); }
};

constexpr Finish Bark{{0.22f, 0.16f, 0.11f}, 0.15f, "kora"};
constexpr Finish GreyWood{{0.16f, 0.14f, 0.13f}, 0.1f, "kora"};
constexpr Finish Needles{{0.07f, 0.15f, 0.08f}, 0.12f, "iglice"};
constexpr Finish Leaves{{0.16f, 0.25f, 0.09f}, 0.12f, "lisce"};
constexpr Finish RedLeaves{{0.42f, 0.11f, 0.05f}, 0.15f, "lisce"};

// Slightly below the ground, so that a trunk on a slope shows no gap.
constexpr Vec3 FarTrunkFoot{0, -0.2f, 0};

/// The wood comes first, then the crown, if there is one.
TreeModel Assemble(const std::string& name, const ProcMesh& near, const ProcMesh& far) {
    constexpr size_t Crown = 1;
    constexpr float Raggedness = 0.3f;
    const auto finish = [](const MeshPtr& mesh) {
        // A tree without a crown has one submesh and passes through as it is.
        return mesh->submeshes.size() > Crown ? Foliage::Ruffled(mesh, Crown, Raggedness) : mesh;
    };
    // Both meshes share the near one's material list, so the far one must use its materials in the
    // same order, wood before crown.
    return {finish(near.BuildMesh(name)), finish(far.BuildMesh(name + "_d")), near.Materials()};
}

TreeModel Pine() {
    const MaterialPtr& needles = Needles.Material();
    ProcMesh near;
    near.Limb(Bark.Material(), {}, {0, 3.2f, 0}, 0.26f, 0.12f, 6);
    // The cones overlap: they span 1.4 to 5, 3 to 6.4 and 4.6 to 7.8, so no trunk shows between
    // them.
    near.Cone(needles, {0, 1.4f, 0}, 2.3f, 3.6f, 10);
    near.Cone(needles, {0, 3, 0}, 1.8f, 3.4f, 10);
    near.Cone(needles, {0, 4.6f, 0}, 1.2f, 3.2f, 9);
    ProcMesh far;
    far.Cone(Bark.Material(), FarTrunkFoot, 0.3f, 2, 4);
    // One cone for all three, ending at the same 7.8 as the topmost.
    far.Cone(needles, {0, 1.3f, 0}, 2.3f, 6.5f, 6);
    return Assemble("bor", near, far);
}

TreeModel Deciduous() {
    const MaterialPtr& leaves = Leaves.Material();
    ProcMesh near;
    near.Limb(Bark.Material(), {}, {0.1f, 3.4f, 0}, 0.32f, 0.18f, 6);
    // The branch begins inside the leaning trunk, whose axis is at about x 0.07 at this height, so
    // the joint is closed.
    near.Limb(Bark.Material(), {0.05f, 2.4f, 0}, {1.1f, 3.6f, 0.3f}, 0.12f, 0.06f, 5);
    near.Ellipsoid(leaves, {0, 4.6f, 0}, {2.2f, 1.7f, 2.2f}, {}, 10, 6);
    near.Ellipsoid(leaves, {1.1f, 4, 0.5f}, {1.5f, 1.2f, 1.5f}, {}, 9, 6);
    near.Ellipsoid(leaves, {-0.9f, 4.2f, -0.6f}, {1.5f, 1.3f, 1.4f}, {}, 9, 6);
    near.Ellipsoid(leaves, {0.2f, 5.6f, -0.2f}, {1.3f, 1, 1.3f}, {}, 9, 6);
    ProcMesh far;
    // The trunk ends at 3.3, hidden in a crown that begins at 2.4.
    far.Cone(Bark.Material(), FarTrunkFoot, 0.32f, 3.5f, 4);
    far.Ellipsoid(leaves, {0, 4.5f, 0}, {2.6f, 2.1f, 2.6f}, {}, 6, 4);
    return Assemble("listopadno", near, far);
}

TreeModel Dry() {
    const MaterialPtr& wood = GreyWood.Material();
    ProcMesh near;
    near.Limb(wood, {}, {0, 4.2f, 0.2f}, 0.28f, 0.1f, 6);
    near.Limb(wood, {0, 2.2f, 0}, {1.4f, 3.6f, 0.2f}, 0.1f, 0.03f, 5);
    near.Limb(wood, {0, 2.8f, 0.1f}, {-1.2f, 4.1f, -0.4f}, 0.09f, 0.03f, 5);
    near.Limb(wood, {0, 3.5f, 0.15f}, {0.6f, 4.8f, -0.9f}, 0.07f, 0.02f, 5);
    ProcMesh far;
    // With no crown, the bare trunk has to stand for the whole tree; the branches are too thin to
    // be missed.
    far.Cone(wood, FarTrunkFoot, 0.3f, 4.6f, 4);
    return Assemble("suho", near, far);
}

TreeModel RedLeaved() {
    const MaterialPtr& leaves = RedLeaves.Material();
    ProcMesh near;
    near.Limb(GreyWood.Material(), {}, {0, 3, 0}, 0.28f, 0.15f, 6);
    near.Ellipsoid(leaves, {0, 4, 0}, {2, 1.5f, 2}, {}, 10, 6);
    near.Ellipsoid(leaves, {0.8f, 3.5f, 0.6f}, {1.3f, 1, 1.3f}, {}, 9, 6);
    near.Ellipsoid(leaves, {-0.7f, 3.7f, -0.5f}, {1.3f, 1.1f, 1.2f}, {}, 9, 6);
    ProcMesh far;
    far.Cone(GreyWood.Material(), FarTrunkFoot, 0.3f, 3, 4);
    far.Ellipsoid(leaves, {0, 4, 0}, {2.3f, 1.8f, 2.3f}, {}, 6, 4);
    return Assemble("crveno", near, far);
}

/// A pyramid on a ring of corners, and for a round crown a second one beneath it that reaches down as its trunk.
struct Outline {
    Color color;
    int corners;
    float radius;
    float ringHeight;
    float top;
    // Decides whether `AddOutline` adds the foot vertex and the lower pyramid.
    bool roundCrown = false;
};

/// By `TreeSpecies`.
constexpr std::array<Outline, TreeSpeciesCount> Outlines{{
    {.color = Needles.color, .corners = 4, .radius = 2.6f, .ringHeight = 0.9f, .top = 7.8f},
    {.color = Leaves.color, .corners = 4, .radius = 3, .ringHeight = 4.9f, .top = 6.8f, .roundCrown = true},
    {.color = GreyWood.color, .corners = 3, .radius = 0.4f, .ringHeight = -0.2f, .top = 4.6f},
    {.color = RedLeaves.color, .corners = 4, .radius = 2.7f, .ringHeight = 4.3f, .top = 6, .roundCrown = true},
}};

void AddOutline(Mesh& mesh, const ScatteredTree& tree, Vec3 origin) {
    // The species is used as an index, so `Outlines` must follow the order of the enumeration.
    const Outline& outline = Outlines[static_cast<std::size_t>(tree.species)];
    const auto addVertex = [&](Vec3 offset, Vec3 normal) {
        // Relative to `origin`, so the mesh has to be drawn from there. Scale acts about the
        // tree's foot: a pine of scale 1.5 ends at 11.7.
        mesh.positions.push_back(tree.position - origin + offset * tree.scale);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(outline.color);
        return static_cast<uint32_t>(mesh.VertexCount() - 1);
    };
    // Added before the top, so that the corners follow the top without a break. The 0 is never
    // used, as the lower pyramid is skipped then.
    const uint32_t foot = outline.roundCrown ? addVertex({0, 0.8f, 0}, Axis::Down) : 0;
    const uint32_t top = addVertex({0, outline.top, 0}, Axis::Up);
    for (int i = 0; i < outline.corners; ++i) {
        const Vec3 outward = YawDirection(tree.yaw + 360.0f * i / outline.corners);
        const uint32_t corner = addVertex(Above(outward * outline.radius, outline.ringHeight), outward);
        // The last corner closes the ring. In a first tree with a round crown the foot is 0, the
        // top 1 and the corners 2 to 5, so corner 5 is joined to 2.
        const uint32_t next = i + 1 < outline.corners ? corner + 1 : top + 1;
        Mesh::Indices& indices = mesh.submeshes.front();
        indices.insert(indices.end(), {top, corner, next});
        // The corners are taken in the opposite order to the upper triangle, so that this one
        // faces outwards too. A round tree costs 8 triangles, a pine 4 and a dry tree 3.
        if (outline.roundCrown) indices.insert(indices.end(), {foot, next, corner});
    }
}

}  // namespace

const TreeModel& ModelOf(TreeSpecies species) {
    // Built at the first call and kept, in the order of `TreeSpecies`. The language lets only one
    // thread do it while others wait.
    static const std::array<TreeModel, TreeSpeciesCount> models{Pine(), Deciduous(), Dry(), RedLeaved()};
    return models[static_cast<std::size_t>(species)];
}

MeshPtr WoodSilhouette(std::span<const ScatteredTree> trees, Vec3 origin) {
    // No trees give no mesh, so the caller has to expect null.
    if (trees.empty()) return nullptr;
    Mesh mesh{.name = "suma"};
    // `AddOutline` appends to the first submesh, which must exist before the loop.
    mesh.submeshes.resize(1);
    for (const ScatteredTree& tree : trees) AddOutline(mesh, tree, origin);
    return Share(std::move(mesh));
}

const MaterialPtr& SilhouetteMaterial() {
    static const MaterialPtr material =
        Share(Material{.name = "suma", .smoothness = Leaves.smoothness, .vertexColors = true});
    return material;
}

}  // namespace mt

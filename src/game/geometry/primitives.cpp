/*
 * Builds the plain shapes on first use and hands out the same shared meshes from then on. The
 * round shapes are outlines that Spin turns about the vertical, while the cube comes straight from
 * AppendBox. Both mesh tables are indexed by the value of Shape, so their order must follow the
 * enum. Add puts the full mesh, and a coarser one for the distance where there is one, on a new
 * child node.
 */
#include "game/geometry/primitives.h"

#include <array>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/geometry/box_faces.h"

namespace mt {
namespace {

constexpr float Radius = 0.5f;

struct Fineness {
    uint32_t segments;
    int stepsPerQuarter;
};
constexpr Fineness Fine{.segments = 20, .stepsPerQuarter = 6};
constexpr Fineness Coarse{.segments = 10, .stepsPerQuarter = 3};

/// A point of the outline that is spun about the vertical: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

/// The outline runs from the bottom up; a point given twice, with two normals, makes a hard edge.
MeshPtr Spin(std::string_view name, const std::vector<OutlinePoint>& outline, uint32_t segments) {
    Mesh mesh{.name = std::string(name)};
    const float bottom = outline.front().position.y, top = outline.back().position.y;
    for (const OutlinePoint& point : outline) {
        // One column more than there are segments: the first and the last stand in the same place
        // but carry u = 0 and u = 1, so the texture does not run backwards across the last
        // segment.
        for (uint32_t i = 0; i <= segments; ++i) {
            const float turn = static_cast<float>(i) / segments;
            const Vec3 outward = YawDirection(-360 * turn);
            mesh.positions.push_back(Above(outward * point.position.x, point.position.y));
            mesh.normals.push_back(Above(outward * point.normal.x, point.normal.y));
            mesh.uvs.push_back({turn, InverseLerp(bottom, top, point.position.y)});
        }
    }
    Mesh::Indices& indices = mesh.submeshes.emplace_back();
    for (uint32_t k = 0; k + 1 < outline.size(); ++k) {
        const Vec2 lower = outline[k].position, upper = outline[k + 1].position;
        // Equal neighbours are the two sides of a hard edge, with no surface between them to fill.
        for (uint32_t i = 0; i < segments && lower != upper; ++i) {
            const uint32_t below = k * (segments + 1) + i, above = below + segments + 1;
            // On the axis a whole row shrinks to one point. The triangle with an edge in that row
            // would have no area, so it is left out.
            if (lower.x > 0) indices.insert(indices.end(), {below, above, below + 1});
            if (upper.x > 0) indices.insert(indices.end(), {below + 1, above, above + 1});
        }
    }
    return Share(std::move(mesh));
}

MeshPtr MakeCube() {
    Mesh mesh{.name = "kocka"};
    AppendBox(mesh, {}, Vec3{1}, [](const BoxFace&, Vec2 corner) { return corner; });
    return Share(std::move(mesh));
}

/// Two half spheres, `gap` apart.
MeshPtr MakeRounded(std::string_view name, float gap, Fineness fineness = Fine) {
    std::vector<OutlinePoint> outline;
    for (const int half : {0, 1}) {
        for (int step = 0; step <= fineness.stepsPerQuarter; ++step) {
            const float angle = Pi / 2 * (half + static_cast<float>(step) / fineness.stepsPerQuarter);
            // Rounding can take the sine of a half turn just below zero. The clamp then puts the
            // top point exactly on the axis, which Spin tests with x > 0.
            const Vec2 normal{std::max(0.0f, std::sin(angle)), -std::cos(angle)};
            // Each half moves away from the middle by half the gap. A gap of 1 puts the tips at -1
            // and 1, and the equator, given once by each half, becomes a straight wall. With no
            // gap the two equators coincide and Spin skips the pair.
            outline.push_back({normal * Radius + Vec2{0, gap * (half - 0.5f)}, normal});
        }
    }
    return Spin(name, outline, fineness.segments);
}

MeshPtr MakeCylinder() {
    constexpr Vec2 Down{0, -1}, Out{1, 0}, Up{0, 1};
    return Spin("valjak",
                {{{0, -1}, Down},
                 {{Radius, -1}, Down},
                 {{Radius, -1}, Out},
                 {{Radius, 1}, Out},
                 {{Radius, 1}, Up},
                 {{0, 1}, Up}},
                Fine.segments);
}

/// Null for the shapes that have few triangles as it is.
MeshPtr DistantMeshOf(Shape shape) {
    static const std::array<MeshPtr, 4> meshes{nullptr, MakeRounded("kugla_d", 0, Coarse), nullptr,
                                               MakeRounded("kapsula_d", 1, Coarse)};
    return meshes[static_cast<size_t>(shape)];
}

}  // namespace

const MeshPtr& Primitives::MeshOf(Shape shape) {
    static const std::array meshes{MakeCube(), MakeRounded("kugla", 0), MakeCylinder(), MakeRounded("kapsula", 1)};
    return meshes[static_cast<size_t>(shape)];
}

Node& Primitives::Add(Node& parent, std::string_view name, Shape shape, MaterialPtr material, Vec3 position,
                      Vec3 scale) {
    Node& node = parent.AddChild(name, position, {}, scale);
    node.Add<MeshRenderer>(MeshOf(shape), std::move(material)).distantMesh = DistantMeshOf(shape);
    return node;
}

}  // namespace mt

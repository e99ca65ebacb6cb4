#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace mt {

class Node;

/// Builds one model out of simple solids, with a submesh for each material in the order of first use.
///
/// Every solid faces outward however it is turned or mirrored. Rounded sides share their vertices and so shade
/// smoothly; box faces and flat caps have their own and keep a hard edge. Sizes are full extents.
class ProcMesh {
public:
    /// One cross-section of a loft, centred on x = 0.
    struct Station {
        float z, bottom, top, halfWidth;
    };

    void Box(const MaterialPtr& material, Vec3 center, Vec3 size, Quat rotation = {});
    /// A capped cylinder whose axis runs along x, like a wheel's.
    void CylinderX(const MaterialPtr& material, Vec3 center, float radius, float width, int segments = 18);
    /// A hull through stations of increasing z. An exponent of 2 makes them ellipses, a greater one boxier.
    void Loft(const MaterialPtr& material, std::span<const Station> stations, int segments = 20, float exponent = 3.2f,
              bool caps = true);
    void Loft(const MaterialPtr& material, std::initializer_list<Station> stations, int segments = 20,
              float exponent = 3.2f, bool caps = true) {
        Loft(material, std::span(stations.begin(), stations.size()), segments, exponent, caps);
    }
    /// Its poles lie on its own z axis.
    void Ellipsoid(const MaterialPtr& material, Vec3 center, Vec3 radii, Quat rotation = {}, int segments = 16,
                   int rings = 10);
    /// A tapered capsule; nothing when its ends coincide. `flat` below 1 squashes it along `flatAxis`.
    void Limb(const MaterialPtr& material, Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments = 10,
              float flat = 1, const std::optional<Vec3>& flatAxis = {});
    /// Stands on a capped base, with its apex straight up.
    void Cone(const MaterialPtr& material, Vec3 base, float radius, float height, int segments = 10);

    int VertexCount() const { return static_cast<int>(_mesh.positions.size()); }
    /// One for each submesh.
    const std::vector<MaterialPtr>& Materials() const { return _materials; }

    MeshPtr BuildMesh(std::string_view name) const;
    /// A child at the parent's origin that draws the mesh.
    Node& Build(std::string_view name, Node& parent, bool castShadows = true) const;

private:
    using Index = uint32_t;

    /// Consecutive vertices that go once round.
    struct Ring {
        Index first;
        int count;

        Index operator[](int i) const { return first + i % count; }
    };

    /// Triangles go to this material's submesh from now on.
    void Use(const MaterialPtr& material);
    Index AddVertex(Vec3 position, Vec2 uv);
    /// `vertexAt(i)` adds the ring's vertex number i.
    template <class VertexAt>
    Ring AddRing(int count, VertexAt vertexAt);
    /// Wound so that its front looks along `outward`.
    void AddTriangle(Index a, Index b, Index c, Vec3 outward);
    /// Joins two rings with quads that face away from `inside`.
    void AddBand(Ring from, Ring to, int segments, Vec3 inside);
    /// Closes a ring with triangles to one vertex, facing away from `inside`.
    void AddFan(Index tip, Ring ring, Vec3 inside);
    /// Closes a ring with a flat lid of its own vertices; `uvAt(position)` maps them.
    template <class UvAt>
    void AddCap(Vec3 center, Ring ring, int segments, Vec3 outward, UvAt uvAt);
    void AddLoftCap(const Station& station, Ring ring, Vec3 outward);

    Mesh _mesh;
    std::vector<MaterialPtr> _materials;
    size_t _submesh = 0;
};

}  // namespace mt

/*
 * Collects positions, texture coordinates and triangles of several solids in one mesh. Each solid
 * first calls Use to choose the submesh, then lays down rings of vertices and joins them with
 * bands, fans and caps. Nearly all triangles pass an outward direction to AddTriangle, which
 * settles the winding, so the ring code need not care about its direction of travel. Rings come in
 * two kinds: with segments + 1 vertices, the last repeating the first for a texture seam, or with
 * just `segments`, closed by the index wrapping round.
 */
#include "game/geometry/proc_mesh.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/geometry/box_faces.h"

namespace mt {
namespace {

constexpr Vec2 TextureCenter{0.5f, 0.5f};
constexpr float ShortestLimb = 1e-5f;
constexpr float SmallestCap = 0.01f;

/// Cosine and sine of step i round a circle.
Vec2 OnCircle(int i, int steps, float startRadians = 0) {
    const float angle = 2 * Pi * i / steps + startRadians;
    return {std::cos(angle), std::sin(angle)};
}

/// Runs 0..1..0 round a ring, so that the texture needs no seam.
float MirroredU(int i, int steps) {
    // With 10 steps, step 2 and step 8 both give 0.4 and step 5 gives 1, so the last vertex leads
    // back to the first without a jump.
    return 1 - std::abs(2.0f * i / steps - 1);
}

Vec2 PlainCap(Vec3 /*position*/) {
    return TextureCenter;
}

// An exponent of 2 returns the value unchanged. With 4, the 0.707 of a diagonal point becomes
// 0.841, which pushes it out toward the corner. The sign is taken off first because a negative
// base with a fractional power gives no real number.
float Superellipse(float value, float exponent) {
    return Sign(value) * std::pow(std::abs(value), 2 / exponent);
}

Vec3 CenterOf(const ProcMesh::Station& station) {
    return {0, (station.bottom + station.top) / 2, station.z};
}

/// A unit vector across a limb, as near to `wanted` as can be.
Vec3 SideOf(Vec3 along, const std::optional<Vec3>& wanted) {
    // Up is nearly parallel to a steep limb and their cross product would almost vanish, so such a
    // limb is measured against Right.
    const Vec3 reference = std::abs(along.y) < 0.9f ? Axis::Up : Axis::Right;
    Vec3 side = Normalized(wanted ? ProjectOnPlane(*wanted, along) : Cross(along, reference));
    for (const Vec3& fallback : {Axis::Right, Axis::Up}) {
        // A unit vector has a squared length of 1, so a smaller result means that no usable side
        // was found, as when `wanted` runs along the limb. The two fallbacks are at right angles,
        // so they cannot both be parallel to it.
        if (LengthSquared(side) < 0.5f) side = Normalized(Cross(along, fallback));
    }
    return side;
}

}  // namespace

// The ring is only a start index and a count, so `vertexAt` must add exactly one vertex per call
// and nothing else may be added in between.
template <class VertexAt>
ProcMesh::Ring ProcMesh::AddRing(int count, VertexAt vertexAt) {
    const Ring ring{static_cast<Index>(VertexCount()), count};
    for (int i = 0; i < count; ++i) vertexAt(i);
    return ring;
}

// The rim is copied instead of reused, since a shared vertex would blend the lid's shading into
// the side's. `segments` counts triangles: it equals the ring's count when the ring wraps, and is
// one less when its last vertex repeats the first.
template <class UvAt>
void ProcMesh::AddCap(Vec3 center, Ring ring, int segments, Vec3 outward, UvAt uvAt) {
    const Index middle = AddVertex(center, TextureCenter);
    const Ring rim = AddRing(ring.count, [&](int i) {
        const Vec3 position = _mesh.positions[ring[i]];
        AddVertex(position, uvAt(position));
    });
    for (int i = 0; i < segments; ++i) AddTriangle(middle, rim[i], rim[i + 1], outward);
}

void ProcMesh::Box(const MaterialPtr& material, Vec3 center, Vec3 size, Quat rotation) {
    Use(material);
    for (const BoxFace& face : BoxFaces) {
        const Ring quad = AddRing(
            4, [&](int i) { AddVertex(center + rotation * face.Corner(FaceCorners[i], size), FaceCorners[i]); });
        AddTriangle(quad[0], quad[1], quad[2], rotation * face.normal);
        AddTriangle(quad[0], quad[2], quad[3], rotation * face.normal);
    }
}

void ProcMesh::CylinderX(const MaterialPtr& material, Vec3 center, float radius, float width, int segments) {
    Use(material);
    const Vec3 half{width / 2, 0, 0};
    const auto ringAt = [&](Vec3 middle, float v) {
        // The extra vertex closes the circle with u = 1, where wrapping to the first would squeeze
        // the whole texture into the last segment.
        return AddRing(segments + 1, [&](int i) {
            AddVertex(middle + Vec3{0, OnCircle(i, segments) * radius}, {static_cast<float>(i) / segments, v});
        });
    };
    const Ring left = ringAt(center - half, 0);
    const Ring right = ringAt(center + half, 1);
    AddBand(left, right, segments, center);
    AddCap(center - half, left, segments, Axis::Left, PlainCap);
    AddCap(center + half, right, segments, Axis::Right, PlainCap);
}

void ProcMesh::Loft(const MaterialPtr& material, std::span<const Station> stations, int segments, float exponent,
                    bool caps) {
    Use(material);
    std::vector<Ring> rings;
    for (const Station& station : stations) {
        rings.push_back(AddRing(segments + 1, [&](int i) {
            // Starting a quarter turn back puts vertex 0, and with it the texture seam, at the
            // middle of the underside. With 20 segments, vertex 10 is the middle of the top, where
            // v is 1.
            const Vec2 round = OnCircle(i, segments, -Pi / 2);
            const Vec3 offset{station.halfWidth * Superellipse(round.x, exponent),
                              (station.top - station.bottom) / 2 * Superellipse(round.y, exponent), 0};
            AddVertex(CenterOf(station) + offset, {station.z * 0.5f, 2.0f * i / segments});
        }));
    }
    // Every ring runs the same way round, so one winding faces outward even where a station is only a line.
    for (size_t k = 1; k < rings.size(); ++k) {
        // The pair is put in order of z, so the fixed winding below also holds where z falls from
        // one station to the next. The empty outward direction makes the dot product in
        // AddTriangle zero, which leaves the corners as given.
        const bool forward = stations[k].z >= stations[k - 1].z;
        const Ring back = rings[forward ? k - 1 : k];
        const Ring front = rings[forward ? k : k - 1];
        for (int i = 0; i < segments; ++i) {
            AddTriangle(back[i], back[i + 1], front[i], {});
            AddTriangle(back[i + 1], front[i + 1], front[i], {});
        }
    }
    if (!caps || stations.empty()) return;
    AddLoftCap(stations.front(), rings.front(), Axis::Back);
    AddLoftCap(stations.back(), rings.back(), Axis::Forward);
}

void ProcMesh::AddLoftCap(const Station& station, Ring ring, Vec3 outward) {
    const float height = station.top - station.bottom;
    // A station this thin has no opening worth closing, and the mapping below divides by its width
    // and height.
    if (station.halfWidth < SmallestCap || height < SmallestCap) return;
    AddCap(CenterOf(station), ring, ring.count - 1, outward, [&](Vec3 position) {
        return Vec2{position.x / (2 * station.halfWidth) + 0.5f, (position.y - station.bottom) / height};
    });
}

void ProcMesh::Ellipsoid(const MaterialPtr& material, Vec3 center, Vec3 radii, Quat rotation, int segments, int rings) {
    Use(material);
    const auto place = [&](Vec3 onSphere) { return center + rotation * (radii * onSphere); };
    const Index bottom = AddVertex(place(Axis::Back), {0.5f, 0});
    std::vector<Ring> parallels;
    for (int k = 1; k < rings; ++k) {
        // Half a circle from pole to pole: x is the ring's radius and y its place along the axis.
        // With 10 rings, k = 5 gives the equator, 1 and 0.
        const Vec2 latitude = OnCircle(k, 2 * rings, -Pi / 2);
        parallels.push_back(AddRing(segments, [&](int i) {
            AddVertex(place({OnCircle(i, segments) * latitude.x, latitude.y}),
                      {MirroredU(i, segments), static_cast<float>(k) / rings});
        }));
    }
    const Index top = AddVertex(place(Axis::Forward), {0.5f, 1});
    // Fewer than two rings leave no parallel between the poles, so there is nothing to join.
    if (parallels.empty()) return;
    AddFan(bottom, parallels.front(), center);
    for (size_t k = 1; k < parallels.size(); ++k) AddBand(parallels[k - 1], parallels[k], segments, center);
    AddFan(top, parallels.back(), center);
}

void ProcMesh::Limb(const MaterialPtr& material, Vec3 from, Vec3 to, float fromRadius, float toRadius, int segments,
                    float flat, const std::optional<Vec3>& flatAxis) {
    Use(material);
    const float length = Distance(from, to);
    // Must come before the division by the length.
    if (length < ShortestLimb) return;
    const Vec3 along = (to - from) / length;
    const Vec3 side = SideOf(along, flatAxis);
    const Vec3 across = Cross(along, side);
    const struct {
        // The ends imitate half spheres: half a radius beyond the centre, a sphere is still 0.87
        // of its radius wide. The middle ring is 2 percent wider than the average of both ends,
        // for a slight bulge.
        float distance, radius;
    } profile[] = {{-0.5f * fromRadius, 0.87f * fromRadius},
                   {0, fromRadius},
                   {0.5f * length, 0.5f * (fromRadius + toRadius) * 1.02f},
                   {length, toRadius},
                   {length + 0.5f * toRadius, 0.87f * toRadius}};

    const Index bottom = AddVertex(from - along * fromRadius, {0.5f, 0});
    std::vector<Ring> rings;
    for (const auto& step : profile) {
        const float v = Clamp01((step.distance + fromRadius) / (length + fromRadius + toRadius));
        rings.push_back(AddRing(segments, [&](int i) {
            const Vec2 round = OnCircle(i, segments) * step.radius;
            // Only the part along `side` is scaled by `flat`; the part along `across` keeps the
            // full radius.
            AddVertex(from + along * step.distance + across * round.y + side * (round.x * flat),
                      {MirroredU(i, segments), v});
        }));
    }
    const Index top = AddVertex(to + along * toRadius, {0.5f, 1});

    AddFan(bottom, rings.front(), from);
    for (size_t k = 1; k < rings.size(); ++k) {
        // The reference point lies on the axis midway between the two rings, so the outward
        // direction points away from the limb and not along it.
        AddBand(rings[k - 1], rings[k], segments, from + along * ((profile[k - 1].distance + profile[k].distance) / 2));
    }
    AddFan(top, rings.back(), to);
}

void ProcMesh::Cone(const MaterialPtr& material, Vec3 base, float radius, float height, int segments) {
    Use(material);
    const Ring rim = AddRing(segments, [&](int i) {
        AddVertex(base + FromGround(OnCircle(i, segments) * radius), {MirroredU(i, segments), 0});
    });
    AddFan(AddVertex(Above(base, height), {0.5f, 1}), rim, base);
    AddCap(base, rim, segments, Axis::Down, PlainCap);
}

// Works on a copy, so more solids can be added afterwards and the mesh built again.
MeshPtr ProcMesh::BuildMesh(std::string_view name) const {
    Mesh mesh = _mesh;
    mesh.name = name;
    return Share(std::move(mesh));
}

Node& ProcMesh::Build(std::string_view name, Node& parent, bool castShadows) const {
    Node& node = parent.AddChild(name);
    node.Add<MeshRenderer>(BuildMesh(name), _materials).shadows = castShadows ? Shadows::On : Shadows::Off;
    return node;
}

void ProcMesh::Use(const MaterialPtr& material) {
    // A material not found yields the list's size, which is the index the new submesh is about to
    // get. Both lists grow together, so a material and its submesh share one index.
    _submesh = std::ranges::find(_materials, material) - _materials.begin();
    if (_submesh < _materials.size()) return;
    _materials.push_back(material);
    _mesh.submeshes.emplace_back();
}

ProcMesh::Index ProcMesh::AddVertex(Vec3 position, Vec2 uv) {
    _mesh.positions.push_back(position);
    _mesh.uvs.push_back(uv);
    return static_cast<Index>(VertexCount() - 1);
}

void ProcMesh::AddTriangle(Index a, Index b, Index c, Vec3 outward) {
    const std::vector<Vec3>& at = _mesh.positions;
    // Corners (0,0,0), (1,0,0), (0,1,0) have their normal along +z. If `outward` is -z, the
    // product is negative and the last two corners change places.
    if (Dot(Cross(at[b] - at[a], at[c] - at[a]), outward) < 0) std::swap(b, c);
    std::vector<Index>& indices = _mesh.submeshes[_submesh];
    indices.insert(indices.end(), {a, b, c});
}

void ProcMesh::AddBand(Ring from, Ring to, int segments, Vec3 inside) {
    for (int i = 0; i < segments; ++i) {
        // Both triangles of a quad use the same direction, taken from the middle of its diagonal,
        // so they cannot end up facing opposite ways.
        const Vec3 outward = (_mesh.positions[from[i]] + _mesh.positions[to[i + 1]]) * 0.5f - inside;
        AddTriangle(from[i], to[i], from[i + 1], outward);
        AddTriangle(from[i + 1], to[i], to[i + 1], outward);
    }
}

void ProcMesh::AddFan(Index tip, Ring ring, Vec3 inside) {
    for (int i = 0; i < ring.count; ++i) AddTriangle(tip, ring[i], ring[i + 1], _mesh.positions[ring[i]] - inside);
}

}  // namespace mt

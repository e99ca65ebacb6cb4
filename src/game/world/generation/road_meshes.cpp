/*
 * Turns the road segments of one cell into up to three meshes: asphalt, painted lines and bridge
 * parts. `BuildRoadMeshes` makes a `Span` of each segment, and the helpers widen it into quads
 * that all end in `AddQuad`. Heights are stacked so that the layers do not share a plane: a bridge
 * deck's top lies 0.05 above the centre line, the asphalt 0.1 and the paint 0.12.
 * `RoadLineProfile` and `RibbonWidth` rest on the same texel counts.
 */
#include "game/world/generation/road_meshes.h"

#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

constexpr float PaintLift = 0.12f;
constexpr float LineWidth = 0.16f;
constexpr int RibbonTexels = 32;
constexpr int LineTexels = 4;
// 0.16 * 32 / 4 = 1.28, of which only the middle 0.16 is opaque.
constexpr float RibbonWidth = LineWidth * RibbonTexels / LineTexels;
constexpr float EdgeLineInset = 0.45f;
constexpr float DashLength = 4.5f;
constexpr float DashPeriod = 9;
constexpr float PierFoot = -6;
constexpr float TilesPerMetre = 0.25f;

/// One segment, relative to its cell.
struct Span {
    Vec3 from;
    Vec3 to;
    Vec3 rightAtStart;  ///< Mitred with the segment before.
    Vec3 rightAtEnd;
    float width;
};

// The direction runs from the point before to the point after, so two segments that meet get the
// same vector and their edges join, even across a cell border. At the ends of the road the index
// is clamped and the one neighbour decides.
Vec3 RightAt(const Road& road, int point) {
    const int last = static_cast<int>(road.pts.size()) - 1;
    return Normalized(RightOf(road.pts[std::min(point + 1, last)] - road.pts[std::max(point - 1, 0)]));
}

/// The texture is laid by position, not along the road. Where roads cross in one plane they then show the very same
/// texels, and cannot flicker.
void AddQuad(Mesh& mesh, const std::array<Vec3, 4>& corners) {
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    // On a wall the near and far corners stand one above the other. Ground positions would not
    // change with height there and would smear the texture, so a wall uses the distance along it
    // and the height.
    const bool upright = Flat(corners[0]) == Flat(corners[2]);
    for (const Vec3& corner : corners) {
        mesh.positions.push_back(corner);
        const Vec2 onWall(FlatDistance(corner, corners[0]), corner.y);
        mesh.uvs.push_back((upright ? onWall : ToGround(corner)) * TilesPerMetre);
    }
    mesh.submeshes.resize(1);
    // Corners come as the near pair, then the far pair, in the same order across. Swapping the two
    // within both pairs would turn the quad's face the other way.
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}

/// A ribbon that faces up, `offset` to the right of the span's middle.
void AddStrip(Mesh& mesh, const Span& span, float offset, float halfWidth, float lift) {
    const Vec3 from = Above(span.from, lift);
    const Vec3 to = Above(span.to, lift);
    AddQuad(mesh, {from + span.rightAtStart * (offset - halfWidth), from + span.rightAtStart * (offset + halfWidth),
                   to + span.rightAtEnd * (offset - halfWidth), to + span.rightAtEnd * (offset + halfWidth)});
}

/// The texture changes only across the ribbon, so that it stays sharp when the road is seen from end to end.
void AddLine(Mesh& mesh, const Span& span, float offset) {
    AddStrip(mesh, span, offset, RibbonWidth / 2, PaintLift);
    // Replaces the four coordinates that `AddStrip` has just appended, so nothing may be added to
    // the mesh in between.
    std::ranges::copy(std::array{Vec2(0, 0), Vec2(1, 0), Vec2(0, 0), Vec2(1, 0)}, mesh.uvs.end() - 4);
}

void AddDashes(Mesh& mesh, const Span& span) {
    const float length = Distance(span.from, span.to);
    // The pattern starts anew at each segment: a length of 40 gives dashes at 0, 9, 18, 27 and 36.
    // A segment without length gets none, so `length` is never a zero divisor.
    for (float start = 0; start < length; start += DashPeriod) {
        const Vec3 right = Lerp(span.rightAtStart, span.rightAtEnd, start / length);
        const Span dash{Lerp(span.from, span.to, start / length),
                        Lerp(span.from, span.to, (start + DashLength) / length), right, right, 0};
        // `AddLine` takes its width from `RibbonWidth`, which is why the dash's own width can be
        // 0.
        AddLine(mesh, dash, 0);
    }
}

/// Its sides stay upright while it follows the slope of `forward`.
void AddBlock(Mesh& mesh, Vec3 center, Vec3 size, Vec3 forward) {
    const Vec3 r = RightOf(forward) * (size.x / 2);
    const Vec3 u = Axis::Up * (size.y / 2);
    const Vec3 f = forward * (size.z / 2);
    const auto face = [&](Vec3 outward, Vec3 across, Vec3 along) {
        const Vec3 middle = center + outward;
        AddQuad(mesh,
                {middle - across - along, middle + across - along, middle - across + along, middle + across + along});
    };
    // In each call the cross product of `along` and `across` points outward, which keeps the faces
    // turned out. The four sides pass `u` as `along`; that is how `AddQuad` recognises them as
    // upright.
    face(u, r, f);
    face(-u, -r, f);
    face(-f, r, u);
    face(f, -r, u);
    face(r, f, u);
    face(-r, -f, u);
}

void AddBridge(Mesh& mesh, const Span& span) {
    const Vec3 middle = (span.from + span.to) / 2.0f;
    const Vec3 forward = Normalized(span.to - span.from);
    const float length = Distance(span.from, span.to);
    // Railings are 0.3 thick, so the extra 0.15 puts their inner side at the edge of the road.
    const Vec3 toRailing = Lerp(span.rightAtStart, span.rightAtEnd, 0.5f) * (span.width / 2 + 0.15f);

    // The pier reaches from -6 up to the centre line: at a height of 0.5 it is 6.5 tall, with its
    // middle at -2.75.
    AddBlock(mesh, WithY(middle, (middle.y + PierFoot) / 2), {span.width * 0.6f, middle.y - PierFoot, 2.2f}, forward);
    // Railings and deck run a little past both ends, so that the blocks of neighbouring segments
    // overlap.
    AddBlock(mesh, Above(middle - toRailing, 0.65f), {0.3f, 1.1f, length + 0.4f}, forward);
    AddBlock(mesh, Above(middle + toRailing, 0.65f), {0.3f, 1.1f, length + 0.4f}, forward);
    AddBlock(mesh, Above(middle, -0.45f), {span.width, 1, length + 0.2f}, forward);
}

MeshPtr ShareUnlessEmpty(Mesh& mesh) {
    return mesh.positions.empty() ? nullptr : Share(std::move(mesh));
}

}  // namespace

Bitmap RoadLineProfile() {
    Bitmap profile = Bitmap::Filled(RibbonTexels, 1, {255, 255, 255, 0});
    // Texels 14 to 17 become opaque. The clear ones are white too, so filtering at the line's edge
    // changes its opacity but not its colour.
    for (int i = 0; i < LineTexels; ++i) profile.At((RibbonTexels - LineTexels) / 2 + i, 0).a = 255;
    return profile;
}

RoadMeshes BuildRoadMeshes(const WorldLayout& world, Cell cell) {
    Mesh surface{.name = "put"};
    Mesh lines{.name = "linije"};
    Mesh bridges{.name = "most"};
    const Vec3 origin = FromGround(cell.Origin());
    for (const auto [index, point] : world.segmentsByCell.In(cell)) {
        const Road& road = world.roads[index];
        const Span span{road.pts[point] - origin, road.pts[point + 1] - origin, RightAt(road, point),
                        RightAt(road, point + 1), road.width};
        AddStrip(surface, span, 0, road.width / 2, AsphaltLift);
        AddDashes(lines, span);
        if (!road.street) {
            // On a road 10 wide the edge lines lie 4.55 to either side of the middle.
            AddLine(lines, span, EdgeLineInset - road.width / 2);
            AddLine(lines, span, road.width / 2 - EdgeLineInset);
        }
        // One flagged end is enough, so the bridge also covers the segments that lead onto it and
        // off it.
        if (road.bridge[point] || road.bridge[point + 1]) AddBridge(bridges, span);
    }
    return {ShareUnlessEmpty(surface), ShareUnlessEmpty(lines), ShareUnlessEmpty(bridges)};
}

}  // namespace mt

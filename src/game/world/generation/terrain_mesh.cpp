#include "game/world/generation/terrain_mesh.h"

#include "game/world/generation/ground_grid.h"
#include "game/world/generation/landscape.h"

namespace mt {
namespace {

/// The ground runs a little way under the hub's own floor.
constexpr Rect Hole = Landscape::HubHole.Grown(-4);
/// Two strides disagree by up to about 9 m, where a deep cutting crosses the border.
constexpr float SkirtDepth = 12;

void AddVertices(Mesh& mesh, const GroundGrid& grid, int stride) {
    for (int row = 0; row <= GroundGrid::Intervals; row += stride) {
        for (int column = 0; column <= GroundGrid::Intervals; column += stride) {
            const Vec2 point = Vec2(column, row) * GroundGrid::Spacing;
            mesh.positions.push_back(FromGround(point, grid.At(column, row).height));
            mesh.normals.push_back(grid.Normal(column, row));
            mesh.uvs.push_back(point / Cell::Size);
        }
    }
}

void AddSurface(Mesh& mesh, Cell cell, uint32_t side) {
    Mesh::Indices& indices = mesh.submeshes.emplace_back();
    for (uint32_t row = 0; row + 1 < side; ++row) {
        for (uint32_t column = 0; column + 1 < side; ++column) {
            const uint32_t near = row * side + column;
            const uint32_t far = near + side;
            const Vec2 middle = ToGround(mesh.positions[near] + mesh.positions[far + 1]) / 2.0f;
            if (Hole.Contains(cell.Origin() + middle)) continue;
            indices.insert(indices.end(), {near, far, near + 1, near + 1, far, far + 1});
        }
    }
}

/// Along the edge of `side` vertices that starts at `first`, facing right. A crack is only ever seen from outside the
/// higher of its two cells, so one face is enough.
void AddSkirt(Mesh& mesh, Cell cell, int first, int step, int side) {
    Mesh::Indices& indices = mesh.submeshes.front();
    for (int i = 0; i < side; ++i) {
        const auto top = static_cast<uint32_t>(first + i * step);
        const auto hem = static_cast<uint32_t>(mesh.VertexCount());
        mesh.positions.push_back(Above(mesh.positions[top], -SkirtDepth));
        mesh.normals.push_back(mesh.normals[top]);
        mesh.uvs.push_back(mesh.uvs[top]);
        if (i == 0 || Landscape::HubHole.Contains(cell.Origin() + ToGround(mesh.positions[top]))) continue;
        indices.insert(indices.end(), {top - step, top, hem - 1, top, hem, hem - 1});
    }
}

}  // namespace

MeshPtr TerrainMesh(const GroundGrid& grid, int stride) {
    const int side = GroundGrid::Intervals / stride + 1;
    Mesh mesh{.name = "teren_mesh"};
    AddVertices(mesh, grid, stride);
    AddSurface(mesh, grid.Where(), side);
    AddSkirt(mesh, grid.Where(), 0, 1, side);
    AddSkirt(mesh, grid.Where(), side - 1, side, side);
    AddSkirt(mesh, grid.Where(), side * side - 1, -1, side);
    AddSkirt(mesh, grid.Where(), side * (side - 1), -side, side);
    return Share(std::move(mesh));
}

MeshPtr WaterMesh() {
    constexpr float Level = Landscape::SeaLevel;
    return Share(Mesh{
        .name = "voda",
        .positions = {{0, Level, 0}, {Cell::Size, Level, 0}, {Cell::Size, Level, Cell::Size}, {0, Level, Cell::Size}},
        .submeshes = {{0, 2, 1, 0, 3, 2}},
    });
}

}  // namespace mt

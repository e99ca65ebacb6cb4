/*
 * Builds the parts of single cells straight from the generated world, without a scene, and checks
 * their geometry. Ground, trees and roads are made from the same layout, and meshes are taken
 * apart into triangles to see which way they face. Neighbouring cells are compared at their shared
 * border, and the map is read back pixel by pixel through the inverse of its projection.
 */
#include <gtest/gtest.h>

#include "game/world/generation/ground_grid.h"
#include "game/world/generation/landscape.h"
#include "game/world/generation/map_painter.h"
#include "game/world/generation/road_meshes.h"
#include "game/world/generation/scatter.h"
#include "game/world/generation/terrain_mesh.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

class ChunkContent : public testing::Test {
protected:
    // Declared before the reference below, which is bound to what it owns; members are initialised
    // in order of declaration.
    const std::shared_ptr<const WorldLayout> shared = WorldLayout::Generate();
    const WorldLayout& world = *shared;
};

struct Face {
    Vec3 center;
    Vec3 front;  ///< As long as twice its area.
};

// Reads the first submesh only, three indices to a triangle. The corners' order decides the side:
// (0,0,0), (0,0,1), (1,0,0) gives the front (0,1,0), which is up.
std::vector<Face> FacesOf(const MeshPtr& mesh) {
    std::vector<Face> faces;
    const Mesh::Indices& indices = mesh->submeshes.front();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh->positions[indices[i]];
        const Vec3 b = mesh->positions[indices[i + 1]];
        const Vec3 c = mesh->positions[indices[i + 2]];
        faces.push_back({(a + b + c) / 3.0f, Cross(b - a, c - a)});
    }
    return faces;
}

}  // namespace

TEST_F(ChunkContent, NeighboursMeetExactlyFarFromTheOrigin) {
    const GroundGrid west(world, {-31, 22});
    const GroundGrid east(world, {-30, 22});
    for (int row = 0; row <= GroundGrid::Intervals; ++row) {
        // Compared exactly, not nearly: the last column of one cell is the first of the next, and
        // the smallest difference in height or normal would show as a crack or a shading line.
        ASSERT_EQ(west.At(GroundGrid::Intervals, row).height, east.At(0, row).height);
        ASSERT_EQ(west.Normal(GroundGrid::Intervals, row), east.Normal(0, row));
    }
    for (const Face& face : FacesOf(TerrainMesh(west, 2))) {
        // Mesh positions count from the cell's corner, so subtracting half a cell gives the
        // direction from its middle. A face that does not look up must belong to the rim and look
        // away from that middle.
        const bool facesOutward = Dot(Flat(face.front), face.center - Cell::Size / 2) > 0;
        ASSERT_TRUE(face.front.y > 0 || facesOutward);
    }
}

TEST_F(ChunkContent, NothingCoversTheHubOrGrowsOnRoadsAndInTowns) {
    for (const Face& face : FacesOf(TerrainMesh(GroundGrid(world, {0, 0}), 1))) {
        ASSERT_FALSE(Landscape::HubRect.Contains(ToGround(face.center)));
    }

    std::size_t trees = 0;
    for (int z = -9; z <= 0; ++z) {
        const Scatter scatter = ScatterOver(world, GroundGrid(world, {0, z}), 320);
        EXPECT_LE(scatter.trees.size(), 320);
        trees += scatter.trees.size();
        for (const ScatteredTree& tree : scatter.trees) {
            ASSERT_FALSE(Landscape::HubHole.Contains(ToGround(tree.position)));
            // The edge distance is measured from the side of the road and is negative on it, so
            // trees keep more than 3 clear of the asphalt.
            ASSERT_GT(world.RoadAt(ToGround(tree.position)).edge, 3);
            ASSERT_EQ(world.TownAt(tree.position, 1.15f), nullptr);
        }
    }
    // One cell holds at most 320, so more than that proves that trees grow in at least two of the
    // ten cells.
    EXPECT_GT(trees, 320);
}

TEST_F(ChunkContent, RoadsFaceUpAndBridgesOutward) {
    // A cell without a road yields a null mesh, not an empty one.
    EXPECT_EQ(BuildRoadMeshes(world, {46, 46}).surface, nullptr);

    const auto hasBridge = [](const Road& road) { return std::ranges::count(road.bridge, true) > 0; };
    const Road& road = *std::ranges::find_if(world.roads, hasBridge);
    const auto point = std::ranges::find(road.bridge, true) - road.bridge.begin();
    // Aims at the middle of the first bridged stretch, so the chosen cell is one that the bridge
    // really passes through.
    const RoadMeshes meshes = BuildRoadMeshes(world, Cell::At((road.pts[point] + road.pts[point + 1]) / 2.0f));
    ASSERT_TRUE(meshes.surface && meshes.lines && meshes.bridges);
    for (const Face& face : FacesOf(meshes.surface)) ASSERT_GT(face.front.y, 0);
    // Zero is allowed here, unlike for the surface, so a marking may contain a triangle squeezed
    // to no area.
    for (const Face& face : FacesOf(meshes.lines)) ASSERT_GE(face.front.y, 0);

    const std::vector<Face> faces = FacesOf(meshes.bridges);
    // Bridges consist of boxes, each stored as 12 triangles in a row. The mean of the triangles'
    // centres is the box's middle, from which each of its sides must face away.
    for (std::size_t block = 0; block < faces.size(); block += 12) {
        const auto sides = std::span(faces).subspan(block, 12);
        Vec3 middle{};
        for (const Face& face : sides) middle += face.center / 12.0f;
        for (const Face& face : sides) ASSERT_GT(Dot(face.front, face.center - middle), 0);
    }
}

TEST_F(ChunkContent, AMapBeginsAtItsGreatestCornerAndCanBeAbandoned) {
    const Town& city = world.towns.front();
    // Spreads 512 over 128 pixels, 4 to a pixel. The city lies off the middle on purpose of the
    // check: counted from the greatest corner it is at pixel (103, 78), counted from the least it
    // would be at (25, 50).
    const MapSheet sheet{.area = {city.c.x - 100, city.c.y - 200, 512, 512}, .size = 128, .detailed = true};
    const Bitmap map = PaintMap(world, sheet);
    const auto inkAt = [&](Vec2 point) {
        const Int2 pixel((sheet.area.Max() - point) / 4.0f);
        return map.At(pixel.x, pixel.y);
    };
    EXPECT_EQ(inkAt(city.c), (Pixel{235, 235, 230}));
    for (const TownProp& prop : city.props) {
        if (!prop.IsLot() || !sheet.area.Contains(ToGround(prop.p))) continue;
        EXPECT_EQ(inkAt(ToGround(prop.p)), (Pixel{96, 98, 104}));
    }

    // The stop is requested before painting begins, and the result must be an empty bitmap instead
    // of a half-painted one.
    std::stop_source abandoned;
    abandoned.request_stop();
    EXPECT_TRUE(PaintMap(world, sheet, abandoned.get_token()).IsEmpty());
}

}  // namespace mt

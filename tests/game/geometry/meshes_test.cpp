/*
 * Measures generated meshes by their signed volume, which shows size, closedness and facing at
 * once, and checks how materials map to submeshes and how Mats shares and replaces materials.
 * Built wraps a single ProcMesh call in one material so that shapes can stand in a table beside
 * their expected volumes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/log.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/geometry/proc_mesh.h"
#include "game/geometry/rock_mesh.h"
#include "support/test_model.h"

namespace mt {
namespace {

/// The volume seen from `origin`. It is the same from everywhere only for a closed surface whose triangles all face
/// the same way, and positive only if that way is out.
float Volume(const Mesh& mesh, Vec3 origin) {
    float volume = 0;
    for (const Mesh::Indices& indices : mesh.submeshes) {
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
        // triple product. Those on the near side count negative and cancel what lies outside the
        // solid.
        for (size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.positions[indices[i + k]] - origin; };
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
    }
    return volume;
}

MeshPtr Built(const std::function<void(ProcMesh&, const MaterialPtr&)>& add) {
    ProcMesh builder;
    add(builder, Mats::Solid(Colors::White));
    return builder.BuildMesh("test");
}

// The expected volumes are those of the ideal shapes. The ellipsoid has half-axes 1, 2 and 3,
// hence 6 times the unit ball; the limb is a cylinder of length 4 with a half ball at each end.
TEST(Meshes, EverySolidIsClosedFacesOutwardAndHasItsSize) {
    const Quat turned = Euler(20, 130, 75);
    constexpr float Ball = 4 * Pi / 3;
    const struct {
        std::string name;
        MeshPtr mesh;
        float volume;
    } cases[] = {
        {"box", Built([&](auto& b, auto& m) {
             b.Box(m, {1, 2, 3}, {1, 2, 3}, turned);
         }),
         6},
        {"wheel", Built([](auto& b, auto& m) {
             b.CylinderX(m, {1, 2, 3}, 1, 2);
         }),
         2 * Pi},
        {"loft", Built([](auto& b, auto& m) {
             // A ring's last two numbers are its upper and lower edge: half-width 1 and a height
             // from 1 to 3 give an area of Pi, times length 2. In the wedge the first ring has no
             // height, which halves the volume.
             b.Loft(m, {{0, 1, 3, 1}, {2, 1, 3, 1}}, 20, 2);
         }),
         2 * Pi},
        {"wedge", Built([](auto& b, auto& m) {
             b.Loft(m, {{0, 1, 1, 1}, {2, 1, 3, 1}}, 20, 2);
         }),
         Pi},
        {"ellipsoid", Built([&](auto& b, auto& m) {
             b.Ellipsoid(m, {1, 2, 3}, {1, 2, 3}, turned);
         }),
         6 * Ball},
        {"limb", Built([](auto& b, auto& m) {
             b.Limb(m, {1, 2, 3}, {1, -2, 3}, 1, 1);
         }),
         4 * Pi + Ball},
        {"limb flat along itself", Built([](auto& b, auto& m) {
             b.Limb(m, {}, {4, 0, 0}, 1, 1, 10, 0.5f, Axis::Right);
         }),
         (4 * Pi + Ball) / 2},
        {"cone", Built([](auto& b, auto& m) {
             b.Cone(m, {1, 2, 3}, 1, 3);
         }),
         Pi},
        {"cube", Primitives::MeshOf(Shape::Cube), 1},
        {"sphere", Primitives::MeshOf(Shape::Sphere), Ball / 8},
        {"cylinder", Primitives::MeshOf(Shape::Cylinder), Pi / 2},
        {"capsule", Primitives::MeshOf(Shape::Capsule), Pi / 4 + Ball / 8},
    };
    for (const auto& [name, mesh, volume] : cases) {
        // Flat facets cut inside the curve, so round shapes come out smaller and get 10 percent.
        // Moving the origin should change nothing but rounding, hence the far tighter bound on the
        // next line.
        EXPECT_NEAR(Volume(*mesh, {}), volume, 0.1f * volume) << name;
        EXPECT_NEAR(Volume(*mesh, {5, -7, 9}), Volume(*mesh, {}), 0.002f * volume) << name;
    }
}

TEST(Meshes, RocksAreClosedFlatUnderneathAndChosenByAnyIndex) {
    for (int i = 0; i < RockMesh::Count; ++i) {
        const Mesh& rock = *RockMesh::Get(i);
        EXPECT_EQ(rock.VertexCount(), 240);
        EXPECT_FLOAT_EQ(rock.bounds.min.y, -0.3f);
        EXPECT_GT(Volume(rock, {}), 1);
        EXPECT_NEAR(Volume(rock, {5, -7, 9}), Volume(rock, {}), 0.01f);
    }
    // Any int is a valid index, including negative ones, so callers need not bring it into range.
    EXPECT_EQ(RockMesh::Get(-1)->name, "kamen_73");
    EXPECT_EQ(RockMesh::Get(-3), RockMesh::Get(3));
}

TEST(Meshes, SubmeshesFollowTheMaterialsInOrderOfFirstUse) {
    const MaterialPtr red = Mats::Solid({1, 0, 0}), green = Mats::Solid({0, 1, 0}), blue = Mats::Solid({0, 0, 1});
    ProcMesh builder;
    builder.Box(red, {}, Vec3{1});
    // Both ends coincide, so the limb adds no triangles. Its material still takes a place, which
    // keeps submesh and material indices in step.
    builder.Limb(green, {1, 1, 1}, {1, 1, 1}, 1, 1);
    builder.CylinderX(blue, {}, 1, 1);
    builder.Box(red, {}, Vec3{1});

    const MeshPtr mesh = builder.BuildMesh("test");
    EXPECT_EQ(builder.Materials(), (std::vector{red, green, blue}));
    EXPECT_EQ(mesh->VertexCount(), 24 + 78 + 24);
    // Both red boxes share the first submesh: 2 times 36 indices.
    EXPECT_EQ(mesh->submeshes[0].size(), 72u);
    EXPECT_TRUE(mesh->submeshes[1].empty());
}

TEST(Mats, SolidsAreSharedAndAMissingOrDamagedNameIsGreyWithOneWarning) {
    TestData data;
    data.Add("Materijali/pokvaren.json", "5");
    // Nearly equal colours share one material, so 0.2 and 0.2001 must meet, while a different
    // second argument keeps materials apart.
    EXPECT_EQ(Mats::Solid({0.2f, 0.4f, 0.6f}), Mats::Solid({0.2001f, 0.4f, 0.6f}));
    EXPECT_NE(Mats::Solid({0.2f, 0.4f, 0.6f}), Mats::Solid({0.2f, 0.4f, 0.6f}, 0.9f));
    // A glowing solid emits 2.5 times its colour, alpha included: 0.5 becomes 1.25.
    EXPECT_EQ(Mats::Solid({1, 0.5f, 0}, 0.3f, 0, true)->emission, (Color{2.5f, 1.25f, 0, 2.5f}));
    EXPECT_EQ(Mats::Solid({1, 0.5f, 0})->emission, Colors::Black);

    std::vector<std::string> lines;
    const Subscription listening = Log::Subscribe([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Mats::Get("nema")->baseColor, Colors::Grey);
    // The replacement is remembered under the missing name, so asking three times still logs one
    // line.
    EXPECT_EQ(Mats::Get("nema"), Mats::Get("nema"));
    EXPECT_EQ(lines, std::vector<std::string>{"[MT] Nedostaje materijal nema"});

    lines.clear();
    // The file holds "5", which is valid JSON but no material, and ends in the same grey with a
    // different message.
    EXPECT_EQ(Mats::Get("pokvaren")->baseColor, Colors::Grey);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].starts_with("The material ")) << lines[0];
}

}  // namespace
}  // namespace mt

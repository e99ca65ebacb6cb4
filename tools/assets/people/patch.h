// A person is a list of patches. Each is a surface over the unit square, u running round it and v along it, that
// knows its shape, its bones and its paint. Both meshes and the texture are sampled from the same patches, so the
// far mesh wears the near mesh's texture.
#pragma once

#include "people/paint.h"
#include "people/skeleton.h"

#include <functional>
#include <vector>

namespace mt::assets::people {

/// The game recolours cloth and hair, so those are painted in light greys and coloured by their material.
enum class Dye { Painted, Cloth, Hair };
constexpr int DyeCount = 3;

/// Where a surface is sampled. With no columns it is left out.
struct Grid {
    int columns = 0;
    std::vector<float> rows{};
    float swell = 0;  ///< Metres outward: a coarse grid cuts corners, and what it covers would show through.
};

/// Seen from outside in the game's axes, du x dv points at the viewer.
struct Shape {
    std::function<Vec3(float u, float v)> at;
    Grid near;
    Grid far{};
};

using Skin = std::function<Weights(Vec3)>;
using Painter = std::function<Rgb(const Spot&)>;

struct Patch {
    Shape shape;
    Skin skin;
    Painter paint;
    Dye dye = Dye::Painted;
    glm::ivec2 texels{32, 32};
    bool paired = false;  ///< Built on the right side, and mirrored for the left.
};

/// A patch's place in the texture, from 0 to 1.
struct Region {
    Vec2 corner;
    Vec2 size;
};

struct SkinnedMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Weights> weights;
    std::array<std::vector<glm::uvec3>, DyeCount> triangles;
};

enum class Detail { Near, Far };

SkinnedMesh Tessellate(std::span<const Patch> patches, std::span<const Region> regions, Detail detail);

}  // namespace mt::assets::people

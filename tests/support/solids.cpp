/*
 * Each call creates a node of its own, gives it a collider and returns that collider.
 */
#include "support/solids.h"

#include "engine/scene/node.h"

namespace mt {

Collider& AddBlock(Vec3 center, Vec3 size, Quat rotation) {
    Node& node = Node::Create("block", center, rotation);
    node.SetLocalScale(size);
    return node.Add<BoxCollider>();
}

Collider& AddFloor(Vec3 top, float edge) {
    // The slab is 1 thick, so its centre lies half of that below `top`.
    return AddBlock(Above(top, -0.5f), {edge, 1, edge});
}

Collider& AddTerrain(Vec3 corner, Int2 squares, const std::function<float(float, float)>& height) {
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
    // Vertices in a row, one more than its squares, so `at + row` is the neighbour one step along
    // z. With 2 by 1 squares it is 3, and the first square's triangles are 0, 3, 1 and 1, 3, 4.
    const uint32_t row = squares.x + 1;
    for (int z = 0; z <= squares.y; ++z) {
        for (int x = 0; x <= squares.x; ++x) {
            const auto at = static_cast<uint32_t>(positions.size());
            const Vec2 ground = Vec2(x, z) * 4.0f;
            positions.push_back(FromGround(ground, height(ground.x, ground.y)));
            if (x == squares.x || z == squares.y) continue;
            indices.insert(indices.end(), {at, at + row, at + 1, at + 1, at + row, at + row + 1});
        }
    }
    return Node::Create("terrain", corner).Add<MeshCollider>(std::make_shared<CollisionMesh>(positions, indices));
}

}  // namespace mt

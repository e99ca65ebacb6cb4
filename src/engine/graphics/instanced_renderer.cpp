/*
 * Boils a set of world matrices down to a box of positions and a largest scale, from which the
 * culling bounds follow.
 */
#include "engine/graphics/instanced_renderer.h"

namespace mt {

void InstancedRenderer::SetInstances(std::vector<Mat4> instances) {
    _instances = std::move(instances);
    _positions = {};
    _largestScale = 0;
    for (const Mat4& matrix : _instances) {
        _positions.Include(Vec3(matrix[3]));
        for (int axis = 0; axis < 3; ++axis) _largestScale = std::max(_largestScale, Length(Vec3(matrix[axis])));
    }
}

float InstancedRenderer::Reach() const {
    // Centre and half size add up to the farthest corner: from -1 to 3 on an axis, 1 + 2 = 3.
    return mesh ? _largestScale * Length(glm::abs(mesh->bounds.Center()) + mesh->bounds.HalfSize()) : 0;
}

}  // namespace mt

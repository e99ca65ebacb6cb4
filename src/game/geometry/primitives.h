#pragma once

#include <string_view>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace mt {

class Node;

/// All are centred on their origin and 1 m across. The cylinder and the capsule stand upright, 2 m tall.
enum class Shape { Cube, Sphere, Cylinder, Capsule };

/// The plain shapes, made to be stretched by their node's scale.
class Primitives {
public:
    static const MeshPtr& MeshOf(Shape shape);
    /// A child that draws the shape. It has no collider; a default one of the same shape fits it.
    static Node& Add(Node& parent, std::string_view name, Shape shape, MaterialPtr material, Vec3 position = {},
                     Vec3 scale = Vec3{1});
};

}  // namespace mt

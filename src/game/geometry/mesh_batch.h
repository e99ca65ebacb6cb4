#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace mt {

class Node;

/// Merges many small axis-aligned boxes into one mesh for each material. They get no colliders.
///
/// Boxes are sorted by a key: the name of a material, one of the facades' own ("prozor_svjetlo", "prozor_tamni",
/// "izlog", "okvir", "zavjesa", "signal"), or one given to `Define`.
class MeshBatch {
public:
    void Define(std::string_view key, const MaterialPtr& material);
    void Box(std::string_view key, Vec3 center, Vec3 size);
    /// Adds a child named `name`_key for each key and empties the batch.
    void Build(Node& parent, std::string_view name);

    static MaterialPtr MatFor(std::string_view key);

private:
    struct Part {
        std::string key;
        MaterialPtr material;
        Mesh mesh;
    };

    Part& PartFor(std::string_view key, const MaterialPtr& material = nullptr);

    std::vector<Part> _parts;
};

}  // namespace mt

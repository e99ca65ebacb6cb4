#pragma once

#include <array>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/graphics/texture.h"

namespace mt {

/// Flat quads, drawn over the finished picture in the order they were added, with straight alpha and no culling.
/// Everything is in pixels from the screen's bottom-left corner.
struct DrawList {
    struct Vertex {
        Vec2 position{};
        Vec2 uv{};
        Pixel color{};  ///< sRGB; it multiplies the texture.
    };

    /// Where quads may draw: inside the rectangle and, if there is a radius, inside the circle too.
    struct Clip {
        Rect rect{};
        Vec2 circleCenter{};
        float circleRadius = 0;

        bool operator==(const Clip&) const = default;
    };

    /// A run of quads that share a texture and a clip.
    struct Batch {
        TexturePtr texture;  ///< Null draws plain colour.
        Clip clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    std::vector<Vertex> vertices;  ///< Four to a quad, in order round it.
    std::vector<Batch> batches;

    void Add(const std::array<Vertex, 4>& quad, const TexturePtr& texture, const Clip& clip) {
        if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
            batches.push_back({texture, clip, static_cast<int>(vertices.size() / 4)});
        }
        ++batches.back().quadCount;
        vertices.insert(vertices.end(), quad.begin(), quad.end());
    }

    /// The smallest rectangle that holds the quad, before any clip cuts it.
    Rect QuadArea(int quad) const {
        Vec2 low{Infinity}, high{-Infinity};
        for (int corner = 0; corner < 4; ++corner) {
            low = glm::min(low, vertices[4 * quad + corner].position);
            high = glm::max(high, vertices[4 * quad + corner].position);
        }
        return Rect::Between(low, high);
    }

    void Clear() {
        vertices.clear();
        batches.clear();
    }
};

}  // namespace mt

#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/render/gpu.h"
#include "engine/render/signature.h"

namespace mt {

/// Some triangles of a mesh, and what to draw them with.
struct Part {
    const GpuMesh* mesh = nullptr;
    IndexRange range{};
    const Material* material = nullptr;
    GLuint bent = 0;  ///< See `GpuMesh::Bind`.
};

/// The meshes of one pass. Copies of an opaque part become the instances of one draw call.
class DrawQueue {
public:
    /// The top three rows of a matrix into the world, less the eye's position.
    using Instance = std::array<Vec4, 3>;

    struct Draw {
        Part part;
        bool mirrored = false;
        float distance = Infinity;  ///< Of its nearest instance.
        std::vector<Instance> instances{};
        std::vector<Bounds> bounds{};  ///< Each instance's, in the world.
        size_t firstInstance = 0;
    };

    /// An instance by its signature, which is equal for the same shape in the same place, and where it is.
    struct Placed {
        uint64_t signature;
        Bounds bounds;
        auto operator<=>(const Placed& other) const { return signature <=> other.signature; }
        bool operator==(const Placed& other) const { return signature == other.signature; }
    };

    explicit DrawQueue(Vec3 eye) : _eye(eye) {}

    /// `distance` only orders the draws; `bounds` are the part's, in the world.
    void Add(const Part& part, const Mat4& world, float distance, const Bounds& bounds);

    /// All that the draws cover, in the world.
    const Bounds& Covered() const { return _covered; }

    /// Equal for queues that draw the same shapes in the same places. Skinned meshes never do.
    Signature Sign() const;
    /// Each instance, sorted by signature.
    std::vector<Placed> Instances() const;
    /// The instances that `keep` takes, and their draws.
    DrawQueue Where(const std::function<bool(const Placed&)>& keep) const;
    /// The `share`-th of `shares` even shares of the draws, in the order in which they were added.
    DrawQueue Share(int share, int shares) const;

private:
    friend class MeshSubmitter;

    static uint64_t SignatureOf(const Draw& draw, const Instance& instance);

    Vec3 _eye;
    Bounds _covered;
    std::vector<Draw> _draws;
    std::map<std::tuple<const GpuMesh*, int, int, const Material*, GLuint, bool>, size_t> _drawOf;
};

/// Hands queues to GL. The caller chooses the program.
class MeshSubmitter {
public:
    explicit MeshSubmitter(Gpu& gpu);

    /// Uploads a finished queue and returns its draws, which are good until the next `Load`. They run from near to
    /// far, which spares the shading of what is hidden.
    std::span<const DrawQueue::Draw> Load(DrawQueue& queue);
    void Submit(const DrawQueue::Draw& draw);

private:
    Gpu& _gpu;
    GlVertexArray _layout;
    GlBuffer _instances;
};

}  // namespace mt

#include "engine/render/static_batches.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float CellSize = 48;
/// Copies of a shared mesh with more vertices than this are better drawn as instances.
constexpr int MostSharedVertices = 100;
constexpr int MostVertices = 12000;

bool IsWorthMerging(const MeshRenderer& renderer, const Bounds& bounds) {
    const int mostVertices = renderer.mesh.use_count() > 2 ? MostSharedVertices : MostVertices;
    return renderer.mesh->VertexCount() <= mostVertices && !renderer.distantMesh && renderer.shadows != Shadows::Only &&
           LengthSquared(bounds.HalfSize()) < Square(CellSize) &&
           std::ranges::all_of(renderer.materials, [](const MaterialPtr& m) { return m && !m->IsTransparent(); });
}

/// Appends one submesh, and only the vertices that it uses.
void Append(Mesh& merged, const Mesh& mesh, size_t submesh, const Mat4& matrix) {
    constexpr uint32_t NotCopied = ~0u;
    const Mat3 axes(matrix);
    const float mirror = Sign(glm::determinant(axes));
    const Mat3 cofactors = Mat3(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])) * mirror;

    Mesh::Indices& indices = merged.submeshes.front();
    const size_t first = indices.size();
    std::vector<uint32_t> copyOf(mesh.positions.size(), NotCopied);
    for (const uint32_t vertex : mesh.submeshes[submesh]) {
        if (copyOf[vertex] == NotCopied) {
            copyOf[vertex] = merged.VertexCount();
            const Vec3 normal = cofactors * mesh.normals[vertex];
            merged.positions.push_back(TransformPoint(matrix, mesh.positions[vertex]));
            merged.normals.push_back(normal / std::max(Length(normal), 1e-18f));
            merged.uvs.push_back(mesh.uvs.empty() ? Vec2{} : mesh.uvs[vertex]);
            merged.colors.push_back(mesh.colors.empty() ? Colors::White : mesh.colors[vertex]);
        }
        indices.push_back(copyOf[vertex]);
    }
    if (mirror < 0) std::reverse(indices.begin() + static_cast<ptrdiff_t>(first), indices.end());
}

}  // namespace

const GpuMesh& StaticBatch::Merged() {
    if (_merged && _mergedSignature == _signature) return *_merged;
    Mesh merged{.submeshes = {{}}};
    for (const auto& [renderer, submesh] : _members) {
        Mat4 matrix = renderer->Owner().WorldMatrix();
        matrix[3] -= Vec4(origin, 0);
        Append(merged, *renderer->mesh, submesh, matrix);
    }
    _mergedSignature = _signature;
    return _merged.emplace(merged);
}

void StaticBatches::Begin() {
    for (auto& [key, batch] : _batches) {
        batch._members.clear();
        batch._signature = {};
        batch.bounds = {};
    }
}

bool StaticBatches::TryAdd(const MeshRenderer& renderer, const MeshRenderer::Placement& placement) {
    if (!placement.resting || renderer.materials.empty() || !IsWorthMerging(renderer, placement.bounds)) return false;
    // Cells are centred on the origin, so that the ground's level cuts none in two.
    const glm::ivec3 cell = glm::floor(placement.bounds.Center() / CellSize + 0.5f);
    for (size_t submesh = 0; submesh < renderer.mesh->submeshes.size(); ++submesh) {
        if (renderer.mesh->submeshes[submesh].empty()) continue;
        const Material* material = renderer.MaterialOf(submesh).get();
        Signature key;
        key.Add(cell);
        key.Add(material);
        key.Add(renderer.shadows);

        StaticBatch& batch = _batches[key.Value()];
        batch.material = material;
        batch.castsShadows = renderer.shadows == Shadows::On;
        batch.origin = Vec3(cell) * CellSize;
        batch.bounds.Include(placement.bounds);
        batch._members.push_back({&renderer, submesh});
        batch._signature.Add(std::array{placement.stamp, uint64_t{submesh}});
    }
    return true;
}

std::vector<StaticBatch*> StaticBatches::Finish() {
    std::erase_if(_batches, [](const auto& entry) { return entry.second._members.empty(); });
    std::vector<StaticBatch*> batches;
    for (auto& [key, batch] : _batches) batches.push_back(&batch);
    return batches;
}

}  // namespace mt

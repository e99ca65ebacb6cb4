/*
 * Sorts the submeshes of resting renderers into batches by cell, material and shadow mode, and
 * joins each batch into one mesh placed relative to its cell's centre. `Begin` empties the batches
 * but leaves their merged meshes, `TryAdd` refills members and signatures, and `Finish` drops what
 * stayed empty. `Merged` then rebuilds only if the signature differs from that of its last merge.
 * `WiderThan` reads the mesh that `Merged` built, so `Merged` has to come first.
 */
#include "engine/render/static_batches.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float CellSize = 48;
/// Copies of a shared mesh with more vertices than this are better drawn as instances.
constexpr int MostSharedVertices = 100;
constexpr int MostVertices = 12000;

/// A merged mesh has a submesh for each of these least widths. Each step is about the root of two.
constexpr std::array StripWidths{0.5f, 0.35f, 0.25f, 0.18f, 0.125f, 0.09f, 0.06f, 0.04f, 0.025f, 0.0f};

bool IsWorthMerging(const MeshRenderer& renderer, const Bounds& bounds) {
    // A mesh of 500 vertices is merged while at most two pointers hold it, but refused from the
    // third on.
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
    // Cofactors keep normals perpendicular under uneven scaling, where the matrix itself would
    // tilt them. A mirroring matrix would also turn them inside out, which the factor -1 undoes.
    const Mat3 cofactors = Mat3(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])) * mirror;

    Mesh::Indices& indices = merged.submeshes.front();
    const size_t first = indices.size();
    // Maps each source vertex to its copy, so that triangles of this submesh go on sharing
    // vertices.
    std::vector<uint32_t> copyOf(mesh.positions.size(), NotCopied);
    for (const uint32_t vertex : mesh.submeshes[submesh]) {
        if (copyOf[vertex] == NotCopied) {
            copyOf[vertex] = merged.VertexCount();
            const Vec3 normal = cofactors * mesh.normals[vertex];
            merged.positions.push_back(TransformPoint(matrix, mesh.positions[vertex]));
            // The lower limit keeps a normal of zero length at zero instead of dividing by zero.
            merged.normals.push_back(normal / std::max(Length(normal), 1e-18f));
            merged.uvs.push_back(mesh.uvs.empty() ? Vec2{} : mesh.uvs[vertex]);
            merged.colors.push_back(mesh.colors.empty() ? Colors::White : mesh.colors[vertex]);
        }
        indices.push_back(copyOf[vertex]);
    }
    // Mirroring flips the winding. Reversing the whole range restores it and keeps triangles
    // together: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (mirror < 0) std::reverse(indices.begin() + static_cast<ptrdiff_t>(first), indices.end());
}

/// A facet of a curved surface counts as endlessly wide: it is only a share of what it belongs to.
float StripWidth(const Mesh& mesh, std::span<const uint32_t> corners) {
    if (mesh.normals[corners[0]] != mesh.normals[corners[1]] || mesh.normals[corners[0]] != mesh.normals[corners[2]]) {
        return Infinity;
    }
    const Vec3 a = mesh.positions[corners[0]], b = mesh.positions[corners[1]], c = mesh.positions[corners[2]];
    // Half of a rectangle is as wide as its shortest side.
    return std::min({Distance(a, b), Distance(b, c), Distance(c, a)});
}

void SortByStripWidth(Mesh& mesh) {
    const Mesh::Indices indices = std::move(mesh.submeshes.front());
    mesh.submeshes.assign(StripWidths.size(), {});
    for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
        const std::span corners = std::span(indices).subspan(i, 3);
        const float width = StripWidth(mesh, corners);
        // Counting the larger widths gives the grade: 0.2 is below 0.5, 0.35 and 0.25, so it goes
        // to submesh 3, whose least width is 0.18. Infinity goes to submesh 0, which every
        // `WiderThan` range includes.
        Mesh::Indices& grade = mesh.submeshes[std::ranges::count_if(StripWidths, [&](float w) { return w > width; })];
        grade.insert(grade.end(), corners.begin(), corners.end());
    }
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
    SortByStripWidth(merged);
    _mergedSignature = _signature;
    return _merged.emplace(merged);
}

IndexRange StaticBatch::WiderThan(float width) const {
    // For 0.1 the count is 5, so submeshes 0 to 5 are drawn, and strips down to 0.09 stay in. The
    // width must not be negative, or the count would pass the last submesh.
    const auto lastGrade = std::ranges::count_if(StripWidths, [&](float least) { return least > width; });
    const IndexRange last = _merged->Submeshes()[lastGrade];
    return {0, last.first + last.count};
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
        // A centre at 30 falls in cell 1, which spans 24 to 72 and has its origin at 48.
        batch.origin = Vec3(cell) * CellSize;
        batch.bounds.Include(placement.bounds);
        batch._members.push_back({&renderer, submesh});
        // The order of adding counts too: the same members in another order are merged again.
        batch._signature.Add(std::array{placement.stamp, uint64_t{submesh}});
    }
    return true;
}

std::vector<StaticBatch*> StaticBatches::Finish() {
    std::erase_if(_batches, [](const auto& entry) { return entry.second._members.empty(); });
    std::vector<StaticBatch*> batches;
    // Map entries keep their address when others are added, so these pointers hold until a later
    // `Finish` erases their batch.
    for (auto& [key, batch] : _batches) batches.push_back(&batch);
    return batches;
}

}  // namespace mt

#include <numeric>

#include "engine/animation/gltf/document.h"

namespace mt::gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// Where a primitive's vertices lie in the mesh.
struct VertexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

std::vector<Vec4> ReadAttribute(const Document& document, const Attributes& attributes, const char* name,
                                size_t count) {
    if (!attributes.contains(name)) return std::vector<Vec4>(count);
    std::vector<Vec4> values = ReadVectors(document, attributes.at(name));
    Require(values.size() == count, "a mesh's lists differ in length");
    return values;
}

SkinWeights ToSkinWeights(Vec4 joints, Vec4 weights, size_t boneCount) {
    SkinWeights skin;
    for (int i = 0; i < 4; ++i) {
        Require(joints[i] >= 0 && joints[i] < static_cast<float>(boneCount), "a vertex names a missing bone");
        skin.bones[i] = static_cast<uint16_t>(joints[i]);
    }
    const float sum = weights.x + weights.y + weights.z + weights.w;
    if (sum > 0) skin.weights = weights / sum;
    return skin;
}

VertexRange AddVertices(const Document& document, const Attributes& attributes, Mesh& mesh) {
    Require(attributes.contains("POSITION"), "a mesh has no positions");
    const std::vector<Vec4> positions = ReadVectors(document, attributes.at("POSITION"));
    const VertexRange range{static_cast<uint32_t>(mesh.positions.size()), static_cast<uint32_t>(positions.size())};
    const auto read = [&](const char* name) { return ReadAttribute(document, attributes, name, range.count); };

    for (const Vec4& position : positions) mesh.positions.push_back(Mirrored(Vec3(position)));
    for (const Vec4& uv : read("TEXCOORD_0")) mesh.uvs.emplace_back(uv.x, 1 - uv.y);
    if (attributes.contains("NORMAL")) {
        for (const Vec4& normal : read("NORMAL")) mesh.normals.push_back(Mirrored(Vec3(normal)));
    }
    if (!mesh.bindPoses.empty()) {
        const std::vector<Vec4> joints = read("JOINTS_0");
        const std::vector<Vec4> weights = read("WEIGHTS_0");
        for (size_t i = 0; i < range.count; ++i) {
            mesh.skin.push_back(ToSkinWeights(joints[i], weights[i], mesh.bindPoses.size()));
        }
    }
    return range;
}

Mesh::Indices ReadTriangles(const Document& document, int accessor, VertexRange range) {
    Mesh::Indices indices;
    if (accessor < 0) {
        indices.resize(range.count);
        std::iota(indices.begin(), indices.end(), range.first);
    } else {
        for (const Vec4& index : ReadVectors(document, accessor)) {
            Require(index.x >= 0 && index.x < static_cast<float>(range.count), "a triangle names a missing vertex");
            indices.push_back(range.first + static_cast<uint32_t>(index.x));
        }
    }
    Require(indices.size() % 3 == 0, "a triangle is cut short");
    // The mirror turned every triangle inside out.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

std::vector<Mat4> ReadBindPoses(const Document& document, const tinygltf::Skin& skin) {
    std::vector<Mat4> poses(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<Vec4> columns = ReadVectors(document, skin.inverseBindMatrices);
    Require(columns.size() >= 4 * poses.size(), "a bone has no bind pose");
    for (size_t i = 0; i < poses.size(); ++i) {
        poses[i] = Mirrored(Mat4(columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]));
    }
    return poses;
}

}  // namespace

void ReadMesh(const Document& document, const tinygltf::Node& node, const std::vector<MaterialPtr>& materials,
              Model::Part& part) {
    const tinygltf::Mesh& source = At(document.meshes, node.mesh);
    Mesh mesh{.name = source.name};
    if (node.skin >= 0) mesh.bindPoses = ReadBindPoses(document, At(document.skins, node.skin));

    std::map<Attributes, VertexRange> ranges;  // Primitives may share their vertices.
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
        const auto [range, isNew] = ranges.try_emplace(primitive.attributes);
        if (isNew) range->second = AddVertices(document, primitive.attributes, mesh);
        mesh.submeshes.push_back(ReadTriangles(document, primitive.indices, range->second));
        part.materials.push_back(primitive.material < 0 ? Share(Material{}) : At(materials, primitive.material));
    }
    if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
    if (!mesh.submeshes.empty()) part.mesh = Share(std::move(mesh));
}

}  // namespace mt::gltf

/*
 * Builds the engine's meshes from the document's: the triangle primitives of one mesh become
 * submeshes over one shared list of vertices, each with its material at the same place in the
 * part's list. Vertices and indices are spent from the `Allowance` before they are read, so the
 * limits hold across all the meshes that share it. Positions, normals and bind poses are mirrored,
 * and the triangles' winding is swapped to match. A mesh's bind poses must be set before its
 * vertices are added, since they decide whether skin weights are read.
 */
#include <numeric>

#include "engine/animation/gltf/document.h"

namespace mt::gltf {
namespace {

constexpr float MostNormal = 2;                                 ///< A direction, whatever its length.
constexpr float MostWeight = 1.001f;                            ///< A share, with a little for rounding.
constexpr float MostIndex = std::numeric_limits<float>::max();  ///< Each is checked against its vertices.

using Attributes = std::map<std::string, int>;

/// Where a primitive's vertices lie in the mesh.
struct VertexRange {
    // Added to each of a primitive's indices, which count from its own first vertex.
    uint32_t first = 0;
    uint32_t count = 0;
};

std::vector<Vec4> ReadAttribute(const Document& document, const Attributes& attributes, const char* name, size_t count,
                                float most) {
    // A missing attribute gives `count` zero vectors, so the callers need no case for it.
    if (!attributes.contains(name)) return std::vector<Vec4>(count);
    // Compared before the values are read, so that a list of the wrong length is refused before it
    // costs memory.
    Require(CountOf(document, attributes.at(name)) == count, "a mesh's lists differ in length");
    std::vector<Vec4> values = ReadVectors(document, attributes.at(name), most);
    Require(values.size() == count, "a mesh's lists differ in length");
    return values;
}

SkinWeights ToSkinWeights(Vec4 joints, Vec4 weights, size_t boneCount) {
    SkinWeights skin;
    for (int i = 0; i < 4; ++i) {
        // Checked as a float, before the cast: converting a negative or too large number to an
        // integer type is undefined.
        Require(joints[i] >= 0 && joints[i] < static_cast<float>(boneCount), "a vertex names a missing bone");
        skin.bones[i] = static_cast<uint16_t>(joints[i]);
    }
    Require(glm::all(glm::greaterThanEqual(weights, Vec4(0))), "a number is out of its range");
    const float sum = weights.x + weights.y + weights.z + weights.w;
    // Weights of 0.6, 0.2, 0 and 0 sum to 0.8 and become 0.75, 0.25, 0 and 0. When all are zero,
    // as for a missing attribute, the division is skipped and the skin keeps its default weights.
    if (sum > 0) skin.weights = weights / sum;
    return skin;
}

VertexRange AddVertices(const Document& document, const Attributes& attributes, Allowance& allowance, Mesh& mesh) {
    Require(attributes.contains("POSITION"), "a mesh has no positions");
    Spend(allowance.vertices, CountOf(document, attributes.at("POSITION")), "it has too many vertices");
    const std::vector<Vec4> positions = ReadVectors(document, attributes.at("POSITION"), MostReach);
    // Taken before the loop below appends: with 100 vertices there already and 24 new ones, the
    // range is 100 and 24.
    const VertexRange range{static_cast<uint32_t>(mesh.positions.size()), static_cast<uint32_t>(positions.size())};
    const auto read = [&](const char* name, float most) {
        return ReadAttribute(document, attributes, name, range.count, most);
    };

    for (const Vec4& position : positions) mesh.positions.push_back(Mirrored(Vec3(position)));
    // glTF counts v down from the picture's top, so 0.25 becomes 0.75. The loop also runs without
    // the attribute, which keeps `uvs` as long as `positions`.
    for (const Vec4& uv : read("TEXCOORD_0", MostReach)) mesh.uvs.emplace_back(uv.x, 1 - uv.y);
    // Nothing is filled in for missing normals. The list then falls short of the positions, which
    // is how `ReadMesh` notices.
    if (attributes.contains("NORMAL")) {
        for (const Vec4& normal : read("NORMAL", MostNormal)) mesh.normals.push_back(Mirrored(Vec3(normal)));
    }
    if (!mesh.bindPoses.empty()) {
        const std::vector<Vec4> joints = read("JOINTS_0", MostIndex);
        const std::vector<Vec4> weights = read("WEIGHTS_0", MostWeight);
        for (size_t i = 0; i < range.count; ++i) {
            mesh.skin.push_back(ToSkinWeights(joints[i], weights[i], mesh.bindPoses.size()));
        }
    }
    return range;
}

Mesh::Indices ReadTriangles(const Document& document, int accessor, VertexRange range, Allowance& allowance) {
    Spend(allowance.indices, accessor < 0 ? range.count : CountOf(document, accessor), "it has too many indices");
    Mesh::Indices indices;
    if (accessor < 0) {
        indices.resize(range.count);
        // Without an index list the vertices are the corners in their own order: a range of first
        // 100 and count 6 gives 100 to 105.
        std::iota(indices.begin(), indices.end(), range.first);
    } else {
        for (const Vec4& index : ReadVectors(document, accessor, MostIndex)) {
            // An index is relative to its primitive, so it is held against the range and not the
            // whole mesh: 5 in a range that starts at 100 becomes 105.
            Require(index.x >= 0 && index.x < static_cast<float>(range.count), "a triangle names a missing vertex");
            indices.push_back(range.first + static_cast<uint32_t>(index.x));
        }
    }
    // The loop below steps by three and would otherwise run past the end.
    Require(indices.size() % 3 == 0, "a triangle is cut short");
    // The mirror turned every triangle inside out.
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

}  // namespace

std::vector<Mat4> ReadBindPoses(const Document& document, const tinygltf::Skin& skin) {
    std::vector<Mat4> poses(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return poses;
    // More matrices than joints are allowed; the surplus is not used.
    Require(CountOf(document, skin.inverseBindMatrices) >= poses.size(), "a bone has no bind pose");
    const std::vector<Vec4> columns =
        ReadVectors(document, skin.inverseBindMatrices, MostReach * MostScale, poses.size());
    // Each matrix takes four columns in a row: bone 0 has columns 0 to 3, bone 1 has 4 to 7.
    for (size_t i = 0; i < poses.size(); ++i) {
        poses[i] = Mirrored(Mat4(columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]));
    }
    return poses;
}

void ReadMesh(const Document& document, const tinygltf::Node& node, const std::vector<MaterialPtr>& materials,
              const std::vector<Mat4>& bindPoses, Allowance& allowance, Model::Part& part) {
    const tinygltf::Mesh& source = At(document.meshes, node.mesh);
    Mesh mesh{.name = source.name, .bindPoses = bindPoses};

    std::map<Attributes, VertexRange> ranges;  // Primitives may share their vertices.
    for (const tinygltf::Primitive& primitive : source.primitives) {
        // Points, lines, strips and fans are passed over. If nothing else is there, the part gets
        // no mesh.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
        // Primitives with equal attributes get the same range, so their vertices are added and
        // spent once. Their indices are still read and spent for each.
        const auto [range, isNew] = ranges.try_emplace(primitive.attributes);
        if (isNew) range->second = AddVertices(document, primitive.attributes, allowance, mesh);
        mesh.submeshes.push_back(ReadTriangles(document, primitive.indices, range->second, allowance));
        // Pushed together with the submesh, so that both lists keep the same length and order.
        part.materials.push_back(primitive.material < 0 ? Share(Material{}) : At(materials, primitive.material));
    }
    // Normals are kept for all vertices or for none: if one primitive lacks them, those of the
    // next would belong to the wrong vertices.
    if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
    if (!mesh.submeshes.empty()) part.mesh = Share(std::move(mesh));
}

}  // namespace mt::gltf

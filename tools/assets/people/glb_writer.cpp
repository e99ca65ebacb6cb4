/*
 * Encodes a skinned person as the bytes of one glTF binary. A Document gathers the JSON
 * description and the raw data side by side, and its Append functions return the index by which
 * later entries refer to earlier ones. Some indices are taken for granted instead of passed along,
 * so the order in EncodeGlb matters: bones before any other node, materials in the order of the
 * dyes, and Pack at the very end. Geometry and joints are mirrored in x as they are written.
 */
#include "people/glb_writer.h"

#include <stb_image_write.h>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace mt::assets::people {
namespace {

using Json = nlohmann::json;

enum ComponentType { UnsignedByte = 5121, UnsignedShort = 5123, Float = 5126 };

/// The file's axes are the game's mirrored in x.
Vec3 ToFile(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

Json Triple(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// The view does not own its bytes and is valid only while the vector lives.
template <class T>
std::string_view Bytes(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

// Copies the number in the host's byte order. glTF is little-endian, so this counts on a
// little-endian host.
std::string Word(size_t value) {
    return std::string(Bytes(std::vector{std::uint32_t(value)}));
}

// Rounds the length up to a multiple of four, as glTF asks of chunks: 5 becomes 8, while 8 and 0
// stay.
void Align(std::string& bytes, char filler) {
    bytes.resize((bytes.size() + 3) / 4 * 4, filler);
}

struct Document {
    Json json;
    std::string binary;

    // The first entry turns the missing list into an array. The result is the index of the new
    // entry.
    size_t Append(const char* list, Json entry) {
        json[list].push_back(std::move(entry));
        return json[list].size() - 1;
    }

    // The recorded length leaves out the padding, but the padding keeps the next offset a multiple
    // of four. Three 16-bit indices give a byteLength of 6 and grow the data by 8.
    size_t AddView(std::string_view bytes) {
        const size_t offset = binary.size();
        binary += bytes;
        Align(binary, 0);
        return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
    }

    template <class T>
    size_t AddAccessor(const std::vector<T>& values, const char* type, ComponentType component) {
        const size_t view = AddView(Bytes(values));
        return Append("accessors",
                      {{"bufferView", view}, {"count", values.size()}, {"type", type}, {"componentType", component}});
    }

    // Call it once, when everything has been added: it records the final size of buffer 0, to
    // which the views already refer. The text is padded before its size is taken, because a
    // chunk's length includes its padding.
    std::string Pack() {
        Append("buffers", {{"byteLength", binary.size()}});
        std::string text = json.dump();
        Align(text, ' ');
        // The explicit length of 4 keeps the zero that ends the chunk's type; a plain literal
        // would stop before it.
        const std::string chunks =
            Word(text.size()) + "JSON" + text + Word(binary.size()) + std::string("BIN\0", 4) + binary;
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }
};

// Needs at least one position. The bounds are taken after mirroring, since they must describe the
// stored values; glTF requires them for positions.
size_t AddPositions(Document& document, std::vector<Vec3> positions) {
    std::ranges::transform(positions, positions.begin(), ToFile);
    Vec3 low = positions.front();
    Vec3 high = low;
    for (const Vec3& position : positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    const size_t accessor = document.AddAccessor(positions, "VEC3", Float);
    document.json["accessors"][accessor].update({{"min", Triple(low)}, {"max", Triple(high)}});
    return accessor;
}

/// Keeps the four strongest bones of each vertex.
void AddSkinning(Document& document, Json& attributes, const std::vector<Weights>& all) {
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> shares;
    // A copy, because picking a bone sets its weight to zero so that the next round finds the
    // runner-up. The four shares are then scaled to sum to 1: 0.4, 0.3, 0.15 and 0.1 are divided
    // by 0.95. With fewer than four bones the spare places get bone 0 at weight 0. One weight at
    // least must be positive.
    for (Weights weights : all) {
        glm::u8vec4& joint = joints.emplace_back(0);
        Vec4 share{0};
        for (int i = 0; i < 4; ++i) {
            const auto strongest = std::ranges::max_element(weights);
            joint[i] = std::uint8_t(strongest - weights.begin());
            share[i] = std::exchange(*strongest, 0.0f);
        }
        shares.push_back(share / (share.x + share.y + share.z + share.w));
    }
    attributes["JOINTS_0"] = document.AddAccessor(joints, "VEC4", UnsignedByte);
    attributes["WEIGHTS_0"] = document.AddAccessor(shares, "VEC4", Float);
}

size_t AddMeshNode(Document& document, const char* name, const SkinnedMesh& mesh) {
    std::vector<Vec3> normals = mesh.normals;
    std::ranges::transform(normals, normals.begin(), ToFile);
    Json attributes;
    attributes["POSITION"] = AddPositions(document, mesh.positions);
    attributes["NORMAL"] = document.AddAccessor(normals, "VEC3", Float);
    attributes["TEXCOORD_0"] = document.AddAccessor(mesh.uvs, "VEC2", Float);
    AddSkinning(document, attributes, mesh.weights);

    Json primitives;
    for (int dye = 0; dye < DyeCount; ++dye) {
        std::vector<std::uint16_t> indices;
        for (const glm::u16vec3 corners : mesh.triangles[dye]) {
            // Swapping two corners restores the winding that the mirrored x has reversed;
            // otherwise the faces would point inward.
            indices.insert(indices.end(), {corners.x, corners.z, corners.y});
        }
        const size_t accessor = document.AddAccessor(indices, "SCALAR", UnsignedShort);
        // The dye's number doubles as the material's index, and the primitives share one set of
        // vertices.
        primitives.push_back({{"attributes", attributes}, {"indices", accessor}, {"material", dye}});
    }
    const size_t index = document.Append("meshes", {{"name", name}, {"primitives", primitives}});
    return document.Append("nodes", {{"name", name}, {"mesh", index}, {"skin", 0}});
}

/// The bones are the first nodes, in their own order.
void AddSkeleton(Document& document, const Skeleton& skeleton) {
    // Needs an empty node list, since vertex weights and child links use a bone's number as its
    // index. A parent has to come before its children, as its node must exist when they are
    // linked.
    Json joints;
    std::vector<glm::mat4> inverseBinds;
    for (const Skeleton::Joint& joint : skeleton.joints) {
        const Vec3 origin = joint.parent < 0 ? Vec3(0) : skeleton.joints[joint.parent].position;
        const size_t node =
            document.Append("nodes", {{"name", joint.name}, {"translation", Triple(ToFile(joint.position - origin))}});
        if (joint.parent >= 0) document.json["nodes"][joint.parent]["children"].push_back(node);
        joints.push_back(node);
        // Joints are placed by translation alone, so the inverse is just the negated position.
        inverseBinds.push_back(glm::translate(glm::mat4(1), -ToFile(joint.position)));
    }
    const size_t accessor = document.AddAccessor(inverseBinds, "MAT4", Float);
    document.Append("skins", {{"joints", joints}, {"inverseBindMatrices", accessor}});
}

void AddTexture(Document& document, const Atlas& atlas) {
    std::string png;
    const auto collect = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size_t(size));
    };
    stbi_write_png_to_func(collect, &png, Atlas::Width, Atlas::Height, 3, atlas.pixels.data(), 0);
    const size_t view = document.AddView(png);
    document.Append("images", {{"bufferView", view}, {"mimeType", "image/png"}});
    document.Append("textures", {{"source", 0}});
}

void AddMaterial(Document& document, const char* name, Rgb color, float roughness) {
    // glTF expects this factor in linear light, and it multiplies the texture. Dyed parts can
    // therefore be painted in neutral tones, while BODY keeps its painted colours with white.
    Json factor = Triple(glm::convertSRGBToLinear(color));
    factor.push_back(1);
    const Json surface{{"baseColorFactor", factor},
                       {"baseColorTexture", {{"index", 0}}},
                       {"metallicFactor", 0},
                       {"roughnessFactor", roughness}};
    document.Append("materials", {{"name", name}, {"pbrMetallicRoughness", surface}});
}

}  // namespace

std::string EncodeGlb(const Look& look, const Skeleton& skeleton, const SkinnedMesh& near, const SkinnedMesh& far,
                      const Atlas& atlas) {
    Document document;
    document.json["asset"] = {{"version", "2.0"}};
    AddSkeleton(document, skeleton);
    AddTexture(document, atlas);
    // These three must follow the order of the dyes.
    AddMaterial(document, "BODY", Rgb(1), 0.75f);
    AddMaterial(document, "CLOTH", look.jacket.color, 0.75f);
    AddMaterial(document, "HAIR", look.hair.color, 0.65f);
    const size_t nearNode = AddMeshNode(document, "Body", near);
    const size_t farNode = AddMeshNode(document, "Body_LOD1", far);
    document.json["scene"] = document.Append("scenes", {{"nodes", {int(Hips), nearNode, farNode}}});
    return document.Pack();
}

}  // namespace mt::assets::people

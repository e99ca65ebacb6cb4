/*
 * Packs a small skinned model into a glTF binary, and lends tests a temporary data folder to put
 * such files in. `Encode` completes the JSON skeleton while it appends raw numbers to one binary
 * buffer, then wraps both as chunks behind a header. `TestData` points `Paths` at its own folder
 * until it is destroyed.
 */
#include "support/test_model.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace mt {
namespace {

using Json = nlohmann::json;

// In the file's own axes, where x is mirrored.
constexpr std::string_view Skeleton = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "Root", "children": [1]}, {"name": "Tip", "translation": [0, 1, 0]},
              {"name": "Skin", "mesh": 0, "skin": 0}],
    "materials": [{"name": "CLOTH"}]
})";

template <class T>
std::string Bytes(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Word(size_t value) {
    return Bytes(std::vector{static_cast<uint32_t>(value)});
}

}  // namespace

std::string TestModel::Encode() const {
    Json json = Json::parse(Skeleton);
    std::string binary;
    const auto accessor = [&]<class T>(const char* type, const std::vector<T>& values) {
        // A view and an accessor are added together, so one index serves both. That holds because
        // the picture's view, which has no accessor, is added after the last call.
        const size_t index = json["accessors"].size();
        const int component = std::is_same_v<T, glm::u8vec4> ? 5121 : 5126;
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", Bytes(values).size()}});
        json["accessors"].push_back(
            {{"bufferView", index}, {"type", type}, {"componentType", component}, {"count", values.size()}});
        binary += Bytes(values);
        return index;
    };

    Json& triangle = json["meshes"][0]["primitives"][0];
    triangle["material"] = 0;
    triangle["attributes"]["POSITION"] = accessor("VEC3", std::vector<Vec3>{{-1, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    triangle["attributes"]["JOINTS_0"] = accessor("VEC4", std::vector<glm::u8vec4>{{}, {}, {1, 0, 0, 0}});
    triangle["attributes"]["WEIGHTS_0"] = accessor("VEC4", std::vector(3, Vec4{1, 0, 0, 0}));
    // "Tip" stands at y = 1, so its inverse bind pose moves by -1; "Root" is at the origin and
    // needs no move.
    const size_t bindPoses = accessor("MAT4", std::vector{Mat4{}, Compose({0, -1, 0}, {})});
    json["skins"][0] = {{"joints", {0, 1}}, {"inverseBindMatrices", bindPoses}};

    for (const Clip& clip : clips) {
        // A quaternion holds half the angle, and mirroring x reverses a turn about z: 90 degrees
        // give the sine and cosine of -45.
        const float half = Radians(-clip.degrees) / 2;
        Json animation = {{"name", clip.name}};
        animation["samplers"][0]["input"] = accessor("SCALAR", std::vector{0.0f, 1.0f});
        animation["samplers"][0]["output"] =
            accessor("VEC4", std::vector<Vec4>{{0, 0, 0, 1}, {0, 0, std::sin(half), std::cos(half)}});
        animation["channels"][0] = {{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}};
        json["animations"].push_back(animation);
    }
    if (!picture.empty()) {
        json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", picture.size()}});
        json["images"][0] = {{"bufferView", json["bufferViews"].size() - 1}, {"mimeType", "image/png"}};
        json["textures"][0] = {{"source", 0}};
        json["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"]["index"] = 0;
        binary += picture;
        // A chunk's length must be a multiple of 4, so 70 bytes become 72. The arrays above
        // already come to such a multiple; a picture may not.
        binary.resize((binary.size() + 3) / 4 * 4);
    }
    json["buffers"][0]["byteLength"] = binary.size();
    if (edit) edit(json);

    std::string text = json.dump();
    // Padded with spaces, which keep the text valid JSON.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The explicit 4 keeps the zero byte that ends the chunk's type.
    const std::string chunks =
        Word(text.size()) + "JSON" + text + Word(binary.size()) + std::string("BIN\0", 4) + binary;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

std::string PngFile(const Bitmap& bitmap) {
    const TemporaryFolder folder;
    EXPECT_EQ(bitmap.SavePng(folder.Path() / "picture.png"), "");
    return Files::Read(folder.Path() / "picture.png").value_or("");
}

TestData::TestData() {
    // `_real` took the old path when the members were initialised, before this redirect.
    Paths::SetData(_folder.Path());
}

TestData::~TestData() {
    Paths::SetData(_real);
}

void TestData::Add(std::string_view file, std::string_view bytes) {
    EXPECT_EQ(Files::Write(_folder.Path() / file, bytes), "");
}

void TestData::Borrow(std::string_view file) {
    // Read from `_real`, as `Paths` now leads to the temporary folder. A file that cannot be read
    // throws here.
    Add(file, Files::Read(_real / file).value());
}

}  // namespace mt

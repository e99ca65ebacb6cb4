#pragma once

// What the readers of a glTF file share. Nothing in the file is trusted: every index and length is checked, and a
// wrong one throws. The file's axes are right-handed; they become the world's by mirroring x.

#include <tiny_gltf.h>

#include "engine/animation/gltf/reader.h"

namespace mt::gltf {

using Document = tinygltf::Model;

void Require(bool condition, const char* complaint);

/// Throws when the JSON text is longer, holds more values or longer lists than a model's may.
void MeasureJson(std::string_view json);

/// What is left of a model's allowance as it is read.
struct Allowance {
    size_t vertices = MostVertices;
    size_t indices = MostIndices;
    size_t keys = MostKeys;
    size_t bones = MostBones;
};
/// Takes `count` from what is left, or throws.
void Spend(size_t& left, size_t count, const char* complaint);

template <class T>
const T& At(const std::vector<T>& list, int index) {
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index is out of range");
    return list[index];
}

/// A picture of a model, measured by its header before anything of it is decoded.
struct Picture {
    std::string name{};     ///< As a warning names it.
    std::string leftOut{};  ///< Why the model goes without it; empty while it may be decoded.
    int view = -1;          ///< The buffer view that holds its file, if one does,
    std::string file{};     ///< or else its file's bytes.
    Int2 size{};
    Bitmap::Share share{};
};

/// Reads a glTF binary into `document`, and measures each of its pictures: the result holds one for each image. A
/// picture or a buffer may be named as a file in `folder` or a folder below it, which is read as `Files::Read` reads;
/// a name or a link that leads out of it, or a file that cannot be read, makes the model damaged. A picture whose file
/// is missing, is of a kind that is not taken, or would take the model's pictures past `MostPictureBytes` is left out.
std::vector<Picture> Load(std::string_view bytes, const std::filesystem::path& folder, Document& document);

/// The bytes of a buffer view; none when they do not lie within its buffer. Nothing reads a view before this.
std::optional<std::string_view> ViewBytes(const Document& document, int view);
/// The number of an accessor's elements, none of which is read here.
size_t CountOf(const Document& document, int accessor);
/// The first `count` of an accessor's elements, or all of them, with the components they lack at 0. A matrix gives its
/// four columns. Every accessor is read here: all the elements that it claims must lie within its view, at a stride no
/// shorter than one of them, but only those asked for are read. Every component lies within `-most` and `most`.
std::vector<Vec4> ReadVectors(const Document& document, int accessor, float most, std::optional<size_t> count = {});

inline Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
inline Vec4 MirroredRotation(Vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}
Mat4 Mirrored(const Mat4& matrix);

/// Takes the pictures that `Load` decoded.
std::vector<MaterialPtr> ReadMaterials(const Document& document, std::vector<Bitmap> pictures);
/// The bind pose of each of the skin's joints.
std::vector<Mat4> ReadBindPoses(const Document& document, const tinygltf::Skin& skin);
/// Fills in the part's mesh and materials from the file's node, whose skin, if it has one, has these bind poses.
void ReadMesh(const Document& document, const tinygltf::Node& node, const std::vector<MaterialPtr>& materials,
              const std::vector<Mat4>& bindPoses, Allowance& allowance, Model::Part& part);

}  // namespace mt::gltf

#pragma once

// What the readers of a glTF file share. Nothing in the file is trusted: every index and length is checked, and a
// wrong one throws. The file's axes are right-handed; they become the world's by mirroring x.

#include <tiny_gltf.h>

#include "engine/animation/model.h"

namespace mt::gltf {

using Document = tinygltf::Model;

void Require(bool condition, const char* complaint);

template <class T>
const T& At(const std::vector<T>& list, int index) {
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index is out of range");
    return list[index];
}

/// Reads a glTF binary into `document`, decoding each of its pictures: the result holds one bitmap for each image.
/// A picture or a buffer may be named as a file beside the model in `folder`, which is read as `Files::Read` reads.
std::vector<Bitmap> Load(std::string_view bytes, const std::filesystem::path& folder, Document& document);

/// The bytes of a buffer view; none when they do not lie within its buffer. Nothing reads a view before this.
std::optional<std::string_view> ViewBytes(const Document& document, int view);
/// An accessor's elements, with the components it lacks at 0. A matrix gives its four columns.
std::vector<Vec4> ReadVectors(const Document& document, int accessor);

inline Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
inline Vec4 MirroredRotation(Vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}
Mat4 Mirrored(const Mat4& matrix);

/// Takes the pictures that `Load` decoded.
std::vector<MaterialPtr> ReadMaterials(const Document& document, std::vector<Bitmap> pictures);
/// Fills in the part's mesh and materials from the file's node.
void ReadMesh(const Document& document, const tinygltf::Node& node, const std::vector<MaterialPtr>& materials,
              Model::Part& part);

}  // namespace mt::gltf

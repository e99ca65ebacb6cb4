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

/// An accessor's elements, with the components it lacks at 0. A matrix gives its four columns.
std::vector<Vec4> ReadVectors(const Document& document, int accessor);

inline Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}
inline Vec4 MirroredRotation(Vec4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}
Mat4 Mirrored(const Mat4& matrix);

std::vector<MaterialPtr> ReadMaterials(const Document& document);
/// Fills in the part's mesh and materials from the file's node.
void ReadMesh(const Document& document, const tinygltf::Node& node, const std::vector<MaterialPtr>& materials,
              Model::Part& part);

}  // namespace mt::gltf

/*
 * Gives the glTF readers checked access to a file's raw data. `ReadVectors` finds an accessor's
 * bytes through `ViewBytes`, checks its layout against them, and only then decodes each component
 * to a float. Bad indices and layouts throw through `Require`, but `ViewBytes` reports a view
 * outside its buffer by an empty result, which its caller must test.
 */
#include "engine/animation/gltf/document.h"

#include <cstring>
#include <stdexcept>

namespace mt::gltf {
namespace {

/// The widest that a buffer view may space its elements.
constexpr int MostStride = 252;

template <class T>
float Decode(const unsigned char* bytes, bool normalized) {
    // Copied because the bytes need not be aligned for `T`.
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Signed types reach one step further below zero than above: for `int8_t`, -128 / 127 is about
    // -1.008, which is raised to -1.
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>(bytes, false);
        default: throw std::runtime_error("an unknown kind of number");
    }
}

}  // namespace

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

std::optional<std::string_view> ViewBytes(const Document& document, int viewIndex) {
    const tinygltf::BufferView& view = At(document.bufferViews, viewIndex);
    const std::vector<unsigned char>& buffer = At(document.buffers, view.buffer).data;
    // Written as a subtraction because offset plus length could wrap around. The first test keeps
    // the subtraction itself from wrapping.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) return {};
    return std::string_view(reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength);
}

void Spend(size_t& left, size_t count, const char* complaint) {
    // Must come before the subtraction, or the unsigned allowance would wrap to a huge one.
    Require(count <= left, complaint);
    left -= count;
}

size_t CountOf(const Document& document, int accessorIndex) {
    // This is only the file's claim; `ReadVectors` is what measures it against the bytes.
    return At(document.accessors, accessorIndex).count;
}

std::vector<Vec4> ReadVectors(const Document& document, int accessorIndex, float most, std::optional<size_t> wanted) {
    const tinygltf::Accessor& accessor = At(document.accessors, accessorIndex);
    // An accessor without a buffer view has index -1, so it throws here.
    const std::optional<std::string_view> view = ViewBytes(document, accessor.bufferView);
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(At(document.bufferViews, accessor.bufferView));
    const size_t elementSize = static_cast<size_t>(components) * numberSize;
    // The library gives -1 for types it does not know. Sparse accessors are refused because their
    // replacement values are not read here.
    Require(components > 0 && numberSize > 0 && !accessor.sparse.isSparse, "an unreadable accessor");
    // The last element needs no padding after it: three elements of 12 bytes at stride 16 take 2 *
    // 16 + 12 = 44 bytes. Capping the stride here, and the count by the view's size below, also
    // bounds the product in that sum.
    Require(stride > 0 && static_cast<size_t>(stride) >= elementSize && stride <= MostStride,
            "an accessor's elements overlap or lie far apart");
    // What the accessor claims is measured against its view, whatever share of it is read.
    Require(view && accessor.byteOffset <= view->size() && accessor.count > 0 && accessor.count <= view->size() &&
                (accessor.count - 1) * stride + elementSize <= view->size() - accessor.byteOffset,
            "data runs past its end");
    const size_t count = wanted.value_or(accessor.count);
    // Asking for too many is an error, not cut short, so callers get exactly the number they asked
    // for.
    Require(count <= accessor.count, "an accessor holds fewer elements than are asked of it");

    // Rounds up to whole vectors: 3 components take one, and the 16 of a 4x4 matrix take four.
    const size_t vectorsEach = (components + 3) / 4;
    std::vector<Vec4> vectors(count * vectorsEach);
    for (size_t element = 0; element < count; ++element) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&(*view)[accessor.byteOffset + element * stride]);
        for (int i = 0; i < components; ++i, bytes += numberSize) {
            const float number = ReadNumber(bytes, accessor);
            // A NaN fails every comparison, so this form rejects it, where a test for `> most`
            // would let it through.
            Require(std::abs(number) <= most, "a number is out of its range");  // and so finite
            // Component 6 of a matrix, for instance, lands in its second vector at index 2.
            vectors[element * vectorsEach + i / 4][i % 4] = number;
        }
    }
    return vectors;
}

Mat4 Mirrored(const Mat4& matrix) {
    // The mirror is its own inverse, so applying it on both sides makes the matrix act on mirrored
    // points as the original does on the file's. A translation of (3, 0, 0) becomes (-3, 0, 0).
    const Mat4 mirror = Compose({}, {}, {-1, 1, 1});
    return mirror * matrix * mirror;
}

}  // namespace mt::gltf

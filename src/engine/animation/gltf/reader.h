#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/model.h"
#include "engine/graphics/texture.h"

namespace mt::gltf {

/// Far beyond any model of ours (the largest holds 0.6 MB), and all the files that one names together; players may put
/// their own in the folders.
constexpr size_t MostFileBytes = 32 << 20;

// What one model may hold. Ours hold at most 0.6 MB, 471 JSON values, 21 nodes, 2 meshes of 6 primitives together,
// 2,835 vertices and 11,772 indices, and one 1024 x 512 picture (2 MB decoded); a model past any of these many times
// over is damaged. Its JSON is measured before it is parsed, so that what a file claims never costs first.
constexpr size_t MostJsonBytes = 2 << 20;
constexpr size_t MostJsonValues = 1 << 16;
constexpr size_t MostNodes = 1024;
constexpr size_t MostMeshes = 256;
constexpr size_t MostPrimitives = 256;  ///< Of all the meshes together, each drawn on its own.
constexpr size_t MostMaterials = 256;
constexpr size_t MostPictures = 64;
constexpr size_t MostEntries = 4096;  ///< Of any other list of the file, such as its accessors.
constexpr size_t MostVertices = 1 << 18;
constexpr size_t MostIndices = 1 << 20;
constexpr size_t MostKeys = 1 << 20;   ///< Of all the clips' tracks together.
constexpr size_t MostBones = 1 << 14;  ///< Of all the meshes together.
/// As one picture of the largest side. Pictures that name the same bytes cost each time.
constexpr size_t MostPictureBytes = size_t{Bitmap::MostSide} * Bitmap::MostSide * sizeof(Pixel);

// What a model's numbers mean, in metres and seconds: nothing of a model lies farther than `MostReach` from its
// origin, nor is it scaled beyond `MostScale`, with its parents' poses and any of its clips' keys taken together.
constexpr float MostReach = 1000;
constexpr float MostScale = 1000;
constexpr float MostClipSeconds = 3600;

/// A model file read in three steps, so that models read side by side may take their pictures' shares of
/// `Bitmap::MostDecodedBytes` one after another, in an order of their own: the pictures that find no room are then
/// the same on every run. Each step throws when the bytes are not a sound glTF binary, or one that costs more than a
/// model may. It holds all it needs, or names files in `folder` or below it.
class Reading {
public:
    /// Reads all but the pixels of its pictures, which are measured by their headers.
    Reading(std::string_view bytes, const std::filesystem::path& folder);
    Reading(Reading&&) noexcept;
    Reading& operator=(Reading&&) noexcept;
    ~Reading();

    /// Takes each picture's share, and leaves out those that find no room.
    void TakeShares();
    /// Decodes the pictures that have their shares and makes the model. Each picture that the model goes without,
    /// being missing, of a kind that is not taken, damaged or past a budget, is added to `leftOut`, with why.
    Model Finish(std::vector<std::string>* leftOut = nullptr);

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// The three steps of `Reading` at once.
Model ReadBinary(std::string_view bytes, const std::filesystem::path& folder,
                 std::vector<std::string>* leftOut = nullptr);

}  // namespace mt::gltf

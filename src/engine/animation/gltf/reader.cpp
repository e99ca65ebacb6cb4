/*
 * Reads a binary glTF model in steps: the JSON is checked and loaded, the pictures take their
 * shares of memory, and then they are decoded and the model is made. The shares must be taken
 * before the last step, since a picture without one is left out. In that step the node tree comes
 * first, because meshes, bones and clip tracks all find their parts through the `PartIndex` that
 * it returns. One `Allowance` runs through the meshes and the clips, and the check on the model's
 * reach comes last, when the poses and the keys are both there.
 */
#include "engine/animation/gltf/reader.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/component_wise.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <cstring>

#include "engine/animation/gltf/document.h"
#include "engine/base/text.h"

namespace mt::gltf {
namespace {

constexpr std::string_view DistantSuffix = "_LOD1";
/// Far beyond the few levels of a real model. The JSON library recurses once a level, on a worker's small stack.
constexpr int MostNesting = 64;
/// Far beyond the dozen bones from a skeleton's root to a fingertip. Walks through the nodes made from a model, and
/// their freeing, recurse once a level.
constexpr size_t MostDepth = 64;
/// The header before the first chunk, and where it gives that chunk's length.
constexpr size_t FirstChunkData = 20;
constexpr size_t FirstChunkLength = 12;

/// The text of the first chunk, which a binary model's header says is its JSON; as much as there is of it.
std::string_view JsonChunk(std::string_view bytes) {
    // With fewer bytes, the copy below could read past the end. The empty text is no JSON, and so
    // is refused later.
    if (bytes.size() < FirstChunkData) return {};
    std::uint32_t length = 0;
    // Copied, since the bytes may not be aligned for a 32-bit number.
    std::memcpy(&length, bytes.data() + FirstChunkLength, sizeof length);
    // `substr` cuts a length that claims too much to the bytes there are. With exactly 20 bytes
    // the start equals the size, which it allows, and the text is empty.
    return bytes.substr(FirstChunkData, length);
}

/// A rotation's components, and how far from unit length its quaternion may be.
constexpr float MostTurn = 2;

/// For each of the file's nodes that is in its scene, the model's part.
using PartIndex = std::map<int, size_t>;

/// The numbers as floats, each within `-most` and `most`.
std::vector<float> Within(const std::vector<double>& numbers, float most) {
    std::vector<float> floats;
    for (const double number : numbers) {
        Require(std::abs(number) <= most, "a number is out of its range");  // and so finite
        floats.push_back(static_cast<float>(number));
    }
    return floats;
}

// Accepts a length from 0.5 to 2 and returns the rotation as it came, not normalized. The zero
// quaternion is refused, as it has no direction to normalize.
Vec4 RequireTurn(Vec4 xyzw) {
    const float length = glm::length(xyzw);
    Require(length >= 1 / MostTurn && length <= MostTurn, "a rotation is out of its range");
    return xyzw;
}

// A NaN fails these comparisons too, so a pose that passes holds finite numbers.
void RequirePose(const LocalPose& pose) {
    const Vec4 turn{pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w};
    Require(glm::all(glm::lessThanEqual(glm::abs(pose.position), Vec3(MostReach))) &&
                glm::all(glm::lessThanEqual(glm::abs(pose.scale), Vec3(MostScale))),
            "a number is out of its range");
    RequireTurn(turn);
}

// Starts from the default pose. A matrix sets all of it, and a separate translation, scale or
// rotation then replaces its own share. A list of another length, such as an empty one, counts as
// not given.
LocalPose ReadPose(const tinygltf::Node& node) {
    LocalPose pose;
    if (node.matrix.size() == 16) {
        Vec3 skew;
        Vec4 perspective;
        const Mat4 matrix = Mirrored(glm::make_mat4(Within(node.matrix, MostReach * MostScale).data()));
        // Skew and perspective are dropped: the pose keeps a position, a rotation and a scale.
        glm::decompose(matrix, pose.scale, pose.rotation, pose.position, skew, perspective);
    }
    if (node.translation.size() == 3)
        pose.position = Mirrored(glm::make_vec3(Within(node.translation, MostReach).data()));
    if (node.scale.size() == 3) pose.scale = glm::make_vec3(Within(node.scale, MostScale).data());
    if (node.rotation.size() == 4) {
        const Vec4 turn = RequireTurn(MirroredRotation(glm::make_vec4(Within(node.rotation, MostTurn).data())));
        // The constructor takes w first, while glTF stores it last: 0, 0, 0, 1 is no rotation and
        // becomes `Quat(1, 0, 0, 0)`.
        pose.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
    }
    RequirePose(pose);  // as a matrix gave it, too
    return pose;
}

/// Lists the scene's nodes with every parent before its children.
PartIndex ReadTree(const Document& document, Model& model) {
    struct Entry {
        int node;
        std::optional<size_t> parent;
        size_t depth = 0;
    };
    std::vector<Entry> queue;
    // The library gives -1 when the file names no default scene; the first one is then taken.
    for (const int root : At(document.scenes, std::max(document.defaultScene, 0)).nodes) queue.push_back({root, {}});
    PartIndex partOf;
    // The queue grows while it is walked, so the loop goes by index, and the entry is copied
    // because `push_back` may move the others.
    for (size_t next = 0; next < queue.size(); ++next) {
        const auto [index, parent, depth] = queue[next];
        const tinygltf::Node& node = At(document.nodes, index);
        // Each step adds one part, so `next` is also the index of this node's part. A node met
        // again, through a second parent or a cycle, is already in the map and is refused, which
        // also ensures that the walk ends.
        Require(partOf.emplace(index, next).second, "the nodes form no tree");
        // Roots are at depth 0, so a chain of 64 nodes passes and a 65th is refused.
        Require(depth < MostDepth, "the nodes are nested too deeply");
        Model::Part& part = model.parts.emplace_back();
        part.name = node.name;
        part.parent = parent;
        part.pose = ReadPose(node);
        for (const int child : node.children) queue.push_back({child, next, depth + 1});
    }
    return partOf;
}

void ReadMeshes(const Document& document, std::vector<Bitmap> pictures, const PartIndex& partOf, Allowance& allowance,
                Model& model) {
    const std::vector<MaterialPtr> materials = ReadMaterials(document, std::move(pictures));
    std::map<int, std::vector<Mat4>> bindPoses;  // Many nodes may share a skin.
    // Nodes outside the scene have no entry here, so their meshes are neither read nor spent.
    for (const auto& [index, part] : partOf) {
        const tinygltf::Node& node = document.nodes[index];
        if (node.mesh < 0) continue;
        if (node.skin < 0) {
            ReadMesh(document, node, materials, {}, allowance, model.parts[part]);
            continue;
        }
        const tinygltf::Skin& skin = At(document.skins, node.skin);
        // Spent for each node, even when the skin is shared, since each part holds a list of bones
        // of its own.
        Spend(allowance.bones, skin.joints.size(), "its meshes have too many bones");
        auto [poses, isNew] = bindPoses.try_emplace(node.skin);
        if (isNew) poses->second = ReadBindPoses(document, skin);
        ReadMesh(document, node, materials, poses->second, allowance, model.parts[part]);
        // The bones keep the skin's order, because the vertices' bone numbers and the bind poses
        // both count in it.
        for (const int joint : skin.joints) {
            Require(partOf.contains(joint), "a bone is outside the scene");
            model.parts[part].bones.push_back(partOf.at(joint));
        }
    }
}

// A part "Body_LOD1" gives its mesh to the part "Body", the first of that name, and is left
// without one. The near part draws the distant mesh with its own materials and bones, so when
// those differ it gets none, though the distant part still loses its mesh. Without a near part,
// the distant one stays as it is and is drawn like any other.
void PairDistantMeshes(Model& model) {
    for (Model::Part& distant : model.parts) {
        if (!distant.name.ends_with(DistantSuffix)) continue;
        const std::string name = distant.name.substr(0, distant.name.size() - DistantSuffix.size());
        const auto near = std::ranges::find(model.parts, name, &Model::Part::name);
        if (near == model.parts.end()) continue;
        if (near->materials == distant.materials && near->bones == distant.bones) near->distantMesh = distant.mesh;
        distant.mesh = nullptr;
    }
}

// A limit for single components. A rotation's length is checked apart, in `ReadKeys`.
float MostOf(AnimationTrack::Property property) {
    switch (property) {
        using enum AnimationTrack::Property;
        case Position: return MostReach;
        case Rotation: return MostTurn;
        case Scale: return MostScale;
    }
    return 0;
}

/// A cubic track keeps its keys and loses their tangents.
void ReadKeys(const Document& document, const tinygltf::AnimationSampler& sampler, Allowance& allowance,
              AnimationTrack& track) {
    // A cubic key stores an incoming tangent, the value and an outgoing tangent.
    const size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    Spend(allowance.keys, CountOf(document, sampler.input), "its clips have too many keys");
    // Only the counts are compared here, before anything is read.
    Require(CountOf(document, sampler.output) == CountOf(document, sampler.input) * valuesPerKey,
            "a clip's keys are in disorder");
    for (const Vec4& time : ReadVectors(document, sampler.input, MostClipSeconds)) track.times.push_back(time.x);
    const std::vector<Vec4> values = ReadVectors(document, sampler.output, MostOf(track.property));
    Require(values.size() == track.times.size() * valuesPerKey && std::ranges::is_sorted(track.times) &&
                track.times.front() >= 0,
            "a clip's keys are in disorder");
    track.stepped = sampler.interpolation == "STEP";
    // With three values for each key this starts at 1 and takes 1, 4, 7 and so on, the middle of
    // each three. With one it starts at 0 and takes them all.
    for (size_t i = valuesPerKey / 2; i < values.size(); i += valuesPerKey) {
        switch (track.property) {
            using enum AnimationTrack::Property;
            case Position: track.values.emplace_back(Mirrored(Vec3(values[i])), 0); break;
            // Checked but not normalized, unlike a node's own rotation: a key's length may be
            // anything from 0.5 to 2.
            case Rotation: track.values.push_back(RequireTurn(MirroredRotation(values[i]))); break;
            case Scale: track.values.push_back(values[i]); break;
        }
    }
}

AnimationClip ReadClip(const Document& document, const tinygltf::Animation& animation, const PartIndex& partOf,
                       Allowance& allowance) {
    using enum AnimationTrack::Property;
    const std::map<std::string, AnimationTrack::Property> properties{
        {"translation", Position}, {"rotation", Rotation}, {"scale", Scale}};

    AnimationClip clip;
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        // A channel for another property, such as morph weights, or for a node outside the scene
        // is skipped, and the rest of the clip is kept.
        if (!properties.contains(channel.target_path) || !partOf.contains(channel.target_node)) continue;
        AnimationTrack& track = clip.tracks.emplace_back();
        track.node = partOf.at(channel.target_node);
        // Set before the keys are read, since `ReadKeys` picks their limit and their mirroring by
        // it.
        track.property = properties.at(channel.target_path);
        ReadKeys(document, At(animation.samplers, channel.sampler), allowance, track);
        // The times are sorted, so the last is the track's end, and the clip lasts as long as its
        // longest track.
        if (!track.times.empty()) clip.duration = std::max(clip.duration, track.times.back());
    }
    return clip;
}

/// How far a part may move from its parent, and how much it may scale, in any pose that its clips give it.
struct Extent {
    float reach = 0;
    float scale = 0;

    void Take(Vec3 position, Vec3 scaling) {
        reach = std::max(reach, glm::length(position));
        scale = std::max(scale, glm::compMax(glm::abs(scaling)));
    }
};

/// Every number was within its range; together along a chain of parts they stay within the model's.
void RequireWithinReach(const Model& model) {
    std::vector<Extent> extents(model.parts.size());
    for (size_t i = 0; i < model.parts.size(); ++i)
        extents[i].Take(model.parts[i].pose.position, model.parts[i].pose.scale);
    for (const AnimationClip& clip : model.clips) {
        for (const AnimationTrack& track : clip.tracks) {
            for (const Vec4& value : track.values) {
                using enum AnimationTrack::Property;
                // The other half is passed as zero, which cannot raise a maximum. Rotations are
                // left out, as they change no distance from the parent.
                if (track.property == Position) extents[track.node].Take(Vec3(value), {});
                if (track.property == Scale) extents[track.node].Take({}, Vec3(value));
            }
        }
    }
    std::vector<Extent> fromRoot(model.parts.size());
    for (size_t i = 0; i < model.parts.size(); ++i) {
        // A parent comes before its children in the list, so its own sum is already made.
        const std::optional<size_t> parent = model.parts[i].parent;
        const Extent above = parent ? fromRoot[*parent] : Extent{0, 1};
        // If the parent reaches 2 at scale 3, a child 4 away with scale 0.5 reaches 2 + 3 * 4 = 14
        // at scale 1.5. The lengths are added as if all pointed the same way, so this is an upper
        // bound whatever the rotations.
        fromRoot[i] = {above.reach + above.scale * extents[i].reach, above.scale * extents[i].scale};
        Require(fromRoot[i].reach <= MostReach && fromRoot[i].scale <= MostScale, "its parts reach too far");
    }
}

}  // namespace

struct Reading::State {
    Document document;
    // Each carries its state between the steps: an empty `leftOut` means that nothing speaks
    // against the picture so far.
    std::vector<Picture> pictures;
};

// `BeginReading` frees the bytes once this returns, so the state must keep no view into them.
Reading::Reading(std::string_view bytes, const std::filesystem::path& folder) : _state(std::make_unique<State>()) {
    const std::string_view json = JsonChunk(bytes);
    // The nesting comes first because the parsing after it recurses by level, and the document is
    // built only once the text has been measured.
    Require(Text::NestsWithin(json, MostNesting), "it is nested too deeply");
    MeasureJson(json);
    _state->pictures = Load(bytes, folder, _state->document);
}

// Defaulted here, where `State` is complete, because `unique_ptr` must know the whole type to free
// it.
Reading::Reading(Reading&&) noexcept = default;
Reading& Reading::operator=(Reading&&) noexcept = default;
Reading::~Reading() = default;

void Reading::TakeShares() {
    for (Picture& picture : _state->pictures) {
        // A picture that was already left out takes no room from the others.
        if (picture.leftOut.empty())
            picture.share = Bitmap::TakeShare(picture.size, Bitmap::Owner::Model, &picture.leftOut);
    }
}

Model Reading::Finish(std::vector<std::string>* leftOut) {
    const Document& document = _state->document;
    std::vector<Bitmap> bitmaps;
    for (Picture& picture : _state->pictures) {
        // Added for every picture, even one that stays empty, because the materials find their
        // images by position.
        Bitmap& bitmap = bitmaps.emplace_back();
        if (picture.share) {
            // The picture's bytes lie in the document, or in `file` when it has no view.
            const std::optional<std::string_view> file =
                picture.view >= 0 ? ViewBytes(document, picture.view) : std::string_view(picture.file);
            // The share is moved out, so a reading can be finished only once.
            bitmap = Bitmap::Decode(file.value_or(""), std::move(picture.share), &picture.leftOut);
        } else if (picture.leftOut.empty()) {
            // Happens when `TakeShares` was not called first.
            picture.leftOut = "it was never given room";
        }
        if (leftOut && !picture.leftOut.empty())
            leftOut->push_back(fmt::format("{} ({})", picture.name, picture.leftOut));
    }

    Model model;
    Allowance allowance;
    const PartIndex partOf = ReadTree(document, model);
    ReadMeshes(document, std::move(bitmaps), partOf, allowance, model);
    PairDistantMeshes(model);
    for (const tinygltf::Animation& animation : document.animations) {
        model.clips.push_back(ReadClip(document, animation, partOf, allowance));
    }
    RequireWithinReach(model);
    return model;
}

// For a model read alone. `PreloadModels` calls the steps itself, to take the shares of many in
// order.
Model ReadBinary(std::string_view bytes, const std::filesystem::path& folder, std::vector<std::string>* leftOut) {
    Reading reading(bytes, folder);
    reading.TakeShares();
    return reading.Finish(leftOut);
}

}  // namespace mt::gltf
